/*
 * Checks the stored bytes of flag objects, strings and arrays, and how loading copes with false
 * lengths. LoadFromHex and SaveToHex run an object through a CObjectStream over a CMemoryStream.
 * ExpectRoundTrip loads first and saves afterwards, so it also shows that loading replaces what
 * the object held. Counts are 4-byte little-endian integers in front of their data.
 */
#include "foundation/flag_object.h"
#include "foundation/str_array.h"
#include "foundation/streams/memory_stream.h"
#include "foundation/streams/object_stream.h"
#include "support/hex.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

std::string SaveToHex(CSerializable& object)
{
    char bytes[256] = {};
    char* block = bytes;
    int size = 0;
    CObjectStream stream(std::make_unique<CMemoryStream>(&block, &size, CStream::eModeWrite, sizeof bytes));
    EXPECT_TRUE(object.Save(stream));
    // The stream reports the size through the pointer it was given, so it is closed before size is
    // read.
    EXPECT_TRUE(stream.Close());
    return ToHex(std::string_view(bytes, size));
}

// Returns the state in which reading leaves the stream.
template <class T>
CStream::EState LoadFromBytes(T& target, std::string bytes)
{
    char* block = bytes.data();
    int size = static_cast<int>(bytes.size());
    CObjectStream stream(std::make_unique<CMemoryStream>(&block, &size, CStream::eModeRead));
    return (stream >> target).GetState();
}

template <class T>
CStream::EState LoadFromHex(T& target, std::string_view hex)
{
    return LoadFromBytes(target, FromHex(hex));
}

void ExpectRoundTrip(CSerializable& object, std::string_view hex)
{
    EXPECT_EQ(LoadFromHex(object, hex), CStream::eStateGood);
    EXPECT_EQ(SaveToHex(object), hex);
}

TEST(FlagObject, StoresItsFlagsAndThenItsValue)
{
    CFlagValueObject object;
    object.SetFlags(0x8000001E, true);
    object.SetFlags(0x10, false);
    object.SetFlag();
    // 0x8000001E without 0x10 is 0x8000000E, of which the mask 0x16 leaves 6.
    EXPECT_EQ(object.TestFlags(0x16), 6u);
    EXPECT_EQ(SaveToHex(object), "0F 00 00 80 01 00 00 00");

    ExpectRoundTrip(object, "03 00 00 00 07 00 00 00");
    EXPECT_TRUE(object.IsFlagSet());
    // Clears bit 0 alone, taking the loaded 3 to 2.
    object.ResetFlag();
    EXPECT_EQ(object.TestFlags(~0u), 2u);
}

TEST(StoredString, IsReadWholeWhateverItsLength)
{
    for (const int length : {0, 3, 4096, 4097, 20001}) {
        std::u16string expected;
        for (int i = 0; i < length; ++i)
            expected += static_cast<char16_t>(i);
        std::string bytes(reinterpret_cast<const char*>(&length), 4);
        // The narrow read below takes only the first half of these bytes and leaves the rest.
        bytes.append(reinterpret_cast<const char*>(expected.data()), 2 * length);

        CWStr wide = u"old";
        EXPECT_EQ(LoadFromBytes(wide, bytes), CStream::eStateGood);
        EXPECT_TRUE(wide == expected) << length;
        EXPECT_EQ(wide.GetCapacity(), length);

        CStr narrow = "old";
        EXPECT_EQ(LoadFromBytes(narrow, bytes), CStream::eStateGood);
        EXPECT_TRUE(narrow == bytes.substr(4, length)) << length;
    }
}

TEST(StoredString, AFalseLengthIsAFailedRead)
{
    // The lengths are -1, INT32_MAX with two bytes behind it, 3 with two bytes behind it, and a
    // count that is itself cut short. The old text is gone in each case.
    for (const char* hex : {"FF FF FF FF 61", "FF FF FF 7F 61 62", "03 00 00 00 61 62", "01 00"}) {
        CStr narrow = "old";
        EXPECT_NE(LoadFromHex(narrow, hex), CStream::eStateGood) << hex;
        EXPECT_EQ(narrow.GetCapacity(), 0);

        CWStr wide = u"old";
        EXPECT_NE(LoadFromHex(wide, hex), CStream::eStateGood) << hex;
        EXPECT_TRUE(wide.IsEmpty());
    }
}

TEST(SerialArray, LoadReplacesTheElementsAndTheStep)
{
    CStrArray narrow("x,y,z", ',');
    ExpectRoundTrip(narrow, "02 00 00 00 10 00 00 00 02 00 00 00 61 62 00 00 00 00");
    EXPECT_EQ(narrow[0], "ab");
    // The elements are added one by one: room for 1, then a step of 16.
    EXPECT_EQ(narrow.GetCapacity(), 17);

    CWStrArray wide;
    ExpectRoundTrip(wide, "01 00 00 00 00 00 00 00 02 00 00 00 61 00 41 01");
    EXPECT_EQ(wide[0], u"a\u0141");
}

TEST(SerialArray, StoresRecordsInPlaceAndPointersAsReferences)
{
    CSerialArray<CFlagObject> records;
    ExpectRoundTrip(records, "02 00 00 00 00 00 00 00 05 00 00 00 06 00 00 00");

    CObjectIdMap pairs;
    // These pairs store no bytes of their own, so three of them are just the header.
    ExpectRoundTrip(pairs, "03 00 00 00 00 00 00 00");

    // The object, with its class id of 0, then null, then the object again.
    const CClassRegistryEntry entry(0, []() -> CSerializable* { return new CSerializable; });
    CSerialArray<CSerializable*> pointers;
    ExpectRoundTrip(pointers, "03 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00");
    EXPECT_EQ(pointers[0], pointers[2]);
    // Slots 0 and 2 hold the same object, so it is deleted once, and slot 2 dangles from here on.
    DeleteAndNull(pointers[0]);
    EXPECT_EQ(pointers[0], nullptr);
}

TEST(SerialArray, AFalseHeaderCostsLittleMemory)
{
    CStrArray array("old", ',');
    EXPECT_EQ(LoadFromHex(array, "FF FF FF FF 00 00 00 00"), CStream::eStateFailed);
    EXPECT_EQ(array.GetSize(), 0);

    // Size and step both claim INT32_MAX. An empty string and "a" follow, then a count cut short,
    // so two elements remain.
    EXPECT_EQ(LoadFromHex(array, "FF FF FF 7F FF FF FF 7F 00 00 00 00 01 00 00 00 61 02"),
              CStream::eStateEnd);
    EXPECT_EQ(array.GetSize(), 2);
    EXPECT_LT(array.GetCapacity(), 10000);
    EXPECT_EQ(array.GetGrowBy(), INT32_MAX);

    // The negative step is stored back as it was read.
    ExpectRoundTrip(array, "02 00 00 00 00 00 00 80 00 00 00 00 00 00 00 00");

    CObjectIdMap pairs;
    // With no bytes per pair the data could never run out and end the loop, so the size itself has
    // to be refused.
    EXPECT_EQ(LoadFromHex(pairs, "FF FF FF 7F 00 00 00 00"), CStream::eStateFailed);
    EXPECT_EQ(pairs.GetSize(), 0);
}

} // namespace
