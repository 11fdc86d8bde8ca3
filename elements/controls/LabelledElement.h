#pragma once

#include "objectmodel/ElementOf.h"

namespace Quorvel {

/// The flags of a button with a text.
inline constexpr unsigned kButtonFlags = kQvElementFlag_Control | kQvElementFlag_NotifyOnShortcut
    | kQvElementFlag_Text | kQvElementFlag_TitleText | kQvElementFlag_Graphics
    | kQvElementFlag_CanAcceptFocus;

/// An element whose creation arguments are its text and its creation properties.
class LabelledElement : public ElementBase {
public:
    void applyCreationArguments(const Array& arguments) override
    {
        enum Argument { kText, kProperties };
        putCreationArgument(kQvProperty_Text, kText, arguments);
        putCreationProperties(kProperties, arguments);
    }

protected:
    using ElementBase::ElementBase;
};

} // namespace Quorvel
