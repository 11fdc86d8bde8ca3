#pragma once

#include "quorvel/Types.h"

#include <vector>

namespace Quorvel {

/// A named area of docked tabs and documents, as scripts see it. A host derives from it, supplies the proxy
/// window that holds the elements, and registers it with QuorvelBase::registerWorkspace().
///
/// Operations throw. Without a proxy window, adding and removing are kQvError_NotSupported, and looking for
/// elements is kQvError_BadObject.
class QUORVEL_API UIWorkspace : public ZtCore::WithProperties<UIWorkspace, LiveObject> {
public:
    struct ElementStatus {
        static constexpr int kPresent = 1;

        Ref<LiveObject> element;
        String name;
        int status = kPresent;
    };

    /// The host's own handles for a place in its workspace.
    struct DockingLocation {
        void* container = nullptr;
        void* neighbour = nullptr;
    };

    static const ZtCore::PropertyTable mPropertiesInfo;
    static constexpr int getInterfaceID() { return ZtCore::fourCC("WsID"); }

    explicit UIWorkspace(const String& name);
    ~UIWorkspace() override;

    void* getAs(int interfaceID) override;
    int get(int id, Variant& value, Error* error = nullptr) override;
    int call(int id, const Array& arguments, Variant& result, Error* error = nullptr) override;
    bool notify(ZtCore::Message& message) override;

    virtual String getName() const { return mName; }
    /// By default those of the screen.
    virtual Rect getBounds() const;
    virtual Location getLocation() const;
    virtual Size getSize() const;
    /// Made on first use; null when the host supplies none, and after Quorvel's exit.
    virtual LiveObject* getProxyWindow();

    /// Takes the type, and then what `add` takes after the bounds.
    virtual Ref<LiveObject> addElement(const Array& arguments);
    virtual void removeElement(const Variant& element);
    /// The elements of that type, or all of them for the empty one.
    virtual std::vector<ElementStatus> getStatusForElements(const String& type);
    virtual DockingLocation getDockingLocation(const String& /*type*/, const String& /*name*/) { return {}; }
    /// Each gives null when there is no such element.
    virtual Ref<LiveObject> findElementForName(const String& name);
    virtual Ref<LiveObject> findElementForControl(void* control);
    /// Each is empty for an object that is not in this workspace.
    virtual String getElementType(LiveObject& element);
    virtual String getElementTitle(LiveObject& element);
    /// Calls the `setConfiguration` that a script gave the element.
    virtual void setElementConfiguration(LiveObject& element, const String& configuration);

protected:
    /// Runs when Quorvel exits. An override calls this one.
    virtual void cleanup();
    virtual Ref<LiveObject> createProxyWindow() { return {}; }
    virtual bool elementExists(LiveObject& object);

private:
    Ref<ElementBase> requireProxyWindow(int failure);
    Variant callProxyWindow(int id, const Array& arguments, int failure);

    String mName;
    Ref<LiveObject> mProxyWindow;
    bool mCleanedUp = false;
};

} // namespace Quorvel
