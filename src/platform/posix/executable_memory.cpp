#include "platform/executable_memory.h"

#include <utility>

#include <sys/mman.h>

namespace Platform {

CExecutableMemory::CExecutableMemory(size_t size)
{
    void* block = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        return;
    m_pData = static_cast<uint8_t*>(block);
    m_nSize = size;
}

CExecutableMemory::CExecutableMemory(CExecutableMemory&& other) noexcept
    : m_pData(std::exchange(other.m_pData, nullptr)), m_nSize(std::exchange(other.m_nSize, 0))
{
}

CExecutableMemory& CExecutableMemory::operator=(CExecutableMemory&& other) noexcept
{
    CExecutableMemory taken(std::move(other));
    std::swap(m_pData, taken.m_pData);
    std::swap(m_nSize, taken.m_nSize);
    return *this;
}

CExecutableMemory::~CExecutableMemory()
{
    if (m_pData)
        munmap(m_pData, m_nSize);
}

bool CExecutableMemory::MakeExecutable()
{
    return m_pData && mprotect(m_pData, m_nSize, PROT_READ | PROT_EXEC) == 0;
}

} // namespace Platform
