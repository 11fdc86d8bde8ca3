/*
 * Ties the group's class data and its type word to ElementOf, which leaves the constructor and the
 * reading of creation arguments to be defined.
 */
#pragma once

#include "objectmodel/ElementOf.h"

namespace Quorvel {

/// A container without a frame.
class GroupElement : public ElementOf<GroupElement> {
public:
    static constexpr ElementClass kClass{kQvGroupClassName, kQvInterface_Group,
        kQvElementFlag_Container | kQvElementFlag_Graphics | kQvElementFlag_Background};
    static constexpr ElementType kTypes[]{{kGroupElement}};

    GroupElement(ElementBase* parent, const String& type);

    void applyCreationArguments(const Array& arguments) override;
};

} // namespace Quorvel
