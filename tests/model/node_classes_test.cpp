/*
 * Tests the nodes that stand for classes, functions, handlers, commands and blocks. A class node
 * is built on a type and takes its handler slots from the events and commands of that type and its
 * bases, while function nodes are added one by one and found through their signatures. Those
 * lookups are held against a plain search from the front.
 */
#include "model/block_node.h"
#include "model/class_node.h"
#include "model/model_fixture.h"
#include "model/operand_nodes.h"
#include "model/routine_nodes.h"

#include <set>

namespace {

using NodeClasses = CModelTest;

CRefPtr<CFunctionNode> MakeFunction(const char* name, CType* returnType, CType* parameter)
{
    // The parameter goes in before anyone asks for the signature, which is built at the first
    // request and then stays as it is. A null return type makes the signature return int.
    auto function = MakeRef<CFunctionNode>(name, returnType);
    function->GetArguments()->AddVariable("a", parameter, CVariable::eVarArgument);
    return function;
}

// One character for each attribute, in the order of their bits.
std::string ShowGiven(const CCommandNode& command)
{
    std::string text;
    for (const bool given :
         {command.HasDescription(), command.HasButton(), command.HasPriority(), command.HasHotkey(),
          command.HasHidden(), command.HasItem(), command.HasAdvanced()})
        text += given ? 'x' : '.';
    return text;
}

TEST_F(NodeClasses, ACastSucceedsOnlyForTheNodesOwnClassAndItsBases)
{
    CEventNode event("Timer");
    CNode* node = &event;

    EXPECT_EQ(NodeCast<CEventNode>(node), &event);
    EXPECT_EQ(NodeCast<CHandlerNode>(node), &event);
    EXPECT_EQ(NodeCast<CRoutineNode>(node), &event);
    EXPECT_EQ(NodeCast<CCommandNode>(node), nullptr);
    EXPECT_EQ(NodeCast<CBlockNode>(node->GetChild(0)), nullptr);
}

TEST_F(NodeClasses, AHandlerSlotIsBoundOnce)
{
    // Slots of the base come first, so A has event slot 0 and B, declared by unit itself, has slot
    // 1.
    CType* base =
        Class("base")->AttachEvent(Signature("A", {Void()}))->AttachCommand(Signature("C", {Int()}));
    CClassNode node("unit", Class("unit", base)->AttachEvent(Signature("B", {Void()})));
    EXPECT_EQ(node.GetEventHandlerCount(), 2);
    EXPECT_EQ(node.GetCommandCount(), 1);

    const auto first = MakeRef<CEventNode>("B");
    const auto second = MakeRef<CEventNode>("B");
    EXPECT_TRUE(node.SetEventHandler(1, first.Get()));
    // A refused handler changes nothing: the slot keeps the first one, and the second still has
    // the index -1 of a handler that is not bound.
    EXPECT_FALSE(node.SetEventHandler(1, second.Get()));
    EXPECT_EQ(node.GetEventHandler(0), nullptr);
    EXPECT_EQ(node.GetEventHandler(1), first);
    EXPECT_EQ(first->GetIndex(), 1);
    EXPECT_EQ(second->GetIndex(), -1);

    // The temporary reference is gone after this statement, so the node must hold its own for the
    // next line to read the command.
    EXPECT_TRUE(node.SetCommand(0, MakeRef<CCommandNode>("C").Get()));
    EXPECT_EQ(node.GetCommand(0)->GetIndex(), 0);
}

TEST_F(NodeClasses, FunctionsAreOverloadedByParametersAndCalledInAnyCase)
{
    CClassNode node("unit", Class("unit"));
    const auto first = MakeFunction("Attack", nullptr, Int());
    const auto overload = MakeFunction("Attack", nullptr, String());
    // Differs from overload in its return type alone, which does not count, so it is refused and a
    // search for it finds overload at index 1.
    const auto repeated = MakeFunction("Attack", Void(), String());
    const auto lowerCase = MakeFunction("attack", nullptr, Int());

    EXPECT_TRUE(node.AddFunction(first.Get()));
    EXPECT_TRUE(node.AddFunction(overload.Get()));
    EXPECT_FALSE(node.AddFunction(repeated.Get()));
    EXPECT_EQ(node.FindFunctionIndex(repeated.Get()), 1);
    EXPECT_EQ(node.FindFunction(repeated->GetSignature()->GetShape()), overload->GetSignature());
    // A search by signature respects letter case, so attack(int) is not found although Attack(int)
    // is listed. The search by name below ignores case and returns the first match, even after a
    // function spelt exactly that way has been added.
    EXPECT_EQ(node.FindFunction(lowerCase->GetSignature()->GetShape()), nullptr);

    EXPECT_TRUE(node.AddFunction(lowerCase.Get()));
    EXPECT_EQ(node.FindFunctionByName("attack"), first->GetSignature());
    EXPECT_EQ(node.FindFunctionByName("Attac"), nullptr);
}

// Enough overloads that the lookups go through the index, which must find what a search from the front finds.
TEST_F(NodeClasses, ALookupBySignatureFindsTheFirstEqualFunctionAmongManyOverloads)
{
    // The two classes are alike in structure, so they are the same type although their names differ.
    const std::vector<CType*> types = {Int(),         String(),      ArrayOf(Int()), ArrayOf(String()),
                                       Class("unit"), Class("tank"), Int()};
    const auto makeFunction = [&](const char* name, const std::vector<CType*>& parameters) {
        auto function = MakeRef<CFunctionNode>(name, nullptr);
        for (CType* parameter : parameters)
            function->GetArguments()->AddVariable("p" + std::to_string(function->GetArguments()->GetCount()),
                                                  parameter, CVariable::eVarArgument);
        return function;
    };
    const auto findFirst = [](const CClassNode& node, const CSignature* wanted) -> CSignature* {
        for (const CFunctionNode* listed : node.GetFunctions()) {
            if (listed->GetSignature()->IsEqual(wanted))
                return listed->GetSignature();
        }
        return nullptr;
    };

    CClassNode node("unit", Class("unit"));
    std::vector<CRefPtr<CFunctionNode>> functions;
    // Makes 2 names x 7 x 7 types x 2 lengths = 196 offers. Each one-parameter list comes round
    // seven times for each name, so refusals are tested as well as additions.
    for (const char* name : {"Pick", "pick"}) {
        for (CType* first : types) {
            for (CType* second : types) {
                for (const std::vector<CType*>& parameters :
                     {std::vector{first}, std::vector{first, second}}) {
                    const auto function = functions.emplace_back(makeFunction(name, parameters));
                    // Must be worked out before the function is added, or the search would find
                    // the function itself.
                    const bool isNew = findFirst(node, function->GetSignature()) == nullptr;
                    EXPECT_EQ(node.AddFunction(function.Get()), isNew) << functions.size();
                }
            }
        }
    }

    std::vector<CType*> arguments = types;
    // A null type is the same as an int, a string, a class or an array, so a signature holding one
    // can equal several listed functions, and the lookup must return the one listed first.
    arguments.push_back(Null());
    for (CType* first : arguments) {
        for (CType* second : arguments) {
            for (const std::vector<CType*>& parameters : {std::vector{first}, std::vector{first, second}}) {
                const auto wanted = makeFunction("Pick", parameters);
                EXPECT_EQ(node.FindFunction(wanted->GetSignature()->GetShape()),
                          findFirst(node, wanted->GetSignature()));
            }
        }
    }
}

TEST_F(NodeClasses, AFunctionsSignatureIsBuiltOnceAndReturnsIntByDefault)
{
    const auto function = MakeFunction("F", nullptr, String());
    const CSignature* signature = function->GetSignature();
    // Comes too late for the signature, which the call above has built and which still takes a
    // single string.
    function->GetArguments()->AddVariable("late", Int(), CVariable::eVarArgument);

    EXPECT_EQ(function->GetSignature(), signature);
    EXPECT_TRUE(signature->IsScript());
    EXPECT_TRUE(signature->MatchesDeclaration("F", Arguments({String()})));
    EXPECT_TRUE(signature->GetReturnType()->IsKind(CType::eTypeInt));
    EXPECT_EQ(function->GetType(), nullptr);

    CType* unit = Class("unit");
    EXPECT_EQ(MakeFunction("G", unit, Int())->GetSignature()->GetReturnType(), unit);
}

TEST_F(NodeClasses, EachCommandAttributeMarksOnlyItself)
{
    // Rows leave out trailing fields that keep their defaults. Being given is recorded apart from
    // the value, so an empty caption, a null enumeration or a priority of 0 still shows an x.
    // Hotkey, hidden and advanced set the option bits 1, 2 and 4.
    const struct {
        void (*m_pSet)(CCommandNode&) = nullptr;
        const char* m_pGiven = nullptr;
        int32_t m_nOptions = 0;
        int32_t m_nPriority = 128;
        int32_t m_nItem = -1;
    } cases[] = {
        {[](CCommandNode&) {}, "......."},
        {[](CCommandNode& node) { node.SetDescription(""); }, "x......"},
        {[](CCommandNode& node) { node.SetButtonCaption(""); }, ".x....."},
        {[](CCommandNode& node) { node.SetButtonEnum(nullptr); }, ".x....."},
        {[](CCommandNode& node) { node.SetPriority(0); }, "..x....", 0, 0},
        {[](CCommandNode& node) { node.SetHotkey(); }, "...x...", 1},
        {[](CCommandNode& node) { node.SetHidden(); }, "....x..", 2},
        {[](CCommandNode& node) { node.SetItem(3); }, ".....x.", 0, 128, 3},
        {[](CCommandNode& node) { node.SetAdvanced(); }, "......x", 4},
    };
    for (const auto& [set, given, options, priority, item] : cases) {
        CCommandNode command("Move");
        set(command);
        EXPECT_EQ(ShowGiven(command), given);
        EXPECT_EQ(command.GetOptions(), options) << given;
        EXPECT_EQ(command.GetPriority(), priority) << given;
        EXPECT_EQ(command.GetItem(), item) << given;
    }
}

// The emit pass places every label that it is handed, and each must be one of its own, whatever the analysis
// pass did with it and however many labels it asked for.
TEST_F(NodeClasses, ABlockHandsTheEmitPassUnplacedLabelsEachOnce)
{
    CBlockNode block;
    block.GetLabelList(eAnalysisPass)->NewLabel();
    // Leaves one label unplaced and one at 40, so handing out the second with its old position
    // would fail the check for 0 below. The third request of the emit pass goes beyond the two
    // labels asked for here.
    block.GetLabelList(eAnalysisPass)->NewLabel()->SetPosition(40);

    std::set<CLabel*> handedOut;
    for (int32_t position = 10; position <= 30; position += 10) {
        CLabel* label = block.GetLabelList(eEmitPass)->NewLabel();
        EXPECT_EQ(label->GetPosition(), 0);
        EXPECT_TRUE(handedOut.insert(label).second) << position;
        label->SetPosition(position);
    }
}

} // namespace
