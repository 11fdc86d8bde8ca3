#pragma once

#include "elements/controls/RangeElement.h"

namespace Quorvel {

class ScrollbarElement : public ElementOf<ScrollbarElement, RangeElement> {
public:
    static constexpr ElementClass kClass{kQvScrollbarClassName, kQvInterface_Scrollbar,
        kRangeControlFlags | kQvElementFlag_Scrollbar, kQvEventOnChange};
    static constexpr ElementType kTypes[]{{kScrollbarElement}};

    ScrollbarElement(ElementBase* parent, const String& type);

    /// Also sets the deltas: a step is 1, and a jump a fifth of the range, in whole numbers.
    void applyCreationArguments(const Array& arguments) override;
};

} // namespace Quorvel
