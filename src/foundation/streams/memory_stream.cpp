#include "foundation/streams/memory_stream.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace {

constexpr int kDefaultGrowBy = 2048;

} // namespace

CMemoryStream::CMemoryStream(char** block, int* size, int mode, int length, int growBy)
{
    Open(block, size, mode, length, growBy);
}

CMemoryStream::~CMemoryStream()
{
    CBufferedStream::Close();
}

bool CMemoryStream::Open(char** block, int* size, int mode, int length, int growBy)
{
    if (!block || !size)
        return Fail();
    if (!*block)
        *size = 0;
    if (length == kNoLength)
        length = *size;

    m_ppBlock = block;
    m_pSize = size;
    m_nReadOffset = 0;
    m_nCapacity = *block ? std::max(length, *size) : 0;
    m_nGrowBy = *size == 0 && growBy == 0 ? kDefaultGrowBy : growBy;
    return CBufferedStream::Open(mode, 0, length);
}

CStream::EState CMemoryStream::ReadRaw(void* destination, int& count, int position)
{
    if (position < 0)
        position = m_nReadOffset;
    count = std::clamp(*m_pSize - position, 0, count);
    if (count == 0)
        return eStateEnd;
    std::copy_n(*m_ppBlock + position, count, static_cast<char*>(destination));
    m_nReadOffset = position + count;
    return eStateGood;
}

CStream::EState CMemoryStream::WriteRaw(const void* source, int& count, int position)
{
    if (position < 0)
        position = *m_pSize;
    if (!Reserve(int64_t{position} + count)) {
        count = 0;
        return eStateFailed;
    }
    std::copy_n(static_cast<const char*>(source), count, *m_ppBlock + position);
    *m_pSize = std::max(*m_pSize, position + count);
    return eStateGood;
}

bool CMemoryStream::Reserve(int64_t needed)
{
    if (needed <= m_nCapacity)
        return true;
    if (m_nGrowBy <= 0)
        return false;
    const int64_t steps = (needed - m_nCapacity + m_nGrowBy - 1) / m_nGrowBy;
    const int64_t capacity = m_nCapacity + steps * m_nGrowBy;
    if (capacity > INT_MAX)
        return false;

    char* block = new char[static_cast<size_t>(capacity)]{};
    std::copy_n(*m_ppBlock, m_nCapacity, block);
    delete[] std::exchange(*m_ppBlock, block);
    m_nCapacity = static_cast<int>(capacity);
    return true;
}
