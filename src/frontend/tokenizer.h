#pragma once

#include "foundation/dyn_array.h"
#include "foundation/str.h"
#include "foundation/streams/file_stream.h"
#include "model/token.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// One open source file, and how far it has been read.
struct CSourceFile {
    // All of the file as its stream delivers it: past any header and byte order mark, and with each CR LF
    // made one line feed. A file is read at once, since going to the stream for each character costs more
    // than the rest of the lexer.
    std::string m_strText{};
    size_t m_nNext = 0;
    bool m_bCharPushedBack = false;
    int m_nPushedBackChar = 0;
    // Only the current token can be given back, so a count is all there is to save.
    int m_nSavedTokens = 0;
    // Unsigned, because #line may put it where counting on overflows.
    uint32_t m_nLine = 1;
    CToken m_Token{};
    CStr m_strPath{};    // what messages call the file
    CStr m_strBaseDir{}; // what a name in #line is relative to
};

// Turns a source file, and the files opened while it is being read, into one run of tokens. It reports
// nothing: whatever is no token of the language becomes an invalid token, for the parser to refuse.
class CTokenizer {
public:
    static constexpr int kMaxOpenFiles = 512;

    // Tokens come from this file until it ends, and then from the one before it again. A failure changes
    // nothing. The members below need one open file.
    bool Open(const char* path, std::string_view baseDirectory);

    // The end of the first file is a token that keeps the text and line of the one before it.
    void GetNextToken();
    // Has the current token delivered once more, up to three times in a row.
    void UngetToken();

    const CToken& GetToken() const { return m_pCurrentFile->m_Token; }
    bool IsToken(CToken::EKind kind) const { return GetToken().GetKind() == kind; }
    const CStr& GetFileName() const { return m_pCurrentFile->m_strPath; }

    int GetFileCount() const { return m_aFiles.GetSize(); }
    const CSourceFile* GetFile(int index) const { return m_aFiles[index].get(); }

private:
    static constexpr int kMaxSavedTokens = 3;

    void CloseFile();
    bool TakeSavedToken();
    // A place to set a breakpoint or add a print when following the lexer.
    void TraceToken() const {}

    int GetChar();
    void UngetChar(int character);

    // These take the character in hand, and return the first one that they do not use.
    int SkipWhiteSpace(int character);
    int SkipDirectives(int character);
    int SkipComments(int character);
    int SkipBlockComment();

    bool ScanToken();
    template <class Test>
    bool AppendWhile(Test test);
    void ScanWord();
    void ScanNumber(int first);
    void ScanString();
    bool AppendEscape();
    void ScanOperator(int first);

    static CToken::EKind LookupKeyword(std::string_view word);
    static bool IsOperatorChar(int character);
    static CToken::EKind ScanOperator1(int character);
    static CToken::EKind ScanOperator2(int first, int second);

    CDynArray<std::unique_ptr<CSourceFile>> m_aFiles{};
    CSourceFile* m_pCurrentFile = nullptr;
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
