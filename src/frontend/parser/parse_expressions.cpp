#include "frontend/parser/expression_checks.h"
#include "frontend/parser/verbs.h"
#include "model/class_node.h"
#include "model/operand_nodes.h"

#include <utility>

// An expression is parsed by operator precedence on the tree itself. The cursor is the node of the last
// token: an operand goes below it, and an operator climbs from it to its place.

namespace {

template <class... Categories>
constexpr unsigned SetOf(Categories... categories)
{
    return (0u | ... | (1u << categories));
}

constexpr unsigned kStartOfOperand =
    SetOf(CToken::eCatPrefix, CToken::eCatValue, CToken::eCatOpen, CToken::eCatFunction, CToken::eCatName);
constexpr unsigned kAfterOperand =
    SetOf(CToken::eCatBinary, CToken::eCatPostfix, CToken::eCatClose, CToken::eCatIndexClose);

// For each category, those that may follow it. The expression ends before any other token.
constexpr unsigned g_ExprTransitions[CToken::kCategoryCount] = {
    SetOf(),                                                                          // eCatNone
    kStartOfOperand,                                                                  // eCatBinary
    kStartOfOperand,                                                                  // eCatPrefix
    kAfterOperand,                                                                    // eCatPostfix
    kAfterOperand,                                                                    // eCatValue
    kStartOfOperand,                                                                  // eCatOpen
    kAfterOperand,                                                                    // eCatClose
    kStartOfOperand,                                                                  // eCatStart
    SetOf(CToken::eCatOpen),                                                          // eCatFunction
    kAfterOperand | SetOf(CToken::eCatDot, CToken::eCatIndex),                        // eCatName
    SetOf(CToken::eCatName),                                                          // eCatDot
    kStartOfOperand,                                                                  // eCatIndex
    kAfterOperand | SetOf(CToken::eCatFunction, CToken::eCatName, CToken::eCatIndex), // eCatIndexClose
    kStartOfOperand | SetOf(CToken::eCatClose),                                       // eCatCallOpen
};

bool MayFollow(CToken::ECategory previous, CToken::ECategory next)
{
    return (g_ExprTransitions[previous] & SetOf(next)) != 0;
}

// Drops the parenthesis for what it holds, which then binds like a single operand.
CNode* Unwrap(CNode& parenthesis)
{
    CNode* content = parenthesis.GetChild(0);
    content->SetPriority(CToken::GetKindPrecedence(CToken::eParentheses));
    parenthesis.ReplaceByFirstChild();
    return content;
}

} // namespace

// . [expression]
void CCompiler::Expression1()
{
    TraceParserState("Expression1");
    m_nPrevCategory = CToken::eCatStart;
    m_nOpenParentheses = 0;
    m_pExpression = Enter(CToken::eHardStop);
    PassTo(&CCompiler::Expression2, &CCompiler::Expression3);
}

// Receives every token of the expression, and the one after it.
void CCompiler::Expression2()
{
    TraceParserState("Expression2");
    CToken::EKind kind = Token().GetKind();
    CToken::ECategory category = Is(CToken::eState) ? CToken::eCatName : Token().GetCategory();
    if (!MayFollow(m_nPrevCategory, category)) {
        kind = Token().GetAltKind();
        category = Token().GetAltCategory();
    }

    if (MayFollow(std::exchange(m_nPrevCategory, category), category))
        ReadExpressionToken(kind);
    else
        PassBack();
}

// [expression] .
void CCompiler::Expression3()
{
    TraceParserState("Expression3");
    const EError error = CheckExpression(*m_pExpression, *m_pCurrent, GetRoomForNesting());
    if (error != eErrorNone)
        return Fail(error);
    m_pCurrent = m_pExpression->GetParent();
    PassBack();
}

void CCompiler::ReadExpressionToken(CToken::EKind kind)
{
    switch (kind) {
    case CToken::eState:
        Enter<CVariableNode>(GetMembers()->FindVariable("$State"));
        break;
    case CToken::eNull:
        Enter<CConstantNode>(nullptr);
        break;
    case CToken::eNumber:
        Enter<CConstantNode>(Token().GetValue());
        break;
    case CToken::eQuotedString:
        Enter<CConstantNode>(Token().GetText());
        break;
    case CToken::eTrue:
    case CToken::eFalse:
        Enter<CConstantNode>(kind == CToken::eTrue ? 1 : 0);
        break;
    case CToken::eText:
        return ResolveIdentifier();
    case CToken::eParenthesesLeft:
        return OpenParenthesis();
    case CToken::eComma:
        return NextArgument();
    case CToken::eParenthesesRight:
        return CloseParenthesis();
    case CToken::eBracketsRight:
        return CloseIndex();
    default:
        return ReadOperator(kind);
    }
}

void CCompiler::ReadOperator(CToken::EKind kind)
{
    CRefPtr<CNode> node = MakeRef<CNode>(kind);
    m_pCurrent->InsertOperator(node.Get(), CNode::kFreeSlot, CToken::GetKindAssociativity(kind));

    // A '[' binds tightly to its array, but then holds the operators of its index in as a '(' would.
    if (kind == CToken::eBracketsLeft)
        node->SetPriority(CToken::GetKindPrecedence(CToken::eParenthesesLeft));
    m_pCurrent = std::move(node);
}

void CCompiler::OpenParenthesis()
{
    if (++m_nOpenParentheses > GetRoomForNesting())
        return Fail(eErrorInternal);
    if (m_pCurrent->IsKind(CToken::eFunctionName))
        m_nPrevCategory = CToken::eCatCallOpen;
    Enter(CToken::eParenthesesLeft);
}

// The finished argument takes the place of the call's parenthesis, which moves behind it.
void CCompiler::NextArgument()
{
    const CRefPtr<CNode> parenthesis = FindOpenParenthesis();
    CNode* call = parenthesis ? NodeCast<CCallNode>(parenthesis->GetParent()) : nullptr;
    if (!call || !parenthesis->GetChild(0))
        return Fail(eErrorCommaOutsideCall);

    Unwrap(*parenthesis);
    call->AddChild(parenthesis.Get());
    m_pCurrent = parenthesis;
    m_nPrevCategory = CToken::eCatOpen;
}

// A ')' that closes nothing here belongs to the statement around the expression.
void CCompiler::CloseParenthesis()
{
    CNode* parenthesis = FindOpenParenthesis();
    if (!parenthesis)
        return PassBack();

    --m_nOpenParentheses;
    CCallNode* call = NodeCast<CCallNode>(parenthesis->GetParent());
    if (!call) {
        m_pCurrent = Unwrap(*parenthesis);
        return;
    }

    if (parenthesis->GetChild(0))
        Unwrap(*parenthesis);
    else
        call->RemoveLastChild();
    m_pCurrent = call;
    ChooseOverload(*call);
}

void CCompiler::CloseIndex()
{
    CNode* bracket = m_pCurrent->FindAncestor({CToken::eBracketsLeft}, CToken::eHardStop);
    if (!bracket)
        return PassBack();
    bracket->SetKind(CToken::eBrackets);
    m_pCurrent = bracket;
}

CNode* CCompiler::FindOpenParenthesis() const
{
    if (m_pCurrent->IsKind(CToken::eParenthesesLeft))
        return m_pCurrent.Get();
    return m_pCurrent->FindAncestor({CToken::eParenthesesLeft}, CToken::eHardStop);
}

// A built-in function wins over one of the script that has the same name and parameter types.
void CCompiler::ChooseOverload(CCallNode& call)
{
    m_aArgumentTypes.SetSize(call.GetChildCount());
    for (int i = 0; i < call.GetChildCount(); ++i) {
        const CNode* argument = call.GetChild(i);
        if (const EError error = CheckArgument(*argument, GetRoomForNesting()); error != eErrorNone)
            return Fail(error);
        m_aArgumentTypes[i] = argument->GetType();
    }

    const CSignatureShape wanted{call.GetSignature()->GetLookupName(), m_aArgumentTypes};
    const CVariable* object = call.GetObjectVariable();
    CSignature* overload = (object ? object->GetType() : m_pClass.Get())->FindFunctionBySignature(wanted);
    if (!overload)
        overload = GetClassNode()->FindFunction(wanted);
    if (!overload)
        return Fail(eErrorNoSuitableFunction);
    call.SetSignature(overload);
}

// Each statement around the cursor has left one state to return to.
int CCompiler::GetRoomForNesting() const
{
    return kMaxNesting - static_cast<int>(m_StateStack.size());
}
