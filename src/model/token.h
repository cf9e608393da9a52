#pragma once

#include <cstdint>

// Every kind of token and of syntax-tree node: its enumerator, category, precedence, associativity, and the
// kind it turns into where its own category may not follow. This is a macro because nothing else can make
// both an enumerator and its printed name from one row. In the last column, eInvalid stands for none.
// clang-format off
#define ORVANC_TOKEN_KINDS(ROW)                                                          \
    ROW(eInvalid,           eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eText,              eCatName,       ePrecOperand, eAssocLeft,  eInvalid)         \
    ROW(eNumber,            eCatValue,      ePrecOperand, eAssocLeft,  eInvalid)         \
    ROW(eQuotedString,      eCatValue,      ePrecOperand, eAssocLeft,  eInvalid)         \
    ROW(eEvent,             eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eCommand,           eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eState,             eCatNone,       ePrecOperand, eAssocLeft,  eInvalid)         \
    ROW(eFunction,          eCatNone,       ePrecOperand, eAssocLeft,  eInvalid)         \
    ROW(eEnum,              eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eConsts,            eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eButton,            eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eUnit,              eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eAssert,            eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eVerify,            eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eAbstract,          eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eFinal,             eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(ePrivate,           eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eProtected,         eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(ePublic,            eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eStatic,            eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eConst,             eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(ePermament,         eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eVirtual,           eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eIf,                eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eThen,              eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eElse,              eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eWhile,             eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eDo,                eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eSwitch,            eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eCase,              eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eMulti,             eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eTry,               eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eCatch,             eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eFinally,           eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eFor,               eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eFrom,              eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eTo,                eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eForever,           eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eBreak,             eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eReturn,            eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eContinue,          eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eGoto,              eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eThis,              eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eSuper,             eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eNull,              eCatValue,      ePrecOperand, eAssocLeft,  eInvalid)         \
    ROW(eFalse,             eCatValue,      ePrecOperand, eAssocLeft,  eInvalid)         \
    ROW(eTrue,              eCatValue,      ePrecOperand, eAssocLeft,  eInvalid)         \
    ROW(eClass,             eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eBool,              eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eDouble,            eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eFloat,             eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eInt,               eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eLong,              eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eString,            eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eByte,              eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eShort,             eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eChar,              eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eSync,              eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eImport,            eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eBase,              eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eRaise,             eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eNew,               eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eDescription,       eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eHotKey,            eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eHidden,            eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eAdvanced,          eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(ePriority,          eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eItem,              eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eInclude,           eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eVoid,              eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eHardStop,          eCatNone,       ePrecRoot,    eAssocNone,  eInvalid)         \
    ROW(eParenthesesLeft,   eCatOpen,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eParenthesesRight,  eCatClose,      ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eParentheses,       eCatNone,       ePrecOperand, eAssocNone,  eInvalid)         \
    ROW(eBracketsLeft,      eCatIndex,      ePrecAccess,  eAssocRight, eInvalid)         \
    ROW(eBracketsRight,     eCatIndexClose, ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eBrackets,          eCatBinary,     ePrecOperand, eAssocNone,  eInvalid)         \
    ROW(eBracesLeft,        eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eBracesRight,       eCatNone,       ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eDot,               eCatDot,        ePrecAccess,  eAssocLeft,  eInvalid)         \
    ROW(eLogicalNot,        eCatPrefix,     ePrecUnary,   eAssocRight, eInvalid)         \
    ROW(eBitNot,            eCatPrefix,     ePrecUnary,   eAssocRight, eInvalid)         \
    ROW(ePlus,              eCatBinary,     ePrecSum,     eAssocLeft,  ePlusUnary)       \
    ROW(ePlusUnary,         eCatPrefix,     ePrecUnary,   eAssocRight, eInvalid)         \
    ROW(eMinus,             eCatBinary,     ePrecSum,     eAssocLeft,  eMinusUnary)      \
    ROW(eMinusUnary,        eCatPrefix,     ePrecUnary,   eAssocRight, eInvalid)         \
    ROW(ePlusPlus,          eCatPrefix,     ePrecUnary,   eAssocRight, ePlusPlusSufix)   \
    ROW(ePlusPlusSufix,     eCatPostfix,    ePrecUnary,   eAssocLeft,  eInvalid)         \
    ROW(eMinusMinus,        eCatPrefix,     ePrecUnary,   eAssocRight, eMinusMinusSufix) \
    ROW(eMinusMinusSufix,   eCatPostfix,    ePrecUnary,   eAssocLeft,  eInvalid)         \
    ROW(eHash,              eCatPrefix,     ePrecUnary,   eAssocRight, eInvalid)         \
    ROW(eHashHash,          eCatPrefix,     ePrecUnary,   eAssocRight, eInvalid)         \
    ROW(eMultiply,          eCatBinary,     ePrecProduct, eAssocLeft,  eInvalid)         \
    ROW(eDivide,            eCatBinary,     ePrecProduct, eAssocLeft,  eInvalid)         \
    ROW(eModulus,           eCatBinary,     ePrecProduct, eAssocLeft,  eInvalid)         \
    ROW(eBitAnd,            eCatBinary,     ePrecProduct, eAssocLeft,  eInvalid)         \
    ROW(eBitXor,            eCatBinary,     ePrecProduct, eAssocLeft,  eInvalid)         \
    ROW(eBitOr,             eCatBinary,     ePrecSum,     eAssocLeft,  eInvalid)         \
    ROW(eShiftLeft,         eCatBinary,     ePrecSum,     eAssocLeft,  eInvalid)         \
    ROW(eShiftRight,        eCatBinary,     ePrecSum,     eAssocLeft,  eInvalid)         \
    ROW(eShiftLeft2,        eCatBinary,     ePrecSum,     eAssocLeft,  eInvalid)         \
    ROW(eShiftRight2,       eCatBinary,     ePrecSum,     eAssocLeft,  eInvalid)         \
    ROW(eLT,                eCatBinary,     ePrecCompare, eAssocLeft,  eInvalid)         \
    ROW(eLE,                eCatBinary,     ePrecCompare, eAssocLeft,  eInvalid)         \
    ROW(eGT,                eCatBinary,     ePrecCompare, eAssocLeft,  eInvalid)         \
    ROW(eGE,                eCatBinary,     ePrecCompare, eAssocLeft,  eInvalid)         \
    ROW(eEQ,                eCatBinary,     ePrecCompare, eAssocLeft,  eInvalid)         \
    ROW(eNE,                eCatBinary,     ePrecCompare, eAssocLeft,  eInvalid)         \
    ROW(eLogicalAnd,        eCatBinary,     ePrecAnd,     eAssocLeft,  eInvalid)         \
    ROW(eLogicalOr,         eCatBinary,     ePrecOr,      eAssocLeft,  eInvalid)         \
    ROW(eAssign,            eCatBinary,     ePrecAssign,  eAssocRight, eInvalid)         \
    ROW(eAssignMultiply,    eCatBinary,     ePrecAssign,  eAssocRight, eInvalid)         \
    ROW(eAssignDivide,      eCatBinary,     ePrecAssign,  eAssocRight, eInvalid)         \
    ROW(eAssignModulus,     eCatBinary,     ePrecAssign,  eAssocRight, eInvalid)         \
    ROW(eAssignPlus,        eCatBinary,     ePrecAssign,  eAssocRight, eInvalid)         \
    ROW(eAssignMinus,       eCatBinary,     ePrecAssign,  eAssocRight, eInvalid)         \
    ROW(eAssignBitAnd,      eCatBinary,     ePrecAssign,  eAssocRight, eInvalid)         \
    ROW(eAssignBitOr,       eCatBinary,     ePrecAssign,  eAssocRight, eInvalid)         \
    ROW(eAssignBitXor,      eCatBinary,     ePrecAssign,  eAssocRight, eInvalid)         \
    ROW(eAssignShiftLeft,   eCatBinary,     ePrecAssign,  eAssocRight, eInvalid)         \
    ROW(eAssignShiftRight,  eCatBinary,     ePrecAssign,  eAssocRight, eInvalid)         \
    ROW(eAssignShiftLeft2,  eCatBinary,     ePrecAssign,  eAssocRight, eInvalid)         \
    ROW(eAssignShiftRight2, eCatBinary,     ePrecAssign,  eAssocRight, eInvalid)         \
    ROW(eSemicolon,         eCatNone,       ePrecNone,    eAssocNone,  eInvalid)         \
    ROW(eComma,             eCatClose,      ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eColon,             eCatClose,      ePrecNone,    eAssocLeft,  eInvalid)         \
    ROW(eEmptyInstruction,  eCatNone,       ePrecNone,    eAssocNone,  eInvalid)         \
    ROW(eBlockInstruction,  eCatNone,       ePrecNone,    eAssocNone,  eInvalid)         \
    ROW(eSetOfClasses,      eCatNone,       ePrecNone,    eAssocNone,  eInvalid)         \
    ROW(eFunctionName,      eCatFunction,   ePrecOperand, eAssocNone,  eInvalid)         \
    ROW(eDummy,             eCatNone,       ePrecNone,    eAssocNone,  eInvalid)         \
    ROW(eStateInstr,        eCatNone,       ePrecNone,    eAssocNone,  eInvalid)         \
    ROW(eRoot,              eCatNone,       ePrecNone,    eAssocNone,  eInvalid)         \
    ROW(eEndOfFile,         eCatNone,       ePrecNone,    eAssocNone,  eInvalid)
// clang-format on

#define ORVANC_ENUMERATOR(kind, ...) kind,

// One word, number, string or sign of the source. Its kinds are also the kinds of the syntax-tree nodes.
class CToken {
public:
    enum EKind : int { ORVANC_TOKEN_KINDS(ORVANC_ENUMERATOR) };

    // The part that a token plays in an expression.
    enum ECategory : int {
        eCatNone,
        eCatBinary,
        eCatPrefix,
        eCatPostfix,
        eCatValue,
        eCatOpen,
        eCatClose,
        eCatStart, // no kind has it: the expression parser is before the first token
        eCatFunction,
        eCatName,
        eCatDot,
        eCatIndex,
        eCatIndexClose,
        eCatCallOpen, // no kind has it: the expression parser is behind the '(' of a call
    };

    // How tightly an operator binds, the higher the tighter. Note that & and ^ bind like *, and | like +.
    enum EPrecedence : int {
        ePrecRoot = -1, // the root of an expression, so that no operator climbs above it
        ePrecNone = 0,
        ePrecAssign = 1,
        ePrecOr = 2,
        ePrecAnd = 3,
        ePrecCompare = 4,
        ePrecSum = 5,
        ePrecProduct = 7,
        ePrecUnary = 8,
        ePrecAccess = 9, // . and [
        ePrecOperand = 100,
    };

    enum EAssociativity : int { eAssocNone, eAssocLeft, eAssocRight };

    // One row of the table of kinds.
    struct CKindInfo {
        const char* m_pName = nullptr;
        ECategory m_nCategory = eCatNone;
        EPrecedence m_nPrecedence = ePrecNone;
        EAssociativity m_nAssociativity = eAssocNone;
        EKind m_nAltKind = eInvalid;
    };

    static constexpr int kKindCount = eEndOfFile + 1;
    static constexpr int kCategoryCount = eCatCallOpen + 1;
    static constexpr int kMaxTextLength = 255;

    static const CKindInfo s_aKindInfo[kKindCount];

    static ECategory GetKindCategory(EKind kind) { return s_aKindInfo[kind].m_nCategory; }
    static int GetKindPrecedence(EKind kind) { return s_aKindInfo[kind].m_nPrecedence; }
    static EAssociativity GetKindAssociativity(EKind kind) { return s_aKindInfo[kind].m_nAssociativity; }
    static const char* GetKindName(EKind kind);
    static bool IsComparison(EKind kind) { return kind >= eLT && kind <= eNE; }

    EKind GetKind() const { return m_nKind; }
    ECategory GetCategory() const { return GetKindCategory(m_nKind); }
    EKind GetAltKind() const { return s_aKindInfo[m_nKind].m_nAltKind; }
    ECategory GetAltCategory() const { return GetKindCategory(GetAltKind()); }
    const char* GetText() const { return m_szText; }
    int32_t GetValue() const { return m_nValue; }
    int GetLine() const { return m_nLine; }

    // What a message calls this token: its text when it has one of its own, else its kind.
    const char* GetName() const;

    void SetKind(EKind kind) { m_nKind = kind; }
    void ClearKind() { m_nKind = eInvalid; }
    void SetPosition(int line) { m_nLine = line; }
    void ClearText();

    // Returns false, and leaves the text alone, when it is full. A NUL is dropped.
    bool AppendChar(int character);

    // Makes this a number token with the low 32 bits of its text, which starts with "0x" when it is hex.
    void SetNumber(bool hex);

private:
    EKind m_nKind = eInvalid;
    char m_szText[kMaxTextLength + 1] = {};
    int m_nLength = 0;
    int32_t m_nValue = 0;
    int m_nLine = 0;
};

inline void CToken::ClearText()
{
    m_nLength = 0;
    m_szText[0] = '\0';
}

inline bool CToken::AppendChar(int character)
{
    if (character == '\0')
        return true;
    if (m_nLength == kMaxTextLength)
        return false;
    m_szText[m_nLength++] = static_cast<char>(character);
    m_szText[m_nLength] = '\0';
    return true;
}
