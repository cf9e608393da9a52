#pragma once

#include <cstddef>
#include <cstdint>

namespace Platform {

// A block for machine code, which never moves. It is writable at first and executable afterwards,
// never both.
class CExecutableMemory {
public:
    CExecutableMemory() = default;

    // The block is filled with zeroes. It is empty when the system refuses, and for a size of 0.
    explicit CExecutableMemory(size_t size);

    CExecutableMemory(CExecutableMemory&& other) noexcept;
    CExecutableMemory& operator=(CExecutableMemory&& other) noexcept;
    ~CExecutableMemory();

    uint8_t* GetData() const { return m_pData; }
    size_t GetSize() const { return m_nSize; }

    // False for an empty block, and when the system forbids generated code.
    bool MakeExecutable();

private:
    uint8_t* m_pData = nullptr;
    size_t m_nSize = 0;
};

} // namespace Platform
