#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The head of the heap block that strings share. The characters, of either width, and a NUL follow it.
struct CStrData {
    // A block with one reference and no text.
    static CStrData* Create(size_t capacity);

    void AddRef() { ++m_nRefCount; }
    void Release()
    {
        if (--m_nRefCount == 0)
            Destroy();
    }
    bool IsShared() const { return m_nRefCount > 1; }

    template <class Char>
    Char* GetChars()
    {
        return reinterpret_cast<Char*>(this + 1);
    }

    // The text must fit. It may lie in this block.
    template <class Char>
    void SetText(std::basic_string_view<Char> text)
    {
        m_nLength = 0;
        AppendText(text);
    }

    template <class Char>
    void AppendText(std::basic_string_view<Char> text)
    {
        std::char_traits<Char>::move(GetChars<Char>() + m_nLength, text.data(), text.size());
        m_nLength += static_cast<int32_t>(text.size());
        GetChars<Char>()[m_nLength] = Char{};
    }

    uint32_t m_nRefCount = 1;
    int32_t m_nCapacity = 0;
    int32_t m_nLength = 0;

private:
    void Destroy();
};

// The block that default strings share. It lies in static storage, so it is ready before any
// constructor runs. Strings made at compile time release it without having counted themselves, which
// is why its count starts far from zero: it always looks shared, and is never written or freed.
template <class Char>
struct CEmptyStrData {
    CStrData m_Head{.m_nRefCount = 1u << 30};
    Char m_Terminator{};
};

template <class Char>
inline constinit CEmptyStrData<Char> g_EmptyStrData{};
