/*
 * Builds a scroll bar whose orientation follows its shape. The node needs an orientation when it
 * is made, so the constructor takes a first one from the element's size properties; setBounds()
 * corrects it once real bounds arrive. Scroll deltas are kept in the node itself, as its line and
 * page sizes.
 */
#include "backend/widgets/values/BrenloScrollbar.h"

#include "objectmodel/values/Dimension.h"
#include "qelui/controls/UI_ScrollBar.h"

namespace Quorvel {

namespace {

using qelui::controls::Orientation;

Orientation orientationOf(double width, double height)
{
    // 17 by 100 is vertical and 100 by 17 horizontal; a square counts as horizontal.
    return height > width ? Orientation::Vertical : Orientation::Horizontal;
}

// A preferred size that the script has not given would be measured now, before the element has its widget,
// and kept.
Orientation initialOrientationOf(ElementBase& element)
{
    // Size is tried first, and the preferred size only if that gives no Dimension. With neither,
    // the bar starts out horizontal.
    for (const int id : {kQvProperty_Size, kQvProperty_PreferredSize}) {
        if (id == kQvProperty_PreferredSize && !element.hasPropertyValue(id))
            break;
        const Variant value = element.read(id);
        if (const auto* size = value.as<Dimension>())
            return orientationOf(size->getSize().width, size->getSize().height);
    }
    return Orientation::Horizontal;
}

} // namespace

BrenloScrollbar::BrenloScrollbar(ElementBase& element)
    : BrenloRangeControl(element,
        qelui::MakeRef<qelui::controls::UI_ScrollBar>(initialOrientationOf(element), nodeParentOf(element)))
{
}

void BrenloScrollbar::setBounds(const Rect& bounds)
{
    const Orientation orientation = orientationOf(bounds.width(), bounds.height());
    // The node is touched only when the orientation really changes, so a resize that keeps the
    // direction leaves its snap setting alone. The turn is done before the base class applies the
    // bounds.
    if (orientation != getNode().GetOrientation()) {
        getNode().SetOrientation(orientation);
        getNode().SetSnapLinesOnThumbScroll(true);
    }
    BrenloWidget::setBounds(bounds);
}

ScrollDeltas BrenloScrollbar::getScrollDeltas() const
{
    return {getNode().GetLineSize(), getNode().GetPageSize()};
}

void BrenloScrollbar::setScrollDeltas(const ScrollDeltas& deltas)
{
    getNode().SetLineSize(deltas.step);
    getNode().SetPageSize(deltas.jump);
}

std::unique_ptr<UIWidget> createBrenloScrollbar(ElementBase& element, void* hostNode)
{
    return createControl<BrenloScrollbar>(element, hostNode);
}

} // namespace Quorvel
