#include "codegen/command_record.h"

#include "foundation/dyn_array.h"
#include "machine/module_image.h"
#include "model/routine_nodes.h"

namespace {

// The data offsets of one button's parts.
struct CButton {
    int32_t m_nItem = 0;
    int32_t m_nCaption = 0;
    int32_t m_nDescription = 0;
};

CButton AddButton(CModuleImage* image, int32_t item, const char* caption, const char* description)
{
    // A braced list is evaluated from left to right.
    return {image->AddDataDword(item), image->AddDataString(caption), image->AddDataString(description)};
}

// The items of an enumeration take the place of the command's own attributes.
void AddButtons(CModuleImage* image, const CCommandNode* command, CDynArray<CButton>& buttons)
{
    if (!command->GetButtonEnum()) {
        buttons.Add(
            AddButton(image, command->GetItem(), command->GetButtonCaption(), command->GetDescription()));
        return;
    }

    const CType* type = command->GetButtonEnum()->GetType();
    for (int i = 0; i < type->GetEnumItemCount(); ++i) {
        buttons.Add(AddButton(image, type->GetEnumItemNumber(i), type->GetEnumItemCaption(i),
                              type->GetEnumItemDescription(i)));
    }
}

} // namespace

int32_t AddCommandRecord(CModuleImage* image, const CCommandNode* command)
{
    CDynArray<CButton> buttons;
    AddButtons(image, command, buttons);

    // The last button is the default one, which cannot be selected and is not counted.
    const int32_t record = image->AddDataDword(buttons.GetSize() - 1);
    const CVariable* selection = command->GetButtonEnum();
    image->AddDataDword(selection ? selection->GetOffset() : 0);
    image->AddDataDword(command->GetPriority());
    image->AddDataDword(command->GetOptions());
    for (const CButton& button : buttons) {
        image->AddDataDword(button.m_nItem);
        image->AddDataDword(button.m_nCaption);
        image->AddDataDword(button.m_nDescription);
    }
    return record;
}
