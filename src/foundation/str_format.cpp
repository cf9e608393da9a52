/*
 * Expands printf formats and positional patterns for strings of either width. CFormatter does all
 * its work in the constructor, walking the format once and taking arguments as the conversions ask
 * for them; FormatV then copies the output into a block of the estimated capacity.
 * FormatPositionalList cuts its pattern at each '<' and leaves the rest to ExpandPlaceholder. Both
 * finish the result before they touch the string, because a format or an argument may point into
 * its old text.
 */
#include "foundation/str.h"
#include "foundation/text.h"
#include "foundation/wide_str.h"
#include "platform/code_page.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Plain text makes the estimate grow with the square of its length. Past this it is of no use.
constexpr int64_t kMaxEstimate = 1 << 24;

// Starting values for the estimate. They steer the capacity alone, so a conversion that prints
// more than this still comes out whole.
constexpr int kCharacterEstimate = 2;
constexpr int kIntegerEstimate = 32;
constexpr int kFloatEstimate = 128;

// Consumes decimal digits. A number too large for an int stays at the largest.
template <class Char>
int ReadNumber(std::basic_string_view<Char>& text)
{
    // Being 64 bits wide, it can take one more digit on top of INT_MAX before the minimum cuts it.
    // No digits at all give 0.
    int64_t number = 0;
    for (; !text.empty() && IsDigit(text[0]); text.remove_prefix(1))
        number = std::min<int64_t>(number * 10 + (text[0] - '0'), INT_MAX);
    return static_cast<int>(number);
}

template <class Char>
bool Skip(std::basic_string_view<Char>& text, char expected)
{
    if (!text.starts_with(static_cast<Char>(expected)))
        return false;
    text.remove_prefix(1);
    return true;
}

// One unit always becomes one unit, which lets PutText work out the padding before it converts.
template <class To, class From>
To ConvertChar(From character)
{
    if constexpr (sizeof(To) > sizeof(From))
        return Platform::AnsiToWideChar(character);
    else if constexpr (sizeof(To) < sizeof(From))
        return ToAnsiChar(character);
    else
        return character;
}

enum EModifier { eNoModifier, eShort, eLong, eLongLong, eSize, eLongDouble };

// What stands between a '%' and its conversion character.
struct CField {
    std::string m_strFlags{};
    int m_nWidth = 0;
    // Negative means that none was given. It can be handed to snprintf as it is, since the C
    // library ignores a negative precision.
    int m_nPrecision = -1;
    EModifier m_nModifier = eNoModifier;
};

// Runs a printf format of either width. The C library has no printf for 16-bit characters, so it is
// given only the numbers. Alongside the output grows a generous estimate of its length, which becomes
// the capacity of the string.
template <class Char>
class CFormatter {
public:
    using View = std::basic_string_view<Char>;

    CFormatter(View format, va_list args) : m_Rest(format)
    {
        // The copy is what the methods advance; the caller's list stays where it was.
        va_copy(m_Args, args);
        while (!m_Rest.empty()) {
            // Of "%%" the first sign is skipped and the second copied as plain text. A single '%'
            // starts a conversion, and one at the very end yields nothing.
            if (!Skip(m_Rest, '%') || m_Rest.starts_with(Char{'%'}))
                CopyCharacter();
            else
                Convert();
        }
        va_end(m_Args);
    }

    View GetOutput() const { return m_Output; }
    size_t GetCapacity() const
    {
        return std::max(m_Output.size(), static_cast<size_t>(m_nEstimate <= kMaxEstimate ? m_nEstimate : 0));
    }

private:
    // T must be the type after the default promotions, so int for a short and double for a float.
    // Arguments are used up in call order: width, precision, then value.
    template <class T>
    T NextArgument()
    {
        return va_arg(m_Args, T);
    }

    void CopyCharacter()
    {
        // Adds all that is left, not just one: "abc" adds 3 + 2 + 1 = 6.
        m_nEstimate += m_Rest.size();
        m_Output += m_Rest[0];
        m_Rest.remove_prefix(1);
    }

    // From "%-08.3f" this takes the flags "-0", the width 8 and the precision 3. A '0' is a flag
    // only while no other digit came before it.
    void ReadField()
    {
        m_Field = {};
        std::optional<int> width;
        for (; !m_Rest.empty(); m_Rest.remove_prefix(1)) {
            const Char character = m_Rest[0];
            // The lower bound keeps std::abs in PutText from overflowing on INT_MIN.
            if (character == '*')
                width = std::max(NextArgument<int>(), -INT_MAX);
            else if (character == '#' || character == '-' || character == '+' || character == '0' ||
                     character == ' ')
                m_Field.m_strFlags += static_cast<char>(character);
            else
                break;
            m_nEstimate += character == '#' ? 2 : 0;
        }
        m_Field.m_nWidth = width ? *width : ReadNumber(m_Rest);
        // A '.' without digits means precision 0, unlike no '.' at all.
        if (Skip(m_Rest, '.'))
            m_Field.m_nPrecision = Skip(m_Rest, '*') ? NextArgument<int>() : ReadNumber(m_Rest);
        m_Field.m_nModifier = ReadModifier();
    }

    EModifier ReadModifier()
    {
        if (Skip(m_Rest, 'h'))
            return eShort;
        if (Skip(m_Rest, 'l'))
            return Skip(m_Rest, 'l') ? eLongLong : eLong;
        if (Skip(m_Rest, 'z'))
            return eSize;
        if (Skip(m_Rest, 'L'))
            return eLongDouble;

        // Far and near pointers are all the same now.
        if (!Skip(m_Rest, 'F'))
            Skip(m_Rest, 'N');
        return eNoModifier;
    }

    void Convert()
    {
        ReadField();
        // The format ended inside the field, so there is nothing to print.
        if (m_Rest.empty())
            return;
        const Char type = m_Rest[0];
        m_Rest.remove_prefix(1);

        switch (type) {
        case 'c':
        case 'C':
            return IsWide(type == 'C') ? PutCharacter<char16_t>() : PutCharacter<char>();
        case 's':
        case 'S':
            return IsWide(type == 'S') ? PutString(u"(null)") : PutString("(null)");
        case 'd':
        case 'i':
            EstimateNumber(kIntegerEstimate);
            // Whatever its size, the argument is widened to long long first, so a single length
            // modifier serves for printing.
            return PutNumber("ll", type, NextInteger<short, int, long, long long, ptrdiff_t>());
        case 'o':
        case 'u':
        case 'x':
        case 'X':
            EstimateNumber(kIntegerEstimate);
            return PutNumber("ll", type,
                             NextInteger<uint16_t, unsigned, unsigned long, unsigned long long, size_t>());
        case 'p':
            EstimateNumber(kIntegerEstimate);
            return PutNumber("", type, NextArgument<void*>());
        case 'e':
        case 'f':
        case 'g':
        case 'G':
            EstimateNumber(kFloatEstimate);
            [[fallthrough]];
        case 'E':
            return PutNumber("L", type, NextFloat());
        case 'n':
            return StoreCount();
        default:
            // An unknown conversion prints its own character and takes no value.
            m_Output += type;
        }
    }

    bool IsWide(bool otherWidth) const
    {
        if (m_Field.m_nModifier == eShort || m_Field.m_nModifier == eLong)
            return m_Field.m_nModifier == eLong;
        // In a narrow format %S gives false != true, so wide; in a wide one it gives true != true,
        // so narrow.
        return (sizeof(Char) > 1) != otherWidth;
    }

    template <class Short, class Int, class Long, class LongLong, class Size>
    LongLong NextInteger()
    {
        switch (m_Field.m_nModifier) {
        case eShort:
            // A short arrives as an int and is cut here: 65537 prints as 1 with %hd. Without a
            // modifier the value is read as the 32-bit type first, so -1 prints as ffffffff with
            // %x.
            return static_cast<Short>(NextArgument<int>());
        case eLong:
            return NextArgument<Long>();
        case eLongLong:
            return NextArgument<LongLong>();
        case eSize:
            return NextArgument<Size>();
        default:
            return NextArgument<Int>();
        }
    }

    long double NextFloat()
    {
        return m_Field.m_nModifier == eLongDouble ? NextArgument<long double>() : NextArgument<double>();
    }

    void StoreCount()
    {
        // The count is in characters of the output's width. An h selects a short as the target,
        // and all else an int.
        if (m_Field.m_nModifier == eShort)
            *NextArgument<short*>() = static_cast<short>(m_Output.size());
        else
            *NextArgument<int*>() = static_cast<int>(m_Output.size());
    }

    void EstimateNumber(int64_t least)
    {
        // Added in 64 bits, since width and precision may each be near INT_MAX. "%50.10d" counts
        // max(32, 60) = 60.
        m_nEstimate += std::max(least, int64_t{m_Field.m_nWidth} + std::max(m_Field.m_nPrecision, 0));
    }

    template <class Number>
    void PutNumber(const char* modifier, Char type, Number number)
    {
        // Width and precision travel as arguments, so "%-8.3f" becomes "%-*.*Lf" with 8 and 3. A
        // negative width makes the C library align left.
        const std::string format = '%' + m_Field.m_strFlags + "*.*" + modifier + static_cast<char>(type);
        const auto print = [&](char* out, size_t size) {
            return std::snprintf(out, size, format.c_str(), m_Field.m_nWidth, m_Field.m_nPrecision, number);
        };
        // The first call only measures; a negative result, which means an error, leaves no digits.
        // The second writes its NUL over the string's own terminator.
        std::string digits(std::max(print(nullptr, 0), 0), '\0');
        print(digits.data(), digits.size() + 1);
        m_Output.append(digits.begin(), digits.end());
    }

    template <class Unit>
    void PutCharacter()
    {
        const auto character = static_cast<Unit>(NextArgument<int>());
        PutText(&character, 1, kCharacterEstimate);
    }

    // With a precision the argument needs no terminator, so nothing behind that is read.
    template <class Unit>
    void PutString(const Unit* nullText)
    {
        const auto* argument = NextArgument<const Unit*>();
        const Unit* text = argument ? argument : nullText;
        int length = 0;
        // A negative precision never equals the length, so the NUL ends the loop. The null text is
        // cut as well: "%.3s" prints "(nu".
        while (length != m_Field.m_nPrecision && text[length] != Unit{})
            ++length;
        PutText(text, length, std::max(length, 1));
    }

    template <class Unit>
    void PutText(const Unit* text, int length, int estimate)
    {
        estimate = std::max(estimate, m_Field.m_nWidth);
        m_nEstimate += m_Field.m_nPrecision > 0 ? std::min(estimate, m_Field.m_nPrecision) : estimate;

        const bool alignLeft = m_Field.m_nWidth < 0 || m_Field.m_strFlags.find('-') != std::string::npos;
        // "%-6s" with "abcd" gets two spaces behind it. Text is padded with spaces even under the
        // '0' flag.
        const int padding = std::max(std::abs(m_Field.m_nWidth) - length, 0);
        m_Output.append(alignLeft ? 0 : padding, ' ');
        for (int i = 0; i < length; ++i)
            m_Output += ConvertChar<Char>(text[i]);
        m_Output.append(alignLeft ? padding : 0, ' ');
    }

    View m_Rest{};
    va_list m_Args{};
    CField m_Field{};
    std::basic_string<Char> m_Output{};
    int64_t m_nEstimate = 0;
};

// Appends what follows a '<' of a positional pattern, and consumes it. A malformed placeholder is
// copied, less its '%' and number if it had both; one that the pattern's end cuts off gives nothing.
template <class Str, class View>
void ExpandPlaceholder(Str& out, View& rest, std::initializer_list<View> texts)
{
    using Char = typename View::value_type;
    // This one has no NUL and must be passed with a length; kMissing has one because it is turned
    // into a View.
    static constexpr Char kOpening[] = {'<', '%'};
    static constexpr Char kMissing[] = {'<', 'n', 'u', 'l', 'l', '>', '\0'};

    const bool hasPercent = Skip(rest, '%');
    const bool hasNumber = hasPercent && !rest.empty() && IsDigit(rest[0]);
    const size_t index = hasNumber ? ReadNumber(rest) : 0;
    if (hasNumber && Skip(rest, '>')) {
        out += index < texts.size() ? texts.begin()[index] : kMissing;
    } else if (!rest.empty()) {
        // "<b" stays "<b", "<%x" stays "<%x", and "<%12x" becomes "<x". The copied character is
        // not looked at again, so the second '<' of "<<%0>" opens no placeholder.
        out.Append(kOpening, hasPercent && !hasNumber ? 2 : 1).Append(rest.data(), 1);
        rest.remove_prefix(1);
    }
}

} // namespace

template <class Char, class Str>
int CStrBase<Char, Str>::FormatV(const Char* format, va_list args)
{
    const CFormatter<Char> formatter(format, args);
    Attach(AllocBlock(formatter.GetCapacity(), formatter.GetOutput()));
    return GetLength();
}

template <class Char, class Str>
void CStrBase<Char, Str>::FormatPositionalList(View pattern, std::initializer_list<View> texts)
{
    // Only a first guess, as a text may be named twice. With one text of 10 characters, "<%0><%0>"
    // gets 8 + 1 + 10 = 19 but needs 20, and the append then reallocates.
    size_t capacity = pattern.size() + 1;
    for (const View text : texts)
        capacity += text.size();

    // The pattern or a text may be this very string, so it changes last.
    Str result;
    result.Attach(CStrData::Create(capacity));
    while (!pattern.empty()) {
        const View plain = pattern.substr(0, pattern.find('<'));
        result += plain;
        pattern.remove_prefix(plain.size());
        if (Skip(pattern, '<'))
            ExpandPlaceholder(result, pattern, texts);
    }
    AssignShared(result);
}

// The class instantiations in str_base.cpp do not see these bodies, so each width is instantiated
// here.
template int CStrBase<char, CStr>::FormatV(const char*, va_list);
template int CStrBase<char16_t, CWStr>::FormatV(const char16_t*, va_list);
template void CStrBase<char, CStr>::FormatPositionalList(View, std::initializer_list<View>);
template void CStrBase<char16_t, CWStr>::FormatPositionalList(View, std::initializer_list<View>);
