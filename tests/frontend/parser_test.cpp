/*
 * Parses short sources and compares a text rendering of the resulting tree with an expected
 * string. The Describe overloads and GetLabel build that text by calling one another down from a
 * node to its variables and their types. DescribeLastBody puts the messages of the parse in front
 * of the text, so a source that fails to parse shows its error in the comparison. Tests that look
 * at more than one routine inspect the root inside the callback given to Parse and expect its
 * messages to be empty.
 */
#include "frontend/compiler_fixture.h"
#include "model/block_node.h"
#include "model/class_node.h"
#include "model/operand_nodes.h"

namespace {

using namespace std::string_literals;

// An array is named after its element, so an array of platoon reads platoon[]. A type that is not
// an array, a class or a string reads as int, so this text does not tell such types apart.
std::string Describe(const CType& type)
{
    if (type.IsArray())
        return Describe(*type.GetElementType()) + "[]";
    if (type.IsKind(CType::eTypeClass))
        return type.GetName();
    return type.IsKind(CType::eTypeString) ? "string" : "int";
}

// A variable's name is followed by 'a' for an argument and 'l' for a local.
std::string Describe(const CVariable& variable)
{
    const CVariable::EKind kind = variable.GetKind();
    // A variable of another kind, such as a member of the class, keeps its bare name. That makes
    // i'l, i'a and i three different results in the tests on scope.
    return variable.GetNameText() + (kind == CVariable::eVarArgument ? "'a"s
                                     : kind == CVariable::eVarLocal  ? "'l"s
                                                                     : ""s);
}

std::string Describe(const CVariableList& variables)
{
    std::string text;
    for (const CVariable* variable : variables)
        text += (text.empty() ? "" : ", ") + Describe(*variable->GetType()) + " " + Describe(*variable);
    return text;
}

// The casts are tried from top to bottom and the first match decides the label. A node that passed
// both the handler and the function cast would therefore get its index as well as its name.
std::string GetLabel(const CNode& node)
{
    if (const auto* variable = NodeCast<CVariableNode>(&node))
        return Describe(*variable->GetVariable());
    if (const auto* literal = NodeCast<CConstantNode>(&node)) {
        const CConstant* constant = literal->GetConstant();
        // The angle brackets keep the string "a" apart from a variable named a.
        if (constant->IsTypeKind(CType::eTypeString))
            return "<"s + constant->GetText() + ">";
        // Null is recognised by its type and not by its value. Other constants show just their
        // number, so true reads 1 and 0x10 reads 16.
        return constant->GetType()->IsNull() ? "null" : std::to_string(constant->GetValue());
    }
    if (const auto* call = NodeCast<CCallNode>(&node)) {
        // The part after # tells which overload was chosen: Trace(1) gives Trace#11 and Trace("a")
        // gives Trace#13. A function of the script shows own in place of a native number.
        const CSignature* function = call->GetSignature();
        const CVariable* object = call->GetObjectVariable();
        return (object ? Describe(*object) + "." : "") + function->GetNameText() + "#" +
               (function->IsScript() ? "own" : std::to_string(function->GetNativeId()));
    }
    if (const auto* handler = NodeCast<CHandlerNode>(&node))
        return handler->GetName() + "#"s + std::to_string(handler->GetIndex());
    if (const auto* function = NodeCast<CFunctionNode>(&node))
        return function->GetName();
    if (const auto* state = NodeCast<CStateNode>(&node))
        return "State#" + std::to_string(state->GetNumber());
    // The kind's name starts with its class and the letter e. Moving the pointer past these nine
    // characters turns CToken::eMinus into Minus.
    return CToken::GetKindName(node.GetKind()) + "CToken::e"s.size();
}

// A block is written {...}, the root of an expression [...], and any other node as label(children).
std::string Describe(const CNode& node)
{
    std::string children;
    for (const CNode* child : node.GetChildren()) {
        // Each description also checks the links upward, so a child attached without its parent
        // fails the test even when the text matches.
        EXPECT_EQ(child->GetParent(), &node);
        children += (children.empty() ? "" : " ") + Describe(*child);
    }
    if (node.IsKind(CToken::eBlockInstruction))
        return "{" + children + "}";
    // An expression with nothing in it still has a root, which is why an empty statement reads [].
    if (node.IsKind(CToken::eHardStop))
        return "[" + children + "]";
    return GetLabel(node) + (children.empty() ? "" : "(" + children + ")");
}

// The root must hold the class as its first child, and the class its body block as its first
// child. Routines are then the children of that block, while member variables are in its variable
// list.
const CBlockNode& GetClassBody(const CNode& root)
{
    return *NodeCast<CBlockNode>(root.GetChild(0)->GetChild(0));
}

struct CCase {
    std::string m_strSource{};
    std::string m_strTree{};
};

class ParserTest : public CCompilerTest {
protected:
    // What is inside the body of the source's last routine; the error when it does not parse.
    std::string DescribeLastBody(const std::string& source)
    {
        // This value stays when the callback is not run. Cutting off its two braces leaves
        // nothing, so the result is then the messages alone.
        std::string tree = "{}";
        const std::string messages = Parse(source, [&](const CNode& root) {
            // The last child of the class body is the routine, and that routine's first child is
            // its block.
            tree = Describe(*GetClassBody(root).GetLastChild()->GetChild(0));
        });
        // Drops the outer braces, so {[i] [j]} becomes [i] [j].
        return messages + tree.substr(1, tree.size() - 2);
    }
};

TEST_F(ParserTest, BuildsExpressionsByPrecedence)
{
    // The order of precedence is not that of C. The bit operators bind tighter than +, so i + j &
    // k ^ 1 adds i to the result of (j & k) ^ 1, while the shifts bind looser than +. Operators of
    // one level group from the left, except assignment, which groups from the right. A function
    // can be called without parentheses and is found whatever the case of its letters, as f(1) and
    // G show.
    const CCase cases[] = {
        {"i - j - k", "Minus(Minus(i j) k)"},
        {"i = j = k", "Assign(i Assign(j k))"},
        {"i + j * k % 2", "Plus(i Modulus(Multiply(j k) 2))"},
        {"(i + j) / ((k))", "Divide(Plus(i j) k)"},
        {"i + j & k ^ 1", "Plus(i BitXor(BitAnd(j k) 1))"},
        {"i | j + k << 1 >> 2", "ShiftRight(ShiftLeft(Plus(BitOr(i j) k) 1) 2)"},
        {"i < j || j <= k && k > 1", "LogicalOr(LT(i j) LogicalAnd(LE(j k) GT(k 1)))"},
        {"i >= 1 && j == 2 && k != 3", "LogicalAnd(LogicalAnd(GE(i 1) EQ(j 2)) NE(k 3))"},
        {"i - -j * +~!k", "Minus(i Multiply(MinusUnary(j) PlusUnary(BitNot(LogicalNot(k)))))"},
        {"++i + --a[0]", "Plus(PlusPlus(i) MinusMinus(Brackets(a 0)))"},
        {"a[i + 1] = a[-i]", "Assign(Brackets(a Plus(i 1)) Brackets(a MinusUnary(i)))"},
        {"a[a[i]] * a[i = u.GetHP()]",
         "Multiply(Brackets(a Brackets(a i)) Brackets(a Assign(i u.GetHP#89)))"},
        {"i = true + false + 0x10", "Assign(i Plus(Plus(1 0) 16))"},
        {"u = null", "Assign(u null)"},
        {"(state) == S", "EQ($State 0)"},
        {"Trace(1) + Trace(\"a\")", "Plus(Trace#11(1) Trace#13(<a>))"},
        {"-Distance(i + 1, (j), F(G()), 4) * 2",
         "Multiply(MinusUnary(Distance#2(Plus(i 1) j F#own(G#own) 4)) 2)"},
        {"t.DistanceTo(u) + DistanceTo(1, 2)", "Plus(t.DistanceTo#129(u) DistanceTo#132(1 2))"},
        {"a.Create(2)", "a.Create#2783(2)"},
        {"f(1) + G", "Plus(F#own(1) G#own)"},
        {"i = u.GetHP", "Assign(i u.GetHP#89)"},
    };
    // The semicolon makes the expression a statement, and the brackets stand for the root that
    // such a statement puts around its tree.
    for (const auto& [expression, tree] : cases)
        EXPECT_EQ(DescribeLastBody(InBody(expression + ";")), "[" + tree + "]") << expression;
}

TEST_F(ParserTest, BuildsOneNodeForEachStatement)
{
    // Declarations leave no node: the body with int b and int c yields just the two uses of b and
    // the return. An else belongs to the nearest if. Parts left out of a for become Dummy, so its
    // body stays the fourth child. The loop of do holds its body before its condition, the reverse
    // of while. A return inside a state carries the number of the next state, and after a comma
    // also an expression, which may be empty.
    const CCase cases[] = {
        {InBody("; {} {{i;} j;}"), "[] {} {{[i]} [j]}"},
        {InBody("if (i) if (j) k; else {} k;"), "If([i] If([j] [k] {})) [k]"},
        {InBody("if (\"a\") ; else if (u) ; else ;"), "If([<a>] [] If([u] [] []))"},
        {InBody("while (i) { if (j) break; continue; }"), "While([i] {If([j] Break) Continue})"},
        {InBody("for (;;) ; for (i; j; k) break;"), "For(Dummy Dummy Dummy []) For([i] [j] [k] Break)"},
        {InBody("do continue; while (i);"), "Do(Continue [i])"},
        {InBody("assert i; verify G(); verify;"), "Assert([i]) Verify([G#own]) Verify([])"},
        {InBody("state S; state; return;"), "StateInstr(0) StateInstr Return([])"},
        {InClass("state T { state; return T; return S, i; return S, ; }"),
         "StateInstr Return(1) Return(0 [i]) Return(0 [])"},
        {InClass("event OnHit() { return i < j; }"), "Return([LT(i j)])"},
        {InClass("event OnGetTarget() { return t; return null; }"), "Return([t]) Return([null])"},
        {InClass("command Stop() { int b; b; b; int c; return c; }"), "[b'l] [b'l] Return([c'l])"},
    };
    for (const auto& [source, tree] : cases)
        EXPECT_EQ(DescribeLastBody(source), tree) << source;
}

TEST_F(ParserTest, GivesANameItsNearestMeaning)
{
    // The innermost variable wins, and a member variable wins over a constant of the same name, so
    // i stays a variable although consts gives it 5. A constant in turn hides a function, so G
    // reads 6. A call passes over states and prefers the native Rand(1) to the script's own
    // function with the same parameters. In the last case b is the name from the first declaration
    // of h, which stays usable in the body.
    const CCase cases[] = {
        {"function void f(int i, int j) { int i; { i; j; k; } }", "{[i'l] [j'a] [k]}"},
        {"consts { i = 5; G = 6; findOurUnit = 7; } state T { i; G; findOurUnit; findAllyUnit; }",
         "[i] [6] [7] [2]"},
        {"state G; state Rand {} state G { G(); Rand(1); }", "[G#own] [Rand#7(1)]"},
        {"function int Rand(int x) { return 0; } function void Rand() { Rand(1); Rand(); }",
         "[Rand#7(1)] [Rand#own]"},
        {"function void h(int b); function void h(int c) { h(b); }", "[h#own(b'a)]"},
    };
    for (const auto& [members, tree] : cases)
        EXPECT_EQ(DescribeLastBody(InClass(members)), tree) << members;
}

TEST_F(ParserTest, TakesSectionsInAnyOrderAndMergesDeclarations)
{
    // The two forms of f differ in their parameters and are separate functions. Each may be
    // declared again and gets its body later.
    const std::string source = R"(tank "1" {
        command Stop() { return 1; }
        function void f();
        state Last;
        event OnCannonEndFire(int status) { return 2; }
        function void f(int b) {}
        event OnHit() { return 3; }
        state First {}
        function void f() { return; }
        state Last {}
        state Last;
        function void f();
        int late;
    })";
    EXPECT_EQ(Parse(source,
                    [](const CNode& root) {
                        // A function stands where it was first declared, so f() comes second
                        // although its body follows OnHit. A state stands where its body is but is
                        // numbered by its first declaration, so Last is State#0 and still comes
                        // after State#1.
                        EXPECT_EQ(Describe(root),
                                  "Root(Class({Stop#5({Return([1])}) f({Return([])}) "
                                  "OnCannonEndFire#4({Return([2])}) f({}) OnHit#0({Return([3])}) "
                                  "State#1({}) State#0({})}))");
                        // Repeated declarations of f() add nothing to the count.
                        EXPECT_EQ(NodeCast<CClassNode>(root.GetChild(0))->GetFunctionCount(), 2);
                    }),
              "");
}

TEST_F(ParserTest, DeclaresVariablesInOrder)
{
    // A name followed by [ without its ] is dropped with no message, and the list goes on after
    // the next comma. The parameters also show that a comma before the closing parenthesis is
    // accepted.
    const std::string source = R"(unit "1" {
        int a, b[], c;
        platoon d[], e;
        int dropped[;
        human dropped[, f;
        function void g(int a, string s, unit u[], int dropped[, int v[], tank t,) { int b; player p; }
    })";
    const auto inspect = [](const CNode& root) {
        const CVariableList& members = *GetClassBody(root).GetVariables();
        // Two variables of the parser's own come before those of the source, so the first declared
        // member has index 2.
        EXPECT_EQ(Describe(members),
                  "int $State, int $Loop, int a, int[] b, int c, platoon[] d, platoon e, human f");
        EXPECT_EQ(members.GetAt(0)->GetFlags(), 1);

        // Member variables create no nodes, so g is the first child although it is written last.
        const auto* function = NodeCast<CFunctionNode>(GetClassBody(root).GetChild(0));
        EXPECT_EQ(Describe(*function->GetArguments()),
                  "int a'a, string s'a, unit[] u'a, int[] v'a, tank t'a");
        // Arguments belong to the function and locals to its block, so neither list repeats the
        // other.
        EXPECT_EQ(Describe(*NodeCast<CBlockNode>(function->GetChild(0))->GetVariables()),
                  "int b'l, player p'l");
    };
    EXPECT_EQ(Parse(source, inspect), "");
}

TEST_F(ParserTest, KeepsTheAttributesOfButtons)
{
    // The attributes of a command may come in any order. In the enum, what stands between the word
    // description and its string is skipped, and the label multi adds no item.
    const std::string source = R"(unit "1" {
        enum mode {
            "plain", "numbered" item 0x10, "told" description = skipped "why",
        multi:
            "last" item 3 description "how"
        }
        command Stop() advanced item 7 hidden priority 255
            description "halts" button "Stop" hotkey { return 1; }
        command Land() button mode priority 0 hidden { return 1; }
    })";
    const auto inspect = [](const CNode& root) {
        const auto* stop = NodeCast<CCommandNode>(GetClassBody(root).GetChild(0));
        EXPECT_STREQ(stop->GetButtonCaption(), "Stop");
        EXPECT_STREQ(stop->GetDescription(), "halts");
        // The options are bits joined in one number: hidden alone gives 2 on Land, and the three
        // words on Stop together give 7. Without the word item the number is -1.
        EXPECT_EQ(std::tuple(stop->GetItem(), stop->GetPriority(), stop->GetOptions()),
                  std::tuple(7, 255, 7));

        const auto* land = NodeCast<CCommandNode>(GetClassBody(root).GetChild(1));
        EXPECT_EQ(std::tuple(land->GetItem(), land->GetPriority(), land->GetOptions()), std::tuple(-1, 0, 2));
        // The command points at the very variable that the enum declared, at index 2 after the two
        // built-in ones. The check has to stop the function here, since the lines below read
        // through this pointer.
        ASSERT_EQ(land->GetButtonEnum(), GetClassBody(root).GetVariables()->GetAt(2));

        const CType* type = land->GetButtonEnum()->GetType();
        std::string items;
        for (int i = 0; i < type->GetEnumItemCount(); ++i) {
            items += type->GetEnumItemCaption(i) + " "s + std::to_string(type->GetEnumItemNumber(i)) + " " +
                     type->GetEnumItemDescription(i) + ";";
        }
        // An item without a number gets -1, and one without a description gets an empty text,
        // which leaves the blank before the semicolon.
        EXPECT_EQ(items, "plain -1 ;numbered 16 ;told -1 why;last 3 how;");
    };
    EXPECT_EQ(Parse(source, inspect), "");
}

} // namespace
