#pragma once

#include "elements/controls/LabelledElement.h"

namespace Quorvel {

/// A label. Its mnemonic passes the keyboard focus to the control that follows it.
class StaticTextElement : public ElementOf<StaticTextElement, LabelledElement> {
public:
    static constexpr ElementClass kClass{kQvStaticTextClassName, kQvInterface_StaticText,
        kQvElementFlag_Control | kQvElementFlag_Text | kQvElementFlag_TitleText | kQvElementFlag_Graphics};
    static constexpr ElementType kTypes[]{{kStaticTextElement}};

    StaticTextElement(ElementBase* parent, const String& type);

    void processCreationProperties() override;
};

} // namespace Quorvel
