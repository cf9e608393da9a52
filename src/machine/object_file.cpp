#include "machine/module_image.h"

#include "foundation/streams/file_stream.h"
#include "platform/file.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

// An object file is two zlib streams. The first holds the stream header, and the second the body: the magic,
// the version, the instance size, and then each array of the image as a count followed by its elements.

namespace {

constexpr int32_t kMagic = 0x004F434F; // "OCO"
constexpr int32_t kVersion = 0x00030000;
constexpr int kCompressed = 6 << CStream::kLevelShift;

// Elements are stored as they lie in memory.
static_assert(sizeof(CImportFixup) == 8 && sizeof(CFunctionEntry) == 20);

template <class T>
void WriteArray(CBufferedStream& stream, const CDynArray<T>& array)
{
    stream << array.GetSize();
    stream.Write(array.GetData(), array.GetSize() * sizeof(T));
}

// The array grows only as its elements arrive, so that a false count costs little memory.
template <class T>
bool ReadArray(CBufferedStream& stream, CDynArray<T>& array)
{
    constexpr int kFirstPiece = 4096;
    constexpr int kMaxCount = std::numeric_limits<int32_t>::max() / sizeof(T);

    int32_t count = 0;
    if (!stream.ReadCount(count) || count > kMaxCount)
        return false;
    for (int done = 0; done < count && stream.IsGood(); done = array.GetSize()) {
        const int piece = std::min(count - done, std::max(done, kFirstPiece));
        array.SetSize(done + piece);
        stream.Read(&array[done], piece * sizeof(T));
    }
    return stream.IsGood();
}

// Where its bytes go, and when, is the output file's to decide.
class COutputStream : public CBufferedStream {
public:
    COutputStream(Platform::COutputFile& file, int mode) : m_File(file) { Open(mode, 0, kNoLength); }
    ~COutputStream() override { CBufferedStream::Close(); }
    COutputStream(const COutputStream&) = delete;
    COutputStream& operator=(const COutputStream&) = delete;

    EState ReadRaw(void*, int& count, int) override
    {
        count = 0;
        return eStateBadOperation;
    }
    EState WriteRaw(const void* source, int& count, int) override
    {
        if (m_File.Write({static_cast<const char*>(source), static_cast<size_t>(count)}))
            return eStateGood;
        count = 0;
        return eStateFailed;
    }
    EState FlushRaw() override { return eStateGood; }

private:
    Platform::COutputFile& m_File;
};

bool IsInside(int64_t offset, int size)
{
    return offset >= 0 && offset < size;
}

} // namespace

Platform::EOutputResult CModuleImage::SaveToFile(const char* path, const char* scriptName, int32_t classId,
                                                 const GUID& guid,
                                                 std::span<const Platform::CFileIdentity> keep) const
{
    Platform::COutputFile file;
    const Platform::EOutputResult opened = file.Open(path, keep);
    if (opened != Platform::EOutputResult::eDone)
        return opened;
    COutputStream stream(file, CStream::eModeWrite | kCompressed);
    stream.WriteHeader(&guid, scriptName, classId);
    const bool written = WriteBody(stream);
    // Closed in any case, so that nothing more reaches the file once it is committed.
    return stream.Close() && written ? file.Commit() : Platform::EOutputResult::eFailed;
}

bool CModuleImage::WriteBody(CBufferedStream& stream) const
{
    stream << kMagic << kVersion << m_nInstanceSize;
    WriteArray(stream, m_Data);
    WriteArray(stream, m_DataRelocations);
    WriteArray(stream, m_ImportFixups);
    WriteArray(stream, m_StateTable);
    WriteArray(stream, m_FunctionTable);
    WriteArray(stream, m_HandlerTable);
    WriteArray(stream, m_Code);
    return stream.IsGood();
}

bool CModuleImage::ReadBody(CBufferedStream& stream)
{
    CModuleImage body;
    const bool complete = stream.ReadExpected(kMagic) && stream.ReadExpected(kVersion) &&
                          stream.ReadInt(body.m_nInstanceSize) && ReadArray(stream, body.m_Data) &&
                          ReadArray(stream, body.m_DataRelocations) &&
                          ReadArray(stream, body.m_ImportFixups) && ReadArray(stream, body.m_StateTable) &&
                          ReadArray(stream, body.m_FunctionTable) && ReadArray(stream, body.m_HandlerTable) &&
                          ReadArray(stream, body.m_Code);
    if (!complete || body.m_nInstanceSize < 0 || !body.HasValidOffsets())
        return false;
    CopyFrom(body);
    return true;
}

bool CModuleImage::HasValidOffsets() const
{
    const auto isField = [this](int32_t offset) { return IsInside(offset, GetCodeSize() - 3); };
    const auto isRelocation = [&](int32_t offset) {
        return isField(offset) && IsInside(GetCodeDword(offset), m_Data.GetSize());
    };
    // In the tables 0 stands for nothing, so it needs no code or data behind it.
    const auto isRoutine = [this](uint32_t offset) { return offset == 0 || IsInside(offset, GetCodeSize()); };
    const auto isFunction = [&](const CFunctionEntry& entry) {
        return isRoutine(entry.m_nCode) &&
               (entry.m_nRecord == 0 || IsInside(entry.m_nRecord, m_Data.GetSize()));
    };

    using std::ranges::all_of;
    return all_of(m_DataRelocations, isRelocation) &&
           all_of(m_ImportFixups, isField, &CImportFixup::m_nOffset) && all_of(m_StateTable, isRoutine) &&
           all_of(m_FunctionTable, isFunction) && all_of(m_HandlerTable, isRoutine);
}

bool CModuleImage::LoadFromFile(const char* path)
{
    for (const int compression : {kCompressed, 0}) {
        CFileStream file(path, CStream::eModeRead | compression);
        CModuleImage body;
        if (!body.ReadBody(file))
            continue;
        if (!file.VerifyToEnd())
            return false;
        CopyFrom(body);
        return true;
    }
    return false;
}

bool CModuleImage::LoadByGuid(const GUID&)
{
    return false;
}

CBufferedStream& WriteGuid(CBufferedStream& stream, const GUID& guid)
{
    return stream.Write(&guid, sizeof guid);
}

CBufferedStream& ReadGuid(CBufferedStream& stream, GUID& guid)
{
    return stream.Read(&guid, sizeof guid);
}
