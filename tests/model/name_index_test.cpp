/*
 * Checks one index object against a plain search from the front while the list behind it grows
 * from empty towards 300 names. The index gets no notice of the growth: it is handed the current
 * count with each call and must catch up by itself.
 */
#include "model/name_index.h"

#include "foundation/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(NameIndex, FindsWhatASearchFromTheFrontFindsWhileTheListGrows)
{
    // These are of many lengths, and come round again in either letter case.
    const auto makeName = [](int number) {
        return std::string(number % 20, number % 7 < 3 ? 'x' : 'X') + std::to_string(number % 100);
    };
    std::vector<std::string> names;
    const CNameIndex index;

    for (int number = 0; number < 300; number += 1 + number / 50) {
        while (static_cast<int>(names.size()) < number)
            names.push_back(makeName(static_cast<int>(names.size())));

        for (const int wanted : {0, number / 2, number - 1, number + 1}) {
            for (const int first : {0, number / 2}) {
                // Adding 100 keeps the length and the digits but can flip the letter case: 1 gives
                // x1 and 101 gives X1. It also keeps the number from being negative when the list
                // is empty and wanted is -1.
                const std::string name = makeName(wanted + 100);
                const auto test = [&](int i) {
                    return i >= first && CompareStringsNoCase(names[i], name) == 0;
                };
                int expected = 0;
                while (expected < number && !test(expected))
                    ++expected;

                const auto getName = [&](int i) { return std::string_view(names[i]); };
                EXPECT_EQ(index.Find(std::string_view(name), number, getName, test),
                          expected < number ? expected : -1)
                    << name << " from " << first << " among " << number;
            }
        }
    }
}

} // namespace
