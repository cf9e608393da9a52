#include "codegen/context.h"
#include "model/block_node.h"
#include "model/node.h"

void CNode::Translate(CModuleImage* image, ETranslationPass pass)
{
    image->StartPass(pass, this);
    Translate(CTranslationContext{.m_pImage = image});
}

void CNode::Translate(const CTranslationContext& context)
{
    if (context.m_pImage->GetPass() == eAnalysisPass)
        NormalizeNode();

    // clang-format off
    switch (GetKind()) {
    case CToken::eClass:            return TranslateClass(context);
    case CToken::eCommand:          return TranslateCommand(context);
    case CToken::eEvent:            return TranslateEvent(context);
    case CToken::eState:            return TranslateState(context);
    case CToken::eFunction:         return TranslateFunction(context);
    case CToken::eBlockInstruction: return TranslateBlock(context);
    case CToken::eIf:               return TranslateIf(context);
    case CToken::eWhile:            return TranslateWhile(context);
    case CToken::eFor:              return TranslateFor(context);
    case CToken::eDo:               return TranslateDo(context);
    case CToken::eBreak:            return TranslateBreak(context);
    case CToken::eContinue:         return TranslateContinue(context);
    case CToken::eReturn:           return TranslateReturn(context);
    case CToken::eStateInstr:       return TranslateStateInstr(context);
    case CToken::eAssert:           return TranslateAssert(context);
    case CToken::eVerify:           return TranslateVerify(context);
    default:                        break;
    }

    switch (CToken::GetKindCategory(GetKind())) {
    case CToken::eCatValue:         return TranslateLiteral(context);
    case CToken::eCatName:          return TranslateIdentifier(context);
    case CToken::eCatFunction:      return TranslateCall(context);
    case CToken::eCatPrefix:        return TranslateUnary(context);
    case CToken::eCatBinary:        return TranslateBinary(context);
    default:                        return TranslateChildren(context);
    }
    // clang-format on
}

void CNode::TranslateChildren(const CTranslationContext& context)
{
    for (CNode* child : GetChildren()) {
        if (child)
            child->Translate(context);
    }
}
