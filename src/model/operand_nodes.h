#pragma once

#include "foundation/ref_ptr.h"
#include "model/constant.h"
#include "model/node.h"
#include "model/signature.h"
#include "model/variable.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

// A literal, a named constant or a state's number. A quoted string has the kind eNumber too.
class CConstantNode : public CNode {
public:
    static bool StandsFor(CToken::EKind kind) { return kind == CToken::eNumber; }

    explicit CConstantNode(int32_t value) : CConstantNode(CConstant(value)) {}
    explicit CConstantNode(std::string_view text) : CConstantNode(CConstant(text)) {}
    explicit CConstantNode(std::nullptr_t) : CConstantNode(CConstant(nullptr)) {}

    // The translation of a const tree still notes where a text went in the data block.
    CConstant* GetConstant() const { return &m_Constant; }

private:
    explicit CConstantNode(CConstant&& constant)
        : CNode(CToken::eNumber, constant.GetType()), m_Constant(std::move(constant))
    {
    }

    mutable CConstant m_Constant;
};

// The use of a variable.
class CVariableNode : public CNode {
public:
    static bool StandsFor(CToken::EKind kind) { return kind == CToken::eText; }

    explicit CVariableNode(CVariable* variable)
        : CNode(CToken::eText, variable->GetType()), m_pVariable(variable)
    {
    }

    CVariable* GetVariable() const { return m_pVariable.Get(); }
    bool IsTypeKind(CType::EKind kind) const { return m_pVariable->IsTypeKind(kind); }

    // The variable before the dot of object.member; null for a plain use.
    CVariable* GetObjectVariable() const { return m_pObjectVariable.Get(); }
    void SetObjectVariable(CVariable* variable) { m_pObjectVariable = variable; }

private:
    CRefPtr<CVariable> m_pVariable{};
    CRefPtr<CVariable> m_pObjectVariable{};
};

// A call, whose children are its arguments.
class CCallNode : public CNode {
public:
    static bool StandsFor(CToken::EKind kind) { return kind == CToken::eFunctionName; }

    explicit CCallNode(CSignature* signature) : CNode(CToken::eFunctionName), m_pSignature(signature) {}

    // The first function of the name, until the parser has seen the arguments and chosen the overload.
    CSignature* GetSignature() const { return m_pSignature.Get(); }
    void SetSignature(CSignature* signature) { m_pSignature = signature; }

    // The variable before the dot of object.method(...); null for any other call.
    CVariable* GetObjectVariable() const { return m_pObjectVariable.Get(); }
    void SetObjectVariable(CVariable* variable) { m_pObjectVariable = variable; }

    // Whether the name was found among the script's functions.
    bool IsOwnFunction() const { return m_bOwnFunction; }
    void SetOwnFunction(bool isOwn) { m_bOwnFunction = isOwn; }

private:
    CRefPtr<CSignature> m_pSignature{};
    CRefPtr<CVariable> m_pObjectVariable{};
    bool m_bOwnFunction = false;
};
