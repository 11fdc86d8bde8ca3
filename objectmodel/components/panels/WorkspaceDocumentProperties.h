#pragma once

#include "quorvel/UIElementProperties.h"

namespace Quorvel {

/// A document in a workspace: its file, its titles and its status bar. It cannot be hidden.
class WorkspaceDocumentProperties : public WithProperties<WorkspaceDocumentProperties, UIElementProperties> {
public:
    static const PropertyTable mPropertiesInfo;

    void initialize(ElementBase& element) override;
    int put(LiveObject& object, int id, const Variant& value, Error* error) override;

    Variant getViewProperty(ElementBase& element, int id) override;
    bool setViewProperty(ElementBase& element, int id, const Variant& value) override;
};

} // namespace Quorvel
