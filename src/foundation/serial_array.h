#pragma once

#include "foundation/dyn_array.h"

#include <type_traits>

class CStr;
class CWStr;

// The stored form of an array: its size and its step as int32, then the elements. These functions are
// not templates because the object stream holds serial arrays itself, so its header includes this one.
namespace ArrayForm {

struct CHeader {
    int32_t m_nCount = 0;
    int32_t m_nGrowBy = 0;
};

// A count below 0 or above `maxCount` fails the stream. A failed stream gives a count of 0.
CHeader ReadHeader(CObjectStream& stream, int maxCount);
void WriteHeader(CObjectStream& stream, CHeader header);

// These return whether the stream is still good.
bool Read(CObjectStream& stream, CSerializable*& object);
bool Read(CObjectStream& stream, CSerializable& record);
bool Read(CObjectStream& stream, CStr& text);
bool Read(CObjectStream& stream, CWStr& text);

void Write(CObjectStream& stream, CSerializable* object);
void Write(CObjectStream& stream, CSerializable& record);
void Write(CObjectStream& stream, const CStr& text);
void Write(CObjectStream& stream, const CWStr& text);

// A record that keeps the default Load, and so takes no bytes.
template <class T>
concept Empty = std::is_same_v<decltype(&T::Load), decltype(&CSerializable::Load)>;

} // namespace ArrayForm

// An array of object pointers, serializable records or strings that an object stream can store.
template <class T>
class CSerialArray : public CDynArray<T> {
public:
    // When the stream fails, the array keeps the elements that were read whole.
    bool Load(CObjectStream& stream) override
    {
        const auto [count, growBy] = ArrayForm::ReadHeader(stream, kMaxStoredCount);
        this->SetSize(0, growBy < kMaxLoadingStep ? growBy : kMaxLoadingStep);
        for (int i = 0; i < count; ++i) {
            if (!LoadElement(stream))
                break;
        }
        this->SetSize(this->GetSize(), growBy);
        return true;
    }

    bool Save(CObjectStream& stream) override
    {
        ArrayForm::WriteHeader(stream, {this->GetSize(), this->GetGrowBy()});
        for (int i = 0; i < this->GetSize(); ++i)
            SaveElement(stream, i);
        return true;
    }

private:
    // A damaged header must not exhaust memory. The end of the data stops a false count, but neither a
    // false step nor a false count of elements that take no bytes.
    static constexpr int kMaxLoadingStep = 4096;
    static constexpr int kMaxStoredCount = ArrayForm::Empty<T> ? 0x10000 : INT32_MAX;

    bool LoadElement(CObjectStream& stream)
    {
        T element{};
        if (!ArrayForm::Read(stream, element))
            return false;
        this->Add(std::move(element));
        return true;
    }

    void SaveElement(CObjectStream& stream, int index) { ArrayForm::Write(stream, this->ElementAt(index)); }
};
