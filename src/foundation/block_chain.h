#pragma once

// The link at the start of a heap block. The blocks of a chain are freed all at once.
class CBlockChain {
public:
    // Puts a block with a zero-filled payload of `count` elements in front of the chain.
    static CBlockChain* Create(CBlockChain*& head, int count, int elementSize);

    // Frees a block, which may be null, and all that were made before it.
    static void FreeChain(CBlockChain* head);

    CBlockChain* GetNext() const { return m_pNext; }

    // The payload is aligned like a pointer.
    void* GetPayload() { return this + 1; }

private:
    CBlockChain* m_pNext = nullptr;
};
