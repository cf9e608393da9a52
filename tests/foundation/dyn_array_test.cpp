/*
 * Pins down how CDynArray allocates, moves and destroys its elements, and how CSortedArray orders
 * them. Fill and Join turn string arrays into literals that a test can compare, while
 * CollectCapacities records the changes of capacity during repeated Add calls. The capacities are
 * exact, so a changed growth rule shows up here even when the contents stay right.
 */
#include "foundation/dyn_array.h"

#include "foundation/sorted_array.h"
#include "foundation/str.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Ints = std::vector<int>;

void Fill(CDynArray<CStr>& array, std::initializer_list<const char*> texts)
{
    array.RemoveAll();
    for (const char* text : texts)
        array.Add(text);
}

std::string Join(const CDynArray<CStr>& array)
{
    std::string joined;
    // The semicolon follows each element, so empty ones stay visible.
    for (const CStr& text : array)
        joined.append(text).append(";");
    return joined;
}

Ints CollectCapacities(int growBy, int size)
{
    CDynArray<int> array;
    array.SetSize(0, growBy);
    // Setting a step with size 0 allocates nothing, so the first Add is still the first growth.
    EXPECT_EQ(array.GetData(), nullptr);

    Ints capacities;
    for (int i = 0; i < size; ++i) {
        EXPECT_EQ(array.Add(i), i);
        if (capacities.empty() || capacities.back() != array.GetCapacity())
            capacities.push_back(array.GetCapacity());
    }
    for (int i = 0; i < size; ++i)
        EXPECT_EQ(array[i], i);
    return capacities;
}

TEST(DynArray, GrowsByItsStep)
{
    // The first block holds just what is needed. After that the automatic step is an eighth of the
    // size, but at least 4: from 41 it adds 41 / 8 = 5 to reach 46, and from 114 it adds 14 to
    // reach 128.
    EXPECT_EQ(CollectCapacities(0, 128),
              (Ints{1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 46, 51, 57, 64, 72, 81, 91, 102, 114, 128}));
    EXPECT_EQ(CollectCapacities(4096, 9000), (Ints{1, 4097, 8193, 12289}));
    EXPECT_EQ(CollectCapacities(1, 4), (Ints{1, 2, 3, 4}));
}

TEST(DynArray, TheAutomaticStepFollowsTheSizeUpToALimit)
{
    CDynArray<char> array;
    array.SetSize(20000);
    // An eighth of 20000 would be 2500, but the step stops at 1024.
    array.Add(0);
    EXPECT_EQ(array.GetCapacity(), 21024);
    array.SetSize(80);
    // The step comes from the size of 80, not from the capacity: 80 / 8 = 10, and 21024 + 10 is
    // enough. The later request for 30000 exceeds one step and gets exactly that.
    array.SetSize(21025);
    EXPECT_EQ(array.GetCapacity(), 21034);
    array.SetSize(30000);
    EXPECT_EQ(array.GetCapacity(), 30000);
}

TEST(DynArray, OnlySizeZeroFreesTheBlock)
{
    CDynArray<int> array;
    array.SetSize(3, 16);
    array[0] = 7;
    // A step of -1 keeps the current one and false keeps the block, yet the element that comes
    // back afterwards is 0, not the old 7.
    array.SetSize(0, -1, false);
    EXPECT_EQ(array.GetCapacity(), 3);
    array.SetSize(1);
    EXPECT_EQ(array[0], 0);

    array.SetSize(0);
    EXPECT_EQ(array.GetData(), nullptr);
    EXPECT_EQ(array.GetCapacity(), 0);
    EXPECT_EQ(array.GetGrowBy(), 16);

    // An empty block is a block: the next growth is no longer the first.
    array.SetSize(0, -1, false);
    array.Add(1);
    EXPECT_EQ(array.GetCapacity(), 16);
}

TEST(DynArray, InsertsAndRemovesAnywhere)
{
    CDynArray<CStr> array;
    Fill(array, {"a", "b"});
    array.InsertAt(0, "v");
    array.InsertAt(2, "w", 3);
    EXPECT_EQ(Join(array), "v;a;w;w;w;b;");

    const int capacity = array.GetCapacity();
    array.RemoveAt(1, 3);
    array.RemoveAt(2);
    EXPECT_EQ(Join(array), "v;w;");
    EXPECT_EQ(array.GetCapacity(), capacity);

    // Index 4 lies beyond the two elements left, so default strings fill 2 and 3.
    array.InsertAt(4, "x");
    array.SetAtGrow(6, "y");
    array.SetAtGrow(0, "z");
    EXPECT_EQ(Join(array), "z;w;;;x;;y;");
}

TEST(DynArray, TakesItsOwnElementsWhileItGrows)
{
    CDynArray<CStr> array;
    // With a step of 1 a full block is replaced for the next element, while the argument still
    // refers into the old one.
    array.SetSize(0, 1);
    Fill(array, {"a", "b"});
    array.Add(array[0]);
    array.InsertAt(0, array[1], 2);
    array.SetAtGrow(6, array[2]);
    EXPECT_EQ(Join(array), "b;b;a;b;a;;a;");
}

TEST(DynArray, DestroysEachElementOnce)
{
    const auto object = std::make_shared<int>();
    const auto countHolders = [&] { return object.use_count() - 1; };
    {
        CDynArray<std::shared_ptr<int>> array;
        array.InsertAt(0, object, 5);
        array.InsertAt(1, object, 2);
        EXPECT_EQ(countHolders(), 7);
        array.RemoveAt(0, 2);
        EXPECT_EQ(countHolders(), 5);
        array.SetSize(2);
        array.SetSize(7);
        EXPECT_EQ(countHolders(), 2);
        EXPECT_EQ(array.GetAt(2), nullptr);
    }
    EXPECT_EQ(countHolders(), 0);
}

TEST(DynArray, CopyArrayReplacesTheContents)
{
    CDynArray<CStr> source;
    CDynArray<CStr> destination;
    Fill(source, {"a", "b"});
    Fill(destination, {"x", "y", "z"});
    CopyArray(destination, source);
    EXPECT_EQ(Join(destination), "a;b;");
}

TEST(SortedArray, InsertsBeforeEqualElementsAndFindsTheFirst)
{
    CSortedArray<CStr> array(
        [](const CStr& first, const CStr& second) { return first.CompareNoCase(second) < 0; });
    EXPECT_EQ(array.Find("a"), -1);

    Ints indexes;
    // D equals d in this order and goes in front of it, at the index that Find then gives for d.
    for (const char* key : {"f", "b", "d", "D"})
        indexes.push_back(array.InsertSorted(key));
    EXPECT_EQ(indexes, (Ints{0, 0, 1, 1}));
    EXPECT_EQ(Join(array), "b;D;d;f;");

    indexes.clear();
    for (const char* key : {"a", "b", "c", "d", "f", "g"})
        indexes.push_back(array.Find(key));
    EXPECT_EQ(indexes, (Ints{-1, 0, -1, 1, 3, -1}));
}

} // namespace
