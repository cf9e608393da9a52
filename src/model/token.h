/*
 * Defines the tokens of the source language and, from one table of rows, the grammar facts of each
 * kind. The rows are expanded twice: first into the enumerators of EKind, later into s_aKindInfo,
 * so the number of a kind is also the index of its row. A token gathers its text through
 * AppendChar, AppendText or SetText and is classified by SetKind or SetNumber, where SetNumber
 * needs the text to be complete. Category, precedence, associativity and type rule are not stored
 * in the token but looked up in the table by its kind.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

// Every kind of token and of syntax-tree node: its enumerator; the text that the lexer reads as this kind, if
// any; its category in an expression; its precedence and associativity; the kind it turns into where its own
// category may not follow (eInvalid for none); and the rule that gives an expression of this kind its type.
// This is a macro because nothing else can make both an enumerator and its printed name from one row.
// clang-format off
#define ORVANC_TOKEN_KINDS(ROW)                                                                                 \
    ROW(eInvalid,      "",            eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eText,         "",            eCatName,  ePrecOperand, eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eNumber,       "",            eCatValue, ePrecOperand, eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eQuotedString, "",            eCatValue, ePrecOperand, eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eEvent,        "event",       eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eCommand,      "command",     eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eState,        "state",       eCatNone,  ePrecOperand, eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eFunction,     "function",    eCatNone,  ePrecOperand, eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eEnum,         "enum",        eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eConsts,       "consts",      eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eButton,       "button",      eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eUnit,         "",            eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eAssert,       "assert",      eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eVerify,       "verify",      eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eAbstract,     "",            eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eFinal,        "",            eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(ePrivate,      "",            eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eProtected,    "",            eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(ePublic,       "",            eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eStatic,       "",            eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eConst,        "",            eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(ePermament,    "",            eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eVirtual,      "",            eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eIf,           "if",          eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eThen,         "then",        eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eElse,         "else",        eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eWhile,        "while",       eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eDo,           "do",          eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eSwitch,       "",            eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eCase,         "",            eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eMulti,        "multi",       eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eTry,          "",            eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eCatch,        "",            eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eFinally,      "",            eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eFor,          "for",         eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eFrom,         "",            eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eTo,           "",            eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eForever,      "",            eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eBreak,        "break",       eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eReturn,       "return",      eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eContinue,     "continue",    eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eGoto,         "",            eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eThis,         "",            eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eSuper,        "",            eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eNull,         "null",        eCatValue, ePrecOperand, eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eFalse,        "false",       eCatValue, ePrecOperand, eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eTrue,         "true",        eCatValue, ePrecOperand, eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eClass,        "",            eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eBool,         "",            eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eDouble,       "",            eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eFloat,        "",            eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eInt,          "int",         eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eLong,         "",            eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eString,       "string",      eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eByte,         "",            eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eShort,        "",            eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eChar,         "",            eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eSync,         "",            eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eImport,       "",            eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eBase,         "",            eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eRaise,        "",            eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eNew,          "",            eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eDescription,  "description", eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eHotKey,       "hotkey",      eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eHidden,       "hidden",      eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eAdvanced,     "advanced",    eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(ePriority,     "priority",    eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eItem,         "item",        eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eInclude,      "include",     eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    ROW(eVoid,         "void",        eCatNone,  ePrecNone,    eAssocLeft, eInvalid, eRuleNone)                 \
    /* Signs, and the kinds that only nodes have. */                                                            \
    ROW(eHardStop,          "",   eCatNone,       ePrecRoot,    eAssocNone,  eInvalid,         eRuleNone)       \
    ROW(eParenthesesLeft,   "(",  eCatOpen,       ePrecNone,    eAssocLeft,  eInvalid,         eRuleNone)       \
    ROW(eParenthesesRight,  ")",  eCatClose,      ePrecNone,    eAssocLeft,  eInvalid,         eRuleNone)       \
    ROW(eParentheses,       "",   eCatNone,       ePrecOperand, eAssocNone,  eInvalid,         eRuleNone)       \
    ROW(eBracketsLeft,      "[",  eCatIndex,      ePrecAccess,  eAssocRight, eInvalid,         eRuleNone)       \
    ROW(eBracketsRight,     "]",  eCatIndexClose, ePrecNone,    eAssocLeft,  eInvalid,         eRuleNone)       \
    ROW(eBrackets,          "",   eCatBinary,     ePrecOperand, eAssocNone,  eInvalid,         eRuleElement)    \
    ROW(eBracesLeft,        "{",  eCatNone,       ePrecNone,    eAssocLeft,  eInvalid,         eRuleNone)       \
    ROW(eBracesRight,       "}",  eCatNone,       ePrecNone,    eAssocLeft,  eInvalid,         eRuleNone)       \
    ROW(eDot,               ".",  eCatDot,        ePrecAccess,  eAssocLeft,  eInvalid,         eRuleNone)       \
    ROW(eLogicalNot,        "!",  eCatPrefix,     ePrecUnary,   eAssocRight, eInvalid,         eRuleUnary)      \
    ROW(eBitNot,            "~",  eCatPrefix,     ePrecUnary,   eAssocRight, eInvalid,         eRuleUnary)      \
    ROW(ePlus,              "+",  eCatBinary,     ePrecSum,     eAssocBoth,  ePlusUnary,       eRuleArithmetic) \
    ROW(ePlusUnary,         "",   eCatPrefix,     ePrecUnary,   eAssocRight, eInvalid,         eRuleUnary)      \
    ROW(eMinus,             "-",  eCatBinary,     ePrecSum,     eAssocLeft,  eMinusUnary,      eRuleArithmetic) \
    ROW(eMinusUnary,        "",   eCatPrefix,     ePrecUnary,   eAssocRight, eInvalid,         eRuleUnary)      \
    ROW(ePlusPlus,          "++", eCatPrefix,     ePrecUnary,   eAssocRight, ePlusPlusSufix,   eRuleIncrement)  \
    ROW(ePlusPlusSufix,     "",   eCatPostfix,    ePrecUnary,   eAssocLeft,  eInvalid,         eRuleNone)       \
    ROW(eMinusMinus,        "--", eCatPrefix,     ePrecUnary,   eAssocRight, eMinusMinusSufix, eRuleIncrement)  \
    ROW(eMinusMinusSufix,   "",   eCatPostfix,    ePrecUnary,   eAssocLeft,  eInvalid,         eRuleNone)       \
    ROW(eHash,              "",   eCatPrefix,     ePrecUnary,   eAssocRight, eInvalid,         eRuleNone)       \
    ROW(eHashHash,          "",   eCatPrefix,     ePrecUnary,   eAssocRight, eInvalid,         eRuleNone)       \
    ROW(eMultiply,          "*",  eCatBinary,     ePrecProduct, eAssocBoth,  eInvalid,         eRuleArithmetic) \
    ROW(eDivide,            "/",  eCatBinary,     ePrecProduct, eAssocLeft,  eInvalid,         eRuleArithmetic) \
    ROW(eModulus,           "%",  eCatBinary,     ePrecProduct, eAssocLeft,  eInvalid,         eRuleArithmetic) \
    ROW(eBitAnd,            "&",  eCatBinary,     ePrecProduct, eAssocBoth,  eInvalid,         eRuleArithmetic) \
    ROW(eBitXor,            "^",  eCatBinary,     ePrecProduct, eAssocBoth,  eInvalid,         eRuleArithmetic) \
    ROW(eBitOr,             "|",  eCatBinary,     ePrecSum,     eAssocBoth,  eInvalid,         eRuleArithmetic) \
    ROW(eShiftLeft,         "<<", eCatBinary,     ePrecSum,     eAssocLeft,  eInvalid,         eRuleArithmetic) \
    ROW(eShiftRight,        ">>", eCatBinary,     ePrecSum,     eAssocLeft,  eInvalid,         eRuleArithmetic) \
    ROW(eShiftLeft2,        "",   eCatBinary,     ePrecSum,     eAssocLeft,  eInvalid,         eRuleNone)       \
    ROW(eShiftRight2,       "",   eCatBinary,     ePrecSum,     eAssocLeft,  eInvalid,         eRuleNone)       \
    ROW(eLT,                "<",  eCatBinary,     ePrecCompare, eAssocLeft,  eInvalid,         eRuleOrdering)   \
    ROW(eLE,                "<=", eCatBinary,     ePrecCompare, eAssocLeft,  eInvalid,         eRuleOrdering)   \
    ROW(eGT,                ">",  eCatBinary,     ePrecCompare, eAssocLeft,  eInvalid,         eRuleOrdering)   \
    ROW(eGE,                ">=", eCatBinary,     ePrecCompare, eAssocLeft,  eInvalid,         eRuleOrdering)   \
    ROW(eEQ,                "==", eCatBinary,     ePrecCompare, eAssocLeft,  eInvalid,         eRuleEquality)   \
    ROW(eNE,                "!=", eCatBinary,     ePrecCompare, eAssocLeft,  eInvalid,         eRuleEquality)   \
    ROW(eLogicalAnd,        "&&", eCatBinary,     ePrecAnd,     eAssocLeft,  eInvalid,         eRuleLogical)    \
    ROW(eLogicalOr,         "||", eCatBinary,     ePrecOr,      eAssocLeft,  eInvalid,         eRuleLogical)    \
    ROW(eAssign,            "=",  eCatBinary,     ePrecAssign,  eAssocRight, eInvalid,         eRuleAssignment) \
    ROW(eAssignMultiply,    "",   eCatBinary,     ePrecAssign,  eAssocRight, eInvalid,         eRuleNone)       \
    ROW(eAssignDivide,      "",   eCatBinary,     ePrecAssign,  eAssocRight, eInvalid,         eRuleNone)       \
    ROW(eAssignModulus,     "",   eCatBinary,     ePrecAssign,  eAssocRight, eInvalid,         eRuleNone)       \
    ROW(eAssignPlus,        "",   eCatBinary,     ePrecAssign,  eAssocRight, eInvalid,         eRuleNone)       \
    ROW(eAssignMinus,       "",   eCatBinary,     ePrecAssign,  eAssocRight, eInvalid,         eRuleNone)       \
    ROW(eAssignBitAnd,      "",   eCatBinary,     ePrecAssign,  eAssocRight, eInvalid,         eRuleNone)       \
    ROW(eAssignBitOr,       "",   eCatBinary,     ePrecAssign,  eAssocRight, eInvalid,         eRuleNone)       \
    ROW(eAssignBitXor,      "",   eCatBinary,     ePrecAssign,  eAssocRight, eInvalid,         eRuleNone)       \
    ROW(eAssignShiftLeft,   "",   eCatBinary,     ePrecAssign,  eAssocRight, eInvalid,         eRuleNone)       \
    ROW(eAssignShiftRight,  "",   eCatBinary,     ePrecAssign,  eAssocRight, eInvalid,         eRuleNone)       \
    ROW(eAssignShiftLeft2,  "",   eCatBinary,     ePrecAssign,  eAssocRight, eInvalid,         eRuleNone)       \
    ROW(eAssignShiftRight2, "",   eCatBinary,     ePrecAssign,  eAssocRight, eInvalid,         eRuleNone)       \
    ROW(eSemicolon,         ";",  eCatNone,       ePrecNone,    eAssocNone,  eInvalid,         eRuleNone)       \
    ROW(eComma,             ",",  eCatClose,      ePrecNone,    eAssocLeft,  eInvalid,         eRuleNone)       \
    ROW(eColon,             ":",  eCatClose,      ePrecNone,    eAssocLeft,  eInvalid,         eRuleNone)       \
    ROW(eEmptyInstruction,  "",   eCatNone,       ePrecNone,    eAssocNone,  eInvalid,         eRuleNone)       \
    ROW(eBlockInstruction,  "",   eCatNone,       ePrecNone,    eAssocNone,  eInvalid,         eRuleNone)       \
    ROW(eSetOfClasses,      "",   eCatNone,       ePrecNone,    eAssocNone,  eInvalid,         eRuleNone)       \
    ROW(eFunctionName,      "",   eCatFunction,   ePrecOperand, eAssocNone,  eInvalid,         eRuleNone)       \
    ROW(eDummy,             "",   eCatNone,       ePrecNone,    eAssocNone,  eInvalid,         eRuleNone)       \
    ROW(eStateInstr,        "",   eCatNone,       ePrecNone,    eAssocNone,  eInvalid,         eRuleNone)       \
    ROW(eRoot,              "",   eCatNone,       ePrecNone,    eAssocNone,  eInvalid,         eRuleNone)       \
    ROW(eEndOfFile,         "",   eCatNone,       ePrecNone,    eAssocNone,  eInvalid,         eRuleNone)
// clang-format on

#define ORVANC_ENUMERATOR(kind, ...) kind,

// One word, number, string or sign of the source. Its kinds are also the kinds of the syntax-tree nodes.
class CToken {
public:
    // Numbered from 0 in the order of the rows, so inserting a row renumbers every kind behind it.
    // The same order makes the rows of s_aKindInfo, which is why a kind can index them directly.
    enum EKind : int { ORVANC_TOKEN_KINDS(ORVANC_ENUMERATOR) };

    // The part that a token plays in an expression.
    enum ECategory : int {
        // For kinds that take no part in an expression, such as "if" or ";". The row of eInvalid
        // has it too, so a kind without an alternative has this as its alternative category.
        eCatNone,
        // Takes an operand on both sides. The signs + and - start out here and turn into their
        // unary kinds where a binary operator may not follow: in a - -b the first stays eMinus and
        // the second becomes eMinusUnary.
        eCatBinary,
        // The signs ++ and -- start out here, the reverse of + and -, and turn into their postfix
        // kinds where a prefix operator may not follow, as behind the a of a++.
        eCatPrefix,
        // Only ePlusPlusSufix and eMinusMinusSufix have it. They have no spelling, so they are
        // reached through the alternative kind of ++ and --.
        eCatPostfix,
        // Literals: numbers, quoted strings, null, true and false. Names are kept apart as
        // eCatName.
        eCatValue,
        // The sign "(" alone. The table cannot tell a grouping from a call, which depends on what
        // came before, hence the separate eCatCallOpen.
        eCatOpen,
        // Shared by ")", "," and ":", each of which ends the expression before it. The sign "]" is
        // not among them.
        eCatClose,
        eCatStart, // no kind has it: the expression parser is before the first token
        // Only eFunctionName has it, a kind without a spelling, so a plain word starts as eText
        // with eCatName.
        eCatFunction,
        eCatName,
        eCatDot,
        // The sign "[" alone. The finished index expression is eBrackets, which counts as
        // eCatBinary because it joins two operands.
        eCatIndex,
        eCatIndexClose,
        eCatCallOpen, // no kind has it: the expression parser is behind the '(' of a call
    };

    // How tightly an operator binds, the higher the tighter. Note that & and ^ bind like *, and | like +.
    enum EPrecedence : int {
        ePrecRoot = -1, // the root of an expression, so that no operator climbs above it
        // For kinds that are no operators, such as keywords, "(" and ";". It lies below every real
        // operator but above ePrecRoot.
        ePrecNone = 0,
        // All assignments are here and group to the right, so a = b = c is a = (b = c).
        ePrecAssign = 1,
        ePrecOr = 2,
        ePrecAnd = 3,
        // Equality shares this level with the orderings, so a == b < c groups as (a == b) < c,
        // unlike in C.
        ePrecCompare = 4,
        // The shifts are here as well, so a << b + c groups as (a << b) + c, since equal levels
        // group to the left.
        ePrecSum = 5,
        // As 7 is above 4, a & b == c groups as (a & b) == c, unlike in C. No level has the value
        // 6.
        ePrecProduct = 7,
        // Above the products, so -a * b is (-a) * b.
        ePrecUnary = 8,
        ePrecAccess = 9, // . and [
        // Names, literals and finished groups such as eParentheses and eBrackets. It is above
        // every operator, so an operand never gives way to one.
        ePrecOperand = 100,
    };

    // eAssocNone is for the kinds that are never inserted as operators. An operator of eAssocBoth gives the
    // same value however a chain of it is grouped, so code generation may regroup one; the parser groups it
    // to the left.
    enum EAssociativity : int { eAssocNone, eAssocLeft, eAssocRight, eAssocBoth };

    // The rules that give an expression its type, in model/expression_types.cpp.
    enum ETypeRule : int {
        eRuleNone, // no type
        // Only eBrackets has it: the type comes from indexing. The sign "[" itself has no rule.
        eRuleElement,
        // For ! and ~ and the unary forms of + and -.
        eRuleUnary,
        // Only the prefix forms of ++ and -- have it; the rows of their postfix forms say
        // eRuleNone.
        eRuleIncrement,
        // Covers the bitwise operators and the shifts << and >> along with + - * / and %.
        eRuleArithmetic,
        // For < <= > and >=. IsComparison depends on this rule and the next one, so a kind that is
        // given either counts as a comparison.
        eRuleOrdering,
        eRuleEquality,
        // For && and || only, as ! is typed by eRuleUnary.
        eRuleLogical,
        // Only the plain = has it; the rows of the compound assignments say eRuleNone.
        eRuleAssignment,
    };

    // One row of the table of kinds.
    struct CKindInfo {
        // The fields are filled by position from the columns of a row, so their order here must
        // match the order of the columns. The name itself is made from the enumerator, as in
        // "CToken::eIf".
        const char* m_pName = nullptr;
        // Empty for a kind that is not read from one fixed text: eText and eNumber have many
        // texts, and ePlusUnary is read as ePlus first.
        const char* m_pSpelling = "";
        ECategory m_nCategory = eCatNone;
        // Compared as a plain number, so only the order of the levels matters to grouping, not the
        // distance between them.
        EPrecedence m_nPrecedence = ePrecNone;
        EAssociativity m_nAssociativity = eAssocNone;
        // One step only: the kinds named here have eInvalid as their own alternative, so a token
        // cannot switch back and forth.
        EKind m_nAltKind = eInvalid;
        ETypeRule m_nTypeRule = eRuleNone;
    };

    // Holds only while eEndOfFile is the last row. A row added behind it would get no place in the
    // table.
    static constexpr int kKindCount = eEndOfFile + 1;
    // Likewise needs eCatCallOpen to stay the last category. It counts the two categories that no
    // kind has, so a table indexed by category has room for them.
    static constexpr int kCategoryCount = eCatCallOpen + 1;
    // Counts characters without the closing NUL, for which m_szText has one more place.
    static constexpr int kMaxTextLength = 255;

    // Only declared here, since the default member initialisers of CKindInfo cannot be used until
    // CToken is complete. The definition follows the class.
    static const CKindInfo s_aKindInfo[kKindCount];

    // These lookups are defined behind the table because a constant expression can use them only
    // once both their bodies and the table's values are known.
    static constexpr ECategory GetKindCategory(EKind kind);
    static constexpr int GetKindPrecedence(EKind kind);
    static constexpr EAssociativity GetKindAssociativity(EKind kind);
    static constexpr ETypeRule GetKindTypeRule(EKind kind);
    static constexpr bool IsComparison(EKind kind);
    // Not constexpr like the others, as its body is in token.cpp. The result is a string literal,
    // so nobody has to free it.
    static const char* GetKindName(EKind kind);

    EKind GetKind() const { return m_nKind; }
    ECategory GetCategory() const { return GetKindCategory(m_nKind); }
    // Returns eInvalid when the kind has no alternative. The token itself is unchanged; a switch
    // to the other kind takes a call of SetKind.
    EKind GetAltKind() const { return s_aKindInfo[m_nKind].m_nAltKind; }
    // Needs no check for a missing alternative: eInvalid has a row as well, whose category is
    // eCatNone.
    ECategory GetAltCategory() const { return GetKindCategory(GetAltKind()); }
    // Points into the token, so the result changes with the next change of the text and ends with
    // the token.
    const char* GetText() const { return m_szText; }
    // Uses the stored length instead of searching for the NUL. It is bound to the life of the
    // token just as GetText is.
    std::string_view GetTextView() const { return {m_szText, static_cast<size_t>(m_nLength)}; }
    // Written only by SetNumber. It is 0 before the first number, and a token that is reused for
    // something else keeps the old value, so check for eNumber first.
    int32_t GetValue() const { return m_nValue; }
    int GetLine() const { return m_nLine; }

    // What a message calls this token: its text when it has one of its own, else its kind.
    const char* GetName() const;

    // Changes only the kind. Text, value and line stay, which lets a parser switch a token to its
    // alternative kind without losing anything.
    void SetKind(EKind kind) { m_nKind = kind; }
    // Leaves the text in place; ClearText is needed as well before a new token is gathered.
    void ClearKind() { m_nKind = eInvalid; }
    void SetPosition(int line) { m_nLine = line; }
    void ClearText();

    // Returns false, and leaves the text alone, when it is full. A NUL is dropped.
    bool AppendChar(int character);
    // As AppendChar for each character of a text that holds no NUL: what has no room is left out.
    bool AppendText(std::string_view text);
    // As ClearText and AppendText.
    bool SetText(std::string_view text);

    // Makes this a number token with the low 32 bits of its text, which starts with "0x" when it is hex.
    void SetNumber(bool hex);

private:
    // Indexes s_aKindInfo without a range check, so it must always be one of the enumerators.
    EKind m_nKind = eInvalid;
    // Held in the token itself, so gathering text allocates nothing. It ends in a NUL after every
    // change, which GetText relies on.
    char m_szText[kMaxTextLength + 1] = {};
    // Stays within 0 to kMaxTextLength. AppendText subtracts it from that limit, and the result
    // must not be negative.
    int m_nLength = 0;
    // Signed, so a number with the top bit set reads as negative: 0x80000000 gives -2147483648.
    int32_t m_nValue = 0;
    int m_nLine = 0;
};

// Makes one initialiser of a row: eIf gives {"CToken::eIf", "if", eCatNone, ePrecNone, eAssocLeft,
// eInvalid, eRuleNone}. The closing comma separates it from the next row.
#define ORVANC_KIND_INFO(kind, ...) {"CToken::" #kind, __VA_ARGS__},
// Being inline, the table is one object however many source files include this header. The bare
// names in the rows are found because the initialiser of a static member is looked up in the scope
// of its class.
inline constexpr CToken::CKindInfo CToken::s_aKindInfo[kKindCount] = {ORVANC_TOKEN_KINDS(ORVANC_KIND_INFO)};
#undef ORVANC_KIND_INFO

// As in the lookups below, the kind is used as an index unchecked. In a constant expression a kind
// outside the table fails to compile; at run time it would read beyond the array.
constexpr CToken::ECategory CToken::GetKindCategory(EKind kind)
{
    return s_aKindInfo[kind].m_nCategory;
}

// Gives the level as a plain int: -1 for eHardStop, 0 for what is no operator, 1 to 9 for
// operators and 100 for operands.
constexpr int CToken::GetKindPrecedence(EKind kind)
{
    return s_aKindInfo[kind].m_nPrecedence;
}

// Matters only between operators of the same level. With eAssocLeft, a - b - c is (a - b) - c.
constexpr CToken::EAssociativity CToken::GetKindAssociativity(EKind kind)
{
    return s_aKindInfo[kind].m_nAssociativity;
}

// Returns eRuleNone also for names and literals, so that result does not mean that the kind cannot
// occur in an expression.
constexpr CToken::ETypeRule CToken::GetKindTypeRule(EKind kind)
{
    return s_aKindInfo[kind].m_nTypeRule;
}

// True for < <= > >= == and !=. It goes by the type rule and not by the precedence, so moving a
// comparison to another level would not change the answer.
constexpr bool CToken::IsComparison(EKind kind)
{
    return GetKindTypeRule(kind) == eRuleOrdering || GetKindTypeRule(kind) == eRuleEquality;
}

// Shortens the text to nothing but leaves kind, value and line alone. What lay behind the first
// character stays in the buffer, out of reach behind the NUL.
inline void CToken::ClearText()
{
    m_nLength = 0;
    m_szText[0] = '\0';
}

inline bool CToken::AppendChar(int character)
{
    // Tested before the room is, so a NUL counts as success even when the text is full. Storing it
    // would end the text early for GetText while the length went on counting.
    if (character == '\0')
        return true;
    // Full at 255 characters. The one place left in the buffer belongs to the NUL.
    if (m_nLength == kMaxTextLength)
        return false;
    // The length is raised here, so the next line puts the NUL behind the new character, at index
    // 255 at most.
    m_szText[m_nLength++] = static_cast<char>(character);
    m_szText[m_nLength] = '\0';
    return true;
}

inline bool CToken::AppendText(std::string_view text)
{
    // What fits: with 250 characters held and 10 to add, min(10, 255 - 250) copies 5. A full text
    // copies none.
    const size_t count = std::min<size_t>(text.size(), kMaxTextLength - m_nLength);
    std::memcpy(m_szText + m_nLength, text.data(), count);
    // The cast cannot lose anything, as the count is at most 255.
    m_nLength += static_cast<int>(count);
    m_szText[m_nLength] = '\0';
    // False tells the caller that the text was cut. The part that did fit has been kept, unlike in
    // AppendChar, where a failure adds nothing.
    return count == text.size();
}

// The kind is not touched. A text of 300 characters leaves its first 255 and returns false.
inline bool CToken::SetText(std::string_view text)
{
    // Runs before the copy and overwrites the first character, so the text passed in must not be a
    // view of this token's own.
    ClearText();
    return AppendText(text);
}
