#include "foundation/block_chain.h"

#include "foundation/allocation.h"

#include <new>
#include <utility>

CBlockChain* CBlockChain::Create(CBlockChain*& head, int count, int elementSize)
{
    auto* block = new (AllocateBlock(sizeof(CBlockChain) + GetBlockSize(count, elementSize))) CBlockChain;
    block->m_pNext = std::exchange(head, block);
    return block;
}

void CBlockChain::FreeChain(CBlockChain* head)
{
    while (head)
        FreeBlock(std::exchange(head, head->GetNext()));
}
