#include "frontend/tokenizer.h"

#include "frontend/line_directive.h"

#include <array>
#include <optional>
#include <string>

namespace {

// What the lexer asks of a character, a bit for each question.
enum ECharClass : uint8_t {
    eCharLineEnd = 1 << 0,
    eCharWhiteSpace = 1 << 1, // blanks and line ends
    eCharLetter = 1 << 2,
    eCharDigit = 1 << 3,
    eCharHexDigit = 1 << 4,
    eCharWord = 1 << 5,          // letters, digits and '_'
    eCharPlainInString = 1 << 6, // all that a string takes as it is: no quote, backslash, line end or NUL
};

constexpr bool IsInRange(int character, char first, char last)
{
    return character >= first && character <= last;
}

constexpr std::array<uint8_t, 256> kCharClasses = [] {
    std::array<uint8_t, 256> classes{};
    for (int character = 0; character < 256; ++character) {
        uint8_t& bits = classes[character];
        if (character == '\n' || character == '\r')
            bits |= eCharLineEnd | eCharWhiteSpace;
        if (character == ' ' || character == '\t')
            bits |= eCharWhiteSpace;
        if (IsInRange(character, 'a', 'z') || IsInRange(character, 'A', 'Z'))
            bits |= eCharLetter | eCharWord;
        if (IsInRange(character, '0', '9'))
            bits |= eCharDigit | eCharHexDigit | eCharWord;
        if (IsInRange(character, 'a', 'f') || IsInRange(character, 'A', 'F'))
            bits |= eCharHexDigit;
        if (character == '_')
            bits |= eCharWord;
        if ((bits & eCharLineEnd) == 0 && character != '"' && character != '\\' && character != '\0')
            bits |= eCharPlainInString;
    }
    return classes;
}();

template <ECharClass kClass>
bool Is(char character)
{
    return (kCharClasses[static_cast<uint8_t>(character)] & kClass) != 0;
}

// The first place from the given one whose character is not of the class.
template <ECharClass kClass>
const char* SkipClass(const char* next)
{
    while (Is<kClass>(*next))
        ++next;
    return next;
}

// A read that fails part of the way keeps what came before, as if the file ended there.
bool ReadText(const char* path, CSourceFile& file)
{
    std::string& text = file.m_strText;
    // Looking for a header and a byte order mark runs into the end of an empty or one-byte file.
    CFileStream stream(path, CStream::eModeRead | CStream::eModeText);
    if (stream.GetState() == CStream::eStateEnd)
        stream.SetState(CStream::eStateGood);
    if (!stream.IsGood())
        return false;
    file.m_Identity = stream.GetFileIdentity();

    // The stream gives at most as many bytes as the file holds.
    int length = 0;
    text.resize(stream.GetFileSize());
    stream.ReadCounted(text.data(), static_cast<int>(text.size()), &length);
    text.resize(length);
    return true;
}

} // namespace

bool CTokenizer::Open(const char* path, std::string_view baseDirectory, const char* name)
{
    auto file = std::make_unique<CSourceFile>();
    if (!ReadText(path, *file))
        return false;

    file->m_strPath = name ? name : path;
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
const char* CTokenizer::SkipWhiteSpace(const char* next)
{
    for (; Is<eCharWhiteSpace>(*next); ++next) {
        if (Is<eCharLineEnd>(*next))
            ++m_pCurrentFile->m_nLine;
    }
    return next;
}

const char* CTokenizer::FindLineEnd(const char* next) const
{
    while (!Is<eCharLineEnd>(*next) && !IsEnd(next))
        ++next;
    return next;
}

bool CTokenizer::IsEnd(const char* next) const
{
    const std::string& text = m_pCurrentFile->m_strText;
    return next == text.data() + text.size();
}

const char* CTokenizer::SkipDirectives(const char* next)
{
    while (*next == '#') {
        const char* start = next;
        next = FindLineEnd(next);
        const std::optional<CLineDirective> directive = ParseLineDirective({start, next});

        // The directive gives the number of the line after its own.
        CSourceFile& file = *m_pCurrentFile;
        if (!IsEnd(next)) {
            ++next;
            ++file.m_nLine;
        }
        if (directive) {
            file.m_nLine = directive->m_nLine;
            if (!directive->m_strName.empty())
                file.m_strPath = ResolveLineName(directive->m_strName, file.m_strBaseDir);
        }
        next = SkipWhiteSpace(next);
    }
    return next;
}

// A character that is not the end of the text has another behind it, if only the NUL.
const char* CTokenizer::SkipComments(const char* next)
{
    while (*next == '/') {
        if (next[1] == '/')
            next = FindLineEnd(next + 2);
        else if (next[1] == '*')
            next = SkipBlockComment(next + 2);
        else
            break;
        next = SkipWhiteSpace(next);
    }
    return next;
}

// The '*' that opens the comment does not close it too.
const char* CTokenizer::SkipBlockComment(const char* next)
{
    for (; !IsEnd(next); ++next) {
        if (*next == '*' && next[1] == '/')
            return next + 2;
        if (Is<eCharLineEnd>(*next))
            ++m_pCurrentFile->m_nLine;
    }
    return next;
}

// False at the end of an included file. A '#' is a directive only until the first comment before a token.
bool CTokenizer::ScanToken()
{
    CSourceFile& file = *m_pCurrentFile;
    // Most tokens follow neither, and are spared the calls.
    const char* next = SkipWhiteSpace(file.m_strText.data() + file.m_nNext);
    if (*next == '#')
        next = SkipDirectives(next);
    if (*next == '/')
        next = SkipComments(next);
    CToken& token = file.m_Token;
    if (IsEnd(next)) {
        file.m_nNext = file.m_strText.size();
        m_nReadCount += token.GetKind() != CToken::eEndOfFile;
        token.SetKind(CToken::eEndOfFile);
        return GetFileCount() == 1;
    }
    ++m_nReadCount;

    token.ClearKind();
    token.SetPosition(static_cast<int>(file.m_nLine));
    if (Is<eCharLetter>(*next))
        next = ScanWord(next);
    else if (Is<eCharDigit>(*next))
        next = ScanNumber(next);
    else if (*next == '"')
        next = ScanString(next + 1);
    else
        next = ScanOperator(next);
    file.m_nNext = next - file.m_strText.data();
    return true;
}

const char* CTokenizer::ScanWord(const char* first)
{
    CToken& token = m_pCurrentFile->m_Token;
    const char* end = SkipClass<eCharWord>(first + 1);
    if (token.SetText({first, end}))
        token.SetKind(LookupKeyword(token.GetTextView()));
    return end;
}

const char* CTokenizer::ScanNumber(const char* first)
{
    CToken& token = m_pCurrentFile->m_Token;
    const bool isHex = first[0] == '0' && (first[1] == 'x' || first[1] == 'X');
    const char* end = isHex ? SkipClass<eCharHexDigit>(first + 2) : SkipClass<eCharDigit>(first + 1);
    if (token.SetText({first, end}))
        token.SetNumber(isHex);
    return end;
}

// Strings with only white space between them are one token. One that its line cuts short stays invalid, and
// its line end is read with it. A NUL in a string is dropped.
const char* CTokenizer::ScanString(const char* next)
{
    CToken& token = m_pCurrentFile->m_Token;
    token.ClearText();
    bool fits = true;
    for (;;) {
        const char* start = next;
        next = SkipClass<eCharPlainInString>(next);
        fits &= token.AppendText({start, next});
        if (*next == '"') {
            next = SkipWhiteSpace(next + 1);
            if (*next != '"')
                break;
            ++next;
        } else if (*next == '\\') {
            next = AppendEscape(next + 1, fits);
        } else if (IsEnd(next)) {
            return next;
        } else if (*next == '\0') {
            ++next;
        } else {
            ++m_pCurrentFile->m_nLine;
            return next + 1;
        }
    }

    if (fits)
        token.SetKind(CToken::eQuotedString);
    return next;
}

// A backslash that starts no escape is dropped.
const char* CTokenizer::AppendEscape(const char* next, bool& fits)
{
    CToken& token = m_pCurrentFile->m_Token;
    switch (*next) {
    case '"':
    case '\\':
        fits &= token.AppendChar(*next);
        return next + 1;
    case 'n':
        fits &= token.AppendChar('\n');
        return next + 1;
    case 'r':
        fits &= token.AppendChar('\r');
        return next + 1;
    case 't':
        fits &= token.AppendChar('\t');
        return next + 1;
    default:
        return next;
    }
}

// Only the first character of a sign is its text. A NUL has none.
const char* CTokenizer::ScanOperator(const char* first)
{
    CToken& token = m_pCurrentFile->m_Token;
    token.ClearText();
    token.AppendChar(first[0]);
    const CSign sign = LookupSign(first[0], first[1]);
    token.SetKind(sign.m_nKind);
    return first + sign.m_nLength;
}
