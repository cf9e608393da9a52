#pragma once

#include <cstddef>
#include <cstring>
#include <new>

// How the containers begin, copy and end the lives of elements in their raw storage.

template <class T>
void ConstructElements(T* elements, int count)
{
    std::memset(static_cast<void*>(elements), 0, static_cast<size_t>(count) * sizeof(T));
    for (int i = 0; i < count; ++i)
        new (elements + i) T();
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
