/*
 * Connects a buffered stream to a file. Opening runs in a fixed order: open the file, limit the
 * window, pass over a header, then look for a byte order mark. After that the raw operations
 * position the file if asked and transfer bytes, either directly or through the text translation.
 * The helpers report errors as -1, which the raw operations turn into a failed state with a count
 * of 0.
 */
#include "foundation/streams/file_stream.h"

#include "foundation/streams/file_utilities.h"

#include <climits>
#include <cstring>
#include <string>

namespace {

constexpr int kByteOrderMark = 0xFEFF;

// Gives the new length.
int JoinLineEnds(char* text, int length)
{
    if (!std::memchr(text, '\r', length))
        return length;
    int joined = 0;
    // Works in place, since `joined` never overtakes `i`. A lone CR stays, and so does one at the
    // very end, whose LF may not have been read yet: the five bytes "a\r\nb\r" become the four of
    // "a\nb\r". Input that is not empty never becomes empty.
    for (int i = 0; i < length; ++i) {
        if (text[i] != '\r' || i + 1 == length || text[i + 1] != '\n')
            text[joined++] = text[i];
    }
    return joined;
}

} // namespace

CFileStream::CFileStream(const char* path, int mode, int offset, int length)
{
    Open(path, mode, offset, length);
}

CFileStream::~CFileStream()
{
    CFileStream::Close();
}

bool CFileStream::Open(const char* path, int mode, int offset, int length)
{
    if (!CBufferedStream::Open(mode, offset, length))
        return false;
    m_nTextEncoding = eEncodingUntested;
    if (!OpenFile(path) || !SelectWindow(offset, length))
        return Fail();

    // The header goes first because the byte order mark, if there is one, comes after it.
    if (TestMode(eModeRead) && !TestMode(eModeNoHeader))
        SkipHeader();
    if (TestMode(eModeRead) && TestMode(eModeText))
        DetectTextEncoding();
    return IsGood();
}

bool CFileStream::Close()
{
    // The base class goes first, while the file is still open to take buffered data. The file is
    // then closed even if that failed.
    const bool good = CBufferedStream::Close();
    return m_File.Close() && good;
}

CStream::EState CFileStream::ReadRaw(void* destination, int& count, int position)
{
    if (!MoveTo(position))
        count = -1;
    else if (TestMode(eModeText))
        count = ReadText(static_cast<char*>(destination), count);
    else
        count = m_File.Read(destination, count);

    if (count >= 0)
        return count > 0 ? eStateGood : eStateEnd;
    count = 0;
    return eStateFailed;
}

CStream::EState CFileStream::WriteRaw(const void* source, int& count, int position)
{
    if (!MoveTo(position))
        count = -1;
    else if (TestMode(eModeText))
        count = WriteText(static_cast<const char*>(source), count);
    else
        count = m_File.Write(source, count);

    // Unlike in reading, zero bytes is a failure: a caller that repeats until everything is taken,
    // as CDeflater::WriteOutput does, would otherwise never finish.
    if (count > 0)
        return eStateGood;
    count = 0;
    return eStateFailed;
}

CStream::EState CFileStream::FlushRaw()
{
    return m_File.Flush() ? eStateGood : eStateFailed;
}

bool CFileStream::OpenFile(const char* path)
{
    using Platform::CFile;
    if (TestMode(eModeRead))
        return m_File.Open(path, CFile::eRead);
    CreatePathDirectories(path);
    return m_File.Open(path, TestMode(eModeOpenExisting) ? CFile::eOverwrite : CFile::eCreate);
}

bool CFileStream::SelectWindow(int offset, int length)
{
    const int64_t size = m_File.GetSize();
    if (offset < 0 || offset > size || size > INT_MAX)
        return false;
    const int rest = static_cast<int>(size - offset);
    // With a size of 1000 and an offset of 200, a length of -1 or 900 becomes 800, while 300
    // stays.
    SetLength(length < 0 || length > rest ? rest : length);
    return offset == 0 || m_File.SeekTo(offset);
}

void CFileStream::DetectTextEncoding()
{
    m_nTextEncoding = PeekWideChar() == kByteOrderMark ? eEncodingUtf16 : eEncodingEightBit;
    if (m_nTextEncoding == eEncodingUtf16)
        Skip(sizeof(char16_t));
}

bool CFileStream::MoveTo(int position)
{
    return position < 0 || m_File.SeekTo(position);
}

int CFileStream::ReadText(char* text, int count)
{
    count = m_File.Read(text, count);
    if (count <= 0)
        return count;
    count = JoinLineEnds(text, count);
    if (text[count - 1] != '\r')
        return count;

    // The other half of the pair may be the next byte of the file.
    char next = 0;
    // If an LF follows, it replaces the CR, so the count stays the same though the file has moved
    // one byte further. Any other byte is given back by seeking; at the end of the file the CR
    // stands.
    const int more = m_File.Read(&next, 1);
    if (more < 0 || (more > 0 && next != '\n' && !m_File.SeekBy(-1)))
        return -1;
    if (next == '\n')
        text[count - 1] = next;
    return count;
}

int CFileStream::WriteText(const char* text, int count)
{
    std::string translated;
    for (const char character : std::string_view(text, count)) {
        if (character == '\n')
            translated += '\r';
        translated += character;
    }
    for (std::string_view rest = translated; !rest.empty();) {
        const int written = m_File.Write(rest.data(), static_cast<int>(rest.size()));
        if (written <= 0)
            return -1;
        rest.remove_prefix(written);
    }
    // The count is in the caller's bytes, not those in the file: "a\nb" puts four bytes there and
    // gives 3.
    return count;
}
