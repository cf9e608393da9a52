#include "model/class_list.h"

#include "model/pointer_range.h"

CDynArray<CRefPtr<CType>> g_ClassList;
CRefPtr<CType> g_pIntType;
CRefPtr<CType> g_pStringType;

CType* FindClass(std::string_view name)
{
    return CPointerRange<CType>(g_ClassList).Find([&](const CType* type) { return type->HasName(name); });
}

CType* FindArrayClass(const CType* elementType)
{
    if (!elementType)
        return nullptr;
    return CPointerRange<CType>(g_ClassList).Find([&](const CType* type) {
        return type->IsArray() && type->GetElementType() && type->GetElementType()->IsSameType(elementType);
    });
}

bool IsClassCompatible(const CType* target, const CType* source)
{
    const CType* targetClass = target && source ? FindClass(target->GetName()) : nullptr;
    if (!targetClass)
        return false;

    for (const CType* type = FindClass(source->GetName()); type; type = type->GetBase()) {
        if (type->IsSameType(targetClass))
            return true;
    }
    return false;
}
