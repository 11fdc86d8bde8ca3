#pragma once

#include "quorvel/UIElementProperties.h"

namespace Quorvel {

/// What a tab gains when it is docked in a workspace.
class WorkspaceTabProperties : public WithProperties<WorkspaceTabProperties, UIElementProperties> {
public:
    static const PropertyTable mPropertiesInfo;

    void initialize(ElementBase& element) override;
    int put(LiveObject& object, int id, const Variant& value, Error* error) override;

    Variant getViewProperty(ElementBase& element, int id) override;
    bool setViewProperty(ElementBase& element, int id, const Variant& value) override;
};

} // namespace Quorvel
