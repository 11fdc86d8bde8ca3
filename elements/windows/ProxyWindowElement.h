#pragma once

#include "elements/windows/WindowElement.h"

namespace Quorvel {

class UIWorkspace;

/// Stands for a window of the host. Scripts can read it and add to it, but not move, show or close it.
class QUORVEL_API ProxyWindowElement : public WindowElement {
public:
    static constexpr int getInterfaceID() { return kQvInterface_ProxyWindow; }

    /// The workspace may be null, and is not kept alive.
    explicit ProxyWindowElement(UIWorkspace* workspace);

    /// The proxy of a host's window: the one that exists, or a new one whose widget `creator` makes. Null on
    /// failure.
    static Ref<ElementBase> wrapHostWindow(
        UIWorkspace* workspace, void* hostNode, UIWidgetCreator creator, Error* error);

    String getClassName() const override { return mClassName; }
    void* getAs(int interfaceID) override;
    bool isValidChildType(const String& type) const override;
    /// Calls no handler.
    int notifyEvent(const String& name, const Array& arguments, Variant& result, Error* error) override;

private:
    void declarePropertyRules();

    String mClassName;
    WeakRef<LiveObject> mWorkspace;
};

} // namespace Quorvel
