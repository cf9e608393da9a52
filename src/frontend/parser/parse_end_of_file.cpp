#include "frontend/parser/verbs.h"
#include "model/class_node.h"

// class . end-of-file
// All three checks run, and the last one to fail is the one reported.
void CCompiler::CheckEndOfFile()
{
    Expect(CToken::eEndOfFile, eErrorExpectedEndOfFile, &CCompiler::End);
    CheckStatesDefined();
    CheckFunctionsDefined();
}

void CCompiler::CheckStatesDefined()
{
    for (const CStateName& state : m_StateNames) {
        if (!state.m_bDefined)
            return Fail(eErrorUndefinedState, state.m_strName.GetData());
    }
}

void CCompiler::CheckFunctionsDefined()
{
    const CClassNode* classNode = GetClassNode();
    if (!classNode)
        return Fail(eErrorInternal);

    for (const CFunctionNode* function : classNode->GetFunctions()) {
        if (!function->GetChild(0))
            return Fail(eErrorUndefinedFunction, function->GetName());
    }
}
