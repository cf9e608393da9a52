#pragma once

#include "foundation/dyn_array.h"
#include "foundation/str.h"
#include "foundation/streams/file_stream.h"
#include "model/token.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// One open source file, and how far it has been read.
struct CSourceFile {
    // All of the file as its stream delivers it: past any header and byte order mark, and with each CR LF
    // made one line feed. A file is read at once, since going to the stream for each character costs more
    // than the rest of the lexer. The NUL that the string keeps behind its end stops every scan that passes
    // no NUL, so that only those that do have to ask where the text ends.
    std::string m_strText{};
    size_t m_nNext = 0; // the first character not yet read
    // Only the current token can be given back, so a count is all there is to save.
    int m_nSavedTokens = 0;
    // Unsigned, because #line may put it where counting on overflows.
    uint32_t m_nLine = 1;
    CToken m_Token{};
    CStr m_strPath{};                                    // what messages call the file
    CStr m_strBaseDir{};                                 // what a name in #line is relative to
    std::optional<Platform::CFileIdentity> m_Identity{}; // of the file that was read
};

// Turns a source file, and the files opened while it is being read, into one run of tokens. It reports
// nothing: whatever is no token of the language becomes an invalid token, for the parser to refuse.
class CTokenizer {
public:
    static constexpr int kMaxOpenFiles = 512;

    // Tokens come from this file until it ends, and then from the one before it again. Messages call it
    // `name`, or `path` where there is none. A failure changes nothing. The members below need one open file.
    bool Open(const char* path, std::string_view baseDirectory, const char* name = nullptr);

    // The end of the first file is a token that keeps the text and line of the one before it.
    void GetNextToken();
    // Has the current token delivered once more, up to three times in a row.
    void UngetToken();

    // How many tokens have come from the text, wrapping round. A token given back, and the end of the first
    // file once it has been delivered, do not add to it.
    uint32_t GetReadCount() const { return m_nReadCount; }

    const CToken& GetToken() const { return m_pCurrentFile->m_Token; }
    bool IsToken(CToken::EKind kind) const { return GetToken().GetKind() == kind; }
    const CStr& GetFileName() const { return m_pCurrentFile->m_strPath; }
    const std::optional<Platform::CFileIdentity>& GetFileIdentity() const
    {
        return m_pCurrentFile->m_Identity;
    }

    int GetFileCount() const { return m_aFiles.GetSize(); }
    const CSourceFile* GetFile(int index) const { return m_aFiles[index].get(); }

private:
    static constexpr int kMaxSavedTokens = 3;

    void CloseFile();
    bool TakeSavedToken();
    // A place to set a breakpoint or add a print when following the lexer.
    void TraceToken() const {}

    // These take the place of the first character not yet read, in the text of the current file, and
    // return the place of the first one that they leave. The lines that they pass are counted.
    const char* SkipWhiteSpace(const char* next);
    const char* SkipDirectives(const char* next);
    const char* SkipComments(const char* next);
    const char* SkipBlockComment(const char* next);
    const char* FindLineEnd(const char* next) const;
    bool IsEnd(const char* next) const;

    bool ScanToken();
    const char* ScanWord(const char* first);
    const char* ScanNumber(const char* first);
    const char* ScanString(const char* next);
    const char* AppendEscape(const char* next, bool& fits);
    const char* ScanOperator(const char* first);

    // A sign and the number of characters that it takes: one, with eInvalid, where none starts.
    struct CSign {
        CToken::EKind m_nKind = CToken::eInvalid;
        int m_nLength = 0;
    };

    static CToken::EKind LookupKeyword(std::string_view word);
    static CSign LookupSign(char first, char second);

    CDynArray<std::unique_ptr<CSourceFile>> m_aFiles{};
    CSourceFile* m_pCurrentFile = nullptr;
    uint32_t m_nReadCount = 0;
};

inline void CTokenizer::GetNextToken()
{
    while (!TakeSavedToken() && !ScanToken())
        CloseFile();
    TraceToken();
}

inline void CTokenizer::UngetToken()
{
    if (m_pCurrentFile->m_nSavedTokens < kMaxSavedTokens)
        ++m_pCurrentFile->m_nSavedTokens;
}

inline bool CTokenizer::TakeSavedToken()
{
    if (m_pCurrentFile->m_nSavedTokens == 0)
        return false;
    --m_pCurrentFile->m_nSavedTokens;
    return true;
}
