#pragma once

#include "frontend/compiler.h"

// Every token passes through several of these, so they are inline for the files of parser states.

inline bool CCompiler::Accept(CToken::EKind kind, StateFn next)
{
    if (!Is(kind))
        return false;
    GoTo(next);
    return true;
}

inline bool CCompiler::Expect(CToken::EKind kind, EError error)
{
    if (Is(kind))
        return true;
    Fail(error);
    return false;
}

inline bool CCompiler::Expect(CToken::EKind kind, EError error, StateFn next)
{
    GoTo(next);
    return Expect(kind, error);
}

inline void CCompiler::Call(StateFn first, StateFn then)
{
    PushState(then);
    GoTo(first);
}

inline void CCompiler::Fail(EError error, const char* detail)
{
    m_nError = error;
    m_strErrorDetail = detail;
    GoTo(&CCompiler::Error);
}

inline void CCompiler::PopState()
{
    m_pState = m_StateStack.back();
    m_StateStack.pop_back();
}

inline void CCompiler::PassTo(StateFn next)
{
    m_Tokenizer.UngetToken();
    GoTo(next);
}

inline void CCompiler::PassTo(StateFn first, StateFn then)
{
    m_Tokenizer.UngetToken();
    Call(first, then);
}

inline void CCompiler::PassBack()
{
    m_Tokenizer.UngetToken();
    Return();
}

inline void CCompiler::AcceptOrPass(CToken::EKind kind, StateFn next, StateFn otherwise)
{
    if (!Accept(kind, next))
        PassTo(otherwise);
}

template <class Node, class... Args>
Node* CCompiler::Add(const Args&... args)
{
    const CRefPtr<Node> node = MakeRef<Node>(args...);
    m_pCurrent->AddChild(node.Get());
    return node.Get();
}

template <class Node, class... Args>
Node* CCompiler::Enter(const Args&... args)
{
    Node* node = Add<Node>(args...);
    m_pCurrent = node;
    return node;
}
