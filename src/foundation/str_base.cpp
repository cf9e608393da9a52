/*
 * Carries out the string operations for both character widths, on blocks that strings may share. A
 * change is written in place only when the block has a single owner and enough room. Otherwise a
 * new block is filled first and Attach then drops the old one, so arguments that point into the
 * old text stay readable long enough. Methods that take their text from GetData instead of GetView
 * stop at its first NUL.
 */
#include "foundation/str_base.h"

#include "foundation/str.h"
#include "foundation/wide_str.h"

#include <algorithm>

namespace {

// The closing NUL ends the set when it becomes a View, so it does not count as white space itself.
template <class Char>
constexpr Char kWhiteSpace[] = {' ', '\t', '\n', '\v', '\f', '\r', '\0'};

} // namespace

template <class Char, class Str>
CStrData* CStrBase<Char, Str>::AllocBlock(size_t capacity, View text)
{
    CStrData* block = CStrData::Create(capacity);
    block->SetText(text);
    return block;
}

template <class Char, class Str>
Str& CStrBase<Char, Str>::Assign(View text)
{
    if (CanHold(text.size()))
        m_pData->SetText(text);
    else
        Attach(AllocBlock(text.size() + GetLength(), text));
    return Self();
}

template <class Char, class Str>
Str& CStrBase<Char, Str>::Append(View text)
{
    const size_t length = GetLength() + text.size();
    if (CanHold(length)) {
        m_pData->AppendText(text);
    } else {
        CStrData* block = AllocBlock(length, GetView());
        block->AppendText(text);
        Attach(block);
    }
    return Self();
}

template <class Char, class Str>
void CStrBase<Char, Str>::Reallocate(int capacity)
{
    Attach(AllocBlock(std::max(capacity, GetLength()), GetView()));
}

template <class Char, class Str>
Char* CStrBase<Char, Str>::GetBuffer(int minLength, bool clear)
{
    // The default of -1 only parts a shared block from its other owners. An empty default string
    // counts as shared, so it gets a block of its own too.
    if (IsShared() || minLength > GetLength())
        Reallocate(minLength);
    if (clear)
        GetChars()[0] = Char{};
    return GetChars();
}

template <class Char, class Str>
void CStrBase<Char, Str>::SetLength(int length)
{
    const View text = length < 0 ? View(GetData()) : View(GetData(), length);
    if (IsShared())
        Attach(AllocBlock(text.size(), text));
    else
        m_pData->SetText(text);
}

template <class Char, class Str>
Str CStrBase<Char, Str>::Mid(int first, int count) const
{
    // The count is not shortened when the start is clamped: on "hello", Mid(-2, 3) gives "hel" and
    // Mid(3, 10) gives "lo".
    return Str(GetView().substr(std::clamp(first, 0, GetLength()), std::max(count, 0)));
}

template <class Char, class Str>
int CStrBase<Char, Str>::CountWhileIn(View set) const
{
    const View text = GetData();
    // Without a hit the search returns npos, the largest size_t, and the minimum turns that into
    // the whole length.
    return static_cast<int>(std::min(text.find_first_not_of(set), text.size()));
}

template <class Char, class Str>
int CStrBase<Char, Str>::CountUntil(View set) const
{
    const View text = GetData();
    return static_cast<int>(std::min(text.find_first_of(set), text.size()));
}

template <class Char, class Str>
void CStrBase<Char, Str>::DropLeft(int count)
{
    // GetBufferAt may move the text to a new block, so it must run before m_pData is used. The
    // count must not exceed the length.
    const Char* rest = GetBufferAt(count);
    m_pData->SetText(View(rest, GetLength() - count));
}

template <class Char, class Str>
Str CStrBase<Char, Str>::TakeLeft(int count)
{
    Str taken = Left(count);
    DropLeft(count);
    return taken;
}

template <class Char, class Str>
void CStrBase<Char, Str>::TrimLeft()
{
    DropLeftWhileIn(kWhiteSpace<Char>);
}

template <class Char, class Str>
void CStrBase<Char, Str>::TrimRight()
{
    const View text = GetBuffer();
    const size_t last = text.find_last_not_of(kWhiteSpace<Char>);
    const size_t length = last == View::npos ? 0 : last + 1;
    // When something is trimmed, whatever lay behind a first NUL goes with it.
    if (length < text.size())
        SetLength(static_cast<int>(length));
}

template <class Char, class Str>
Str CStrBase<Char, Str>::Strip(View set) const
{
    const View text = GetData();
    const auto isKept = [set](Char character) { return set.find(character) == View::npos; };
    const auto length = static_cast<int>(std::count_if(text.begin(), text.end(), isKept));

    Str result;
    std::copy_if(text.begin(), text.end(), result.GetBuffer(length), isKept);
    result.SetLength(length);
    return result;
}

template <class Char, class Str>
Str CStrBase<Char, Str>::Replace(View from, View to) const
{
    // Runs twice over the same pieces, first to add up their sizes and then to append them, so
    // that no append has to reallocate. Replacing "-" by "--" in "a-b-c" visits 1 + 2 + 1 + 2 + 1
    // = 7 characters. An empty `from` would match at 0 forever, so it skips the loop.
    const auto forEachPiece = [&](auto visit) {
        View rest = GetData();
        for (size_t match = 0; !from.empty() && (match = rest.find(from)) != View::npos;) {
            visit(rest.substr(0, match));
            visit(to);
            rest.remove_prefix(match + from.size());
        }
        visit(rest);
    };

    size_t length = 0;
    forEachPiece([&](View piece) { length += piece.size(); });

    Str result;
    result.Attach(CStrData::Create(length));
    forEachPiece([&](View piece) { result += piece; });
    return result;
}

// The characters behind an index, with the NUL that ends them, since that can be searched for too.
template <class Char, class Str>
auto CStrBase<Char, Str>::GetSearchRange(int after) const -> View
{
    // Leaving here also keeps `after + 1` from overflowing.
    if (after >= GetLength())
        return {};
    const View rest = GetData() + std::max(after + 1, 0);
    return View(rest.data(), rest.size() + 1);
}

template <class Char, class Str>
int CStrBase<Char, Str>::GetIndex(View range, size_t offset) const
{
    return offset == View::npos ? -1 : static_cast<int>(range.data() + offset - GetData());
}

template <class Char, class Str>
int CStrBase<Char, Str>::Find(Char character, int after) const
{
    const View range = GetSearchRange(after);
    return GetIndex(range, range.find(character));
}

template <class Char, class Str>
int CStrBase<Char, Str>::ReverseFind(Char character, int after) const
{
    const View range = GetSearchRange(after);
    return GetIndex(range, range.rfind(character));
}

template class CStrBase<char, CStr>;
template class CStrBase<char16_t, CWStr>;
