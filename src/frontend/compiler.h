#pragma once

#include "foundation/dyn_array.h"
#include "foundation/guid.h"
#include "foundation/ref_ptr.h"
#include "foundation/str.h"
#include "frontend/errors.h"
#include "frontend/tokenizer.h"
#include "machine/module_image.h"
#include "model/name_index.h"
#include "model/node.h"
#include "model/token.h"
#include "model/type.h"
#include "platform/file.h"

#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

class CCallNode;
class CClassNode;
class CCommandNode;
class CRoutineNode;
class CSignature;
class CVariable;
class CVariableList;

// A state that the script has declared. Its number is its position among them.
struct CStateName {
    CStr m_strName{};
    bool m_bDefined = false;
    int m_nReserved = 0;
};

// A place to set a breakpoint or add a print when following the parser.
inline void TraceParserState(const char*) {}

// Compiles one source file into one object file; another source needs another object. The built-in library
// must exist, and must be built afresh for the next source, since a script adds its constants to its class.
//
// The parser is a push-down machine. The driver delivers one token at a time to the current state, which
// takes it or gives it back, and names the next state. Users can see how often a token is delivered, in the
// warning repeated for a string that is given back, so states are not to be merged or skipped.
class CCompiler {
public:
    // Every warning, error and result line goes to the given file.
    explicit CCompiler(std::FILE* messages = stdout) : m_pMessages(messages) {}

    // Whether to warn about quoted strings that have no translation.
    void SetWarnings(bool warn) { m_bWarnUntranslated = warn; }

    // A file that the compile has read besides the sources, such as a translation file, as the handle that
    // read it knows it. The object file is never written over one of these or over a source, by whatever
    // name the output leads there.
    void AddInput(const std::optional<Platform::CFileIdentity>& identity);

    // True when the object file was written. Otherwise one error line has been printed.
    bool Compile(const char* sourcePath, const char* outputPath, const GUID& guid, bool printResult);

    // The first half of Compile, for those who want the syntax tree and no object file.
    bool Parse(const char* sourcePath);
    const CNode* GetRoot() const { return m_pRoot.Get(); }

    // eErrorNone when the source is not to blame, as for a file that cannot be read or written.
    EError GetError() const { return m_nError; }
    const char* GetErrorMessage() const { return GetErrorText(m_nError); }

private:
    // How many state calls may follow the last sign of progress before the parser is taken to be going round
    // in circles on a token that no state wants. No token of a valid program needs nearly as many.
    static constexpr int kMaxCallsWithoutProgress = 200;

    using State = void();
    using StateFn = State CCompiler::*;

    // The driver.
    bool OpenSource(const char* sourcePath, std::string_view directory);
    bool OpenInclude(std::string_view directory);
    bool OpenFile(const char* name, std::string_view directory);
    void WarnIfUntranslated();
    void GuardProgress();
    bool Generate();
    bool Save(const char* outputPath, const GUID& guid);
    void Report(const char* severity, const char* message, const char* subject) const;
    void ReportError() const;

    // The verbs that look at the token. Accept and Expect tell whether it is of the kind, and then go to
    // `next`; on any other token Accept does nothing and Expect fails.
    const CToken& Token() const { return m_Tokenizer.GetToken(); }
    bool Is(CToken::EKind kind) const { return m_Tokenizer.IsToken(kind); }
    bool Accept(CToken::EKind kind, StateFn next);
    bool Expect(CToken::EKind kind, EError error);
    bool Expect(CToken::EKind kind, EError error, StateFn next);

    // The verbs that take the token and choose the state for the next one. Call runs a construct from its
    // first state, and that construct's Return goes on with `then`.
    void GoTo(StateFn next) { m_pState = next; }
    void Call(StateFn first, StateFn then);
    void Return() { PopState(); }
    void Fail(EError error, const char* detail = "");
    void PushState(StateFn state) { m_StateStack.push_back(state); }
    void PopState();

    // GoTo, Call and Return again, but the state that comes next receives the same token.
    void PassTo(StateFn next);
    void PassTo(StateFn first, StateFn then);
    void PassBack();
    void AcceptOrPass(CToken::EKind kind, StateFn next, StateFn otherwise);

    // The verbs that build the tree. A new node becomes the cursor's last child; Enter also moves there.
    template <class Node = CNode, class... Args>
    Node* Add(const Args&... args);
    template <class Node = CNode, class... Args>
    Node* Enter(const Args&... args);
    void Leave() { m_pCurrent = m_pCurrent->GetParent(); }

    // The states and their helpers, by their file in parser/. In the grammar beside each state, a dot marks
    // where the token that it receives begins; [x] is optional, and x* stands any number of times.

    // parse_class.cpp
    State xStart, Class1, Class2, Class3, End, Error;
    State ClassBlock1, ClassBlock1b, ClassBlock1c, ClassBlock2, ClassBlock3, ClassBlock4, ClassBlock5,
        ClassBlock6;
    CClassNode* GetClassNode() const;
    CVariableList* GetMembers() const;

    // parse_end_of_file.cpp
    State CheckEndOfFile;
    void CheckStatesDefined();
    void CheckFunctionsDefined();

    // parse_constants.cpp
    State Consts1, Consts2, Consts3, Consts4, Consts5, Consts6;

    // parse_declarations.cpp
    State Declaration1, Declaration2, Declaration2b, Declaration2c, Declaration2d, Declaration3;
    State Declaration2unit, Declaration2bunit, Declaration2cunit, Declaration2dunit;
    static CVariableList* GetScopeOf(const CNode& node);
    // The same, but null where the list has not been made, which spares a lookup making empty lists.
    static const CVariableList* FindScopeOf(const CNode& node);
    CVariableList* GetScope() const { return GetScopeOf(*m_pCurrent); }
    bool IsInClassBody() const;
    bool AcceptClassName(StateFn next);
    bool ExpectNewName(StateFn next);
    void EndDeclarator(CType* type, StateFn nextName);

    // parse_enumerations.cpp
    State Enum1, Enum2, Enum3, Enum4, Enum4b, Enum5, Enum6, Enum7, Enum8;
    State Enum9, Enum9b, Enum9c, Enum9d, Enum9multi, Enum9bmulti, Enum9cmulti, Enum9dmulti;
    void ExpectItemCaption(StateFn next);
    void ExpectItemNumber(StateFn next);
    void AwaitItemDescription(StateFn next);

    // parse_arguments.cpp
    State ArgDeclaration1, ArgDeclaration2, ArgDeclaration2b, ArgDeclaration2c, ArgDeclaration2d;
    State ArgDeclaration2unit, ArgDeclaration2bunit, ArgDeclaration2cunit, ArgDeclaration2dunit;
    State ArgDeclaration2string, ArgDeclaration3;
    void ExpectArguments(StateFn then);
    void EndArgument(CType* type);

    // parse_states.cpp
    State State1, State2, State3, State4;
    int FindStateName(const CLookupName& name) const;

    // parse_events.cpp
    State Event1, Event2, Event3, Event4, Event5;

    // parse_commands.cpp
    State xCommand1, xCommand2, xCommand3, xCommand4, xCommand5, xCommand6, xCommand7, xCommand8, xCommand9,
        xCommand10, xCommand11, xCommand12, xCommand13;
    CCommandNode* GetCommandNode() const;
    bool ExpectFirstUse(bool isGiven, EError error);

    // parse_functions.cpp
    State xFunction1, xFunction1b, xFunction2, xFunction2b, xFunction3, xFunction4, xFunction5, xFunction6,
        xFunction7;
    void ContinueSection(CToken::EKind keyword, StateFn next);
    void ExpectFunctionName(CType* returnType);
    void ResumeEarlierFunction();

    // parse_bodies.cpp
    State Block1, Block2, EventBlock1, EventBlock2, EventBlock3, StateBlock1, StateBlock2, StateBlock3;
    State FunctionBlock1, FunctionBlock2, FunctionBlock3;
    State CommandBlock1, CommandBlock2, CommandBlock3, CommandBlock4;
    bool ExpectBlock();
    bool ExpectBody();
    void ContinueBlock(StateFn then);
    void ContinueRoutineBody(StateFn then);

    // parse_statements.cpp
    State Instruction1, xSimpleInstruction1, If1, If2, If3, If4, If5, Assert1, Assert2, Verify1, Verify2;
    State StateInstr1, StateInstr2, StateInstr3;
    bool ExpectStatement(CToken::EKind keyword);
    void ExpectCondition(StateFn then);
    bool ExpectEndOfCondition();
    bool ExpectStateName(StateFn next);
    void ExpectEndOfStatement();

    // parse_loops.cpp
    State While1, While2, While3, While4, Do1, Do2, Do3, Do4, Do5;
    State For1, For2, For3, For4, For5, For6, For7, For8, For9, Break1, Break2, Continue1, Continue2;
    void BeginForClause(CToken::EKind end, StateFn then);
    void ExpectLoopJump(CToken::EKind keyword, EError outsideLoop, StateFn next);

    // parse_return.cpp
    State Return1, Return2, Return3, Return4, Return5, Return6;
    const CRoutineNode* FindRoutine() const;
    const CType& GetReturnType(const CRoutineNode& routine) const;

    // parse_expressions.cpp
    State Expression1, Expression2, Expression3;
    void ReadExpressionToken(CToken::EKind kind);
    void ReadOperator(CToken::EKind kind);
    void OpenParenthesis();
    void CloseParenthesis();
    void CloseIndex();
    CNode* FindOpenParenthesis() const;
    void NextArgument();
    void ChooseOverload(CCallNode& call);
    int GetRoomForNesting() const;

    // parse_identifiers.cpp
    void ResolveIdentifier();
    void ResolveMember(const CLookupName& name);
    CVariable* FindVariable(const CLookupName& name) const;
    CCallNode* EnterCall(CSignature* function);

    EError m_nError = eErrorNone;
    StateFn m_pState = nullptr;
    CTokenizer m_Tokenizer{};
    // Pushed and popped for most tokens, so it is a plain vector rather than an array that grows by steps.
    std::vector<StateFn> m_StateStack{};
    CRefPtr<CNode> m_pCurrent{}; // the cursor
    CRefPtr<CNode> m_pRoot{};

    // The body of the routine or state being read, and the expression being read in it.
    CNode* m_pBody = nullptr;
    CNode* m_pExpression = nullptr;
    CToken::ECategory m_nPrevCategory = CToken::eCatStart;
    int m_nOpenParentheses = 0;
    // The argument types of the call whose overload is being chosen, kept from call to call for the room.
    CDynArray<CRefPtr<CType>> m_aArgumentTypes{};

    CRefPtr<CType> m_pClass{}; // the built-in class that the script is written for
    CModuleImage m_Module{};
    CRefPtr<CType> m_pDeclType{}; // the type named by the declaration or header being read
    CRefPtr<CType> m_pEnumType{};
    CStr m_strPendingName{}; // read, but declared only when the next token shows its type
    CStr m_strErrorDetail{};
    CDynArray<CStateName> m_StateNames{};
    CNameIndex m_StateIndex{};
    CStr m_strScriptName{};
    CDynArray<Platform::CFileIdentity> m_aInputs{}; // every file that has been read, included ones too

    std::FILE* m_pMessages = nullptr;
    bool m_bWarnUntranslated = true;
    int m_nWarnings = 0;
    // Where the parser stood at its last sign of progress: how many tokens had been read, and how deep the
    // state stack was at the lowest since.
    uint32_t m_nGuardedRead = 0;
    size_t m_nGuardedDepth = 0;
    int m_nCallsLeft = kMaxCallsWithoutProgress;
};
