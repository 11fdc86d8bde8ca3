/*
 * Serves an element's `graphics` object to scripts. get(), put() and call() sort member IDs by
 * range, pass the rest to LiveObject, and run the work under guarded(), so that inner functions
 * can simply throw. Fonts and colours live with the widget or element and not here; the object's
 * own state is a current path and a flag for drawing. notifyDraw() sets that flag around the
 * `onDraw` handler, and draw() refuses to work without it, while building paths and measuring text
 * are possible at other times too.
 */
#include "elements/drawing/UIGraphics.h"

#include "elements/drawing/DrawStateObject.h"
#include "elements/drawing/ElementColors.h"
#include "elements/drawing/PaintTypeObject.h"
#include "elements/drawing/UIBrush.h"
#include "elements/drawing/UIPath.h"
#include "elements/drawing/UIPen.h"
#include "objectmodel/ElementBase.h"
#include "objectmodel/support/Validators.h"
#include "objectmodel/values/Dimension.h"
#include "quorvel/Factory.h"
#include "quorvel/UIFont.h"
#include "quorvel/UIImage.h"
#include "quorvel/UIWidgetGState.h"
#include "ztcore/base/ScopedValue.h"

namespace Quorvel {

namespace {

// The order matters, because the ranges are tested by comparison. Properties run up to kPenType,
// and methods from kClosePath to kStrokePath. A new member has to go inside its own range, or the
// tests in get(), put() and call() must change with it.
enum MemberID {
    kBrushType,
    kBackgroundColor,
    kCurrentPath,
    kCurrentPoint,
    kDisabledBackgroundColor,
    kDisabledForegroundColor,
    kFont,
    kForegroundColor,
    kPenType,
    kClosePath,
    kDrawFocusRing,
    kDrawImage,
    kDrawOSControl,
    kDrawString,
    kEllipsePath,
    kFillPath,
    kLineTo,
    kMeasureString,
    kMoveTo,
    kNewBrush,
    kNewPath,
    kNewPen,
    kRectPath,
    kStrokePath,
};

const String& getSharedClassName()
{
    static const String name = "QuorvelGraphics";
    return name;
}

double getNumber(const Array& arguments, std::size_t index)
{
    return toNumber(getRequiredArgument(arguments, index));
}

template <class T>
T& getObject(const Array& arguments, std::size_t index)
{
    return toObject<T>(getRequiredArgument(arguments, index));
}

// Null means that the argument was not given, and callers then turn to the widget's font. A
// defined argument has to be a UIFont; a description is not turned into one here, unlike in
// setFont().
UIFont* toOptionalFont(const Variant& argument)
{
    return argument.isDefined() ? &toObject<UIFont>(argument) : nullptr;
}

} // namespace

const PropertyTable UIGraphics::mPropertiesInfo = {
    {"backgroundColor", kBackgroundColor, kReadWrite, "object"},
    {"disabledBackgroundColor", kDisabledBackgroundColor, kReadWrite, "object"},
    {"disabledForegroundColor", kDisabledForegroundColor, kReadWrite, "object"},
    {"font", kFont, kReadWrite, "object"},
    {"foregroundColor", kForegroundColor, kReadWrite, "object"},
    {"BrushType", kBrushType, kReadOnly, "object"},
    {"currentPath", kCurrentPath, kReadOnly, "object"},
    {"currentPoint", kCurrentPoint, kReadOnly, "object"},
    {"PenType", kPenType, kReadOnly, "object"},
    {"newBrush", kNewBrush, kMethod, "object"},
    {"newPen", kNewPen, kMethod, "object"},
    {"newPath", kNewPath, kMethod, "object"},
    {"closePath", kClosePath, kMethod, "undefined"},
    {"moveTo", kMoveTo, kMethod, "number"},
    {"lineTo", kLineTo, kMethod, "number"},
    {"rectPath", kRectPath, kMethod, "number"},
    {"ellipsePath", kEllipsePath, kMethod, "number"},
    {"strokePath", kStrokePath, kMethod, "undefined"},
    {"fillPath", kFillPath, kMethod, "undefined"},
    {"drawFocusRing", kDrawFocusRing, kMethod, "undefined"},
    {"drawImage", kDrawImage, kMethod, "undefined"},
    {"drawOSControl", kDrawOSControl, kMethod, "undefined"},
    {"drawString", kDrawString, kMethod, "undefined"},
    {"measureString", kMeasureString, kMethod, "number"},
};

UIGraphics::UIGraphics(ElementBase& owner)
    : WithProperties(getSharedClassName())
    , mOwner(&owner)
{
}

UIGraphics::~UIGraphics() = default;

Ref<UIGraphics> UIGraphics::of(ElementBase& element)
{
    return element.read(kQvProperty_Graphics).as<UIGraphics>();
}

void* UIGraphics::getAs(int interfaceID)
{
    return interfaceID == getInterfaceID() ? this : nullptr;
}

// The owner is held weakly, so it is reported as needed and not as held, and may be gone already.
// The path is a counted reference, which clearReferences() drops.
void UIGraphics::visitReferences(ZtCore::ReferenceVisitor& visitor)
{
    LiveObject::visitReferences(visitor);
    if (ElementBase* owner = mOwner.get())
        visitor.needs(*owner);
    if (mCurrentPath)
        visitor.holds(*mCurrentPath);
}

void UIGraphics::clearReferences()
{
    LiveObject::clearReferences();
    mCurrentPath = nullptr;
}

// The result is a plain reference that does not keep the element alive. Code that runs a script
// while using it must take a Ref, as notifyDraw() does.
ElementBase& UIGraphics::getOwner() const
{
    ElementBase* owner = mOwner.get();
    if (!owner)
        throw RuntimeError(kQvError_BadObject);
    return *owner;
}

UIWidgetGraphicsInterface& UIGraphics::getGraphicsInterface() const
{
    auto* graphics = getOwner().requireWidget().findInterface<UIWidgetGraphicsInterface>();
    if (!graphics)
        throw RuntimeError(kQvError_NotSupported);
    return *graphics;
}

// Brackets the handler with beginDraw() and endDraw(). The owner and the interface are looked up
// first, so a missing element or widget throws before the flag or the path is touched.
int UIGraphics::notifyDraw(const DrawState& state)
{
    // Keeps the element through the handler, since mOwner is weak and a script may drop the last
    // other reference.
    const Ref<ElementBase> owner = &getOwner();
    UIWidgetGraphicsInterface& graphics = getGraphicsInterface();
    // Puts the earlier value back on every way out, so an inner drawing does not end the
    // permission of an outer one.
    const ZtCore::ScopedValue drawing(mDrawing, true);

    mCurrentPath = nullptr;
    // guarded() turns a throw into a code, so control still reaches endDraw() and the reset of the
    // path below.
    const int code = guarded(nullptr, [&] {
        graphics.beginDraw();
        Variant result;
        return owner->notifyEvent(kQvEventOnDraw, {makeRef<DrawStateObject>(state)}, result, nullptr);
    });
    graphics.endDraw();
    // Cleared before and after the handler: no drawing starts with old segments, and what it built
    // is not kept until the next one.
    mCurrentPath = nullptr;
    return code;
}

// Needs the widget even when a font is given, because the font measures for that widget.
Size UIGraphics::measureString(const String& text, const UIFont* font, std::optional<double> widthLimit) const
{
    const UIWidget& widget = getOwner().requireWidget();
    if (!font)
        font = widget.getGState().getFont();
    return font ? font->measureString(&widget, text, widthLimit) : Size();
}

int UIGraphics::get(int id, Variant& value, Error* error)
{
    if (id > kPenType)
        return LiveObject::get(id, value, error);
    return guarded(*this, id, error, [&] { value = readProperty(id); });
}

// The range also covers read-only properties such as `currentPath`. Those have no case in
// writeProperty() and end in its kQvError_Undefined.
int UIGraphics::put(int id, const Variant& value, Error* error)
{
    if (id > kPenType)
        return LiveObject::put(id, value, error);
    return guarded(*this, id, error, [&] { writeProperty(id, value); });
}

int UIGraphics::call(int id, const Array& arguments, Variant& result, Error* error)
{
    if (id < kClosePath || id > kStrokePath)
        return LiveObject::call(id, arguments, result, error);
    return guarded(*this, id, error, [&] { result = callMethod(id, arguments); });
}

Variant UIGraphics::readProperty(int id)
{
    switch (id) {
    case kBrushType:
        return makeRef<BrushTypeObject>();
    case kPenType:
        return makeRef<PenTypeObject>();
    case kCurrentPath:
        // Hands out a new path made from the current one. The script does not get mCurrentPath
        // itself, and so the reference count that startNewPath() looks at is not raised.
        return makeRef<UIPath>(getCurrentPath());
    case kCurrentPoint:
        return getCurrentPath().getCurrentPoint();
    case kBackgroundColor:
    case kDisabledBackgroundColor:
        // The comparison is the flag that tells the normal colour from the disabled one; both IDs
        // share the one function.
        return getBackgroundColor(getOwner(), id == kBackgroundColor);
    case kForegroundColor:
    case kDisabledForegroundColor:
        return getForegroundColor(getOwner(), id == kForegroundColor);
    case kFont:
        if (UIFont* font = getOwner().requireWidget().getGState().getFont())
            return font;
        return {};
    default:
        throw RuntimeError(kQvError_Undefined);
    }
}

void UIGraphics::writeProperty(int id, const Variant& value)
{
    switch (id) {
    case kBackgroundColor:
    case kDisabledBackgroundColor:
        return setBackgroundColor(getOwner(), value, id == kBackgroundColor);
    case kForegroundColor:
    case kDisabledForegroundColor:
        return setForegroundColor(getOwner(), value, id == kForegroundColor);
    case kFont:
        return setFont(value);
    default:
        throw RuntimeError(kQvError_Undefined, getNameForID(id));
    }
}

// Accepts a font object as it is and passes anything else to the factory as the single argument of
// a font description. An error from the factory is caught here on purpose: the font stays null,
// and the caller gets kQvError_BadArgument with the value that was given.
void UIGraphics::setFont(const Variant& value)
{
    Ref<UIFont> font = value.as<UIFont>();
    if (!font)
        guarded(nullptr, [&] { font = Factory::getCurrent().createFont({value}); });

    // Asked for only now: reading a description can run script code.
    UIWidget& widget = getOwner().requireWidget();
    if (!font)
        throw RuntimeError(kQvError_BadArgument, value);
    widget.getGState().setFont(*font);
}

Variant UIGraphics::callMethod(int id, const Array& arguments)
{
    switch (id) {
    case kNewBrush:
        return Factory::getCurrent().createBrush(arguments);
    case kNewPen:
        return Factory::getCurrent().createPen(arguments);
    case kNewPath:
        return startNewPath();
    case kMoveTo:
        return extendPath(Segment::kPathMoveTo, arguments);
    case kLineTo:
        return extendPath(Segment::kPathLineTo, arguments);
    case kRectPath:
        return extendPath(Segment::kPathRect, arguments);
    case kEllipsePath:
        return extendPath(Segment::kPathEllipse, arguments);
    case kClosePath:
        getCurrentPath().append({Segment::kPathClose});
        return {};
    case kMeasureString:
        return measureForScript(arguments);
    // Whatever has no case above is a drawing method. A method that may run outside `onDraw` needs
    // its own case here, or draw() will refuse it.
    default:
        draw(id, arguments);
        return {};
    }
}

// Makes the path at first use. The reference is good until mCurrentPath is replaced or reset, so
// it should be used at once and not stored.
UIPath& UIGraphics::getCurrentPath()
{
    if (!mCurrentPath)
        mCurrentPath = makeRef<UIPath>();
    return *mCurrentPath;
}

const Ref<UIPath>& UIGraphics::startNewPath()
{
    // Most scripts drop what newPath() gives them, and then the old path is emptied and kept, which saves
    // making an object for every shape. A path that a script could tell from a new one, by holding it or by a
    // property of its own, is left as it is.
    if (mCurrentPath && mCurrentPath->getReferenceCount() == 1 && mCurrentPath->isValid()
        && mCurrentPath->isPlain())
        mCurrentPath->clear();
    else
        mCurrentPath = makeRef<UIPath>();
    // The caller's result adds a reference. If a script keeps it, the count is 2 at the next
    // newPath() and a new object is made; if it was dropped, the count is back to 1 and this
    // object can be emptied and used again.
    return mCurrentPath;
}

// Reads the numbers before it touches the path, so a missing or bad argument leaves the path
// unchanged. The answer is the point that was passed in, also for shapes: rectPath(10, 20, 30, 40)
// returns 10, 20 and not the far corner.
Variant UIGraphics::extendPath(Segment::Type type, const Array& arguments)
{
    enum Argument { kX, kY, kWidth, kHeight };
    Segment segment{type, getNumber(arguments, kX), getNumber(arguments, kY)};
    if (type == Segment::kPathRect || type == Segment::kPathEllipse) {
        segment.width = getNumber(arguments, kWidth);
        segment.height = getNumber(arguments, kHeight);
    }
    getCurrentPath().append(segment);
    return ZtCore::Point{segment.x, segment.y};
}

// The arguments are text, font and width. To limit the width in the widget's own font, a script
// leaves the middle one undefined: measureString("abc", undefined, 100).
Variant UIGraphics::measureForScript(const Array& arguments) const
{
    enum Argument { kText, kGivenFont, kWidth };
    const String text = getRequiredArgument(arguments, kText).toString();
    const UIFont* font = toOptionalFont(arguments[kGivenFont]);
    std::optional<double> widthLimit;
    if (arguments[kWidth].isDefined())
        widthLimit = toNumber(arguments[kWidth], /*nonNegative=*/true);
    return makeRef<Dimension>(measureString(text, font, widthLimit));
}

// Runs the six drawing methods, which are the IDs that callMethod() leaves over. The switch has no
// default, so an ID without a case would do nothing and report no error.
void UIGraphics::draw(int id, const Array& arguments)
{
    if (!mDrawing)
        throw RuntimeError(kQvError_NotDrawable, getNameForID(id));

    enum Argument { kPaint, kPath };
    switch (id) {
    case kStrokePath: {
        // The paint is turned into a record before the path is looked up, so a bad pen throws
        // before an empty current path is made for nothing.
        const auto pen = getObject<UIPen>(arguments, kPaint).getFGfxPen();
        return getGraphicsInterface().strokePath(getSegments(arguments[kPath]), pen);
    }
    case kFillPath: {
        const auto brush = getObject<UIBrush>(arguments, kPaint).getFGfxBrush();
        return getGraphicsInterface().fillPath(getSegments(arguments[kPath]), brush);
    }
    case kDrawString:
        return drawString(arguments);
    case kDrawImage:
        return drawImage(arguments);
    case kDrawFocusRing:
        return drawFocusRing(arguments);
    case kDrawOSControl:
        return getGraphicsInterface().drawOSControl();
    }
}

// Stroking or filling does not empty the current path, so a script can fill a shape and then
// stroke it. The span points into the path and is valid only while that path exists unchanged.
std::span<const UIGraphics::Segment> UIGraphics::getSegments(const Variant& path)
{
    return (path.isDefined() ? toObject<UIPath>(path) : getCurrentPath()).getSegments();
}

void UIGraphics::drawString(const Array& arguments)
{
    enum Argument { kText, kPen, kX, kY, kGivenFont };
    const String text = getRequiredArgument(arguments, kText).toString();
    const auto pen = getObject<UIPen>(arguments, kPen).getFGfxPen();
    const ZtCore::Point origin{getNumber(arguments, kX), getNumber(arguments, kY)};
    UIFont* font = toOptionalFont(arguments[kGivenFont]);
    // The widget may have no font either, and then the interface receives null.
    if (!font)
        font = getOwner().requireWidget().getGState().getFont();
    getGraphicsInterface().drawString(text, pen, origin.x, origin.y, font);
}

void UIGraphics::drawImage(const Array& arguments)
{
    enum Argument { kImage, kX, kY, kWidth, kHeight };
    UIImage& image = getObject<UIImage>(arguments, kImage);
    const ZtCore::Point origin{getNumber(arguments, kX), getNumber(arguments, kY)};
    // The width alone decides whether the image is scaled. With a width the height is required
    // too, so drawImage(image, 5, 5, 20) throws; without one, a height is ignored and the image
    // keeps its own size.
    const bool isScaled = arguments[kWidth].isDefined();
    const double width = isScaled ? getNumber(arguments, kWidth) : image.getSize().width;
    const double height = isScaled ? getNumber(arguments, kHeight) : image.getSize().height;
    getGraphicsInterface().drawImage(image, origin.x, origin.y, width, height);
}

void UIGraphics::drawFocusRing(const Array& arguments)
{
    enum Argument { kX, kY, kWidth, kHeight };
    const ZtCore::Point origin{getNumber(arguments, kX), getNumber(arguments, kY)};
    // Rect takes edges and not a size: drawFocusRing(10, 20, 30, 40) gives 10, 20, 40, 60.
    const Rect bounds{origin.x, origin.y, origin.x + getNumber(arguments, kWidth),
        origin.y + getNumber(arguments, kHeight)};
    getGraphicsInterface().drawFocusRing(bounds);
}

} // namespace Quorvel
