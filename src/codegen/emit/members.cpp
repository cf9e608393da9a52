/*
 * Emits the calls that give up or save a list of variables, each with the function that its type
 * calls for. Variables for which the lookup gives null are passed over.
 */
#include "codegen/internal_functions.h"
#include "machine/module_image.h"
#include "model/variable.h"

#include <utility>

namespace {

// Null when the variable holds nothing that must be given up.
CSignature* FindDisposer(const CVariable* variable)
{
    CType* type = variable->GetType();
    if (type->IsArray())
        return FindDelete(type);
    return type->IsKind(CType::eTypeClass) ? FindRelease(type) : nullptr;
}

} // namespace

void CModuleImage::EmitReleaseMembers(const CVariableList* variables)
{
    bool isEaxSaved = false;
    for (const CVariable* variable : *variables) {
        CSignature* dispose = FindDisposer(variable);
        if (!dispose)
            continue;
        // At a routine's end eax holds its result, which the calls may overwrite, so it is pushed
        // once before the first call and popped after the last.
        if (!std::exchange(isEaxSaved, true))
            EmitPushEax();
        if (variable->GetType()->IsArray())
            EmitLoadAddress(variable);
        else
            EmitLoadVariable(variable);
        // No code removes this argument after the call, so the callee must, or the final pop would
        // not find the saved eax.
        EmitPushEax();
        EmitCall(dispose);
    }
    if (isEaxSaved)
        EmitPopEax();
}

void CModuleImage::EmitSerializeMembers(const CVariableList* variables, CType* classType)
{
    for (const CVariable* variable : *variables) {
        if (CSignature* serialize = FindSerializer(variable->GetType(), classType)) {
            EmitLoadAddress(variable);
            EmitPushEax();
            EmitCall(serialize);
        }
    }
}
