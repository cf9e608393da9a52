/*
 * Checks what a module answers about the buttons of its commands, using records that AddCommand
 * writes into the data. A record starts with four words: the number of buttons, the offset of the
 * script variable that picks one, the priority and the options. Entries of three offsets follow,
 * one for each button and a last one for the default. A variable offset of 0 marks a plain
 * command, whose single entry is both button and default.
 */
#include "machine/module_image.h"

#include "foundation/translation.h"
#include "machine/sample_image.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

enum ECommand { eMissing, ePlain, eLights, eHandMade, eCommandCount };

struct CButton {
    int32_t m_nValue = 0;
    const char* m_pCaption = "";
    const char* m_pDescription = "";
};

std::string Describe(int32_t value, const char* caption, const char* description)
{
    return std::to_string(value) + '|' + (caption ? caption : "null") + '|' +
           (description ? description : "null");
}

class CommandMetadata : public testing::Test {
protected:
    CommandMetadata()
    {
        m_Image.SetInstanceSize(12);
        m_Image.SetFunctionCount(eCommandCount);
        AddCommand(ePlain, {0, 0, 128, 3}, {{7, "Stop", "Halts"}});
        AddCommand(eLights, {2, 8, 40, 6},
                   {{10, "Off", "Dark"}, {11, "On", "Bright"}, {12, "Mixed", "Both"}});
    }

    // The translations are global and would otherwise reach later tests.
    ~CommandMetadata() override { g_Translations.RemoveAll(); }

    void AddCommand(int command, std::vector<int32_t> words, const std::vector<CButton>& buttons = {})
    {
        // The values and texts go in first, so that the record written after them is in one piece
        // and ends the data. The tests of cut-off records rely on that.
        for (const auto& [value, caption, description] : buttons) {
            words.push_back(m_Image.AddDataDword(value));
            words.push_back(m_Image.AddDataString(caption));
            words.push_back(m_Image.AddDataString(description));
        }
        m_Image.SetFunctionEntry(command, 1, m_Image.GetData().GetSize());
        for (const int32_t word : words)
            m_Image.AddDataDword(word);
    }

    std::string Button(int command, int button) const
    {
        return Describe(m_Image.GetButtonValue(command, button), m_Image.GetButtonCaption(command, button),
                        m_Image.GetButtonDescription(command, button));
    }

    std::string Default(int command) const
    {
        return Describe(m_Image.GetDefaultButtonValue(command), m_Image.GetDefaultButtonCaption(command),
                        m_Image.GetDefaultButtonDescription(command));
    }

    // With that value in the last member of the script.
    std::string Current(int command, int32_t member) const
    {
        const int32_t instance[] = {0, 200, member};
        const int index = m_Image.GetButtonIndex(command, instance);
        EXPECT_EQ(m_Image.GetButtonIndex2(command, instance), index);
        EXPECT_EQ(m_Image.GetButtonIndex3(command, instance), index);
        return std::to_string(index) + ": " +
               Describe(m_Image.GetCurrentButtonValue(command, instance),
                        m_Image.GetCurrentButtonCaption(command, instance),
                        m_Image.GetCurrentButtonDescription(command, instance));
    }

    std::vector<int> Attributes(int command) const
    {
        return {m_Image.GetCommandPriority(command), m_Image.GetCommandOptions(command),
                m_Image.IsCommandAdvanced(command)};
    }

    void ExpectMissing(int command) const
    {
        EXPECT_EQ(Current(command, 0), "-1: -1||");
        EXPECT_EQ(Button(command, 0), "-1||");
        EXPECT_EQ(Button(command, 5), "-1||");
        EXPECT_EQ(Default(command), "-1||");
        EXPECT_EQ(Attributes(command), (std::vector{0, 0, 0}));
    }

    CModuleImage m_Image{};
};

TEST_F(CommandMetadata, APlainCommandHasOneButton)
{
    EXPECT_EQ(Current(ePlain, 5), "0: 7|Stop|Halts");
    EXPECT_EQ(Button(ePlain, 0), "7|Stop|Halts");
    EXPECT_EQ(Button(ePlain, 1), "-1|null|null");
    EXPECT_EQ(Default(ePlain), "7|Stop|Halts");
    EXPECT_EQ(Attributes(ePlain), (std::vector{128, 3, 0}));
}

TEST_F(CommandMetadata, TheLastEntryOfAnEnumerationIsOnlyTheDefault)
{
    EXPECT_EQ(Current(eLights, 0), "0: 10|Off|Dark");
    EXPECT_EQ(Current(eLights, 1), "1: 11|On|Bright");
    EXPECT_EQ(Button(eLights, 1), "11|On|Bright");
    for (const int outside : {2, -1}) {
        EXPECT_EQ(Current(eLights, outside), "-1: -1|???|???");
        EXPECT_EQ(Button(eLights, outside), "-1|null|null");
    }
    EXPECT_EQ(Default(eLights), "12|Mixed|Both");
    // The last figure is the bit itself, not 1: options 6 contain 4, while the plain command's 3
    // do not.
    EXPECT_EQ(Attributes(eLights), (std::vector{40, 6, 4}));

    // A count of 0 with a variable is an enumeration without buttons, not a plain command, so its
    // one entry is only the default.
    AddCommand(eHandMade, {0, 8, 0, 0}, {{1, "Only", ""}});
    EXPECT_EQ(Current(eHandMade, 0), "-1: -1|???|???");
    EXPECT_EQ(Button(eHandMade, 0), "-1|null|null");
    EXPECT_EQ(Default(eHandMade), "1|Only|");
}

TEST_F(CommandMetadata, TextsAreTranslatedAndOutlastRelocation)
{
    AddTranslation("On", "An");
    AddTranslation("Bright", "Hell");
    AppendCode(m_Image, "90 C3");
    // No natives are imported, so an empty table will do. Code offsets turn into addresses here,
    // while the record must go on leading to its texts.
    ASSERT_TRUE(m_Image.Relocate({}));
    EXPECT_EQ(Current(eLights, 1), "1: 11|An|Hell");
}

TEST_F(CommandMetadata, ACommandOutsideTheTableIsMissingLikeAnEmptyOne)
{
    for (const int command : {int{eMissing}, int{eCommandCount}, -1, INT32_MAX})
        ExpectMissing(command);
}

TEST_F(CommandMetadata, ARecordThatDoesNotFitTheDataIsMissing)
{
    // One entry is written, but a count of 1 needs two. For 0x15555556 buttons of 12 bytes each,
    // 32-bit arithmetic wraps to 8, which would seem to fit.
    for (const int32_t count : {1, -1, 0x15555556}) {
        AddCommand(eHandMade, {count, 8, 1, 1}, {{}});
        ExpectMissing(eHandMade);
    }
    // Fifteen bytes are one short of the four leading words, and INT32_MAX would overflow if a
    // size were added to it.
    for (const int offset : {m_Image.GetData().GetSize() - 15, -4, INT32_MAX}) {
        m_Image.SetFunctionEntry(eHandMade, 1, offset);
        ExpectMissing(eHandMade);
    }
}

TEST_F(CommandMetadata, NothingIsReadOutsideTheDataOrTheInstance)
{
    // The record is complete, so only the variable is at fault: four bytes from offset 9 would end
    // at 13, past the instance's 12.
    for (const int32_t variable : {9, 12, -4}) {
        AddCommand(eHandMade, {1, variable, 0, 0}, {{}, {}});
        EXPECT_EQ(Current(eHandMade, 0), "-1: -1|???|???");
    }

    // The data ends in these bytes, so that the value is cut off and the caption has no terminator.
    const int end = m_Image.GetData().GetSize() + 8 * 4;
    // The eighth word is no part of the record but fills the end of the data. From end - 3 only
    // three bytes are left for the value, and from end - 2 only two bytes of 0x41 for the caption.
    AddCommand(eHandMade, {0, 0, 0, 0, end - 3, end - 2, -1, 0x41414141});
    EXPECT_EQ(Default(eHandMade), "-1||");
}

} // namespace
