/*
 * Compiles a table of wrong sources and checks for each the exact message, the token it is
 * reported at and that no object file appears. A case passes through one of the wrappers, which
 * supply the surrounding class, body, command or state, and then through the test, which breaks
 * the source into lines, turns the mark into a line number and removes it. The fixture's Compile
 * does the rest: it runs the compiler and compares its result with the presence of the object
 * file. Since the whole output is compared, a second message or a summary after the error would
 * fail the case.
 */
#include "frontend/compiler_fixture.h"

#include <algorithm>

namespace {

// A '$' marks the token at which the error is reported. Each word of the source goes on a line of its own,
// so that the line in the message tells the token.
struct CErrorCase {
    std::string m_strSource{};
    std::string m_strMessage{};
    // Follows the message after one space. That space is printed even when there is no detail, so
    // the expected line then ends in it.
    std::string m_strDetail{};
};

// These texts are compared to the letter, so they repeat the spelling the compiler prints. They
// stand before the table because it copies them when it is built at start-up, in the order of
// definition.
const std::string kInternal = "Internal compiler error";
const std::string kBinary = "Dual opearator requires exactly 2 parameters";
const std::string kComma = "Found ',' without coresponding function";
const std::string kUnknown = "Unknown variable, function or constants";
const std::string kButton = "Expected button's caption or enum variable";
// At 256 characters this is refused as a type, as a variable name and as a description. It
// contains no space, so it remains one token on one line.
const std::string kTooLong(256, 'x');

// The body returns a value because a command that does not end in a return is an error of its own,
// which would show up once the attributes were accepted.
std::string InCommand(const std::string& attributes)
{
    return InClass("command Stop() " + attributes + " { return 1; }");
}

// A state body has rules of its own: its return names a state, with an optional delay after a
// comma, and it may not set the state by a statement. The state is called T because the wrapper
// around it already defines S.
std::string InState(const std::string& statements)
{
    return InClass("state T { " + statements + " }");
}

const CErrorCase kErrorCases[] = {
    // The class.
    {"$5", kInternal},
    {"$Unit \"1\" { }", "unknown type"},
    {"unit $name { }", "Expected class name"},
    {"unit \"1\" $;", "Expected '{'"},
    {"unit \"1\" ${", kInternal},
    {"unit \"1\" { } $unit \"2\" { }", "Expected end of file"},
    {InClass("$string s;"), kInternal},
    {InClass("$" + kTooLong), kInternal},
    {"unit \"1\" { state B; state A; $}", "Undefined state", "B"},
    {"unit \"1\" { state A; } $x", "Undefined state", "A"},
    {"unit \"1\" { state A; function int f(); function int g(); $}", "Undefined function", "f"},

    // A source that ends inside a body.
    {"unit \"1\" { state A ${", "Expected '}'"},
    {"unit \"1\" { function int f() { return $1;", "Expected '}'"},
    {"unit \"1\" { event OnHit() { if $(1)", "Expected '}'"},

    // Constants and enumerations.
    {InClass("consts $c = 1;"), "Expected '{'"},
    {InClass("consts { $1 }"), "expected constant name"},
    {InClass("consts { c $1; }"), "expected '='"},
    {InClass("consts { c = $- 1; }"), "expected value"},
    {InClass("consts { c = 1 $}"), "Expected ';'"},
    {InClass("consts { c = 1; } consts { $c = 1; }"), "constant already defined"},
    {InClass("consts { $lightsOFF = 1; }"), "constant already defined"},
    {InClass("enum ${"), kInternal},
    {InClass("enum $i {"), "variable already defined"},
    {InBody("int e; enum $e {"), "variable already defined"},
    {InBody("enum $e {"), "Enum must be declared as a class member"},
    {InClass("enum e $;"), "Expected '{'"},
    {InClass("enum e { $}"), "Expected quoted string"},
    {InClass("enum e { \"a\" item $\"b\""), "Expected quoted string"},
    {InClass("enum e { \"a\" $}"), "Expected '}'"},
    {InClass("enum e { \"a\" description \"b\" $item 1,"), "Expected '}'"},
    {InClass("enum e { multi $\"a\" }"), "expected ':'"},
    {InClass("enum e { multi: $a }"), "Expected quoted string"},
    {InClass("enum e { multi: \"a\" $, }"), "Expected '}'"},
    {InClass("enum e { \"a\" description $\"" + kTooLong + "\", \"b\", multi: \"c\" }"),
     "expected description"},
    {InClass("enum e { multi: \"a\" description $\"cut }"), "expected description"},
    {"unit \"1\" { enum e { multi: \"a\" description } $}", kInternal},

    // Variables and arguments.
    {InClass("int $i;"), "variable already defined"},
    {InClass("unit v, $v;"), "variable already defined"},
    {InClass("int $while;"), "Expected variable name"},
    {InClass("int $" + kTooLong + ";"), "Expected variable name"},
    {InClass("int b $= 1;"), "Expected ';'"},
    {InClass("int b $/ ;"), "Expected ';'"},
    {InClass("int b[ $5 ];"), "Expected ';'"},
    {InClass("int b[ $, c;"), "Expected ';'"},
    {InClass("tank b[] $;"), "Invalid array type"},
    {InClass("int b[; function void f() { $b; }"), kUnknown},
    {InClass("function void f(int b, string $b);"), "variable already defined"},
    {InClass("function void f(unit $);"), "Expected variable name"},
    {InClass("function void f(tank b[] $);"), "Invalid array type"},
    {InClass("function void f(string b $[]);"), "Expected ')'"},
    {InClass("function void f( $thing b);"), "Expected ')'"},

    // States, events and functions.
    {InClass("state ${ }"), "Expected state name"},
    {InClass("state S ${ }"), "State already defined"},
    {InClass("state T $("), "Expected '{'"},
    {InClass("event $("), "Expected event name"},
    {InClass("event OnHit ${"), "Expected '('"},
    {InClass("event OnHit( $1 )"), "Expected ')'"},
    {InClass("event OnHit(int b $) { }"), "Unknown kind of event"},
    {InClass("event OnHit() { return 1; } event OnHit( $) { }"), "Event already defined"},
    {InClass("event OnHit() $;"), "Expected '{'"},
    {InClass("function $string f();"), "expected return type name"},
    {InClass("function $f ();"), "expected return type name"},
    {InClass("function int $();"), kInternal},
    {InClass("function void f $;"), "Expected '('"},
    {InClass("function void F(int y) ${ }"), "Function already defined", "F"},
    {InClass("function int f(int b); function int f(int c) { return $c; }"), kUnknown},
    {InClass("function int f(); function void f() { return $; }"), "Invalid return type"},

    // Commands.
    {InClass("command $("), "Expected command name"},
    {InClass("command Stop ${"), "Expected '('"},
    {InClass("command Stop( ${"), "Expected ')'"},
    {InClass("command Attack(int b $)"), "Unknown kind of command"},
    {InClass("command Stop() { return 1; } command Stop( $)"), "Command already defined"},
    {InCommand("button $i"), kButton},
    {InCommand("button $nothing"), kButton},
    {InCommand("priority $\"1\""), kButton},
    {InCommand("item $i"), kButton},
    {InCommand("description $1"), "expected description"},
    {InCommand("priority $256"), "priority out of range [0-255]"},
    {InCommand("priority $0x80000000"), "priority out of range [0-255]"},
    {InCommand("button \"a\" button $1"), "button caption already defined"},
    {InCommand("description \"a\" description $1"), "description already defined"},
    {InCommand("priority 1 priority $999"), "priority already defined"},
    {InCommand("item 1 item $1"), "item already defined"},
    {InCommand("hotkey hotkey $hidden"), "hotkey already defined"},
    {InCommand("hidden hotkey hidden $advanced"), "hidden already defined"},
    {InCommand("advanced advanced $hidden"), "advanced already defined"},
    {InCommand("$;"), "Expected '{'"},
    {InClass("command Stop() { i = 1; $int b; return 1; }"), "Expected ';'"},

    // Statements.
    {InBody("if $i"), "Expected '('"},
    {InBody("while $i"), "Expected '('"},
    {InBody("for $i"), "Expected '('"},
    {InBody("do ; while $i"), "Expected '('"},
    {InBody("if ( $;"), "Expected ')'"},
    {InBody("while (i $;"), "Expected ')'"},
    {InBody("for (;; i $;"), "Expected ')'"},
    {InBody("do ; while (i $;"), "Expected ')'"},
    {InBody("if ( $) ;"), "Invalid type"},
    {InBody("while ( $) ;"), "Invalid type"},
    {InBody("do ; while ( $) ;"), "Invalid type"},
    {InBody("for (i $)"), "Expected ';'"},
    {InBody("for (; $)"), "Expected ';'"},
    {InBody("do ; $until"), kInternal},
    {InBody("do ; while (i) $i"), "Expected ';'"},
    {InBody("if (i) $}"), "Unexpected '}'"},
    {InBody("if (i) ; else $}"), "Unexpected '}'"},
    {InBody("$else ;"), "Expected ';'"},
    // Only a routine's body declares variables, since names are looked up from there.
    {InBody("{ $int b; }"), "Expected ';'"},
    {InBody("while (i) { $int b; }"), "Expected ';'"},
    {InBody("for ( $int b = 0; b < 2; ++b) ;"), "Expected ';'"},
    {InBody("i = 1; i = 1; $int b;"), "Expected ';'"},
    {InBody("verify i $j;"), "Expected ';'"},
    {InBody("while (i) ; $break ;"), "Illegal 'break'"},
    {InBody("if (i) $continue ;"), "Illegal 'continue'"},
    {InBody("while (i) break $i;"), "Expected ';'"},
    {InBody("state $Later;"), "Unknown state name"},
    {InBody("state $= 1;"), "Expected ';'"},
    {InBody("state S $, 1;"), "Expected ';'"},
    {InState("state $S ;"), "Illegal 'state' set in state body"},

    // Returns.
    {InState("return $s ;"), "Unknown state name"},
    {InState("return $0 ;"), "Expected ';'"},
    {InState("return S $1 ;"), "Expected ';'"},
    {InState("return $;"), "Invalid return type"},
    {InState("return S, \"a\" $;"), "Expected delay value"},
    {InState("return S, i < j $;"), "Expected delay value"},
    {InBody("return 1 $;"), "Invalid return type"},
    {InBody("return 1 $)"), "Expected ';'"},
    {InClass("event OnHit() { return null $; }"), "Invalid return type"},
    {InClass("event OnGetTarget() { return 0 $; }"), "Invalid return type"},
    {InClass("command Stop() { return u $; }"), "Invalid return type"},
    {InClass("function tank f() { return u $; }"), "Invalid return type"},
    {InClass("function int f() { $}"), "Expected return expression"},
    {InClass("event OnHit() { if (i) return 1; else return 0; $}"), "Expected return expression"},
    {InClass("command Stop() { return 1; ; $}"), "Expected return expression"},

    // Expressions.
    {InBody("i + $;"), kBinary},
    {InBody("i + $= 1;"), kBinary},
    {InBody("a[1] j $;"), kBinary},
    {InBody("a[1] j + 2 $;"), kBinary},
    {InBody("F(a[1] j) $;"), kBinary},
    {InBody("- $;"), "Prefix opearator requires exactly 1 parameters"},
    {InBody("(i $;"), "Unpaired '('"},
    {InBody("F(i, $);"), "Unpaired '('"},
    {InBody("a[F(1] + 2 $;"), "Unpaired '('"},
    {InBody("i = \"a\" $;"), "Invalid type"},
    {InBody("i ++ $;"), "Invalid type"},
    {InBody("a[1 $;"), "Invalid type"},
    {InBody("a[1][2] $;"), "Invalid type"},
    {InBody("i : $j;"), "Invalid type"},
    {InBody("F(u + 1 $) ;"), "Invalid type"},
    {InBody("a[1] $] ;"), "Expected ';'"},
    {InBody("5 $. x;"), "Expected ';'"},
    {InBody("F(u $) ;"), "Cannot find suitable function"},
    {InBody("F(i < j $) ;"), "Cannot find suitable function"},
    {InBody("u.DistanceTo(t $) ;"), "Cannot find suitable function"},
    {InBody("i = F $;"), "Cannot find suitable function"},
    {InBody("u.SetUnitName $;"), "Cannot find suitable function"},
    {InBody("a[1] j + F $;"), kBinary},
    {InBody("i $, j;"), kComma},
    {InBody("F((i $, j));"), kComma},
    {InBody("F( $, i);"), kComma},
    {InBody("F(F( $, i));"), kComma},
    {InBody("$I = 1;"), kUnknown},
    {InBody("$rand (1);"), kUnknown},
    {InBody("i. $GetHP ();"), "Expected object before '.'"},
    {InBody("lightsOFF. $GetHP ();"), "Expected object before '.'"},
    {InBody("u. $F (1);"), "Unknown member or function"},
    {InBody("u. $Rand (1);"), "using this function after dot is illegal"},
    {InClass("function void f(int b[]) { b. $Create (1); }"), "Illegal array operation inside function"},
};

using ErrorsTest = CCompilerTest;

// Exact comparison also pins what is not printed: a source with an error gets no line with totals,
// unlike one that compiles. A new case needs only its row in the table, as long as it has a mark
// and keeps to the spacing rule applied below.
TEST_F(ErrorsTest, EachIsOneLineAtItsTokenAndNoObjectFile)
{
    for (const auto& [marked, message, detail] : kErrorCases) {
        // Works on the finished text, so the spaces of the wrappers become line feeds as well.
        // Tokens written without a space between them share a line, and a mistake in placing the
        // mark among them would not show; a space before the marked token, and one after it, makes
        // the line unambiguous. A space inside a quoted string would be replaced too, which
        // changes the string.
        std::string source = ReplaceAll(marked, " ", "\n");
        // Only the first '$' is the mark, and a later one would reach the compiler as part of the
        // source. Each case must have one, since the count below needs a valid place to stop.
        const size_t mark = source.find('$');
        // Counts the line feeds before the mark. For "unit $name { }" there is one, after unit, so
        // the message must say s.oc(2).
        const auto line = 1 + std::count(source.begin(), source.begin() + mark, '\n');
        // Taking out the mark removes no line feed, so the line worked out before still holds for
        // the source that is compiled. On failure the marked form is printed, as it shows the case
        // the way it stands in the table.
        EXPECT_EQ(Compile(source.erase(mark, 1)),
                  "s.oc(" + std::to_string(line) + ") : error C0000: " + message + " " + detail + "\n")
            << marked;
    }
}

} // namespace
