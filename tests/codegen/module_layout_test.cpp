/*
 * Compiles small sources and compares the module byte by byte: the frames of routines, the
 * generated release and serialize routines, the data block and the finished object file. MakeUnit
 * wraps a class body, GetOwnCode cuts out the code of the source's routines, and GetNativeIds
 * lists the native functions that the code calls. The expected bytes are exact, so a change in how
 * code is emitted shows up here even where the program would behave the same.
 */
#include "support/compile.h"
#include "support/hex.h"

#include <gtest/gtest.h>

#include <zlib.h>

namespace {

// The routines of a class without members of its own. The serializer passes $State and $Loop.
const std::string kOpenGenerated = "55 89 E5 56 53 51 8B 75 08 8B 5E F4 ";
const std::string kCloseGenerated = "59 5B 5E 5D C2 04 00";
// $State lies at offset 0 and $Loop at 4, so the members of the source start at 8. The zeros are
// the places of the call targets, which the import fixups name.
const std::string kSerializeImplicit = "8D 06 50 E8 00 00 00 00 8D 46 04 50 E8 00 00 00 00 ";

std::string MakeUnit(const std::string& body)
{
    return "unit \"Test\" {\n" + body + "\n}";
}

std::string GetData(const CModuleImage& image)
{
    return {image.GetData().begin(), image.GetData().end()};
}

// Keeps the order of the fixups, so the tests compare the sequence of calls and not just the set.
std::vector<int32_t> GetNativeIds(const CModuleImage& image)
{
    std::vector<int32_t> ids;
    for (const CImportFixup& call : image.GetImportFixups())
        ids.push_back(call.m_nNativeId);
    return ids;
}

// The code of the routines that the source wrote.
std::string GetOwnCode(const std::string& body)
{
    const CCompiledSource compiled(MakeUnit(body));
    // The messages take the place of the code, so a source that fails to compile shows its errors
    // in the comparison.
    if (!compiled.Succeeded())
        return compiled.GetMessages();
    const CModuleImage& image = compiled.GetImage();
    // The generated routines come after those of the source, release first, so the start of
    // release is the length of the source's own code.
    return ToHex(image.GetCode().first(image.GetFunctionTable()[CModuleImage::kReleaseRoutine].m_nCode));
}

TEST(Frames, OfEachKindOfRoutine)
{
    // A command that comes first has a 90 before it; a function or a state has none, nor has an
    // event behind a function. Both states load 20, written 14 00 00 00, at their end, and "return
    // S, 3" loads 3 instead.
    const std::pair<const char*, const char*> cases[] = {
        {"function void F() {}", "55 89 E5 5D C3"},
        {"function void F(int a, int b) { b = a; }", "55 89 E5 8B 45 08 89 45 0C 5D C2 08 00"},
        {"function void F() { int a; }", "55 89 E5 83 EC 04 31 C0 89 45 FC 89 EC 5D C3"},
        {"state S { int a, b; }", "55 89 E5 83 EC 08 56 53 51 8B 75 08 8B 5E F4 57 8B 7E 04 "
                                  "31 C0 89 45 FC 89 45 F8 B8 14 00 00 00 5F 59 5B 5E 89 EC 5D C2 04 00"},
        {"state S { for (;;) return S, 3; }",
         "55 89 E5 56 53 51 8B 75 08 8B 5E F4 57 8B 7E 04 83 EF 01 0F 8E 16 00 00 00 "
         "B8 00 00 00 00 89 06 B8 03 00 00 00 E9 0A 00 00 00 E9 E1 FF FF FF B8 14 00 00 00 5F 59 5B 5E 5D C2 "
         "04 00"},
        {"command Move(int x, int y, int z) { return y; }",
         "90 55 89 E5 56 53 51 8B 75 08 8B 5E F4 57 8B 7E 04 8B 45 10 E9 00 00 00 00 5F 59 5B 5E 5D C2 10 "
         "00"},
        {"function void F() {} event OnCannonEndFire(int why) { return why; }",
         "55 89 E5 5D C3 "
         "55 89 E5 56 53 51 8B 75 08 8B 5E F4 57 8B 7E 04 8B 45 0C E9 00 00 00 00 5F 59 5B 5E 5D C2 08 00"},
    };
    for (const auto& [body, code] : cases)
        EXPECT_EQ(GetOwnCode(body), code) << body;

    // An empty place after the comma means the same as no comma.
    EXPECT_EQ(GetOwnCode("state S { return S, ; }"), GetOwnCode("state S { return S; }"));
}

TEST(Frames, GrowLongDisplacements)
{
    // 33 locals of four bytes take 132, or 84 in hex, which no longer fits a signed byte, so the
    // frame size is written with four. The local at -128 still has the short form, 80, and the
    // last, at -132, needs the long one, 7C FF FF FF.
    std::string locals;
    for (int i = 0; i < 33; ++i)
        locals += "int v" + std::to_string(i) + ";\n";
    const std::string code = GetOwnCode("function void F() {" + locals + "}");
    EXPECT_TRUE(code.starts_with("55 89 E5 81 EC 84 00 00 00 31 C0 89 45 FC")) << code;
    EXPECT_TRUE(code.ends_with("89 45 80 89 85 7C FF FF FF 89 EC 5D C3")) << code;
}

TEST(ClassRoutines, OfAnEmptyClassStayOffOffsetZero)
{
    const CCompiledSource compiled("mission \"Test\" {}");
    const CModuleImage& image = compiled.GetImage();
    ASSERT_EQ(ToHex(image.GetCode()), "90 " + kOpenGenerated + kCloseGenerated + ' ' + kOpenGenerated +
                                          kSerializeImplicit + kCloseGenerated);
    // The leading 90 keeps release off 0. The opening has 12 bytes and the closing 7, so serialize
    // starts at 1 + 19 = 20.
    EXPECT_EQ(image.GetFunctionTable()[CModuleImage::kReleaseRoutine].m_nCode, 1u);
    EXPECT_EQ(image.GetFunctionTable()[CModuleImage::kSerializeRoutine].m_nCode, 20u);
    // The source writes no handlers, but the tables have their full size: 10 for the commands of
    // mission with those of root, and 26 for its events.
    EXPECT_EQ(image.GetFunctionTable().GetSize(), 10);
    EXPECT_EQ(image.GetHandlerTable().GetSize(), 26);
    EXPECT_EQ(image.GetInstanceSize(), 8);
}

TEST(ClassRoutines, HandleEachMemberByItsType)
{
    const CCompiledSource compiled(
        MakeUnit(R"(unit u; int list[]; enum e { multi: "e" } tutorial t; mission m;)"));
    const CModuleImage& image = compiled.GetImage();
    // The members follow at 8, 12, 16, 20 and 24. Release handles only the unit and the array.
    // Serialize skips the tutorial at 20, so its offsets go from 10 to 18 in hex.
    EXPECT_EQ(ToHex(image.GetCode()), "90 " + kOpenGenerated +
                                          "50 8B 46 08 50 E8 00 00 00 00 8D 46 0C 50 E8 00 00 00 00 58 " +
                                          kCloseGenerated + ' ' + kOpenGenerated + kSerializeImplicit +
                                          "8D 46 08 50 E8 00 00 00 00 8D 46 0C 50 E8 00 00 00 00 "
                                          "8D 46 10 50 E8 00 00 00 00 8D 46 18 50 E8 00 00 00 00 " +
                                          kCloseGenerated);
    // The first two ids belong to release. Serialize then calls 8 for $State and $Loop, 170 for
    // the unit, 2785 for the array, 8 again for the enum and 2317 for the mission.
    EXPECT_EQ(GetNativeIds(image), (std::vector{172, 2784, 8, 8, 170, 2785, 8, 2317}));
    EXPECT_EQ(image.GetInstanceSize(), 28);
}

TEST(References, AreCountedByTheClassOfEachSide)
{
    const CCompiledSource compiled(MakeUnit("unit base; function void F(tank derived) { base = derived; }"));
    // The assignment calls 199, of tank, for the new value and then 172, of unit, for the old one.
    // In that order, assigning a variable to itself cannot drop its last reference in between. The
    // second 172 is the release routine's, and the rest belong to serialize.
    EXPECT_EQ(GetNativeIds(compiled.GetImage()), (std::vector{199, 172, 172, 8, 8, 170}));
}

TEST(CommandRecords, FollowTheirButtonsInTheDataBlock)
{
    // Each button entry is an item number, a text and a description, with -1 and empty texts where
    // the source gives none. The record behind them ends in the offsets of these three. In the
    // last case the first entry takes 7 bytes, so the second has 07, 0B and 0D. That command shows
    // an enum, and its own description and item do not reach the data.
    const std::pair<const char*, const char*> cases[] = {
        {"command Stop() { return 1; }",
         "FF FF FF FF 00 00 "
         "00 00 00 00 00 00 00 00 80 00 00 00 00 00 00 00 00 00 00 00 04 00 00 00 05 00 00 00"},
        {R"(command Stop() button "A" description "BC" item 9 priority 7 hotkey advanced { return 1; })",
         "09 00 00 00 41 00 42 43 00 "
         "00 00 00 00 00 00 00 00 07 00 00 00 05 00 00 00 00 00 00 00 04 00 00 00 06 00 00 00"},
        {R"(int before;
            enum mode { "A" item 3, "B" description "C", multi: "D" }
            command Stop() button mode description "unused" item 9 hidden { return 1; })",
         "03 00 00 00 41 00 00 FF FF FF FF 42 00 43 00 FF FF FF FF 44 00 00 "
         "02 00 00 00 0C 00 00 00 80 00 00 00 02 00 00 00 "
         "00 00 00 00 04 00 00 00 06 00 00 00 07 00 00 00 0B 00 00 00 0D 00 00 00 "
         "0F 00 00 00 13 00 00 00 15 00 00 00"},
    };
    for (const auto& [body, data] : cases)
        EXPECT_EQ(ToHex(GetData(CCompiledSource(MakeUnit(body)).GetImage())), data) << body;
}

TEST(DataBlock, HoldsEachTextWhereItIsFirstEmitted)
{
    const CCompiledSource compiled(R"(campaign "Test" {
        function void F() { LoadGameParameters("a", "b", "a"); assert Trace("never"); }
        command Initialize() button "c" { return Trace("d"); }
    })");
    const CModuleImage& image = compiled.GetImage();
    const std::string data = GetData(image);
    // The texts and the button entry take 13 bytes and the record 28, so "d" starts at 41 and ends
    // the block at 43. The text of the assert is not there.
    ASSERT_EQ(data.size(), 43u);
    // The text "a" is stored twice, at 0 and 4, since each mention in the source gets its own
    // copy.
    EXPECT_EQ(ToHex(data.substr(0, 13)), "61 00 62 00 61 00 FF FF FF FF 63 00 00");
    EXPECT_EQ(image.GetFunctionTable()[3].m_nRecord, 13);

    std::vector<std::string> loads;
    // A relocation points at the field behind the first byte of the instruction, so stepping back
    // one gives all five bytes.
    for (const int32_t field : image.GetDataRelocations())
        loads.push_back(ToHex(image.GetCode().subspan(field - 1, 5)));
    EXPECT_EQ(loads, (std::vector<std::string>{"B8 00 00 00 00", "B8 02 00 00 00", "B8 04 00 00 00",
                                               "B8 29 00 00 00"}));
}

TEST(ObjectFile, IsTheSameInEveryBuild)
{
    // A fixed id, so that nothing in the file differs from one build to the next.
    const GUID guid{0x01234567, 0x89AB, 0xCDEF, {1, 2, 3, 4, 5, 6, 7, 8}};
    const CCompiledSource compiled(MakeUnit(R"(
        unit seen[];
        enum mode { "Off", "On" item 2 description "Lit", multi: "Mode" }
        function int Later(int n);
        state Idle { return Idle, Later(mode); }
        function int Last(int n) { return n * (n + (mode + 3)) >> 1; }
        command SetLights(int n) button mode priority 3 { mode = n; return Trace("lights"); }
        function int Later(int n)
        {
            for (; n < 9 && seen[n] != null; ++n)
                seen[n] = GetAttacker();
            return Last(n);
        })"),
                                   guid);
    ASSERT_TRUE(compiled.Succeeded()) << compiled.GetMessages();
    const std::string file = ReadWholeFile(compiled.GetObjectFile());
    // Size and checksum cover the whole file, so a change to the code, the tables or the file
    // format needs new numbers here.
    EXPECT_EQ(file.size(), 417u);
    EXPECT_EQ(crc32_z(0, reinterpret_cast<const Bytef*>(file.data()), file.size()), 2758598666u);
}

} // namespace
