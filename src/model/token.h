#pragma once

#include <cstdint>

// Every kind of token and of syntax-tree node: its enumerator, category, precedence (higher binds tighter),
// associativity, and the kind it turns into where its own category may not follow. This is a macro because
// nothing else can make both an enumerator and its printed name from one row. In the last column, eInvalid
// stands for none.
// clang-format off
#define ORVANC_TOKEN_KINDS(ROW)                                                  \
    ROW(eInvalid,            eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eText,               eCatName,       100, eAssocLeft,  eInvalid)         \
    ROW(eNumber,             eCatValue,      100, eAssocLeft,  eInvalid)         \
    ROW(eQuotedString,       eCatValue,      100, eAssocLeft,  eInvalid)         \
    ROW(eEvent,              eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eCommand,            eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eState,              eCatNone,       100, eAssocLeft,  eInvalid)         \
    ROW(eFunction,           eCatNone,       100, eAssocLeft,  eInvalid)         \
    ROW(eEnum,               eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eConsts,             eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eButton,             eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eUnit,               eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eAssert,             eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eVerify,             eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eAbstract,           eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eFinal,              eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(ePrivate,            eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eProtected,          eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(ePublic,             eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eStatic,             eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eConst,              eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(ePermament,          eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eVirtual,            eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eIf,                 eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eThen,               eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eElse,               eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eWhile,              eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eDo,                 eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eSwitch,             eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eCase,               eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eMulti,              eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eTry,                eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eCatch,              eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eFinally,            eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eFor,                eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eFrom,               eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eTo,                 eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eForever,            eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eBreak,              eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eReturn,             eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eContinue,           eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eGoto,               eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eThis,               eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eSuper,              eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eNull,               eCatValue,      100, eAssocLeft,  eInvalid)         \
    ROW(eFalse,              eCatValue,      100, eAssocLeft,  eInvalid)         \
    ROW(eTrue,               eCatValue,      100, eAssocLeft,  eInvalid)         \
    ROW(eClass,              eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eBool,               eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eDouble,             eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eFloat,              eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eInt,                eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eLong,               eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eString,             eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eByte,               eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eShort,              eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eChar,               eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eSync,               eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eImport,             eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eBase,               eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eRaise,              eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eNew,                eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eDescription,        eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eHotKey,             eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eHidden,             eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eAdvanced,           eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(ePriority,           eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eItem,               eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eInclude,            eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eVoid,               eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eHardStop,           eCatNone,        -1, eAssocNone,  eInvalid)         \
    ROW(eParenthesesLeft,    eCatOpen,         0, eAssocLeft,  eInvalid)         \
    ROW(eParenthesesRight,   eCatClose,        0, eAssocLeft,  eInvalid)         \
    ROW(eParentheses,        eCatNone,       100, eAssocNone,  eInvalid)         \
    ROW(eBracketsLeft,       eCatIndex,        9, eAssocRight, eInvalid)         \
    ROW(eBracketsRight,      eCatIndexClose,   0, eAssocLeft,  eInvalid)         \
    ROW(eBrackets,           eCatBinary,     100, eAssocNone,  eInvalid)         \
    ROW(eBracesLeft,         eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eBracesRight,        eCatNone,         0, eAssocLeft,  eInvalid)         \
    ROW(eDot,                eCatDot,          9, eAssocLeft,  eInvalid)         \
    ROW(eLogicalNot,         eCatPrefix,       8, eAssocRight, eInvalid)         \
    ROW(eBitNot,             eCatPrefix,       8, eAssocRight, eInvalid)         \
    ROW(ePlus,               eCatBinary,       5, eAssocLeft,  ePlusUnary)       \
    ROW(ePlusUnary,          eCatPrefix,       8, eAssocRight, eInvalid)         \
    ROW(eMinus,              eCatBinary,       5, eAssocLeft,  eMinusUnary)      \
    ROW(eMinusUnary,         eCatPrefix,       8, eAssocRight, eInvalid)         \
    ROW(ePlusPlus,           eCatPrefix,       8, eAssocRight, ePlusPlusSufix)   \
    ROW(ePlusPlusSufix,      eCatPostfix,      8, eAssocLeft,  eInvalid)         \
    ROW(eMinusMinus,         eCatPrefix,       8, eAssocRight, eMinusMinusSufix) \
    ROW(eMinusMinusSufix,    eCatPostfix,      8, eAssocLeft,  eInvalid)         \
    ROW(eHash,               eCatPrefix,       8, eAssocRight, eInvalid)         \
    ROW(eHashHash,           eCatPrefix,       8, eAssocRight, eInvalid)         \
    ROW(eMultiply,           eCatBinary,       7, eAssocLeft,  eInvalid)         \
    ROW(eDivide,             eCatBinary,       7, eAssocLeft,  eInvalid)         \
    ROW(eModulus,            eCatBinary,       7, eAssocLeft,  eInvalid)         \
    ROW(eBitAnd,             eCatBinary,       7, eAssocLeft,  eInvalid)         \
    ROW(eBitXor,             eCatBinary,       7, eAssocLeft,  eInvalid)         \
    ROW(eBitOr,              eCatBinary,       5, eAssocLeft,  eInvalid)         \
    ROW(eShiftLeft,          eCatBinary,       5, eAssocLeft,  eInvalid)         \
    ROW(eShiftRight,         eCatBinary,       5, eAssocLeft,  eInvalid)         \
    ROW(eShiftLeft2,         eCatBinary,       5, eAssocLeft,  eInvalid)         \
    ROW(eShiftRight2,        eCatBinary,       5, eAssocLeft,  eInvalid)         \
    ROW(eLT,                 eCatBinary,       4, eAssocLeft,  eInvalid)         \
    ROW(eLE,                 eCatBinary,       4, eAssocLeft,  eInvalid)         \
    ROW(eGT,                 eCatBinary,       4, eAssocLeft,  eInvalid)         \
    ROW(eGE,                 eCatBinary,       4, eAssocLeft,  eInvalid)         \
    ROW(eEQ,                 eCatBinary,       4, eAssocLeft,  eInvalid)         \
    ROW(eNE,                 eCatBinary,       4, eAssocLeft,  eInvalid)         \
    ROW(eLogicalAnd,         eCatBinary,       3, eAssocLeft,  eInvalid)         \
    ROW(eLogicalOr,          eCatBinary,       2, eAssocLeft,  eInvalid)         \
    ROW(eAssign,             eCatBinary,       1, eAssocRight, eInvalid)         \
    ROW(eAssignMultiply,     eCatBinary,       1, eAssocRight, eInvalid)         \
    ROW(eAssignDivide,       eCatBinary,       1, eAssocRight, eInvalid)         \
    ROW(eAssignModulus,      eCatBinary,       1, eAssocRight, eInvalid)         \
    ROW(eAssignPlus,         eCatBinary,       1, eAssocRight, eInvalid)         \
    ROW(eAssignMinus,        eCatBinary,       1, eAssocRight, eInvalid)         \
    ROW(eAssignBitAnd,       eCatBinary,       1, eAssocRight, eInvalid)         \
    ROW(eAssignBitOr,        eCatBinary,       1, eAssocRight, eInvalid)         \
    ROW(eAssignBitXor,       eCatBinary,       1, eAssocRight, eInvalid)         \
    ROW(eAssignShiftLeft,    eCatBinary,       1, eAssocRight, eInvalid)         \
    ROW(eAssignShiftRight,   eCatBinary,       1, eAssocRight, eInvalid)         \
    ROW(eAssignShiftLeft2,   eCatBinary,       1, eAssocRight, eInvalid)         \
    ROW(eAssignShiftRight2,  eCatBinary,       1, eAssocRight, eInvalid)         \
    ROW(eSemicolon,          eCatNone,         0, eAssocNone,  eInvalid)         \
    ROW(eComma,              eCatClose,        0, eAssocLeft,  eInvalid)         \
    ROW(eColon,              eCatClose,        0, eAssocLeft,  eInvalid)         \
    ROW(eEmptyInstruction,   eCatNone,         0, eAssocNone,  eInvalid)         \
    ROW(eBlockInstruction,   eCatNone,         0, eAssocNone,  eInvalid)         \
    ROW(eSetOfClasses,       eCatNone,         0, eAssocNone,  eInvalid)         \
    ROW(eFunctionName,       eCatFunction,   100, eAssocNone,  eInvalid)         \
    ROW(eDummy,              eCatNone,         0, eAssocNone,  eInvalid)         \
    ROW(eStateInstr,         eCatNone,         0, eAssocNone,  eInvalid)         \
    ROW(eRoot,               eCatNone,         0, eAssocNone,  eInvalid)         \
    ROW(eEndOfFile,          eCatNone,         0, eAssocNone,  eInvalid)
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

    enum EAssociativity : int { eAssocNone, eAssocLeft, eAssocRight };

    // One row of the table of kinds.
    struct CKindInfo {
        const char* m_pName = nullptr;
        ECategory m_nCategory = eCatNone;
        int m_nPrecedence = 0;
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
