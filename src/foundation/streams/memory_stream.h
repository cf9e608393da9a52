#pragma once

#include "foundation/streams/buffered_stream.h"

// A buffered stream over a block of memory. The block, the pointer to it and the count of its used bytes
// belong to the caller, and must outlive the stream.
class CMemoryStream : public CBufferedStream {
public:
    CMemoryStream() = default;
    CMemoryStream(char** block, int* size, int mode, int length = kNoLength, int growBy = 0);
    ~CMemoryStream() override;

    // `length` is how much a reader may read, or the capacity of a writer's block; it defaults to the
    // used size. A writer appends to the used bytes unless it is positional. It replaces a full block by
    // one that is larger in steps of `growBy`, so its blocks come from new[] and go back with delete[].
    // With a step of 0 the block cannot grow, unless it starts empty.
    bool Open(char** block, int* size, int mode, int length = kNoLength, int growBy = 0);

    EState ReadRaw(void* destination, int& count, int position) override;
    EState WriteRaw(const void* source, int& count, int position) override;
    EState FlushRaw() override { return eStateGood; }

private:
    bool Reserve(int64_t needed);

    char** m_ppBlock = nullptr;
    int* m_pSize = nullptr;
    int m_nReadOffset = 0;
    int m_nCapacity = 0;
    int m_nGrowBy = 0;
};
