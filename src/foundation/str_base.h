#pragma once

#include "foundation/str_data.h"
#include "foundation/text.h"

#include <cstdarg>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <utility>

// A reference-counted, copy-on-write string of `Char`; `Str` is the class that derives from it. No
// operation leaves room to spare, so a long text is better built elsewhere than by many appends.
// Arguments may point into the string itself, and a null `const Char*` counts as the empty text.
// Searching, trimming and ordering see the text only up to its first NUL.
template <class Char, class Str>
class CStrBase {
public:
    using View = std::basic_string_view<Char>;

    // Declare a global string constinit, and it is ready before any constructor runs.
    constexpr CStrBase()
    {
        if (!std::is_constant_evaluated())
            m_pData->AddRef();
    }
    CStrBase(const Char* text) : CStrBase(ToView(text)) {}
    CStrBase(const Char* text, int length) : CStrBase(View(text, length)) {}
    explicit CStrBase(View text) : m_pData(AllocBlock(text.size(), text)) {}
    CStrBase(const CStrBase& other) noexcept : m_pData(other.m_pData) { m_pData->AddRef(); }
    ~CStrBase() { m_pData->Release(); }

    CStrBase& operator=(const CStrBase& other) noexcept
    {
        AssignShared(other);
        return *this;
    }
    Str& operator=(const Char* text) { return Assign(ToView(text)); }
    Str& operator=(View text) { return Assign(text); }
    Str& Assign(const Char* text) { return Assign(ToView(text)); }
    Str& Assign(View text);
    void AssignCopy(const Char* text, int length) { Assign(View(text, length)); }
    void AssignShared(const CStrBase& other)
    {
        other.m_pData->AddRef();
        Attach(other.m_pData);
    }

    // The characters always end in a NUL.
    const Char* GetData() const { return GetChars(); }
    int GetLength() const { return m_pData->m_nLength; }
    int GetCapacity() const { return m_pData->m_nCapacity; }
    bool IsEmpty() const { return GetLength() == 0; }
    bool IsShared() const { return m_pData->IsShared(); }
    View GetView() const { return View(GetData(), GetLength()); }
    operator View() const { return GetView(); }

    // Writable characters, at least `minLength` of them; call SetLength after writing. `clear` puts a
    // NUL in the first one and leaves the length alone.
    Char* GetBuffer(int minLength = -1, bool clear = false);
    Char* GetBufferAt(int index) { return GetBuffer() + index; }

    // The length must be within the capacity. A negative one means up to the first NUL.
    void SetLength(int length = -1);

    // Both move to a block of their own; the first takes the text along, and makes sure that it fits.
    void Reallocate(int capacity);
    void ReallocateEmpty(int capacity) { Attach(CStrData::Create(capacity)); }

    Str& Append(View text);
    Str& Append(const Char* text) { return Append(ToView(text)); }
    Str& Append(const Char* text, int length) { return Append(View(text, length)); }
    Str& operator+=(View text) { return Append(text); }
    Str& operator+=(const Char* text) { return Append(text); }

    friend Str operator+(const Str& left, const Str& right) { return Str(left) += right; }
    friend Str operator+(const Str& left, const Char* right) { return Str(left) += right; }
    friend Str operator+(const Char* left, const Str& right) { return Str(left) += right; }

    // Positions and counts are cut to what the string has.
    Str Left(int count) const { return Mid(0, count); }
    Str Right(int count) const { return Mid(count > 0 ? GetLength() - count : GetLength()); }
    Str Mid(int first) const { return Mid(first, GetLength()); }
    Str Mid(int first, int count) const;

    // The leading run of characters that are in the set (WhileIn) or not in it (Until). Left returns
    // the run, Drop removes it, and Take does both.
    Str LeftWhileIn(View set) const { return Left(CountWhileIn(set)); }
    Str LeftUntil(View set) const { return Left(CountUntil(set)); }
    void DropLeftWhileIn(View set) { DropLeft(CountWhileIn(set)); }
    void DropLeftUntil(View set) { DropLeft(CountUntil(set)); }
    Str TakeLeftWhileIn(View set) { return TakeLeft(CountWhileIn(set)); }
    Str TakeLeftUntil(View set) { return TakeLeft(CountUntil(set)); }

    // White space is the space and the controls from tab to carriage return.
    void TrimLeft();
    void TrimRight();

    // The text without the characters of the set.
    [[nodiscard]] Str Strip(View set) const;

    // Matches are found from left to right and do not overlap. An empty `from` matches nowhere.
    [[nodiscard]] Str Replace(View from, View to) const;

    // The index of the first, or the last, such character behind index `after`; -1 when there is none.
    int Find(Char character, int after = -1) const;
    int ReverseFind(Char character, int after = -1) const;

    friend bool operator==(const Str& left, const Str& right) { return left.GetView() == right.GetView(); }
    friend bool operator==(const Str& left, View right) { return left.GetView() == right; }
    friend bool operator==(const Str& left, const Char* right) { return left.GetView() == ToView(right); }
    bool operator>(View other) const { return CompareStrings(GetView(), other) > 0; }
    int CompareNoCase(View other) const { return CompareStringsNoCase(GetView(), other); }

    // Formats like printf and returns the new length. As on Windows, %s and %c are as wide as the
    // format, %S and %C have the other width, and an h or an l before them says narrow or wide.
    int FormatV(const Char* format, va_list args);

    // Replaces each <%N> of the pattern by text number N, counted from 0, or by "<null>" if there is none.
    template <class... Texts>
    void FormatPositional(View pattern, const Texts&... texts)
    {
        FormatPositionalList(pattern, {View(texts)...});
    }

private:
    static View ToView(const Char* text) { return text ? View(text) : View(); }
    static CStrData* AllocBlock(size_t capacity, View text);

    Str& Self() { return static_cast<Str&>(*this); }
    Char* GetChars() const { return m_pData->template GetChars<Char>(); }
    bool CanHold(size_t length) const { return !IsShared() && length <= static_cast<size_t>(GetCapacity()); }

    // Takes over one reference to the block.
    void Attach(CStrData* block) { std::exchange(m_pData, block)->Release(); }

    int CountWhileIn(View set) const;
    int CountUntil(View set) const;
    void DropLeft(int count);
    Str TakeLeft(int count);
    View GetSearchRange(int after) const;
    int GetIndex(View range, size_t offset) const;
    void FormatPositionalList(View pattern, std::initializer_list<View> texts);

    CStrData* m_pData = &g_EmptyStrData<Char>.m_Head;
};
