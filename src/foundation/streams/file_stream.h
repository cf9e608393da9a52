#pragma once

#include "foundation/streams/buffered_stream.h"
#include "platform/file.h"

#include <cstdint>

// A buffered stream over a file. Text mode reads CR LF as LF, and writes LF as CR LF.
class CFileStream : public CBufferedStream {
public:
    enum ETextEncoding { eEncodingUntested, eEncodingEightBit, eEncodingUtf16 };

    CFileStream() = default;
    CFileStream(const char* path, int mode, int offset = 0, int length = kNoLength);
    ~CFileStream() override;

    // A writer makes the directories that lead to the file. A reader passes over a stream header and,
    // in text mode, a UTF-16 byte order mark.
    // A file too short for those checks gives false with eStateEnd rather than eStateFailed. They have
    // then consumed nothing but a header, so setting eStateGood lets a caller read what there is.
    bool Open(const char* path, int mode, int offset = 0, int length = kNoLength);

    // For a writer, true means that the file was created, written in full and closed.
    bool Close() override;

    uint32_t GetFileSize() const { return static_cast<uint32_t>(m_File.GetSize()); }
    std::optional<Platform::CFileIdentity> GetFileIdentity() const { return m_File.GetIdentity(); }
    ETextEncoding GetTextEncoding() const { return m_nTextEncoding; }

    EState ReadRaw(void* destination, int& count, int position) override;
    EState WriteRaw(const void* source, int& count, int position) override;
    EState FlushRaw() override;

private:
    bool OpenFile(const char* path);
    bool SelectWindow(int offset, int length);
    void DetectTextEncoding();
    bool MoveTo(int position);

    // These give the number of the caller's bytes done, or -1 on an error.
    int ReadText(char* text, int count);
    int WriteText(const char* text, int count);

    Platform::CFile m_File{};
    ETextEncoding m_nTextEncoding = eEncodingUntested;
};
