#pragma once

#include "elements/controls/RangeElement.h"

namespace Quorvel {

/// Shows how far a task has come. Its range always begins at 0, so it takes no minimum.
class ProgressbarElement : public ElementOf<ProgressbarElement, RangeElement> {
public:
    static constexpr ElementClass kClass{kQvProgressbarClassName, kQvInterface_Progressbar, kRangeFlags};
    static constexpr ElementType kTypes[]{{kProgressbarElement}};

    ProgressbarElement(ElementBase* parent, const String& type);

    void applyCreationArguments(const Array& arguments) override;
};

} // namespace Quorvel
