#include "codegen/emit/conventions.h"
#include "codegen/emit/operator_codes.h"
#include "machine/module_image.h"
#include "model/constant.h"
#include "model/operand_nodes.h"

#include <optional>

namespace {

bool IsShift(std::optional<EAsmCode> code)
{
    return code == eAsmShl || code == eAsmShr;
}

// Emits an instruction whose last operand may be a data offset, which the loader must turn into an address.
void EmitOnRegister(EAsmCode code, EAsmRegister reg, const CAsmOperand& operand, CModuleImage* image)
{
    image->EmitRegOp(code, reg, operand);
    if (operand.HasFixup())
        image->AddDataRelocation(GetFixupOffset(image));
}

// Multiplication and division have no form with an immediate, so that goes through the scratch register.
void EmitWithScratch(EAsmCode code, EAsmRegister scratch, const CAsmOperand& operand, CModuleImage* image)
{
    if (operand.IsImm32()) {
        EmitOnRegister(eAsmMov, scratch, operand, image);
        image->EmitReg(code, scratch);
    } else {
        image->Emit1(code, operand);
    }
}

// The processor takes every count modulo 32, so one that is too wide for the instruction loses nothing.
void EmitShift(EAsmCode code, const CAsmOperand& count, CModuleImage* image)
{
    if (count.IsImm8()) {
        image->EmitRegOp(code, eRegEAX, count);
    } else if (count.m_nKind == CAsmOperand::eImmediate) {
        image->EmitRegOp(code, eRegEAX, CAsmImmediate(count.GetValue() & 31));
    } else {
        EmitOnRegister(eAsmMov, eRegECX, count, image);
        image->EmitRegReg(code, eRegEAX, eRegCL);
    }
}

// Computes eax = eax op right.
void EmitBinary(CToken::EKind kind, const CAsmOperand& right, CModuleImage* image)
{
    const std::optional<EAsmCode> code = GetOperatorCode(kind).m_nInstruction;
    if (code == eAsmImul) {
        EmitWithScratch(*code, eRegEDX, right, image);
    } else if (code == eAsmIdiv) {
        image->Emit0(eAsmCdq);
        EmitWithScratch(*code, eRegECX, right, image);
        if (kind == CToken::eModulus)
            image->EmitRegReg(eAsmMov, eRegEAX, eRegEDX);
    } else if (IsShift(code)) {
        EmitShift(*code, right, image);
    } else if (code) {
        EmitOnRegister(*code, eRegEAX, right, image);
    }
}

} // namespace

void CModuleImage::EmitUnary(CToken::EKind kind)
{
    if (const std::optional<EAsmCode> code = GetOperatorCode(kind).m_nInstruction)
        EmitReg(*code, eRegEAX);
}

void CModuleImage::EmitBinaryConstant(CToken::EKind kind, CConstant* right)
{
    EmitBinary(kind, MakeConstantOperand(right), this);
}

void CModuleImage::EmitBinaryNode(CToken::EKind kind, const CVariableNode* right)
{
    EmitLoadObjectPointer(right);
    EmitBinary(kind, MakeNodeOperand(right), this);
}

// The left operand is a temporary, so ecx is not needed to address it.
void CModuleImage::EmitBinaryNodeReversed(CToken::EKind kind, const CVariableNode* left)
{
    const std::optional<EAsmCode> code = GetOperatorCode(kind).m_nInstruction;
    if (code == eAsmIdiv) {
        EmitRegReg(eAsmMov, eRegEDX, eRegEAX);
        EmitLoadNode(left);
        EmitRegReg(eAsmMov, eRegECX, eRegEDX);
        EmitBinary(kind, CAsmRegister(eRegECX), this);
    } else if (IsShift(code)) {
        EmitRegReg(eAsmMov, eRegECX, eRegEAX);
        EmitLoadNode(left);
        EmitRegReg(*code, eRegEAX, eRegCL);
    } else {
        EmitBinaryNode(kind, left);
        if (code == eAsmSub)
            EmitReg(eAsmNeg, eRegEAX);
    }
}

void CModuleImage::EmitCompareConstant(CConstant* constant)
{
    EmitOnRegister(eAsmCmp, eRegEAX, MakeConstantOperand(constant), this);
}

void CModuleImage::EmitCompareNode(const CVariableNode* node)
{
    EmitLoadObjectPointer(node);
    EmitOnRegister(eAsmCmp, eRegEAX, MakeNodeOperand(node), this);
}
