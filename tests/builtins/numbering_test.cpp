/*
 * Feeds small tables of member rows to the numbering checks, which give the first number out of
 * place or kAllInPlace.
 */
#include "builtins/numbering.h"

#include <gtest/gtest.h>

namespace Builtins {
namespace {

// The numbered row fills two ids, 202 and 203.
constexpr CMemberRow kInPlace[] = {{201, "A"}, {202, Numbered("B", 1, 0)}};
constexpr CMemberRow kSwapped[] = {{201, "A"}, {203, "C"}, {202, "B"}};
constexpr CMemberRow kFromZero[] = {{0, "A"}, {1, "B"}, {2, "C"}};

// The ids of civil are 201 to 203.
TEST(Numbering, FindsTheFirstFunctionOutOfPlace)
{
    EXPECT_EQ(FindMisplacedFunction({Civil, {{kInPlace}}}), kAllInPlace);
    EXPECT_EQ(FindMisplacedFunction({Civil, {{kFromZero, 201}}}), kAllInPlace);

    // The result is the id that was expected, not the one found: here 203 stands where 202
    // belongs. Rows that run past the last id give the number after them, 207 below.
    EXPECT_EQ(FindMisplacedFunction({Civil, {{kSwapped}}}), 202);
    EXPECT_EQ(FindMisplacedFunction({Civil, {{kFromZero, 200}}}), 201);
    EXPECT_EQ(FindMisplacedFunction({Civil, {{std::span(kFromZero).first(2), 201}}}), 203);
    EXPECT_EQ(FindMisplacedFunction({Civil, {{kInPlace}, {kFromZero, 204}}}), 207);
}

TEST(Numbering, CountsCommandsAfterThoseOfTheRootClass)
{
    EXPECT_EQ(FindMisplacedCommand({.m_nClass = Root, .m_Commands = kFromZero}), kAllInPlace);
    // Root has two commands and no events, so player's commands start at 2 and its events at 0.
    EXPECT_EQ(FindMisplacedCommand({.m_nClass = Player, .m_Commands = kFromZero}), 2);
    EXPECT_EQ(FindMisplacedEvent({.m_nClass = Player, .m_Events = kFromZero}), kAllInPlace);
    EXPECT_EQ(FindMisplacedEvent({.m_nClass = Player, .m_Events = kInPlace}), 0);
}

} // namespace
} // namespace Builtins
