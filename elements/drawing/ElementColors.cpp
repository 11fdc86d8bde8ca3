/*
 * Reads and sets the brush and the pen in the graphics state of an element's widget. Reading
 * climbs from the element through its parents until one has a paint. Setting converts the script's
 * value first, where null is looked up in the theme by class and type. Enabled and disabled looks
 * are kept apart by the flag that is passed all the way through.
 */
#include "elements/drawing/ElementColors.h"

#include "elements/drawing/UIBrush.h"
#include "elements/drawing/UIPen.h"
#include "objectmodel/ElementBase.h"
#include "objectmodel/support/Validators.h"
#include "quorvel/Factory.h"
#include "quorvel/QuorvelBase.h"
#include "quorvel/UIWidgetGState.h"

namespace Quorvel {

namespace {

constexpr int kThemeColor = UIPaint::kThemeColor;
constexpr double kThemePenWidth = 1;

// The member pointer lets one walk serve brushes and pens. Every element it visits must have a
// widget, but ancestors beyond the first paint found are not asked.
template <class Paint>
Variant findPaint(ElementBase& element, Paint* (UIWidgetGState::*getPaint)(bool) const, bool enabled)
{
    for (ElementBase* holder = &element; holder; holder = holder->getParent()) {
        if (Paint* paint = (holder->requireWidget().getGState().*getPaint)(enabled))
            return paint;
    }
    return {};
}

/// Prefers "Group.group.background" to "Group.background".
std::optional<String> findThemeName(const ElementBase& element, const char* kind, const char* role)
{
    const QuorvelBase* global = QuorvelBase::getInstance();
    // The order matters, since the first name that the theme knows is returned. Without a global
    // object there is no theme to ask, and no name is found.
    for (const String& name : {String::print("%ls.%ls.%ls", element.getClassName(), element.getType(), role),
             String::print("%ls.%ls", element.getClassName(), role)}) {
        if (global && global->getTheme(kind, name))
            return name;
    }
    return std::nullopt;
}

Ref<UIBrush> toBrush(const ElementBase& element, const Variant& value)
{
    if (!value.isNull())
        return &toObject<UIBrush>(value);
    const auto name = findThemeName(element, UIBrush::kThemeKind, "background");
    // The paint is created from the theme name, not from a fixed colour. Without a name the result
    // is null, and the setter passes that on.
    return name ? Factory::getCurrent().createBrush(Array{kThemeColor, *name}) : nullptr;
}

Ref<UIPen> toPen(const ElementBase& element, const Variant& value)
{
    if (!value.isNull())
        return &toObject<UIPen>(value);
    const auto name = findThemeName(element, UIPen::kThemeKind, "foreground");
    // Unlike a brush, a pen also needs a width, which is 1 for a theme colour.
    return name ? Factory::getCurrent().createPen(Array{kThemeColor, *name, kThemePenWidth}) : nullptr;
}

} // namespace

Variant getBackgroundColor(ElementBase& element, bool enabled)
{
    return findPaint(element, &UIWidgetGState::getBackgroundColor, enabled);
}

Variant getForegroundColor(ElementBase& element, bool enabled)
{
    return findPaint(element, &UIWidgetGState::getForegroundColor, enabled);
}

void setBackgroundColor(ElementBase& element, const Variant& brush, bool enabled)
{
    // Asked for before the flag is tested, so an element that lacks both a widget and the flag
    // fails for the widget.
    UIWidgetGState& state = element.requireWidget().getGState();
    if (!element.hasFlag(kQvElementFlag_Background))
        throw RuntimeError(
            kQvError_CannotSetProperty, enabled ? "backgroundColor" : "disabledBackgroundColor");
    state.setBackgroundColor(toBrush(element, brush).get(), enabled);
}

void setForegroundColor(ElementBase& element, const Variant& pen, bool enabled)
{
    // There is no test of a flag here, as any element with a widget may have a foreground colour.
    UIWidgetGState& state = element.requireWidget().getGState();
    state.setForegroundColor(toPen(element, pen).get(), enabled);
}

} // namespace Quorvel
