#pragma once

#include "objectmodel/ElementBase.h"

namespace Quorvel {

/// What the object model knows of a window: how it is initialised and prepared for showing, and which of its
/// elements play a role in it.
class QUORVEL_API WindowElementBase : public ElementBase {
public:
    static constexpr int getInterfaceID() { return kQvInterface_Window; }

    ~WindowElementBase() override;

    /// The prototype of the class `Window`, or null. Invalidating it ends every window and empties the
    /// registries.
    static WindowElementBase* getWindowRoot() { return mWindowPrototype; }
    /// The root's children: all living windows, oldest first. The root does not keep them alive.
    static std::vector<Ref<WindowElementBase>> getWindows();

    void* getAs(int interfaceID) override;
    void invalidate() override;
    /// Takes the type specification, the title, the bounds and the creation properties.
    int initialize(const Array& arguments, Error* error) override;
    void typeChanged(const String& type) override;
    Ref<ElementBase> newInstance(ElementBase* parent, const String& type) override;
    bool isValidChildType(const String& type) const override;

    bool isDialog() const { return mDialog; }
    virtual int prepareShow(Error* error);
    /// Centres the window, on `target` if that is one, when it is prepared for showing.
    void setPendingCenter(const Variant& target);
    /// Tells the window that it gained or lost activation.
    virtual void notifyActivate(bool activated) = 0;

    bool hasDefaultAndCancelElements();
    /// An override also tells the window's widget.
    virtual void setDefaultElement(ElementBase* element) { mDefaultElement = element; }
    virtual void setCancelElement(ElementBase* element) { mCancelElement = element; }
    ElementBase* getDefaultElement() const { return mDefaultElement.get(); }
    ElementBase* getCancelElement() const { return mCancelElement.get(); }
    /// The control that was last made active.
    void setActiveElement(ElementBase* element) { mActiveElement = element; }
    ElementBase* getActiveElement() const { return mActiveElement.get(); }
    /// Takes their roles from an element that leaves the window, and from its descendants.
    void forgetElement(ElementBase& element);

    /// What `show` returns for a dialog.
    int getModalResult() const { return mModalResult; }
    void setModalResult(int result) { mModalResult = result; }

protected:
    WindowElementBase(const String& type, unsigned flags);

    /// The root's children are the living windows.
    Variant getChildrenValue() override;
    /// Makes this window the root instead of one of its children.
    void becomeWindowRoot();
    /// Named resources are not supported.
    virtual int loadResource(const String&) { return kQvError_BadArgument; }

private:
    void applySpecification(const String& specification);
    void findDefaultAndCancelElements();
    int layoutWindow(Error* error);
    int applyPendingCenter(Error* error);

    static WindowElementBase* mWindowPrototype;

    WeakRef<ElementBase> mDefaultElement;
    WeakRef<ElementBase> mCancelElement;
    WeakRef<ElementBase> mActiveElement;
    WeakRef<ElementBase> mCenterTarget;
    int mModalResult = 0;
    bool mCenterPending = false;
    bool mDialog = false;
};

} // namespace Quorvel
