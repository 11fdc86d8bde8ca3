/*
 * Turns most setters into named properties of one LiveObject and the matching getters into reads
 * of it, so a test can see what was set and change what is read next. Bounds are kept in a field
 * of their own, and enabling has no effect. One object serves as widget, tab and document, and
 * getInterface selects the view.
 */
#pragma once

#include "objectmodel/ElementBase.h"
#include "quorvel/interfaces/UIWidgetDocumentInterface.h"
#include "quorvel/interfaces/UIWidgetTabInterface.h"
#include "ztcore/system/FileSpec.h"

namespace Quorvel::Testing {

/// A host's widget for a tab or a document of its workspace, for a document's status bar, and for the proxy
/// window. It keeps what it is given in a plain object, which the user of the host may change as well.
class DockedWidget : public UIWidget, public UIWidgetTabInterface, public UIWidgetDocumentInterface {
public:
    explicit DockedWidget(ElementBase& element);

    LiveObject& getDockState() const { return *mState; }

    // The result is untyped, so the pointer is converted to the wanted base before it is returned;
    // the bases lie at different addresses. Other ids give null.
    void* getInterface(UIWidgetInterfaceID id) override;
    void* getFrameworkControl() const override { return mState.get(); }
    Rect getOutset() const override { return {}; }
    Rect getBounds() const override { return mBounds; }
    void setBounds(const Rect& bounds) override { mBounds = bounds; }
    bool getActive() const override { return mState->read("active").getBool(); }
    void setActive(bool active) override { mState->putByName("active", active); }
    bool getEnabled() const override { return true; }
    void setEnabled(bool) override {}
    bool getVisible() const override { return mState->read("visible").getBool(); }
    // Goes through `show`, as `close` does, so "visible" is the one property that tells of all
    // three. Closing hides the widget but does not destroy it.
    void setVisible(bool visible) override { show(visible); }
    void show(bool visible) override { mState->putByName("visible", visible); }
    String getText() const override { return mState->read("text").toString(); }
    void setText(const String& text) override { mState->putByName("text", text); }

    void setMenu(LiveObject* menu) override { mState->putByName("menu", menu); }
    bool getMinimized() const override { return mState->read("minimized").getBool(); }
    void setMinimized(bool minimized) override { mState->putByName("minimized", minimized); }
    void close() override { show(false); }

    void setExtendedTitle(const String& title) override { mState->putByName("extendedTitle", title); }
    void setFilePath(const String& path) override { mState->putByName("filePath", path); }
    void setModified(bool modified) override { mState->putByName("modified", modified); }
    void setProxy(const ZtCore::FileSpec* file) override
    {
        // Without a file the name becomes empty, which removes the earlier one.
        mState->putByName("proxy", file ? file->getName() : "");
    }
    ElementBase* getStatusbarElement() const override;

private:
    Ref<LiveObject> mState = makeRef<LiveObject>();
    Rect mBounds;
    // Made by the first call of the const getter, hence mutable, and returned again by later
    // calls.
    mutable Ref<ElementBase> mStatusbar;
};

} // namespace Quorvel::Testing
