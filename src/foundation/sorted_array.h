#pragma once

#include "foundation/serial_array.h"

#include <algorithm>

// A serial array kept in order for binary search. Two elements are equal when neither is less.
template <class T>
class CSortedArray : public CSerialArray<T> {
public:
    using LessFn = bool (*)(const T& first, const T& second);

    explicit constexpr CSortedArray(LessFn less) : m_pLess(less) {}

    // The key goes in front of elements equal to it. Returns its index.
    int InsertSorted(const T& key)
    {
        const int index = LowerBound(key);
        this->InsertAt(index, key);
        return index;
    }

    // The index of the first element equal to the key, or -1.
    int Find(const T& key) const
    {
        const int index = LowerBound(key);
        return index == this->GetSize() || m_pLess(key, this->ElementAt(index)) ? -1 : index;
    }

private:
    int LowerBound(const T& key) const
    {
        return static_cast<int>(std::lower_bound(this->begin(), this->end(), key, m_pLess) - this->begin());
    }

    LessFn m_pLess = nullptr;
};
