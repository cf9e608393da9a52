#pragma once

#include "foundation/ref_ptr.h"
#include "foundation/str.h"
#include "model/type.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

class CModuleImage;

// The value of a literal. Its node holds it, so that a literal costs one block and not two.
class CConstant {
public:
    explicit CConstant(int32_t value) : m_pType(CType::GetPlain(CType::eTypeInt)), m_nValue(value) {}
    explicit CConstant(std::string_view text) : m_pType(CType::GetPlain(CType::eTypeString)), m_strText(text)
    {
    }
    explicit CConstant(std::nullptr_t) : m_pType(MakeRef<CType>(CType::eTypeInt)) { m_pType->SetNull(); }

    CType* GetType() const { return m_pType.Get(); }
    bool IsTypeKind(CType::EKind kind) const { return m_pType->IsKind(kind); }
    int32_t GetValue() const { return m_nValue; }
    const char* GetText() const { return m_strText.GetData(); }

    // Where the text is in the module's data block; the first call in the emit pass puts it there, and
    // any call before that answers -1. Defined in codegen/.
    int32_t GetDataOffset(CModuleImage* image);

private:
    CRefPtr<CType> m_pType{};
    CStr m_strText{};
    int32_t m_nValue = 0;
    int32_t m_nDataOffset = -1;
};
