#pragma once

#include "foundation/allocation.h"
#include "foundation/block_chain.h"
#include "foundation/elements.h"
#include "foundation/hash_keys.h"
#include "foundation/serializable.h"

#include <cstdint>
#include <utility>

// A chained hash map. It allocates nothing before the first insertion and never rehashes; nodes come
// from blocks and do not move, so a reference to a value lasts until its key is removed.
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
        uint32_t m_nHash = 0;
        CPair m_Pair{};
    };

    // A place in an iteration; 0 when nothing is left.
    using Position = intptr_t;

    explicit constexpr CHashMap(int nodesPerBlock = 10) : m_nBlockSize(nodesPerBlock) {}
    CHashMap(const CHashMap&) = delete;
    CHashMap& operator=(const CHashMap&) = delete;
    ~CHashMap() override { RemoveAll(); }

    int GetCount() const { return m_nCount; }

    // Sets the number of buckets of an empty map.
    void InitHashTable(uint32_t size, bool allocate = true)
    {
        FreeBlock(m_pTable);
        m_pTable = allocate ? static_cast<CMapNode**>(AllocateBlock(GetBlockSize(size, sizeof(CMapNode*))))
                            : nullptr;
        m_nTableSize = size;
    }

    // The key's node or null. The bucket is given either way.
    CMapNode* GetNodeAt(KeyArgument key, uint32_t& bucket) const
    {
        const uint32_t hash = Traits::Hash(key);
        bucket = GetBucket(hash);
        return m_pTable ? FindLink(key, hash) : nullptr;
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
        CMapNode* node = FindLink(key, hash);
        if (!node) {
            node = NewNode();
            node->m_nHash = hash;
            node->m_Pair.m_Key = Traits::MakeKey(key);
            node->m_pNext = std::exchange(m_pTable[GetBucket(hash)], node);
        }
        return node->m_Pair.m_Value;
    }

    void SetAt(KeyArgument key, Value value) { (*this)[key] = std::move(value); }

    // Removing the last key gives all memory back.
    bool RemoveKey(KeyArgument key)
    {
        if (!m_pTable)
            return false;
        CMapNode*& link = FindLink(key, Traits::Hash(key));
        if (!link)
            return false;
        FreeNode(std::exchange(link, link->m_pNext));
        return true;
    }

    void RemoveAll()
    {
        for (CMapNode* node = FindFirstFrom(0); node; node = FindNext(*node))
            DestructElements(&node->m_Pair, 1);
        InitHashTable(m_nTableSize, false);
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

    // The link to the key's node, or the null link that ends its bucket. There are few buckets and so
    // long chains, which is why whole hashes are compared before keys.
    CMapNode*& FindLink(KeyArgument key, uint32_t hash) const
    {
        CMapNode** link = &m_pTable[GetBucket(hash)];
        while (*link && !((*link)->m_nHash == hash && Traits::Equals((*link)->m_Pair.m_Key, key)))
            link = &(*link)->m_pNext;
        return *link;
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
