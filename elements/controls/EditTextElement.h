#pragma once

#include "objectmodel/ElementOf.h"

namespace Quorvel {

/// A text field of one line or of several.
class EditTextElement : public ElementOf<EditTextElement> {
public:
    static constexpr ElementClass kClass{kQvEditTextClassName, kQvInterface_EditText,
        kQvElementFlag_Control | kQvElementFlag_Text | kQvElementFlag_Graphics | kQvElementFlag_Background
            | kQvElementFlag_TextSelection | kQvElementFlag_CanAcceptFocus,
        kQvEventOnChange};
    static constexpr ElementType kTypes[]{{kEditTextElement}};

    /// The creation properties that were given as true.
    enum CreationFlag : unsigned {
        kEnterKeySignalsOnChange = 0x10,
        kBorderless = 0x20,
        kMultiline = 0x40,
        kNoEcho = 0x80,
        kReadOnlyText = 0x100,
        kScrolling = 0x200,
        kWantReturn = 0x400,
    };

    EditTextElement(ElementBase* parent, const String& type);

    void applyCreationArguments(const Array& arguments) override;
    void processCreationProperties() override;
    /// True for a field without echo, and for one that may still turn out to be such a field: a resource text
    /// can give the text before the creation properties.
    bool holdsSecret() const override;

private:
    bool mCreationPropertiesKnown = false;
};

} // namespace Quorvel
