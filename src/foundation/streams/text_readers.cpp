#include "foundation/streams/buffered_stream.h"

#include <cstring>
#include <string_view>
#include <type_traits>

namespace {

constexpr int kEndOfData = CBufferedStream::kEndOfData;

template <class Char>
int GetCharacter(CBufferedStream& stream)
{
    if constexpr (std::is_same_v<Char, char>) {
        return stream.GetByte();
    } else {
        char16_t unit = 0;
        return stream.ReadWideChar(unit).IsGood() ? unit : kEndOfData;
    }
}

template <class Char>
bool IsSpace(int character)
{
    constexpr std::u16string_view kWideSpaces = u"\x0085\u00A0\u1680\u180E\u2028\u2029\u202F\u205F\u3000";
    if (character == ' ' || (character >= '\t' && character <= '\r'))
        return true;
    if (std::is_same_v<Char, char>)
        return false;
    return (character >= 0x2000 && character <= 0x200A) ||
           kWideSpaces.find(static_cast<char16_t>(character)) != kWideSpaces.npos;
}

bool IsBlankOrLineEnd(int character)
{
    return character == ' ' || character == '\t' || character == '\r' || character == '\n';
}

// Terminates a text. One that the end of the data cut off still counts as read.
template <class Char>
void FinishText(CBufferedStream& stream, Char* text, int length)
{
    text[length] = 0;
    if (length > 0 && stream.GetState() == CStream::eStateEnd)
        stream.SetState(CStream::eStateGood);
}

// Builds one logical line from characters, storing at most one for each that it takes.
template <class Char>
class CLineBuilder {
public:
    CLineBuilder(Char* text, unsigned flags) : m_pText(text), m_nFlags(flags) {}

    int GetLength() const { return m_nLength; }

    // False when the character ends the line.
    bool Take(int character)
    {
        if (character == '\n' && m_nContext != eQuoted && m_nContext != eBlockComment)
            return TakeLineFeed();

        if (m_nContext == eBlockComment && m_nPrevious == '*' && character == '/') {
            // The slash is not remembered, so that it cannot open another comment.
            m_nContext = ePlain;
            return true;
        }
        if (m_nContext == ePlain && m_nPrevious == '/')
            OpenCommentIfAny(character);
        if (character == '"' && Has(CBufferedStream::eLineQuotes) && !IsInComment())
            m_nContext = m_nContext == eQuoted ? ePlain : eQuoted;
        Store(character);
        return true;
    }

private:
    enum EContext { ePlain, eQuoted, eLineComment, eBlockComment };

    bool Has(CBufferedStream::ELineFlag flag) const { return m_nFlags & flag; }
    bool IsInComment() const { return m_nContext == eLineComment || m_nContext == eBlockComment; }

    bool TakeLineFeed()
    {
        if (m_nContext == eLineComment && m_nLength == 0) {
            m_nContext = ePlain;
            m_nPrevious = 0;
            return true;
        }
        if (m_nLength == 0) {
            // An empty line is never delivered: its line feed belongs to the next.
            Store('\n');
            return true;
        }
        if (Has(CBufferedStream::eLineCollapseSpace) && m_pText[m_nLength - 1] == ' ')
            --m_nLength;
        return false;
    }

    // The character follows a slash, which has been stored and is taken back if a comment opens.
    void OpenCommentIfAny(int character)
    {
        const bool blocks = Has(CBufferedStream::eLineBlockComments);
        if (character == '*' && blocks)
            m_nContext = eBlockComment;
        else if (character == '/' && Has(CBufferedStream::eLineComments) && (blocks || m_nLength == 1))
            m_nContext = eLineComment;
        if (IsInComment())
            --m_nLength;
    }

    void Store(int character)
    {
        if (m_nContext == ePlain && Has(CBufferedStream::eLineCollapseSpace) && IsSpace<Char>(character)) {
            if (m_nLength > 0 && !IsSpace<Char>(m_nPrevious))
                m_pText[m_nLength++] = ' ';
        } else if (!IsInComment()) {
            m_pText[m_nLength++] = static_cast<Char>(character);
        }
        m_nPrevious = character;
    }

    Char* m_pText = nullptr;
    unsigned m_nFlags = 0;
    int m_nLength = 0;
    int m_nPrevious = 0;
    EContext m_nContext = ePlain;
};

template <class Char>
CBufferedStream& ReadLogicalLine(CBufferedStream& stream, Char* text, int size, unsigned flags,
                                 int* lineCounter)
{
    if (size <= 0)
        return stream;
    CLineBuilder<Char> line(text, flags);
    while (line.GetLength() < size - 1) {
        const int character = GetCharacter<Char>(stream);
        if (character == '\n' && lineCounter)
            ++*lineCounter;
        if (character == kEndOfData || !line.Take(character))
            break;
    }
    FinishText(stream, text, line.GetLength());
    return stream;
}

template <class Char>
CBufferedStream& ReadDelimited(CBufferedStream& stream, Char* text, int size, Char delimiter)
{
    if (size <= 0)
        return stream;
    // Even a text without room shows the end of the data, or a stream of the wrong kind.
    stream.PeekByte();

    int length = 0;
    while (length < size - 1) {
        const int character = GetCharacter<Char>(stream);
        if (character == kEndOfData)
            break;
        if (static_cast<Char>(character) == delimiter) {
            // Text mode translates only the line ends of eight-bit text.
            if (std::is_same_v<Char, char16_t> && delimiter == '\n' && length > 0 && text[length - 1] == '\r')
                --length;
            break;
        }
        text[length++] = static_cast<Char>(character);
    }
    FinishText(stream, text, length);
    return stream;
}

} // namespace

CBufferedStream& CBufferedStream::ReadLine(char* text, int size, unsigned flags, int* lineCounter)
{
    return ReadLogicalLine(*this, text, size, flags, lineCounter);
}

CBufferedStream& CBufferedStream::ReadLineW(char16_t* text, int size, unsigned flags, int* lineCounter)
{
    return ReadLogicalLine(*this, text, size, flags, lineCounter);
}

CBufferedStream& CBufferedStream::ReadUntil(char* text, int size, char delimiter)
{
    return ReadDelimited(*this, text, size, delimiter);
}

CBufferedStream& CBufferedStream::ReadUntilW(char16_t* text, int size, char16_t delimiter)
{
    return ReadDelimited(*this, text, size, delimiter);
}

void CBufferedStream::SkipWhiteSpace()
{
    while (IsBlankOrLineEnd(PeekByte()))
        ++m_nPosition;
}

void CBufferedStream::SkipWhiteSpaceW()
{
    while (IsBlankOrLineEnd(PeekWideChar()))
        m_nPosition += sizeof(char16_t);
}

CBufferedStream& CBufferedStream::ReadWideChar(char16_t& unit)
{
    char16_t next = 0;
    if (Read(&next, sizeof next).IsGood())
        unit = next;
    return *this;
}

int CBufferedStream::PeekWideChar()
{
    if (!CanRead())
        return kEndOfData;
    if (m_nPosition + 1 == m_nLimit)
        FillBuffer();

    char16_t unit = 0xFFFF;
    if (IsGood())
        std::memcpy(&unit, &m_pBuffer[m_nPosition], sizeof unit);
    return unit;
}
