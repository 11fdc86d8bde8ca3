/*
 * Declares the window variant of the recording widget, which keeps its state in the same
 * inspectable fields and takes its frame straight from its bounds. Showing it makes it hold its
 * own element until it is hidden or invalidated.
 */
#pragma once

#include "quorvel/interfaces/UIWidgetWindowInterface.h"
#include "tests/support/recording/RecordingWidget.h"

namespace Quorvel::Testing {

/// A window whose frame has no thickness, and whose modal loop is the element's function `whileModal`.
class RecordingWindow : public RecordingWidget, public UIWidgetWindowInterface {
public:
    explicit RecordingWindow(ElementBase& element);

    void* getInterface(UIWidgetInterfaceID id) override;
    void invalidate() override;
    void show(bool visible) override;

    void setCancelWidget(UIWidget* widget) override
    {
        // The text is taken at the time of the call, so a later change to the button does not show
        // here. Null stores an undefined value.
        write("cancelText", widget ? widget->getText() : Variant());
    }
    void setDefaultWidget(UIWidget* widget) override
    {
        write("defaultText", widget ? widget->getText() : Variant());
    }
    Rect getFrameBounds() const override;
    Location getFrameLocation() const override { return getLocation(); }
    void setFrameLocation(Location location) override { setLocation(location); }
    bool getMaximized() const override { return read("maximized").getBool(); }
    void setMaximized(bool maximized) override { write("maximized", maximized); }
    bool getMinimized() const override { return read("minimized").getBool(); }
    void setMinimized(bool minimized) override { write("minimized", minimized); }
    double getOpacity() const override { return read("opacity").getDouble(); }
    void setOpacity(double opacity) override { write("opacity", opacity); }
    void close() override;
    void exitModal(int result) override;
    void update() override { recordCall("update"); }

private:
    // A strong reference set by show(true). It keeps a visible window's element alive even when no
    // script refers to it.
    Ref<ElementBase> mOnScreen;
};

} // namespace Quorvel::Testing
