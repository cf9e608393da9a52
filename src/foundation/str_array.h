#pragma once

#include "foundation/serial_array.h"
#include "foundation/str.h"
#include "foundation/wide_str.h"

#include <algorithm>

// An array of strings that can be split from one text, copied and sorted.
template <class Char, class Str>
class CBasicStrArray : public CSerialArray<Str> {
public:
    constexpr CBasicStrArray() = default;
    CBasicStrArray(const CBasicStrArray& other) : CSerialArray<Str>() { Copy(other); }
    CBasicStrArray(const Str& text, Char separator) { SetSplit(text, separator); }

    // Inserts the pieces between the separators, empty ones too, and returns their number. An empty
    // text has no pieces.
    int InsertSplit(int index, Str text, Char separator)
    {
        const int oldSize = this->GetSize();
        auto rest = UpToNul(text.GetView());
        for (bool more = !rest.empty(); more; ++index) {
            const auto piece = rest.substr(0, rest.find(separator));
            this->InsertAt(index, Str(piece));
            more = piece.size() < rest.size();
            rest.remove_prefix(more ? piece.size() + 1 : 0);
        }
        return this->GetSize() - oldSize;
    }

    int SetSplit(Str text, Char separator)
    {
        this->RemoveAll();
        return InsertSplit(0, text, separator);
    }

    // The copies share no block with the other array's strings.
    CBasicStrArray& Copy(const CBasicStrArray& other)
    {
        if (this != &other) {
            this->RemoveAll();
            for (const Str& text : other)
                this->Add(text.GetData());
        }
        return *this;
    }

    void Sort(bool caseSensitive)
    {
        std::sort(this->begin(), this->end(), [caseSensitive](const Str& first, const Str& second) {
            return (caseSensitive ? CompareStrings(first, second) : CompareStringsNoCase(first, second)) < 0;
        });
    }
};

using CStrArray = CBasicStrArray<char, CStr>;
using CWStrArray = CBasicStrArray<char16_t, CWStr>;
