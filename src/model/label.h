#pragma once

#include "foundation/ref_object.h"
#include "model/ref_list.h"

#include <cstdint>

// A place in the generated code that jumps and calls go to. Its position is 0 until it is placed.
class CLabel : public CRefObject {
public:
    explicit CLabel(int id = 0) : m_nId(id) {}

    int GetId() const { return m_nId; }
    int32_t GetPosition() const { return m_nPosition; }
    void SetPosition(int32_t codeOffset) { m_nPosition = codeOffset; }

private:
    int32_t m_nPosition = 0;
    int m_nId = 0;
};

// The labels of one block's statements, made in one pass of the code generator.
class CLabelList : public CRefList<CLabel> {
public:
    explicit CLabelList(int pass = 0) : m_nPass(pass) {}

    int GetPass() const { return m_nPass; }

    // The label's id is its position in this list.
    CLabel* NewLabel() { return AppendNew(GetCount()); }

private:
    int m_nPass = 0;
};
