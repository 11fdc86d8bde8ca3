#pragma once

#include "quorvel/UIElementProperties.h"

namespace Quorvel {

/// What the components of tabs and tabbed panels share: layout settings that a script cannot change.
class PanelPropertiesBase : public UIElementProperties {
protected:
    /// The alignment of a tab, which takes all the room there is.
    static Variant fillBothWays() { return Array{"fill", "fill"}; }

    /// Puts the id's default, whatever the script gave, through the component that this one refines.
    int putFixedValue(LiveObject& object, int id, Error* error)
    {
        LiveComponent* refined = object.getComponent(id, this);
        return refined ? refined->put(object, id, getDefaultValue(id), error) : kQvError_BadObject;
    }
};

} // namespace Quorvel
