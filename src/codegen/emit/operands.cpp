/*
 * Turns constants and variables into instruction operands, and emits the loads and stores that
 * move them through eax. A variable's kind picks its base register, or for a static its data
 * offset. An instruction that holds a data offset needs a relocation, which is added right after
 * it. Members of another object are addressed through ecx, so EmitLoadObjectPointer has to run
 * before such an operand is used.
 */
#include "codegen/emit/conventions.h"
#include "machine/module_image.h"
#include "model/constant.h"
#include "model/operand_nodes.h"

int32_t CConstant::GetDataOffset(CModuleImage* image)
{
    // A negative offset means that the text is not in the data yet. Only the emit pass adds it,
    // and the offset is then kept, so further uses of this constant share the one entry.
    if (m_nDataOffset < 0 && image->IsEmitPass())
        m_nDataOffset = image->AddDataString(m_strText);
    return m_nDataOffset;
}

CAsmOperand CModuleImage::MakeConstantOperand(CConstant* constant)
{
    if (constant->IsTypeKind(CType::eTypeString))
        return CAsmImmediate(constant->GetDataOffset(this), true);
    if (constant->IsTypeKind(CType::eTypeInt))
        return CAsmImmediate(constant->GetValue());
    return {};
}

CAsmOperand CModuleImage::MakeVariableOperand(const CVariable* variable)
{
    const int32_t offset = variable->GetOffset();
    switch (variable->GetKind()) {
    case CVariable::eVarStatic:
        // This is the variable's address, so the encoder refuses to store into it.
        return CAsmImmediate(offset, true);
    case CVariable::eVarObject:
        return WordAt(eRegEBX, offset);
    case CVariable::eVarMember:
        return WordAt(eRegESI, offset);
    case CVariable::eVarArgument:
        return ArgumentAt(offset);
    case CVariable::eVarLocal:
        return LocalAt(offset);
    }
    return {};
}

CAsmOperand CModuleImage::MakeNodeOperand(const CVariableNode* node)
{
    if (node->GetObjectVariable())
        return WordAt(eRegECX, node->GetVariable()->GetOffset());
    return MakeVariableOperand(node->GetVariable());
}

// The field is found by counting back from the end of the code, so nothing may be emitted between
// the instruction and this call.
void CModuleImage::AddDataRelocIfString(const CConstant* constant)
{
    if (constant->IsTypeKind(CType::eTypeString))
        AddDataRelocation(GetFixupOffset(this));
}

void CModuleImage::AddDataRelocIfStatic(const CVariable* variable)
{
    if (variable->GetKind() == CVariable::eVarStatic)
        AddDataRelocation(GetFixupOffset(this));
}

void CModuleImage::EmitLoadObjectPointer(const CVariableNode* node)
{
    const CVariable* owner = node->GetObjectVariable();
    if (!owner)
        return;
    EmitRegOp(eAsmMov, eRegECX, MakeVariableOperand(owner));
    AddDataRelocIfStatic(owner);
}

void CModuleImage::EmitLoadConstant(CConstant* constant)
{
    EmitRegOp(eAsmMov, eRegEAX, MakeConstantOperand(constant));
    AddDataRelocIfString(constant);
}

void CModuleImage::EmitLoadImmediate(int32_t value)
{
    EmitRegOp(eAsmMov, eRegEAX, CAsmImmediate(value));
}

void CModuleImage::EmitLoadVariable(const CVariable* variable)
{
    EmitRegOp(eAsmMov, eRegEAX, MakeVariableOperand(variable));
    AddDataRelocIfStatic(variable);
}

void CModuleImage::EmitLoadAddress(const CVariable* variable)
{
    EmitRegOp(eAsmLea, eRegEAX, MakeVariableOperand(variable));
}

void CModuleImage::EmitLoadNode(const CVariableNode* node)
{
    EmitLoadObjectPointer(node);
    EmitRegOp(eAsmMov, eRegEAX, MakeNodeOperand(node));
    // With an owner the instruction holds a plain offset from ecx, which a relocation would
    // corrupt.
    if (!node->GetObjectVariable())
        AddDataRelocIfStatic(node->GetVariable());
}

void CModuleImage::EmitStoreVariable(const CVariable* variable)
{
    EmitOpReg(eAsmMov, MakeVariableOperand(variable), eRegEAX);
}

void CModuleImage::EmitStoreNode(const CVariableNode* node)
{
    // The pointer goes through ecx because eax holds the value to be stored.
    EmitLoadObjectPointer(node);
    EmitOpReg(eAsmMov, MakeNodeOperand(node), eRegEAX);
}

void CModuleImage::EmitClearEax()
{
    EmitRegReg(eAsmXor, eRegEAX, eRegEAX);
}
