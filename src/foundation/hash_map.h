#pragma once

#include "foundation/allocation.h"
#include "foundation/block_chain.h"
#include "foundation/dyn_array.h"
#include "foundation/elements.h"
#include "foundation/hash_keys.h"
#include "foundation/serializable.h"

#include <algorithm>
#include <cstdint>
#include <utility>

// A chained hash map. It allocates nothing before the first insertion; nodes come from blocks and do not
// move, so a reference to a value lasts until its key is removed.
// The few buckets fix the order of iteration, which shows in stored files, so they never grow. Keys are
// found through a second set of chains, the index, which does.
template <class Key, class Value>
class CHashMap : public CSerializable {
    using Traits = CKeyTraits<Key>;
    using KeyArgument = typename Traits::Argument;

public:
    struct CPair {
        Key m_Key{};
        Value m_Value{};
    };

    // Its pair is alive only while the node is in a bucket.
    struct CMapNode {
        CMapNode* m_pNext = nullptr;
        CMapNode* m_pNextInIndex = nullptr;
        uint32_t m_nHash = 0;
        CPair m_Pair{};
    };

    // A place in an iteration; 0 when nothing is left.
    using Position = intptr_t;

    // A block holds at least one node.
    explicit constexpr CHashMap(int nodesPerBlock = 10) : m_nBlockSize(std::max(nodesPerBlock, 1)) {}
    CHashMap(const CHashMap&) = delete;
    CHashMap& operator=(const CHashMap&) = delete;
    ~CHashMap() override { RemoveAll(); }

    int GetCount() const { return m_nCount; }

    // Sets the number of buckets, at least one. The associations go first, since the old table chains their
    // nodes.
    void InitHashTable(uint32_t size, bool allocate = true)
    {
        RemoveAll();
        m_nTableSize = std::max(size, 1u);
        m_pTable = allocate
                       ? static_cast<CMapNode**>(AllocateBlock(GetBlockSize(m_nTableSize, sizeof(CMapNode*))))
                       : nullptr;
    }

    // The key's node or null. The bucket is given either way.
    CMapNode* GetNodeAt(KeyArgument key, uint32_t& bucket) const
    {
        const uint32_t hash = Traits::Hash(key);
        bucket = GetBucket(hash);
        return FindNode(key, hash);
    }

    // Leaves `value` alone when the key is absent.
    bool Lookup(KeyArgument key, Value& value) const
    {
        uint32_t bucket = 0;
        const CMapNode* node = GetNodeAt(key, bucket);
        if (node)
            value = node->m_Pair.m_Value;
        return node != nullptr;
    }

    // Adds the key, with an empty value, when it is absent.
    Value& operator[](KeyArgument key)
    {
        if (!m_pTable)
            InitHashTable(m_nTableSize);

        const uint32_t hash = Traits::Hash(key);
        CMapNode* node = FindNode(key, hash);
        if (!node) {
            if (m_nCount == m_aIndex.GetSize())
                GrowIndex();
            node = NewNode();
            node->m_nHash = hash;
            node->m_Pair.m_Key = Traits::MakeKey(key);
            node->m_pNext = std::exchange(m_pTable[GetBucket(hash)], node);
            AddToIndex(node);
        }
        return node->m_Pair.m_Value;
    }

    void SetAt(KeyArgument key, Value value) { (*this)[key] = std::move(value); }

    // Removing the last key gives all memory back.
    bool RemoveKey(KeyArgument key)
    {
        const uint32_t hash = Traits::Hash(key);
        CMapNode* node = FindNode(key, hash);
        if (!node)
            return false;
        Unlink(node, &m_pTable[GetBucket(hash)], &CMapNode::m_pNext);
        Unlink(node, &m_aIndex[GetIndexSlot(hash)], &CMapNode::m_pNextInIndex);
        FreeNode(node);
        return true;
    }

    void RemoveAll()
    {
        for (CMapNode* node = FindFirstFrom(0); node; node = FindNext(*node))
            DestructElements(&node->m_Pair, 1);
        FreeBlock(std::exchange(m_pTable, nullptr));
        m_aIndex.RemoveAll();
        CBlockChain::FreeChain(std::exchange(m_pBlocks, nullptr));
        m_pFreeList = nullptr;
        m_nCount = 0;
    }

    // Iteration goes through the buckets in order, and through each from its newest key to its oldest.
    // The map must not change meanwhile.
    Position GetStartPosition() const { return m_nCount != 0 ? kBeforeFirst : 0; }

    void GetNextPair(Position& position, Key& key, Value& value) const
    {
        const CMapNode* node =
            position == kBeforeFirst ? FindFirstFrom(0) : reinterpret_cast<CMapNode*>(position);
        position = reinterpret_cast<Position>(FindNext(*node));
        key = node->m_Pair.m_Key;
        value = node->m_Pair.m_Value;
    }

private:
    static constexpr Position kBeforeFirst = -1;

    uint32_t GetBucket(uint32_t hash) const { return hash % m_nTableSize; }

    // Similar keys have neighbouring hashes, which the multiplication scatters over the whole index.
    int GetIndexSlot(uint32_t hash) const
    {
        const uint32_t scattered = hash * 0x9E3779B1u;
        return static_cast<int>(uint64_t{scattered} * m_aIndex.GetSize() >> 32);
    }

    CMapNode* FindNode(KeyArgument key, uint32_t hash) const
    {
        CMapNode* node = m_aIndex.IsEmpty() ? nullptr : m_aIndex[GetIndexSlot(hash)];
        while (node && !(node->m_nHash == hash && Traits::Equals(node->m_Pair.m_Key, key)))
            node = node->m_pNextInIndex;
        return node;
    }

    void AddToIndex(CMapNode* node)
    {
        node->m_pNextInIndex = std::exchange(m_aIndex[GetIndexSlot(node->m_nHash)], node);
    }

    void GrowIndex()
    {
        m_aIndex.RemoveAll();
        m_aIndex.SetSize(4 * m_nCount + 16);
        for (CMapNode* node = FindFirstFrom(0); node; node = FindNext(*node))
            AddToIndex(node);
    }

    static void Unlink(CMapNode* node, CMapNode** link, CMapNode* CMapNode::*next)
    {
        while (*link != node)
            link = &((*link)->*next);
        *link = node->*next;
    }

    CMapNode* FindFirstFrom(uint32_t bucket) const
    {
        for (; m_pTable && bucket < m_nTableSize; ++bucket) {
            if (m_pTable[bucket])
                return m_pTable[bucket];
        }
        return nullptr;
    }

    CMapNode* FindNext(const CMapNode& node) const
    {
        return node.m_pNext ? node.m_pNext : FindFirstFrom(GetBucket(node.m_nHash) + 1);
    }

    CMapNode* NewNode()
    {
        static_assert(alignof(CMapNode) <= alignof(CBlockChain));
        if (!m_pFreeList) {
            CBlockChain* block = CBlockChain::Create(m_pBlocks, m_nBlockSize, sizeof(CMapNode));
            auto* nodes = static_cast<CMapNode*>(block->GetPayload());
            for (int i = m_nBlockSize - 1; i >= 0; --i)
                nodes[i].m_pNext = std::exchange(m_pFreeList, &nodes[i]);
        }
        CMapNode* node = std::exchange(m_pFreeList, m_pFreeList->m_pNext);
        ConstructElements(&node->m_Pair, 1);
        ++m_nCount;
        return node;
    }

    void FreeNode(CMapNode* node)
    {
        DestructElements(&node->m_Pair, 1);
        node->m_pNext = std::exchange(m_pFreeList, node);
        if (--m_nCount == 0)
            RemoveAll();
    }

    CMapNode** m_pTable = nullptr;
    uint32_t m_nTableSize = 17;
    CDynArray<CMapNode*> m_aIndex{};
    int m_nCount = 0;
    CMapNode* m_pFreeList = nullptr;
    CBlockChain* m_pBlocks = nullptr;
    int m_nBlockSize = 0;
};

class CScriptModule;

// Texts by case-insensitive key.
using CStrMap = CHashMap<CStr, CStr>;

// Loaded modules by GUID. The map holds no reference to them.
using CGuidMap = CHashMap<GUID, CScriptModule*>;
