#pragma once

#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>

// How the containers begin, copy and end the lives of elements in their raw storage.

template <class T>
void ConstructElements(T* elements, int count)
{
    std::memset(static_cast<void*>(elements), 0, static_cast<size_t>(count) * sizeof(T));
    // Zero bytes are already a number's or a pointer's value.
    if constexpr (!std::is_arithmetic_v<T> && !std::is_pointer_v<T>) {
        for (int i = 0; i < count; ++i)
            new (elements + i) T();
    }
}

template <class T>
void DestructElements(T* elements, int count)
{
    for (int i = 0; i < count; ++i)
        elements[i].~T();
}

template <class T>
void CopyElements(T* destination, const T* source, int count)
{
    for (int i = 0; i < count; ++i)
        destination[i] = source[i];
}
