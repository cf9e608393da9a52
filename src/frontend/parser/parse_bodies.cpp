#include "frontend/parser/verbs.h"
#include "model/block_node.h"

// Instruction1 returns at once from a block's closing brace, so a state may call it without looking. The
// bodies look for the brace only after every second call.

// . '{' statement* '}'
void CCompiler::Block1()
{
    if (ExpectBlock())
        Call(&CCompiler::Instruction1, &CCompiler::Block2);
}

// '{' statement . statement* '}'
void CCompiler::Block2()
{
    ContinueBlock(&CCompiler::Block2);
}

// . '{' declarations statement* '}'
void CCompiler::EventBlock1()
{
    if (ExpectBody())
        Call(&CCompiler::Declaration1, &CCompiler::EventBlock2);
}

// '{' declarations . statement* '}'
void CCompiler::EventBlock2()
{
    PassTo(&CCompiler::Instruction1, &CCompiler::EventBlock3);
}

// '{' declarations statement . statement* '}'
void CCompiler::EventBlock3()
{
    ContinueRoutineBody(&CCompiler::EventBlock2);
}

// . '{' declarations statement* '}'
void CCompiler::StateBlock1()
{
    if (ExpectBody())
        Call(&CCompiler::Declaration1, &CCompiler::StateBlock2);
}

// '{' declarations . statement* '}'
void CCompiler::StateBlock2()
{
    PassTo(&CCompiler::Instruction1, &CCompiler::StateBlock3);
}

// '{' declarations statement . statement* '}'
void CCompiler::StateBlock3()
{
    ContinueBlock(&CCompiler::StateBlock2);
}

// . '{' declarations statement* '}'
void CCompiler::FunctionBlock1()
{
    if (ExpectBody())
        Call(&CCompiler::Declaration1, &CCompiler::FunctionBlock2);
}

// '{' declarations . statement* '}'
void CCompiler::FunctionBlock2()
{
    PassTo(&CCompiler::Instruction1, &CCompiler::FunctionBlock3);
}

// '{' declarations statement . statement* '}'
void CCompiler::FunctionBlock3()
{
    ContinueRoutineBody(&CCompiler::FunctionBlock2);
}

// . '{' (declarations statement statement)* '}'
// Only a command may declare more after every second statement; it may still end after any.
void CCompiler::CommandBlock1()
{
    if (ExpectBody())
        GoTo(&CCompiler::CommandBlock2);
}

// . declarations statement statement
void CCompiler::CommandBlock2()
{
    PassTo(&CCompiler::Declaration1, &CCompiler::CommandBlock3);
}

// declarations . statement statement
void CCompiler::CommandBlock3()
{
    PassTo(&CCompiler::Instruction1, &CCompiler::CommandBlock4);
}

// declarations statement . (statement | '}')
void CCompiler::CommandBlock4()
{
    ContinueRoutineBody(&CCompiler::CommandBlock2);
}

bool CCompiler::ExpectBlock()
{
    if (!Expect(CToken::eBracesLeft, eErrorExpectedOpenBrace))
        return false;
    Enter<CBlockNode>();
    return true;
}

// An inner block declares nothing, so a routine's or a state's body is the innermost scope of the statements
// in it.
bool CCompiler::ExpectBody()
{
    if (!ExpectBlock())
        return false;
    m_pBody = m_pCurrent.Get();
    return true;
}

// . (statement | '}')
void CCompiler::ContinueBlock(StateFn then)
{
    if (!Is(CToken::eBracesRight))
        return PassTo(&CCompiler::Instruction1, then);
    Leave();
    Return();
}

// The same for a body that must end in a return unless its routine is void. A return inside another
// statement does not count.
void CCompiler::ContinueRoutineBody(StateFn then)
{
    if (Is(CToken::eBracesRight)) {
        const CNode* last = m_pCurrent->GetLastChild();
        const bool endsInReturn = last && last->IsKind(CToken::eReturn);
        if (!endsInReturn && !GetReturnType(*FindRoutine()).IsKind(CType::eTypeVoid))
            return Fail(eErrorExpectedReturn);
    }
    ContinueBlock(then);
}
