/*
 * Builds model objects for tests from short calls and keeps them alive by reference count, so a
 * test can pass raw pointers about. Types and argument lists are held in two vectors; signatures
 * are not, so a caller must hold the returned reference for as long as it needs one. The
 * destructor also empties the two global lists that a test may have filled.
 */
#pragma once

#include "model/class_list.h"
#include "model/signature.h"
#include "model/type.h"
#include "model/variable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Makes types, signatures and argument lists that live until the test ends.
class CModelTest : public testing::Test {
protected:
    ~CModelTest() override
    {
        // Types can point at each other in a circle, as a listed class does through its own
        // $Release, so counting alone would not free them. The links are cut while the vector
        // still holds each type.
        for (const CRefPtr<CType>& type : m_aTypes)
            type->ReleaseLinks();
        g_ClassList.RemoveAll();
        g_NativeFunctions.RemoveAll();
    }

    template <class... Args>
    CType* NewType(Args... args)
    {
        return m_aTypes.emplace_back(MakeRef<CType>(args...)).Get();
    }

    CType* Int() { return NewType(CType::eTypeInt); }
    CType* String() { return NewType(CType::eTypeString); }
    CType* Void() { return NewType(CType::eTypeVoid); }
    CType* ArrayOf(CType* element) { return NewType(CType::eTypeArray, element); }
    CType* Class(const char* name, CType* base = nullptr)
    {
        return NewType(name, CType::eTypeClass)->SetBase(base);
    }

    CType* Null()
    {
        CType* type = Int();
        type->SetNull();
        return type;
    }

    // A class that scripts can name. Like the game's, it has a function that takes the class itself.
    CType* ListedClass(const char* name, CType* base = nullptr)
    {
        CType* type = Class(name, base);
        g_ClassList.Add(type);
        return type->AttachFunction(Signature("$Release", {Void(), type}));
    }

    // The first type is the result and the rest are the parameters, so {Void(), Int()} takes one
    // int.
    template <class T = CSignature>
    static CRefPtr<T> Signature(const char* name, const std::vector<CType*>& types)
    {
        return MakeRef<T>(name, types);
    }

    CVariableList* Arguments(const std::vector<CType*>& types)
    {
        CVariableList* list = m_aLists.emplace_back(MakeRef<CVariableList>()).Get();
        for (CType* type : types)
            list->AddVariable("arg" + std::to_string(list->GetCount()), type, CVariable::eVarArgument);
        return list;
    }

private:
    std::vector<CRefPtr<CType>> m_aTypes{};
    std::vector<CRefPtr<CVariableList>> m_aLists{};
};
