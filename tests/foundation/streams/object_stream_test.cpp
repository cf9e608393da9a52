/*
 * Tests a stream that saves and loads graphs of objects on top of another stream. The first
 * reference to an object stores an id, the class id and the body, later ones store the id alone,
 * and 0 stands for null. On loading, the class registry makes each new object, and its Load may
 * read further references in turn. Ids hold until the stream closes. The two test classes count
 * their living instances, so the fixture can tell whether objects were leaked.
 */
#include "foundation/streams/object_stream.h"

#include "foundation/streams/file_stream.h"
#include "foundation/streams/test_stream.h"
#include "support/files.h"
#include "support/hex.h"

#include <gtest/gtest.h>

namespace {

// A node of a list, which owns the next node when that has a larger value. A negative value does not load.
struct CLink : CSerializable {
    // The id is what the byte strings below show as "4C 00 00 00".
    static constexpr int32_t kClassId = 0x4C;
    static inline int s_nAlive = 0;

    explicit CLink(int32_t value = 0) : m_nValue(value) { ++s_nAlive; }
    ~CLink() override { --s_nAlive; }

    int32_t GetClassId() const override { return kClassId; }

    bool Save(CObjectStream& stream) override
    {
        // Value and reference are written before a negative value is refused, so a refusal comes
        // after the whole body has been stored.
        stream << m_nValue;
        stream.WriteObjectRef(m_pNext);
        return m_nValue >= 0;
    }

    bool Load(CObjectStream& stream) override
    {
        // The value must be read before the reference. In a cycle the next object compares itself
        // with this one while this Load is still running.
        stream >> m_nValue;
        stream.ReadObjectRef(&m_pNext);
        // Owning only a larger neighbour keeps a cycle from being freed twice: with 7 and 8
        // pointing at each other, 7 owns 8 and 8 owns nothing.
        if (m_pNext && static_cast<CLink*>(m_pNext)->m_nValue > m_nValue)
            m_pOwned.reset(m_pNext);
        return m_nValue >= 0;
    }

    int32_t m_nValue = 0;
    CSerializable* m_pNext = nullptr;
    std::unique_ptr<CSerializable> m_pOwned;
};

// An object that counts its references, as the registry entry of a shared class expects.
struct CShared : CSerializable {
    static constexpr int32_t kClassId = 0x53;
    static inline int s_nAlive = 0;

    CShared() { ++s_nAlive; }
    ~CShared() override { --s_nAlive; }

    int32_t GetClassId() const override { return kClassId; }

    static void Release(CSerializable* object)
    {
        // The object goes with its last reference, so callers must not touch it afterwards unless
        // they hold one of their own.
        if (--static_cast<CShared*>(object)->m_nRefCount == 0)
            delete object;
    }

    // The count starts at one for whoever created the object, which during loading is the stream.
    int m_nRefCount = 1;
};

class ObjectStream : public testing::Test {
protected:
    ~ObjectStream() override
    {
        // This runs after the locals of the test are gone, so an instance still counted here was
        // leaked.
        EXPECT_EQ(CLink::s_nAlive, 0);
        EXPECT_EQ(CShared::s_nAlive, 0);
    }

    std::unique_ptr<CBufferedStream> OpenMedium(int mode)
    {
        // Each stream opened this way works on the same m_Medium, so a reader finds what an
        // earlier writer left.
        return std::make_unique<CTestStream>(m_Medium, mode);
    }

    static CSerializable* ReadRef(CObjectStream& stream)
    {
        static CSerializable s_Unset;
        // Starting from a pointer that is not null proves that a null result was really stored by
        // ReadObjectRef and not just left there.
        CSerializable* object = &s_Unset;
        stream.ReadObjectRef(&object);
        return object;
    }

    CTestMedium m_Medium;
    // Registers CLink for as long as the fixture lives. CShared is left out, and the test that
    // needs it adds its own entry.
    CClassRegistryEntry m_Entry{CLink::kClassId, []() -> CSerializable* { return new CLink; }};
};

TEST_F(ObjectStream, EachObjectOfACycleIsStoredOnceUnderAnIdOfItsOwn)
{
    // The first to be written has the higher address.
    CLink links[2] = {CLink(8), CLink(7)};
    links[0].m_pNext = &links[1];
    links[1].m_pNext = &links[0];
    CObjectStream writer(OpenMedium(kWriter));
    EXPECT_TRUE(writer.WriteObjectRef(&links[1]).WriteObjectRef(nullptr).WriteObjectRef(&links[0]).Close());
    // Writing 7 as id 1 meets its neighbour before the body is finished, so 8 is nested inside it
    // as id 2 and refers back to 1. After the null, the last reference is only the id 2.
    EXPECT_EQ(ToHex(m_Medium.m_strBytes), "01 00 00 00 4C 00 00 00 07 00 00 00 "
                                          "02 00 00 00 4C 00 00 00 08 00 00 00 01 00 00 00 "
                                          "00 00 00 00 02 00 00 00");

    CObjectStream reader(OpenMedium(kReader));
    // Owning the first object is enough, since 7 took ownership of 8 while loading.
    const std::unique_ptr<CLink> first(static_cast<CLink*>(ReadRef(reader)));
    EXPECT_EQ(ReadRef(reader), nullptr);
    const auto* second = static_cast<CLink*>(ReadRef(reader));
    ASSERT_TRUE(reader.IsGood());
    EXPECT_EQ(first->m_pNext, second);
    EXPECT_EQ(second->m_pNext, first.get());
    EXPECT_EQ(second->m_nValue, 8);
}

TEST_F(ObjectStream, AnUnregisteredClassOrARefusalIsABadOperation)
{
    CSerializable unregistered;
    CLink refusing(-1);
    CObjectStream stream(OpenMedium(kWriter));
    EXPECT_EQ(stream.WriteObjectRef(&unregistered).GetState(), CStream::eStateBadOperation);
    // Four bytes have gone out by the time the class is refused, so the output is not usable and
    // Close reports that.
    EXPECT_EQ(stream.TellWrite(), 4);
    EXPECT_FALSE(stream.Close());

    EXPECT_EQ(CObjectStream(OpenMedium(kWriter)).WriteObjectRef(&refusing).GetState(),
              CStream::eStateBadOperation);
    EXPECT_EQ((CObjectStream(OpenMedium(kWriter)) << refusing).GetState(), CStream::eStateBadOperation);
    // The value is -1 and the reference null, so Load reads everything and then refuses.
    m_Medium.m_strBytes = FromHex("FF FF FF FF 00 00 00 00");
    EXPECT_EQ((CObjectStream(OpenMedium(kReader)) >> refusing).GetState(), CStream::eStateBadOperation);
}

TEST_F(ObjectStream, AFailedLoadLeavesNoObjectAndNoDanglingId)
{
    // The first input names a class that is not registered, and the second ends inside the value.
    // In the third, object 2 has the value -1 and loads object 1 with the value 7, which it then
    // owns. When object 2 refuses, both are deleted, so neither id may be found again.
    for (const char* bytes : {
             "01 00 00 00 4D 00 00 00",
             "01 00 00 00 4C 00 00 00 07 00",
             "02 00 00 00 4C 00 00 00 FF FF FF FF 01 00 00 00 4C 00 00 00 07 00 00 00 00 00 00 00",
         }) {
        m_Medium.m_strBytes = FromHex(bytes);
        CObjectStream reader(OpenMedium(kReader));
        EXPECT_EQ(ReadRef(reader), nullptr) << bytes;
        EXPECT_EQ(reader.GetState(), CStream::eStateBadOperation);
        EXPECT_EQ(CLink::s_nAlive, 0);

        // Nor does a stale id outlast the stream's Close.
        for (const char* reference : {"01 00 00 00", "02 00 00 00"}) {
            EXPECT_TRUE(reader.Close());
            // The medium now holds a bare id with no class after it, so only a remembered object
            // could satisfy the reference.
            m_Medium.m_strBytes = FromHex(reference);
            reader.Attach(OpenMedium(kReader));
            EXPECT_EQ(ReadRef(reader), nullptr) << bytes;
        }
    }
}

TEST_F(ObjectStream, EachOpeningOfTheStreamStandsAlone)
{
    // What was read is forgotten, since the caller may have freed it.
    m_Medium.m_strBytes = FromHex("01 00 00 00 4C 00 00 00 07 00 00 00 00 00 00 00");
    CObjectStream stream(OpenMedium(kReader));
    // The caller owns what it read, so a stream that still knew id 1 would hand out a freed
    // pointer below.
    delete ReadRef(stream);
    EXPECT_TRUE(stream.Close());
    m_Medium.m_strBytes = FromHex("01 00 00 00");
    stream.Attach(OpenMedium(kReader));
    EXPECT_EQ(ReadRef(stream), nullptr);
    stream.Close();

    // What was written is written again in full, or the second save could not be read alone.
    CLink link(7);
    std::string saves[2];
    for (std::string& save : saves) {
        // Clearing the medium gives each save a start of its own, so the two can be compared byte
        // for byte.
        m_Medium = {};
        stream.Attach(OpenMedium(kWriter));
        EXPECT_TRUE(stream.WriteObjectRef(&link).Close());
        save = m_Medium.m_strBytes;
    }
    EXPECT_EQ(ToHex(saves[1]), ToHex(saves[0]));
}

TEST_F(ObjectStream, RefusesAnObjectOfAnotherClassAndDeletesItIfItIsNew)
{
    m_Medium.m_strBytes = FromHex("01 00 00 00 4C 00 00 00 07 00 00 00 00 00 00 00 01 00 00 00");
    CSerializable* object = nullptr;
    CObjectStream reader(OpenMedium(kReader));
    EXPECT_EQ(reader.ReadObjectRef(&object, CShared::kClassId).GetState(), CStream::eStateBadOperation);
    EXPECT_EQ(object, nullptr);
    // Nobody received the new object, so the stream itself had to delete it.
    EXPECT_EQ(CLink::s_nAlive, 0);

    // The first reference took the object, so the second leaves it alone.
    CObjectStream again(OpenMedium(kReader));
    const std::unique_ptr<CSerializable> link(ReadRef(again));
    EXPECT_EQ(again.ReadObjectRef(&object, CShared::kClassId).GetState(), CStream::eStateBadOperation);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(CLink::s_nAlive, 1);
}

TEST_F(ObjectStream, HoldsASharedObjectAndNamesItUntilItCloses)
{
    const CClassRegistryEntry entry(
        CShared::kClassId, []() -> CSerializable* { return new CShared; }, CShared::Release);
    // CShared stores no body, so the second reference follows its class id directly.
    m_Medium.m_strBytes = FromHex("01 00 00 00 53 00 00 00 01 00 00 00");
    CObjectStream reader(OpenMedium(kReader));
    auto* shared = static_cast<CShared*>(ReadRef(reader));
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(ReadRef(reader), shared);
    // The stream holds the one reference, and naming the object twice does not add to it.
    EXPECT_EQ(shared->m_nRefCount, 1);

    // The caller has to take a reference before Close, which releases the stream's own and brings
    // the count from 2 to 1. Without it the object would be deleted there.
    ++shared->m_nRefCount;
    EXPECT_TRUE(reader.Close());
    EXPECT_EQ(shared->m_nRefCount, 1);
    m_Medium.m_strBytes = FromHex("01 00 00 00");
    reader.Attach(OpenMedium(kReader));
    EXPECT_EQ(ReadRef(reader), nullptr);
    CShared::Release(shared);
}

TEST_F(ObjectStream, CloseReportsAFailedFinalFlush)
{
    m_Medium.m_nFailsAt = 2;
    for (const int mode : {kWriter, kWriter | kLevel6}) {
        CObjectStream writer(OpenMedium(mode));
        // The four bytes are only buffered, so the error of the medium first shows in Close. After
        // that nothing is open, and a second Close succeeds.
        EXPECT_TRUE(writer.WriteInt(1));
        EXPECT_FALSE(writer.Close()) << mode;
        EXPECT_TRUE(writer.Close());
    }
}

TEST_F(ObjectStream, OverAFileItStartsAtTheFirstByte)
{
    const CScratchDirectory scratch;
    const std::string body = MakeNoise(2000);
    for (const int level : {0, kLevel6}) {
        WriteAll(CFileStream("plain", kWriter | level).WriteHeader(nullptr, nullptr, 1), body);
        CObjectStream writer(std::make_unique<CFileStream>("file", kWriter | level));
        EXPECT_TRUE(WriteAll(writer.WriteHeader(nullptr, nullptr, 1), body).Close());
        EXPECT_EQ(ReadWholeFile("file"), ReadWholeFile("plain"));

        CObjectStream reader(std::make_unique<CFileStream>("file", kReader | level));
        // The inner file stream has already skipped the header on opening, yet the object stream
        // begins with its first byte. The eight bytes skipped next are the four at its start and
        // the four of the value.
        EXPECT_EQ(reader.PeekByte(), 0xFF);
        EXPECT_EQ(ReadRest(reader.Skip(8)), body);
        EXPECT_TRUE(reader.Close());
    }
}

// A window further into a file begins where the file stream stands, past the header that it skipped.
TEST_F(ObjectStream, OverAFileWindowFurtherInItReadsOnWhereTheFileStreamStands)
{
    const CScratchDirectory scratch;
    const std::string body = MakeNoise(2000);
    for (const int level : {0, kLevel6}) {
        WriteAll(CFileStream("file", kWriter | level).WriteHeader(nullptr, "name", 1), body);
        // The file is read before it is overwritten. The 1000 dots push the header to the offset
        // at which the window opens.
        WriteWholeFile("file", std::string(1000, '.') + ReadWholeFile("file"));
        CObjectStream reader(std::make_unique<CFileStream>("file", kReader | level, 1000));
        EXPECT_EQ(ReadRest(reader), body) << level;
        EXPECT_EQ(reader.GetState(), CStream::eStateEnd);
    }
}

TEST_F(ObjectStream, TakesOnTheFailureOfItsInnerStream)
{
    EXPECT_EQ(CObjectStream(std::make_unique<CFileStream>("", kReader)).GetState(), CStream::eStateFailed);
    CObjectStream stream;
    // An inner stream that was never opened is taken as a failure too.
    EXPECT_FALSE(stream.Attach(std::make_unique<CFileStream>()));
    EXPECT_EQ(stream.GetState(), CStream::eStateFailed);
}

TEST_F(ObjectStream, WithoutAnInnerStreamItHasNoMedium)
{
    CObjectStream reader;
    ASSERT_TRUE(reader.Open(kReader, 0, -1));
    EXPECT_EQ(reader.GetByte(), -1);
    EXPECT_EQ(reader.GetState(), CStream::eStateFailed);

    CObjectStream writer;
    ASSERT_TRUE(writer.Open(kWriter, 0, -1));
    // The value fits in the buffer, so the missing medium is noticed only when Close has to flush.
    EXPECT_TRUE(writer.WriteInt(1));
    EXPECT_FALSE(writer.Close());
}

TEST_F(ObjectStream, TheNewestLivingRegistryEntryMakesTheObject)
{
    auto newer =
        std::make_unique<CClassRegistryEntry>(CLink::kClassId, []() -> CSerializable* { return nullptr; });
    // This entry is newer still but has another id, so the search must pass over it to find the
    // one that returns null.
    const CClassRegistryEntry newest(CLink::kClassId + 1, nullptr);
    EXPECT_EQ(CreateObjectByClassId(CLink::kClassId), nullptr);
    // Removes an entry from between two living ones, after which the fixture's older entry has to
    // be found again.
    newer.reset();
    EXPECT_NE(std::unique_ptr<CSerializable>(CreateObjectByClassId(CLink::kClassId)), nullptr);
}

} // namespace
