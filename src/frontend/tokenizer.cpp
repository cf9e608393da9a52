#include "frontend/tokenizer.h"

#include "foundation/text.h"
#include "frontend/line_directive.h"

#include <string>

namespace {

constexpr int kEndOfFile = CBufferedStream::kEndOfData;

bool IsLineEnd(int character)
{
    return character == '\n' || character == '\r';
}

bool IsInsideLine(int character)
{
    return !IsLineEnd(character) && character != kEndOfFile;
}

bool IsWhiteSpace(int character)
{
    return character == ' ' || character == '\t' || IsLineEnd(character);
}

bool IsLetter(int character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

bool IsHexDigit(int character)
{
    return IsDigit(character) || (character >= 'a' && character <= 'f') ||
           (character >= 'A' && character <= 'F');
}

bool IsWordChar(int character)
{
    return IsLetter(character) || IsDigit(character) || character == '_';
}

// A read that fails part of the way keeps what came before, as if the file ended there.
bool ReadText(const char* path, std::string& text)
{
    // Looking for a header and a byte order mark runs into the end of an empty or one-byte file.
    CFileStream file(path, CStream::eModeRead | CStream::eModeText);
    if (file.GetState() == CStream::eStateEnd)
        file.SetState(CStream::eStateGood);
    if (!file.IsGood())
        return false;

    // The stream gives at most as many bytes as the file holds.
    int length = 0;
    text.resize(file.GetFileSize());
    file.ReadCounted(text.data(), static_cast<int>(text.size()), &length);
    text.resize(length);
    return true;
}

} // namespace

bool CTokenizer::Open(const char* path, std::string_view baseDirectory)
{
    auto file = std::make_unique<CSourceFile>();
    if (!ReadText(path, file->m_strText))
        return false;

    file->m_strPath = path;
    file->m_strBaseDir = baseDirectory;
    m_pCurrentFile = file.get();
    m_aFiles.Add(std::move(file));
    return true;
}

void CTokenizer::CloseFile()
{
    m_aFiles.RemoveAt(GetFileCount() - 1);
    m_pCurrentFile = m_aFiles[GetFileCount() - 1].get();
}

// The stream has made one line feed of each CR-LF pair, so a CR that is left ends a line by itself.
inline int CTokenizer::GetChar()
{
    CSourceFile& file = *m_pCurrentFile;
    if (file.m_bCharPushedBack) {
        file.m_bCharPushedBack = false;
        return file.m_nPushedBackChar;
    }

    if (file.m_nNext == file.m_strText.size())
        return kEndOfFile;
    const int character = static_cast<uint8_t>(file.m_strText[file.m_nNext++]);
    if (IsLineEnd(character))
        ++file.m_nLine;
    return character;
}

inline void CTokenizer::UngetChar(int character)
{
    m_pCurrentFile->m_nPushedBackChar = character;
    m_pCurrentFile->m_bCharPushedBack = true;
}

int CTokenizer::SkipWhiteSpace(int character)
{
    while (IsWhiteSpace(character))
        character = GetChar();
    return character;
}

int CTokenizer::SkipDirectives(int character)
{
    while (character == '#') {
        std::string text;
        for (; IsInsideLine(character); character = GetChar())
            text += static_cast<char>(character);

        // The directive's own line end has been counted, so its number is that of the next line.
        if (const std::optional<CLineDirective> directive = ParseLineDirective(text)) {
            CSourceFile& file = *m_pCurrentFile;
            file.m_nLine = directive->m_nLine;
            if (!directive->m_strName.empty())
                file.m_strPath = ResolveLineName(directive->m_strName, file.m_strBaseDir);
        }
        character = SkipWhiteSpace(character);
    }
    return character;
}

int CTokenizer::SkipComments(int character)
{
    while (character == '/') {
        const int second = GetChar();
        if (second == '/') {
            while (IsInsideLine(character))
                character = GetChar();
        } else if (second == '*') {
            character = SkipBlockComment();
        } else {
            UngetChar(second);
            break;
        }
        character = SkipWhiteSpace(character);
    }
    return character;
}

int CTokenizer::SkipBlockComment()
{
    int previous = 0;
    for (int character = GetChar(); character != kEndOfFile; character = GetChar()) {
        if (previous == '*' && character == '/')
            return GetChar();
        previous = character;
    }
    return kEndOfFile;
}

// False at the end of an included file. A '#' is a directive only until the first comment before a token.
bool CTokenizer::ScanToken()
{
    // Most tokens follow neither, and are spared the calls.
    int first = SkipWhiteSpace(GetChar());
    if (first == '#')
        first = SkipDirectives(first);
    if (first == '/')
        first = SkipComments(first);
    CToken& token = m_pCurrentFile->m_Token;
    if (first == kEndOfFile) {
        UngetChar(first);
        token.SetKind(CToken::eEndOfFile);
        return GetFileCount() == 1;
    }

    token.ClearKind();
    token.ClearText();
    token.AppendChar(first);
    token.SetPosition(static_cast<int>(m_pCurrentFile->m_nLine));
    if (IsLetter(first))
        ScanWord();
    else if (IsDigit(first))
        ScanNumber(first);
    else if (first == '"')
        ScanString();
    else
        ScanOperator(first);
    return true;
}

// Reads every character that passes the test, and tells whether the token had room for them all. The test
// passes no line end and no NUL, so after a character given back the rest is taken from the text as it
// stands, and the first character that fails is left there unread.
template <class Test>
bool CTokenizer::AppendWhile(Test test)
{
    CSourceFile& file = *m_pCurrentFile;
    CToken& token = file.m_Token;
    bool fits = true;
    if (file.m_bCharPushedBack) {
        if (!test(file.m_nPushedBackChar))
            return true;
        file.m_bCharPushedBack = false;
        fits = token.AppendChar(file.m_nPushedBackChar);
    }

    const std::string_view text = file.m_strText;
    const size_t start = file.m_nNext;
    size_t end = start;
    while (end < text.size() && test(static_cast<uint8_t>(text[end])))
        ++end;
    file.m_nNext = end;
    return token.AppendText(text.substr(start, end - start)) && fits;
}

void CTokenizer::ScanWord()
{
    CToken& token = m_pCurrentFile->m_Token;
    if (AppendWhile(IsWordChar))
        token.SetKind(LookupKeyword(token.GetTextView()));
}

void CTokenizer::ScanNumber(int first)
{
    CToken& token = m_pCurrentFile->m_Token;
    const int second = GetChar();
    const bool isHex = first == '0' && (second == 'x' || second == 'X');
    if (isHex)
        token.AppendChar(second);
    else
        UngetChar(second);

    if (AppendWhile(isHex ? IsHexDigit : IsDigit))
        token.SetNumber(isHex);
}

// Strings with only white space between them are one token. One that its line cuts short stays invalid.
void CTokenizer::ScanString()
{
    CToken& token = m_pCurrentFile->m_Token;
    token.ClearText();
    bool fits = true;
    int character = 0;
    do {
        while ((character = GetChar()) != '"') {
            if (character == '\\')
                fits &= AppendEscape();
            else if (IsInsideLine(character))
                fits &= token.AppendChar(character);
            else
                return;
        }
        character = SkipWhiteSpace(GetChar());
    } while (character == '"');

    UngetChar(character);
    if (fits)
        token.SetKind(CToken::eQuotedString);
}

// A backslash that starts no escape is dropped.
bool CTokenizer::AppendEscape()
{
    CToken& token = m_pCurrentFile->m_Token;
    switch (const int character = GetChar()) {
    case '"':
    case '\\':
        return token.AppendChar(character);
    case 'n':
        return token.AppendChar('\n');
    case 'r':
        return token.AppendChar('\r');
    case 't':
        return token.AppendChar('\t');
    default:
        UngetChar(character);
        return true;
    }
}

void CTokenizer::ScanOperator(int first)
{
    const int second = GetChar();
    CToken::EKind kind = IsOperatorChar(second) ? ScanOperator2(first, second) : CToken::eInvalid;
    if (kind == CToken::eInvalid) {
        kind = ScanOperator1(first);
        UngetChar(second);
    }
    m_pCurrentFile->m_Token.SetKind(kind);
}
