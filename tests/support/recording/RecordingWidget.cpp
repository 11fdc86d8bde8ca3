/*
 * Implements a widget that draws nothing: state goes by name into the object that scripts inspect,
 * and drawing calls become lines of text in one shared list. Setters write a field and the
 * matching getters read it back, with zero or default values where nothing was set. Draw events
 * take a path of their own through the element's graphics object, and whatever is drawn ends up in
 * recordCall().
 */
#include "tests/support/recording/RecordingWidget.h"

#include "elements/drawing/DrawStateObject.h"
#include "elements/drawing/UIGraphics.h"
#include "objectmodel/support/TextMeasuring.h"
#include "quorvel/Factory.h"
#include "quorvel/QuorvelBase.h"
#include "quorvel/UIFont.h"
#include "quorvel/UIImage.h"

namespace Quorvel::Testing {

namespace {

// One list for every widget in the process, so entries of different widgets stand in the order in
// which they were made.
Array recordedCalls;

class RecordingGState : public UIWidgetGState {
public:
    explicit RecordingGState(UIWidget& owner)
        : UIWidgetGState(owner)
    {
        // Without a registered dialog font the state keeps what the base class gave it.
        if (UIFont* font = QuorvelBase::getInstance()->getApplicationFont(kQvWinTypeDialog))
            UIWidgetGState::setFont(*font);
    }

    TextExtent measureString(const String& text, std::optional<double> wrapWidth) const override
    {
        const Size size = getFont()->measureString(&getOwner(), text, wrapWidth);
        return {static_cast<double>(size.width), static_cast<double>(size.height)};
    }

    // Both theme calls leave the caller's color as it was.
    void getThemeBGColor(int, Color&) const override {}
    void getThemeTextColor(int, Color&) const override {}
};

String describe(const UIWidgetGraphicsInterface::Color& color)
{
    return Variant(Array{color.r, color.g, color.b, color.a}).toString();
}

/// As "move 1,2,0,0 line 3,4,0,0 ".
String describe(std::span<const UIWidgetGraphicsInterface::Segment> path)
{
    // Indexed by step.type, so the order must follow the values of the enumerators, from 0 for
    // "move" to 4 for "close".
    constexpr const char* kNames[] = {"move", "line", "rect", "ellipse", "close"};
    String text;
    for (const auto& step : path)
        text += String::print(
            "%s %ls ", kNames[step.type], Variant(Array{step.x, step.y, step.width, step.height}).toString());
    return text;
}

} // namespace

void recordCall(const String& text)
{
    recordedCalls.append(text);
}

Array takeCalls()
{
    // The exchange leaves an empty list behind, so a second call in a row gives no entries.
    return std::exchange(recordedCalls, {});
}

RecordingWidget::RecordingWidget(ElementBase& element)
    : UIWidget(element)
    , UIWidgetSelectionInterface(element)
    , mGState(std::make_unique<RecordingGState>(*this))
{
    write("enabled", true);
    // Windows start hidden and wait for show(); other elements are visible at once.
    write("visible", !element.hasFlag(kQvElementFlag_Window));
    write("text", "");
    write("title", "");
    write("justify", "left");
}

void* RecordingWidget::getInterface(UIWidgetInterfaceID id)
{
    // The pointer travels as void*, and each interface base has its own address within the widget,
    // so the cast to the exact interface must come before the conversion.
    if (id == kGraphicsInterfaceID)
        return static_cast<UIWidgetGraphicsInterface*>(this);
    // Just tabbed panels offer a selection here; for other element types the request goes on to
    // the base class.
    if (id == kSelectionInterfaceID && getElement().getType() == kTabbedPanelElement)
        return static_cast<UIWidgetSelectionInterface*>(this);
    return UIWidget::getInterface(id);
}

Size RecordingWidget::getPreferredSize() const
{
    ElementBase& element = getElement();
    // A text element that is no container is measured by its text, and its multiline flag is
    // passed on. The rest get the framework's default size.
    if (element.hasFlag(kQvElementFlag_Text) && !element.hasFlag(kQvElementFlag_Container))
        return measureElementText(element, {}, element.hasFlag(kQvElementFlag_MultilineText));
    return Factory::getCurrent().getFrameworkInfo().getDefaultSize(element);
}

Array RecordingWidget::getNumbers(const char* creationProperty) const
{
    Array numbers;
    getElement().getCreationProperty(creationProperty).toArray(numbers);
    return numbers;
}

Size RecordingWidget::getFrameSize(Size inner)
{
    const Array frame = getNumbers("frame");
    // The creation property holds the whole extra width and height, not one side: a frame of 4,20
    // turns an inner size of 100 by 50 into 104 by 70.
    return {inner.width + frame[0].getInteger(), inner.height + frame[1].getInteger()};
}

Rect RecordingWidget::getOutset() const
{
    const Array outset = getNumbers("outset");
    // An element without an outset gives a default Rect; otherwise four numbers are needed.
    return outset.isEmpty()
        ? Rect()
        : Rect{outset[0].getDouble(), outset[1].getDouble(), outset[2].getDouble(), outset[3].getDouble()};
}

void RecordingWidget::setBounds(const Rect& bounds)
{
    // Kept twice: the member answers getBounds(), and the field is what scripts see.
    mBounds = bounds;
    write("bounds", Array{bounds.left, bounds.top, bounds.right, bounds.bottom});
}

void RecordingWidget::setActive(bool active)
{
    write("active", active);
    // Losing the focus changes the field but adds no call. Gaining it on a widget with the text
    // "OK" records "focus OK".
    if (active)
        recordCall("focus " + getText());
}

void RecordingWidget::setLayoutDirection(bool leftToRight)
{
    UIWidget::setLayoutDirection(leftToRight);
    write("layoutLeftToRight", leftToRight);
}

void RecordingWidget::setTextDirection(bool leftToRight)
{
    UIWidget::setTextDirection(leftToRight);
    write("textLeftToRight", leftToRight);
}

TextRange RecordingWidget::getTextSelection() const
{
    return {read("selectionStart").getUInteger(), read("selectionEnd").getUInteger()};
}

void RecordingWidget::setTextSelection(TextRange selection)
{
    write("selectionStart", selection.start);
    write("selectionEnd", selection.end);
}

void RecordingWidget::setImage(UIImage& image)
{
    write("image", &image);
}

ValueAndLimits RecordingWidget::getValueAndLimits() const
{
    // A number that was never set reads as 0.
    const auto number = [&](const char* name) { return read(name).isDefined() ? read(name).getDouble() : 0; };
    return {number("value"), number("minimum"), number("maximum")};
}

void RecordingWidget::setValueAndLimits(const ValueAndLimits& range)
{
    write("value", range.value);
    write("minimum", range.minimum);
    write("maximum", range.maximum);
}

ScrollDeltas RecordingWidget::getScrollDeltas() const
{
    // Testing "step" alone is enough, because setScrollDeltas() writes both fields together.
    return read("step").isDefined() ? ScrollDeltas{read("step").getDouble(), read("jump").getDouble()}
                                    : ScrollDeltas();
}

void RecordingWidget::setScrollDeltas(const ScrollDeltas& deltas)
{
    write("step", deltas.step);
    write("jump", deltas.jump);
}

void RecordingWidget::doNotifyWithDetails(const String& eventName, const Array& arguments)
{
    Variant result;
    // Drawing goes through the element's graphics object instead of straight to the event. Other
    // events go to the element directly, and their result is dropped.
    if (eventName == kQvEventOnDraw) {
        const Variant graphics = getElement().read(kQvProperty_Graphics);
        graphics.as<UIGraphics>()->notifyDraw({});
    } else {
        uiElementNotifyEvent(eventName, arguments, result, nullptr);
    }
}

void RecordingWidget::strokePath(std::span<const Segment> path, const Pen& pen)
{
    // There is no space before "color" because describe() ends each step with one: a move to 1,2
    // gives "strokePath move 1,2,0,0 color ".
    recordCall(String::print("strokePath %lscolor %ls width %ls", describe(path), describe(pen.color),
        Variant(pen.lineWidth).toString()));
}

void RecordingWidget::fillPath(std::span<const Segment> path, const Brush& brush)
{
    recordCall(String::print("fillPath %lscolor %ls", describe(path), describe(brush.color)));
}

void RecordingWidget::drawImage(UIImage&, double x, double y, double width, double height)
{
    // The entry holds the place and size but not which image was drawn.
    recordCall("drawImage " + Variant(Array{x, y, width, height}).toString());
}

void RecordingWidget::drawString(const String& text, const Pen&, double x, double y, UIFont* font)
{
    recordCall(String::print(
        "drawString %ls at %ls in %ls", text, Variant(Array{x, y}).toString(), Variant(font).toString()));
}

void RecordingWidget::drawStringWithMnemonic(
    const String& text, const Pen& pen, double x, double y, UIFont* font)
{
    // Reuses drawString(), so the text "Save" at 4,2 is recorded as "drawString with mnemonic Save
    // at 4,2 in " and the font.
    drawString("with mnemonic " + text, pen, x, y, font);
}

void RecordingWidget::drawFocusRing(const Rect& bounds)
{
    recordCall(
        "drawFocusRing " + Variant(Array{bounds.left, bounds.top, bounds.right, bounds.bottom}).toString());
}

} // namespace Quorvel::Testing
