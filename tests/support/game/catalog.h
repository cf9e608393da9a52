#pragma once

#include <string>
#include <vector>

// What the game needs to know of the built-in class library. It is copied out once, so that tests may build
// and free the library as they like.

enum EValueKind { eValueVoid, eValueInt, eValueText, eValueObject, eValueArray, eValueAddress };

struct CNativeInfo {
    int m_nId = -1;
    std::string m_strName{};
    std::vector<EValueKind> m_aArguments{}; // all that lie on the stack, the object first if there is one
    EValueKind m_Result = eValueVoid;
    EValueKind m_Element = eValueVoid; // what the array holds, for a member of an array class
    bool m_bHasObject = false;
    // For $Serialize: whether the objects of its class count their references, so that one loaded takes one.
    bool m_bCountsReferences = false;
};

struct CRoutineInfo {
    std::string m_strName{};
    int m_nArgumentCount = 0;
};

// The events and commands of a class kind, each at its index in the module's table.
struct CClassInfo {
    std::vector<CRoutineInfo> m_aEvents{};
    std::vector<CRoutineInfo> m_aCommands{};
};

// Indexed by native id.
const std::vector<CNativeInfo>& GetNativeCatalog();

// Null when no class kind has the id.
const CClassInfo* FindClassInfo(int classId);
