#include "backend/drawing/Brenlo_WidgetGState.h"

#include "backend/core/Conversions.h"
#include "elements/drawing/UIBrush.h"
#include "elements/drawing/UIPen.h"
#include "objectmodel/WindowElementBase.h"
#include "objectmodel/support/Texts.h"
#include "quorvel/QuorvelBase.h"
#include "quorvel/UIFont.h"

namespace Quorvel {

namespace {

UIFont& getApplicationFontFor(ElementBase& element)
{
    const WindowElementBase* window = element.getWindow();
    const QuorvelBase* global = QuorvelBase::getInstance();
    if (!window || !global)
        throw RuntimeError(kQvError_BadObject);
    UIFont* font = global->getApplicationFont(window->getType());
    if (!font)
        throw RuntimeError(kQvError_BadObject,
            String::print("the host registered no application font for %ls windows, nor one for %ls windows",
                window->getType(), kQvWinTypeDialog));
    return *font;
}

template <class Visit>
void forEachChildState(const UIWidget& widget, Visit visit)
{
    for (const Ref<ElementBase>& child : widget.uiElementGetChildren()) {
        if (const UIWidget* childWidget = child->getWidget())
            visit(childWidget->getGState());
    }
}

} // namespace

Brenlo_WidgetGState::Brenlo_WidgetGState(IFrameWidget& owner)
    : UIWidgetGState(owner)
{
    UIWidgetGState::setFont(getApplicationFontFor(owner.getElement()));
}

void Brenlo_WidgetGState::setFont(UIFont& font)
{
    UIWidgetGState::setFont(font);
    getFrameWidget().applyFont(font);
}

TextExtent Brenlo_WidgetGState::measureString(const String& text, std::optional<double> wrapWidth) const
{
    const Size size = getFont()->measureString(&getOwner(), removeMnemonicMarkers(text), wrapWidth);
    return {static_cast<double>(size.width), static_cast<double>(size.height)};
}

// The colour is read back because clearing one may bring out the parent's.
void Brenlo_WidgetGState::setBackgroundColor(UIBrush* brush, bool enabled)
{
    UIWidgetGState::setBackgroundColor(brush, enabled);
    forEachChildState(getOwner(), [&](UIWidgetGState& state) { state.setBackgroundColor(brush, enabled); });
    getFrameWidget().applyBackgroundColor(colorOf(getBackgroundColor(enabled)), enabled);
}

void Brenlo_WidgetGState::setForegroundColor(UIPen* pen, bool enabled)
{
    UIWidgetGState::setForegroundColor(pen, enabled);
    forEachChildState(getOwner(), [&](UIWidgetGState& state) { state.setForegroundColor(pen, enabled); });
    getFrameWidget().applyForegroundColor(colorOf(getForegroundColor(enabled)), enabled);
}

} // namespace Quorvel
