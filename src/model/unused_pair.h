#pragma once

#include "foundation/ref_object.h"
#include "foundation/ref_ptr.h"

// Keeps any two shared objects alive together.
class CUnusedPair : public CRefObject {
public:
    CRefPtr<CRefObject> m_pFirst{};
    CRefPtr<CRefObject> m_pSecond{};
};
