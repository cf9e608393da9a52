#include "model/name_index.h"

#include <cstring>

// This takes eight characters at a time. It sets the bit in which a letter's two cases differ.
uint32_t CLookupName::GetHash() const
{
    if (!m_nHash)
        m_nHash = CNameIndex::Hash(m_strName);
    return *m_nHash;
}

uint32_t CNameIndex::Hash(std::string_view name)
{
    uint64_t hash = name.size();
    const auto mix = [&hash](uint64_t characters) {
        hash = (hash ^ hash >> 32 ^ (characters | 0x2020202020202020)) * 0x9E3779B97F4A7C15;
    };

    uint64_t characters = 0;
    for (; name.size() >= sizeof characters; name.remove_prefix(sizeof characters)) {
        std::memcpy(&characters, name.data(), sizeof characters);
        mix(characters);
    }
    for (const char character : name)
        characters = characters << 8 | static_cast<uint8_t>(character);
    mix(characters);
    return static_cast<uint32_t>(hash >> 32);
}

void CNameIndex::CChains::Append(uint32_t hash, int expectedCount)
{
    if (expectedCount > m_aBuckets.GetSize()) {
        m_aBuckets.RemoveAll();
        m_aBuckets.SetSize(2 * expectedCount);
        for (int position = 0; position < GetCount(); ++position)
            Link(position);
    }
    Link(m_aLinks.Add({hash}));
}

void CNameIndex::CChains::Link(int position)
{
    CBucket& bucket = m_aBuckets[GetBucket(m_aLinks[position].m_nHash)];
    (bucket.m_nLast < 0 ? bucket.m_nFirst : m_aLinks[bucket.m_nLast].m_nNext) = position;
    bucket.m_nLast = position;
    m_aLinks[position].m_nNext = -1;
}
