#pragma once

#include "support/game/native_call.h"

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

// What scripts hold in the stand-in game: references to objects, and arrays.
//
// An object is just its number. Natives lend the objects that they return, and an array owns a reference to
// each object in it. Create(n) makes n zero elements. Using an array that does not exist, or an element that
// does not, is harmless: reads give 0 and writes are dropped. The sorting methods do nothing.
class CWorld {
public:
    using FaultHandler = std::function<void(const std::string& fault)>;

    // Array handles count up from here, so that a stray number is not taken for one.
    static constexpr int32_t kArrayBase = 0x41000000;

    explicit CWorld(FaultHandler reportFault) : m_ReportFault(std::move(reportFault)) {}

    // Carries out the call if it is one of those that concern the world, and gives 0 otherwise.
    int32_t Call(const CNativeCall& call);

    int GetRefCount(int32_t object) const;
    std::string DescribeLeaks() const;

private:
    struct CArray {
        int GetSize() const { return m_aElements.size(); }
        bool Has(int index) const { return index >= 0 && index < GetSize(); }

        bool m_bHoldsObjects = false;
        std::vector<int32_t> m_aElements{};
    };

    void AddRef(int32_t object);
    void Release(int32_t object);
    void SerializeValue(int32_t& value, bool isObject);

    int32_t CallArrayMember(const CNativeCall& call);
    int32_t CallArrayMethod(CArray& array, const std::string& name, std::span<const int32_t> arguments);
    CArray* FindArray(int32_t handle);
    int32_t* FindElement(int32_t handle, int index);
    CArray& CreateArray(int32_t& variable, bool holdsObjects);
    void DeleteArray(int32_t& variable);
    void SerializeArray(int32_t& variable, bool holdsObjects);
    void Resize(CArray& array, int size);
    void Insert(CArray& array, int index, int32_t value);
    void Remove(CArray& array, int index);

    FaultHandler m_ReportFault{};
    std::map<int32_t, int> m_RefCounts{};
    std::map<int32_t, CArray> m_Arrays{};
    int32_t m_nLastArray = kArrayBase;
};
