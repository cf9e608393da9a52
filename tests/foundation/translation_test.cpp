/*
 * Checks that lookups in the global translation table ignore case, and which of them add a missing
 * text as its own translation. The fixture adds one entry before each test and empties the table
 * after it, as the table outlives them.
 */
#include "foundation/translation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class CTranslationTest : public testing::Test {
protected:
    CTranslationTest() { AddTranslation("Stop", "Halt"); }
    ~CTranslationTest() override { g_Translations.RemoveAll(); }
};

using Translation = CTranslationTest;

TEST_F(Translation, AMissingTextIsAddedAsItsOwnAndStaysWhereItIs)
{
    EXPECT_STREQ(GetTranslation("STOP"), "Halt");
    EXPECT_FALSE(IsTranslated("Go"));
    const char* added = GetTranslation("Go");
    EXPECT_STREQ(added, "Go");

    // Many additions give the table cause to grow, yet the pointer handed out before must stay the
    // one returned.
    for (int i = 0; i < 1000; ++i)
        GetTranslation(std::to_string(i));
    EXPECT_EQ(GetTranslation("go"), added);
}

TEST_F(Translation, TheHookAddsAMissingTextAndALookupDoesNot)
{
    CStr text;
    EXPECT_TRUE(LookupTranslation(text, "stop"));
    EXPECT_STREQ(text.GetData(), "Halt");
    EXPECT_FALSE(LookupTranslation(text, "Go"));
    EXPECT_STREQ(text.GetData(), "");

    EXPECT_FALSE(TranslateHook(&text, "Go"));
    EXPECT_STREQ(text.GetData(), "Go");
    EXPECT_TRUE(TranslateHook(&text, "GO"));
    // The spelling is that of the entry the first call added, not of the second request.
    EXPECT_STREQ(text.GetData(), "Go");
}

} // namespace
