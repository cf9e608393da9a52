#include "machine/module_image.h"

#include "foundation/translation.h"
#include "model/routine_nodes.h"

#include <cstring>
#include <optional>

namespace {

constexpr const char* kUnknownButtonText = "???";

// A record begins with this header. One entry for each button follows, and then one for the default button.
struct CRecordHeader {
    uint32_t m_nButtonCount = 0;
    uint32_t m_nVariable = 0; // where the instance data holds the index of the current button
    int32_t m_nPriority = 0;
    int32_t m_nOptions = 0;
};

// All three are data offsets.
struct CButtonEntry {
    uint32_t m_nValue = 0;
    uint32_t m_nCaption = 0;
    uint32_t m_nDescription = 0;
};

using Bytes = std::span<const uint8_t>;
using TextField = uint32_t CButtonEntry::*;
using Button = std::optional<uint32_t>; // empty when out of range

// Nothing in the data block is aligned, and none of its offsets is trusted.
template <class T>
std::optional<T> ReadAt(Bytes block, uint64_t offset)
{
    if (offset + sizeof(T) > block.size())
        return std::nullopt;
    T value{};
    std::memcpy(&value, &block[offset], sizeof value);
    return value;
}

// The metadata record of one command. A command whose record does not fit into the data block is missing.
class CCommandRecord {
public:
    CCommandRecord(const CModuleImage& image, int command);

    const CRecordHeader& GetHeader() const { return m_Header; }

    Button Select(uint32_t button) const;
    Button SelectCurrent(const void* instance) const;
    Button SelectDefault() const { return m_bExists ? Button(m_Header.m_nButtonCount) : std::nullopt; }

    const char* GetText(Button button, TextField field, const char* outOfRange) const;
    int32_t GetValue(Button button) const;

private:
    // A command without an enumeration has only its default entry, which then is button 0 as well.
    bool HasSingleButton() const { return m_Header.m_nButtonCount == 0 && m_Header.m_nVariable == 0; }
    std::optional<CButtonEntry> ReadEntry(uint64_t button) const;

    Bytes m_Data{};
    size_t m_nInstanceSize = 0;
    uint32_t m_nOffset = 0;
    CRecordHeader m_Header{};
    bool m_bExists = false;
};

CCommandRecord::CCommandRecord(const CModuleImage& image, int command)
    : m_Data(image.GetData().begin(), image.GetData().end()), m_nInstanceSize(image.GetInstanceSize())
{
    const CFunctionEntry entry = image.GetFunctionTable().GetAtOrEmpty(command);
    m_nOffset = entry.m_nRecord;
    const auto header = ReadAt<CRecordHeader>(m_Data, m_nOffset);
    m_bExists = entry.m_nCode != 0 && header && ReadEntry(header->m_nButtonCount);
    if (m_bExists)
        m_Header = *header;
}

std::optional<CButtonEntry> CCommandRecord::ReadEntry(uint64_t button) const
{
    return ReadAt<CButtonEntry>(m_Data, button * sizeof(CButtonEntry) + sizeof(CRecordHeader) + m_nOffset);
}

Button CCommandRecord::Select(uint32_t button) const
{
    const bool inRange = HasSingleButton() ? button == 0 : button < m_Header.m_nButtonCount;
    return m_bExists && inRange ? Button(button) : std::nullopt;
}

Button CCommandRecord::SelectCurrent(const void* instance) const
{
    if (HasSingleButton())
        return Select(0);
    const Bytes members(static_cast<const uint8_t*>(instance), m_nInstanceSize);
    const Button stored = ReadAt<uint32_t>(members, m_Header.m_nVariable);
    return stored ? Select(*stored) : std::nullopt;
}

const char* CCommandRecord::GetText(Button button, TextField field, const char* outOfRange) const
{
    if (!m_bExists)
        return "";
    if (!button)
        return outOfRange;
    const uint32_t offset = (*ReadEntry(*button)).*field;
    if (offset >= m_Data.size() || !std::memchr(&m_Data[offset], '\0', m_Data.size() - offset))
        return "";
    return GetTranslation(reinterpret_cast<const char*>(&m_Data[offset]));
}

int32_t CCommandRecord::GetValue(Button button) const
{
    return button ? ReadAt<int32_t>(m_Data, ReadEntry(*button)->m_nValue).value_or(-1) : -1;
}

} // namespace

int CModuleImage::GetButtonIndex(int command, const void* instance) const
{
    const Button button = CCommandRecord(*this, command).SelectCurrent(instance);
    return button ? static_cast<int>(*button) : -1;
}

const char* CModuleImage::GetCurrentButtonCaption(int command, const void* instance) const
{
    const CCommandRecord record(*this, command);
    return record.GetText(record.SelectCurrent(instance), &CButtonEntry::m_nCaption, kUnknownButtonText);
}

const char* CModuleImage::GetButtonCaption(int command, int button) const
{
    const CCommandRecord record(*this, command);
    return record.GetText(record.Select(button), &CButtonEntry::m_nCaption, nullptr);
}

const char* CModuleImage::GetDefaultButtonCaption(int command) const
{
    const CCommandRecord record(*this, command);
    return record.GetText(record.SelectDefault(), &CButtonEntry::m_nCaption, nullptr);
}

const char* CModuleImage::GetCurrentButtonDescription(int command, const void* instance) const
{
    const CCommandRecord record(*this, command);
    return record.GetText(record.SelectCurrent(instance), &CButtonEntry::m_nDescription, kUnknownButtonText);
}

const char* CModuleImage::GetButtonDescription(int command, int button) const
{
    const CCommandRecord record(*this, command);
    return record.GetText(record.Select(button), &CButtonEntry::m_nDescription, nullptr);
}

const char* CModuleImage::GetDefaultButtonDescription(int command) const
{
    const CCommandRecord record(*this, command);
    return record.GetText(record.SelectDefault(), &CButtonEntry::m_nDescription, nullptr);
}

int32_t CModuleImage::GetCurrentButtonValue(int command, const void* instance) const
{
    const CCommandRecord record(*this, command);
    return record.GetValue(record.SelectCurrent(instance));
}

int32_t CModuleImage::GetButtonValue(int command, int button) const
{
    const CCommandRecord record(*this, command);
    return record.GetValue(record.Select(button));
}

int32_t CModuleImage::GetDefaultButtonValue(int command) const
{
    const CCommandRecord record(*this, command);
    return record.GetValue(record.SelectDefault());
}

int32_t CModuleImage::GetCommandPriority(int command) const
{
    return CCommandRecord(*this, command).GetHeader().m_nPriority;
}

int32_t CModuleImage::GetCommandOptions(int command) const
{
    return CCommandRecord(*this, command).GetHeader().m_nOptions;
}

int32_t CModuleImage::IsCommandAdvanced(int command) const
{
    return GetCommandOptions(command) & CCommandNode::eOptionAdvanced;
}
