// The compatibility mode "qv1PanelCoordinates". Old scripts placed a panel's children from its outer corner,
// leaving room for the title themselves.

#include "elements/containers/PanelElement.h"

#include "objectmodel/WindowElementBase.h"
#include "objectmodel/support/Units.h"
#include "ztcore/values/Numbers.h"

namespace Quorvel {

namespace {

constexpr char kQv1PanelCoordinates[] = "qv1PanelCoordinates";

/// Children that begin lower than the first of these may have left room for the title; from the second on,
/// that is likely enough to allow for a small gap below them.
constexpr int kTitleRoom = 15;
constexpr int kAmpleTitleRoom = 20;
constexpr int kSmallGap = 5;

Variant readQv1Choice(ElementBase* element)
{
    const Variant properties = element ? element->read(kQvProperty_CreationProps) : Variant();
    return properties.getLiveObject() ? properties.getLiveObject()->read(kQv1PanelCoordinates) : Variant();
}

} // namespace

bool PanelElement::readQv1PanelCoordinates()
{
    if (!isCompatibilityModeEnabled(kQv1PanelCoordinates))
        return false;

    Variant choice = readQv1Choice(this);
    if (choice.isUndefined())
        choice = readQv1Choice(getWindow());
    if (choice.isDefined() && !mQv1Decision)
        mQv1Decision = choice.getBool();
    return true;
}

bool PanelElement::usesQv1Coordinates()
{
    if (!mQv1Decision && hasPropertyValue(kQvProperty_Size) && looksLikeQv1Coordinates())
        mQv1Decision = true;
    return mQv1Decision.value_or(false);
}

bool PanelElement::looksLikeQv1Coordinates()
{
    if (!mQv1Mode || mFrameSizeKnown || !hasWidget())
        return false;

    std::optional<Rect> extent;
    for (const Ref<ElementBase>& child : getChildren()) {
        if (!child->hasPropertyValue(kQvProperty_Bounds))
            continue;
        const Rect bounds = child->getBounds();
        extent = extent.value_or(bounds);
        extent->combine(bounds);
    }
    const int height = toLogicalUnits(getWidget()->getPreferredSize().height);
    if (!extent || height == 0)
        return false;

    const int top = ZtCore::truncateTo(extent->top);
    const int gapBelow = ZtCore::truncateTo(height - extent->bottom);
    if (top < kTitleRoom || top == gapBelow)
        return false;
    return gapBelow <= (top >= kAmpleTitleRoom ? kSmallGap : 0);
}

void PanelElement::adoptQv1Coordinates()
{
    // Setting the bounds again has the widget place its children anew.
    UIWidget* widget = getWidget();
    if (widget && !mQv1Decision && usesQv1Coordinates())
        widget->setBounds(widget->getBounds());
}

} // namespace Quorvel
