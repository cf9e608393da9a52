/*
 * Checks how string arrays split text, copy and sort, comparing their contents as standard
 * strings.
 */
#include "foundation/str_array.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

Texts ToTexts(const CStrArray& array)
{
    return Texts(array.begin(), array.end());
}

TEST(StrArray, SplitsAtEverySeparator)
{
    // A text with n separators gives n + 1 pieces, empty ones included, but an empty or null text
    // gives none.
    const std::pair<const char*, Texts> cases[] = {
        {"a,b,,c", {"a", "b", "", "c"}},
        {"a,", {"a", ""}},
        {",", {"", ""}},
        {"abc", {"abc"}},
        {"", {}},
        {nullptr, {}},
    };
    CStrArray array;
    for (const auto& [text, pieces] : cases) {
        EXPECT_EQ(array.SetSplit(text, ','), std::ssize(pieces));
        EXPECT_EQ(ToTexts(array), pieces);
    }
    EXPECT_EQ(array.SetSplit("a,b", '\0'), 1);
    // The low byte of U+012C is 0x2C, a comma, so the separator has to be compared as a whole
    // unit.
    EXPECT_EQ(CWStrArray(u"a\u012Cb,c", u',')[0], u"a\u012Cb");
}

TEST(StrArray, SplitsOneOfItsOwnElements)
{
    CStrArray array("x;y,b", ',');
    // The text belongs to an element of the array that is being changed, so it must outlast the
    // move of the elements.
    EXPECT_EQ(array.InsertSplit(1, array[0], ';'), 2);
    EXPECT_EQ(ToTexts(array), (Texts{"x;y", "x", "y", "b"}));
    array.SetSplit(array[0], ';');
    EXPECT_EQ(ToTexts(array), (Texts{"x", "y"}));
}

TEST(StrArray, CopiesHoldTheirOwnBlocks)
{
    const CStrArray source("a,b", ',');
    CStrArray copy = source;
    copy.Copy(copy);
    EXPECT_EQ(ToTexts(copy), (Texts{"a", "b"}));
    EXPECT_FALSE(copy[0].IsShared());
}

TEST(StrArray, SortsWithOrWithoutCase)
{
    CStrArray array("c,B,a", ',');
    array.Sort(true);
    // By character code B (0x42) comes before a (0x61).
    EXPECT_EQ(ToTexts(array), (Texts{"B", "a", "c"}));
    array.Sort(false);
    EXPECT_EQ(ToTexts(array), (Texts{"a", "B", "c"}));
}

} // namespace
