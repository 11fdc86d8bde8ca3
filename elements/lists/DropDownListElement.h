/*
 * Declares the list element that takes up a single row, which is why it replaces the size that
 * ListElement works out from the number of its children, and picks item types by entry.
 */
#pragma once

#include "elements/lists/ListElement.h"

namespace Quorvel {

class DropDownListElement : public ElementOf<DropDownListElement, ListElement> {
public:
    static constexpr ElementClass kClass{kQvDropDownListClassName, kQvInterface_DropDownList,
        kListFlags | kQvElementFlag_Background | kQvElementFlag_Title | kQvElementFlag_TitleText,
        kQvEventOnChange};
    static constexpr ElementType kTypes[]{{kDropDownListElement}};

    DropDownListElement(ElementBase* parent, const String& type);

    /// Room for one item, the largest.
    Size getPreferredSize() override;

protected:
    const char* getItemTypeFor(const Variant& entry) const override;
};

} // namespace Quorvel
