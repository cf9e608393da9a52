/*
 * Checks the key hashes and comparisons, and then the chained table built on them: lookup,
 * replacement, iteration order, node reuse and removal. Many expected values rest on the default
 * of 17 buckets and on new nodes going to the head of their chain. ListPairs turns that order into
 * text that a test can compare.
 */
#include "foundation/hash_map.h"

#include <gtest/gtest.h>

#include <string>

namespace {

GUID MakeGuid(uint8_t lastByte)
{
    // The hash sums and buckets expected below count on the other fields being zero.
    GUID guid;
    guid.Data4[7] = lastByte;
    return guid;
}

std::string ListPairs(const CStrMap& map)
{
    std::string list;
    CStr key;
    CStr value;
    // GetNextPair moves the position on and sets it to 0 after the last pair.
    for (auto position = map.GetStartPosition(); position != 0;) {
        map.GetNextPair(position, key, value);
        list.append(key).append("=").append(value).append(";");
    }
    return list;
}

TEST(HashKeys, FoldOnlyAsciiLettersAndTakeTextBytesAsSigned)
{
    // The hash is multiplied by 33 before the next folded character is added. A narrow 0xE9 enters
    // as -23, a NUL ends the key, and letters beyond ASCII keep their case.
    EXPECT_EQ(HashStrKey("aB"), 97u * 33 + 98);
    EXPECT_EQ(HashStrKey("\xE9"), static_cast<uint32_t>(-23));
    EXPECT_EQ(HashStrKey(std::string_view("a\0b", 3)), 97u);
    EXPECT_EQ(HashWStrKey(u"A\u00C9"), 97u * 33 + 0xC9);
    EXPECT_FALSE(CompareStrKey("\xC9", "\xE9"));
    EXPECT_TRUE(CompareWStrKey(u"aB", u"Ab"));

    GUID guid = MakeGuid(0xE9);
    guid.Data4[6] = 2;
    EXPECT_EQ(HashKey16(&guid), 2u * 33 + 0xE9);
}

TEST(HashMap, TextKeysIgnoreCase)
{
    CStrMap map(10);
    CStr value = "untouched";
    EXPECT_FALSE(map.Lookup("Hello", value));

    map["HELLO"] = "first";
    EXPECT_FALSE(map.Lookup("Hell", value));
    EXPECT_EQ(value, "untouched");
    EXPECT_EQ(map["hello"], "first");

    map.SetAt("hello", "second");
    EXPECT_TRUE(map.Lookup("Hello", value));
    EXPECT_EQ(value, "second");
    // Replacing the value keeps the key as it was first spelled.
    EXPECT_EQ(ListPairs(map), "HELLO=second;");
}

TEST(HashMap, KeysWithTheSameHashStayApart)
{
    // Both come to 3323: 97 * 33 + 122 and 99 * 33 + 56.
    ASSERT_EQ(HashStrKey("az"), HashStrKey("c8"));
    CStrMap map;
    map["az"] = "1";
    map["c8"] = "2";
    EXPECT_EQ(ListPairs(map), "c8=2;az=1;");
}

TEST(HashMap, IteratesByBucketAndNewestFirst)
{
    CStrMap map;
    EXPECT_EQ(ListPairs(map), "");

    // Their buckets are 12, 16, 12 and 0.
    for (const char* key : {"a", "e", "r", "f"})
        map[key] = key;
    EXPECT_EQ(ListPairs(map), "f=f;r=r;a=a;e=e;");

    map.RemoveAll();
    EXPECT_EQ(ListPairs(map), "");
}

TEST(HashMap, ANewTableStartsEmptyEvenOnAFullMap)
{
    for (const bool allocate : {true, false}) {
        CStrMap map;
        map["key"] = "v";
        map.InitHashTable(17, allocate);
        CStr value;
        EXPECT_FALSE(map.Lookup("key", value));
        EXPECT_FALSE(map.RemoveKey("key"));
        EXPECT_EQ(map.GetCount(), 0);
        EXPECT_EQ(ListPairs(map), "");

        map["key"] = "w";
        EXPECT_EQ(ListPairs(map), "key=w;");
        EXPECT_TRUE(map.RemoveKey("key"));
    }
}

TEST(HashMap, TakesNoBucketsOrNoNodesPerBlockAsOne)
{
    CStrMap map(0);
    CStr value;
    map.InitHashTable(0);
    EXPECT_FALSE(map.Lookup("a", value));
    for (const char* key : {"a", "b", "c"})
        map[key] = key;
    EXPECT_TRUE(map.Lookup("b", value));
    // A single bucket puts the keys into one chain, which lists the newest first.
    EXPECT_EQ(ListPairs(map), "c=c;b=b;a=a;");
    EXPECT_TRUE(map.RemoveKey("a"));

    map.InitHashTable(0, false);
    EXPECT_FALSE(map.Lookup("b", value));
}

TEST(HashMap, HandsOutTheNodesOfABlockInOrderAndReusesFreedOnes)
{
    CGuidMap map(3);
    const auto addNode = [&](uint8_t id) {
        uint32_t bucket = 0;
        EXPECT_EQ(map.GetNodeAt(MakeGuid(id), bucket), nullptr);
        // The bucket is reported even when no node is found.
        EXPECT_EQ(bucket, id % 17u);
        EXPECT_EQ(map[MakeGuid(id)], nullptr);
        return map.GetNodeAt(MakeGuid(id), bucket);
    };
    auto* first = addNode(20);
    EXPECT_EQ(addNode(21), first + 1);
    EXPECT_EQ(addNode(22), first + 2);
    addNode(23);
    map.RemoveKey(MakeGuid(21));
    // Node 23 opened a second block, which still has two unused nodes, but the freed node is taken
    // before them.
    EXPECT_EQ(addNode(24), first + 1);
}

TEST(HashMap, FindsEveryKeyWhileItGrowsAndShrinks)
{
    constexpr int kCount = 3000;
    CHashMap<CStr, int> map;
    for (int i = 0; i < kCount; ++i) {
        map[std::to_string(i)] = i;
        // Keys with i % 3 == 1 go one step after they were added: at i = 5 key 4 is removed.
        if (i % 3 == 2) {
            EXPECT_TRUE(map.RemoveKey(std::to_string(i - 1)));
        }
    }
    for (int i = 0; i < kCount; ++i) {
        int value = -1;
        map.Lookup(std::to_string(i), value);
        EXPECT_EQ(value, i % 3 == 1 ? -1 : i);
    }
}

TEST(HashMap, RemovesKeysFromAnyPlaceInAChain)
{
    CHashMap<GUID, CStr> map;
    EXPECT_FALSE(map.RemoveKey(MakeGuid(1)));

    // The second round starts from a map that has given all its memory back.
    for (int round = 0; round < 2; ++round) {
        for (const uint8_t id : {1, 18, 35, 52})
            map.SetAt(MakeGuid(id), "text");
        int count = 4;
        // The four ids all leave 1 modulo 17, so the chain runs 52, 35, 18, 1. The removals take a
        // middle node, the head, the tail and then the only one left.
        for (const uint8_t id : {18, 52, 1, 35}) {
            EXPECT_TRUE(map.RemoveKey(MakeGuid(id)));
            EXPECT_FALSE(map.RemoveKey(MakeGuid(id)));
            EXPECT_EQ(map.GetCount(), --count);
        }
    }
}

} // namespace
