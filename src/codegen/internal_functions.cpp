/*
 * Finds built-in functions by building a signature from the wanted name and parameter types, and
 * asking the owning type for a function of that shape.
 */
#include "codegen/internal_functions.h"

#include "model/class_list.h"
#include "model/signature.h"
#include "model/type.h"

#include <string_view>

namespace {

// The owner also fills the return type's place at the front of the list, and the parameters proper
// follow. So FindAddRef names its type twice, as the owner and as the sole parameter.
CSignature* Find(CType* owner, std::string_view name, auto*... parameters)
{
    // The return type is not compared, so any will do.
    const CSignature pattern(name, {owner, parameters...});
    return owner->FindFunctionBySignature(pattern.GetShape());
}

} // namespace

CSignature* FindAddRef(CType* objectType)
{
    return Find(objectType, "$AddRef", objectType);
}

CSignature* FindRelease(CType* objectType)
{
    return Find(objectType, "$Release", objectType);
}

CSignature* FindDelete(CType* arrayType)
{
    return Find(arrayType, "$Delete", arrayType);
}

CSignature* FindGetAt(CType* arrayType)
{
    return Find(arrayType, "$GetAt", arrayType, g_pIntType.Get());
}

CSignature* FindSetAt(CType* arrayType)
{
    return Find(arrayType, "$SetAt", arrayType, g_pIntType.Get(), arrayType->GetElementType());
}

CSignature* FindSerializer(CType* memberType, CType* classType)
{
    if (memberType->IsKind(CType::eTypeClass) || memberType->IsArray())
        return Find(memberType, "$Serialize", memberType);
    // Whatever is neither an object nor an array is saved as an int.
    return Find(classType, "$SerializeInt", g_pIntType.Get());
}
