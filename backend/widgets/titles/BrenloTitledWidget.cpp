#include "backend/widgets/titles/BrenloTitledWidget.h"

#include "ztcore/values/Numbers.h"

namespace Quorvel {

using Extent = TitleLayoutManager::Extent;

BrenloTitledWidget::BrenloTitledWidget(ElementBase& element, qelui::ui::NodePtr node, Mode mode)
    : BrenloWidget(element, std::move(node))
    , mTitle(mode)
{
}

void BrenloTitledWidget::initFrameworkControl()
{
    BrenloWidget::initFrameworkControl();
    mTitle.attachWidget(*this);
}

void BrenloTitledWidget::invalidate()
{
    mTitle.removeTitle();
    BrenloWidget::invalidate();
}

Rect BrenloTitledWidget::getWindowBounds() const
{
    const Rect inWindow = BrenloWidget::getWindowBounds();
    const qelui::Rect inParent = getNode().UI_GetLocalRect();
    Rect bounds = getBounds();
    bounds.moveBy(inWindow.left - inParent.x, inWindow.top - inParent.y);
    return bounds;
}

void BrenloTitledWidget::setBounds(const Rect& bounds)
{
    mBounds = bounds;
    arrange();
}

void BrenloTitledWidget::setEnabled(bool enabled)
{
    mTitle.setTitleEnabled(enabled);
    BrenloWidget::setEnabled(enabled);
}

void BrenloTitledWidget::show(bool visible)
{
    mTitle.showTitle(visible);
    BrenloWidget::show(visible);
}

void BrenloTitledWidget::setLayoutDirection(bool leftToRight)
{
    BrenloWidget::setLayoutDirection(leftToRight);
    refreshTitle();
}

void BrenloTitledWidget::setTitle(const String& title)
{
    mTitle.setTitle(title);
    arrange();
}

void BrenloTitledWidget::setTitleLayout(LiveObject&)
{
    refreshTitle();
}

void BrenloTitledWidget::applyFont(const UIFont& font)
{
    BrenloWidget::applyFont(font);
    refreshTitle();
}

void BrenloTitledWidget::applyForegroundColor(const OptionalColor& color, bool enabled)
{
    mTitle.setTitleColor(color, enabled);
}

void BrenloTitledWidget::placeNode()
{
    setNodeBounds(mTitle.getControlBounds());
}

Size BrenloTitledWidget::withTitle(Size control) const
{
    const auto [width, height] = mTitle.getPreferredSizeFor(Extent::of(control));
    return {ZtCore::truncateTo(width), ZtCore::truncateTo(height)};
}

// It starts from the preferred sizes each time, so that the result does not depend on earlier bounds.
void BrenloTitledWidget::arrange()
{
    if (!mBounds)
        return;
    mTitle.setControlSize(Extent::of(getControlSize()));
    mTitle.setBounds(*mBounds);
    placeNode();
}

void BrenloTitledWidget::refreshTitle()
{
    mTitle.refresh();
    arrange();
}

} // namespace Quorvel
