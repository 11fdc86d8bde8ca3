/*
 * Declares a widget whose setters and getters meet in one plain object, field by field, while its
 * drawing methods add to the shared list of calls. Bounds and selection also have members of their
 * own, since their getters do not go through that object. Subclasses extend it through the
 * protected read() and write(), and by overriding show().
 */
#pragma once

#include "objectmodel/ElementBase.h"
#include "quorvel/UIWidgetGState.h"
#include "quorvel/interfaces/UIWidgetGraphicsInterface.h"
#include "quorvel/interfaces/UIWidgetSelectionInterface.h"

namespace Quorvel::Testing {

/// Appends to what a script's `takeCalls()` gives.
void recordCall(const String& text);
// Hands over the recorded calls and empties the list.
Array takeCalls();

/// A widget without a screen: it keeps what it is given in a plain object, which scripts get from `shown()`.
class RecordingWidget : public UIWidget, public UIWidgetGraphicsInterface, public UIWidgetSelectionInterface {
public:
    explicit RecordingWidget(ElementBase& element);

    // This is the live object and not a snapshot, so a script that holds it sees later changes.
    LiveObject& getShown() const { return *mShown; }

    UIWidgetGState& getGState() const override { return *mGState; }
    void* getInterface(UIWidgetInterfaceID id) override;
    Size getPreferredSize() const override;
    Size getFrameSize(Size inner) override;
    Rect getOutset() const override;
    Rect getBounds() const override { return mBounds; }
    void setBounds(const Rect& bounds) override;

    bool getActive() const override { return read("active").getBool(); }
    void setActive(bool active) override;
    bool getEnabled() const override { return read("enabled").getBool(); }
    void setEnabled(bool enabled) override { write("enabled", enabled); }
    bool getVisible() const override { return read("visible").getBool(); }
    // Goes through the virtual show(), so a subclass that overrides show() also handles this call.
    void setVisible(bool visible) override { show(visible); }
    void show(bool visible) override { write("visible", visible); }
    void setHelpTip(const String& text) override { write("helpTip", text); }
    void setLayoutDirection(bool leftToRight) override;
    void setTextDirection(bool leftToRight) override;

    String getText() const override { return read("text").toString(); }
    void setText(const String& text) override { write("text", text); }
    String getTextJustify() const override { return read("justify").toString(); }
    void setTextJustify(const String& justify) override { write("justify", justify); }
    TextRange getTextSelection() const override;
    void setTextSelection(TextRange selection) override;
    String getTitle() const override { return read("title").toString(); }
    void setTitle(const String& title) override { write("title", title); }
    void setImage(UIImage& image) override;
    bool getState() const override { return read("state").getBool(); }
    void setState(bool state) override { write("state", state); }
    ValueAndLimits getValueAndLimits() const override;
    void setValueAndLimits(const ValueAndLimits& range) override;
    ScrollDeltas getScrollDeltas() const override;
    void setScrollDeltas(const ScrollDeltas& deltas) override;
    void doNotifyWithDetails(const String& eventName, const Array& arguments) override;

    LiveObject* getSelection() const override { return mSelection.get(); }
    // The exchange stores the child and yields the previous one, so the result tells whether the
    // selection changed: selecting the same child twice gives true, then false.
    bool setSelection(LiveObject* child) override { return std::exchange(mSelection, child).get() != child; }

    void beginDraw() override { recordCall("beginDraw"); }
    void endDraw() override { recordCall("endDraw"); }
    void strokePath(std::span<const Segment> path, const Pen& pen) override;
    void fillPath(std::span<const Segment> path, const Brush& brush) override;
    void drawImage(UIImage& image, double x, double y, double width, double height) override;
    void drawString(const String& text, const Pen& pen, double x, double y, UIFont* font) override;
    void drawStringWithMnemonic(
        const String& text, const Pen& pen, double x, double y, UIFont* font) override;
    void drawFocusRing(const Rect& bounds) override;
    void drawOSControl() override { recordCall("drawOSControl"); }

protected:
    // Getter and setter are tied by the spelling of the name alone. A field that was never written
    // reads as undefined, which the number getters in the source file test for.
    Variant read(const char* name) const { return mShown->read(name); }
    void write(const char* name, const Variant& value) { mShown->putByName(name, value); }

private:
    Array getNumbers(const char* creationProperty) const;

    // Base class constructors run before this exists, so the starting values are written in the
    // constructor's body.
    Ref<LiveObject> mShown = makeRef<LiveObject>();
    std::unique_ptr<UIWidgetGState> mGState;
    // getBounds() reads this and not the "bounds" field, so a script that alters the field does
    // not move the widget.
    Rect mBounds;
    // Weak, so being selected does not keep a child alive.
    WeakRef<LiveObject> mSelection;
};

} // namespace Quorvel::Testing
