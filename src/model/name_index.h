#pragma once

#include "foundation/dyn_array.h"
#include "model/pointer_range.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

// A name that is looked up in one list after another. It is hashed at most once, when the first list that is
// long enough to need the hash is searched.
class CLookupName {
public:
    CLookupName(std::string_view name) : m_strName(name) {}
    CLookupName(const char* name) : m_strName(name) {}
    // One whose hash is known already.
    CLookupName(std::string_view name, uint32_t hash) : m_strName(name), m_nHash(hash) {}

    std::string_view GetView() const { return m_strName; }
    uint32_t GetHash() const;

private:
    std::string_view m_strName;
    mutable std::optional<uint32_t> m_nHash{};
};

// Speeds up the searches by name in one list, whose entries are only ever appended and keep their names. The
// list need not announce them: each search first catches up, so a list that is never searched costs nothing.
class CNameIndex {
public:
    // The first of the `count` positions that passes the test, or -1. The test must fail wherever `getName`
    // gives a name that differs from `name` in more than letter case.
    template <class GetName, class Test>
    int Find(const CLookupName& name, int count, GetName getName, Test test) const
    {
        if (count <= kMaxUnindexed)
            return FindAmongFew(count, test);
        return FindInChains(
            name.GetHash(), count, [&](int position) { return Hash(getName(position)); }, test);
    }

    // The same with keys that the caller makes, from names and more: the test must fail wherever `getKey`
    // gives a key that differs from `key`.
    template <class GetKey, class Test>
    int FindByKey(uint32_t key, int count, GetKey getKey, Test test) const
    {
        if (count <= kMaxUnindexed)
            return FindAmongFew(count, test);
        return FindInChains(key, count, getKey, test);
    }

    // A name's key, the same in either letter case.
    static uint32_t Hash(std::string_view name);

    // The same for objects that have a GetNameView, with a test that takes the object.
    template <class T, class Test>
    int Find(const CLookupName& name, CPointerRange<T> items, Test test) const
    {
        return Find(
            name, items.GetCount(), [&](int position) { return items[position]->GetNameView(); },
            [&](int position) { return test(items[position]); });
    }

    // The first record whose m_strName is exactly that name.
    template <class Record>
    int Find(const CLookupName& name, const CDynArray<Record>& records) const
    {
        return Find(
            name, records.GetSize(), [&](int position) { return records[position].m_strName.GetView(); },
            [&](int position) { return records[position].m_strName == name.GetView(); });
    }

private:
    // To look at so few names is quicker than to hash one.
    static constexpr int kMaxUnindexed = 8;

    template <class Test>
    static int FindAmongFew(int count, Test test)
    {
        for (int position = 0; position < count; ++position) {
            if (test(position))
                return position;
        }
        return -1;
    }

    template <class GetKey, class Test>
    int FindInChains(uint32_t key, int count, GetKey getKey, Test test) const
    {
        if (!m_pChains)
            m_pChains = std::make_unique<CChains>();
        while (m_pChains->GetCount() < count)
            m_pChains->Append(getKey(m_pChains->GetCount()), count);
        return m_pChains->Find(key, test);
    }

    // The positions of the list, chained in ascending order within buckets of hashes.
    class CChains {
    public:
        int GetCount() const { return m_aLinks.GetSize(); }
        void Append(uint32_t hash, int expectedCount);

        template <class Test>
        int Find(uint32_t hash, Test test) const
        {
            int position = m_aBuckets[GetBucket(hash)].m_nFirst;
            while (position >= 0 && !(m_aLinks[position].m_nHash == hash && test(position)))
                position = m_aLinks[position].m_nNext;
            return position;
        }

    private:
        struct CLink {
            uint32_t m_nHash = 0;
            int m_nNext = -1;
        };

        struct CBucket {
            int m_nFirst = -1;
            int m_nLast = -1;
        };

        int GetBucket(uint32_t hash) const
        {
            return static_cast<int>(uint64_t{hash} * m_aBuckets.GetSize() >> 32);
        }
        void Link(int position);

        CDynArray<CLink> m_aLinks{};
        CDynArray<CBucket> m_aBuckets{};
    };

    mutable std::unique_ptr<CChains> m_pChains{};
};
