// ElementBase: the geometry that it reports, with or without a widget.

#include "objectmodel/ElementBase.h"
#include "objectmodel/support/Units.h"
#include "objectmodel/values/Bounds.h"
#include "objectmodel/values/Dimension.h"
#include "objectmodel/values/Point.h"
#include "quorvel/Factory.h"

namespace Quorvel {

namespace {

Rect computeWindowBounds(ElementBase& element)
{
    Rect bounds = element.getBounds();
    if (!element.getParent())
        bounds.moveBy(-bounds.left, -bounds.top);
    for (ElementBase* ancestor = element.getParent(); ancestor && ancestor->getParent();
         ancestor = ancestor->getParent()) {
        const Rect origin = ancestor->getBounds();
        bounds.moveBy(origin.left, origin.top);
    }
    return bounds;
}

} // namespace

Variant ElementBase::composeBounds()
{
    const Variant location = getProperty(kQvProperty_Location);
    const Variant size = getProperty(kQvProperty_Size);
    if (!location.as<Point>() || !size.as<Dimension>())
        return {};
    return makeRef<Bounds>(location.as<Point>()->getXY(), size.as<Dimension>()->getSize());
}

Rect ElementBase::getBounds()
{
    if (const Variant bounds = getProperty(kQvProperty_Bounds); bounds.as<Bounds>())
        return bounds.as<Bounds>()->getRect();
    const Variant preferred = read(kQvProperty_PreferredSize);
    return preferred.as<Dimension>() ? Bounds({}, preferred.as<Dimension>()->getSize()).getRect() : Rect();
}

Rect ElementBase::getWindowBounds()
{
    try {
        if (UIWidget* widget = getWidget())
            return toLogicalUnits(widget->getWindowBounds());
    } catch (const RuntimeError& failure) {
        if (failure.getError() != kQvError_NotSupported)
            throw;
    }
    return computeWindowBounds(*this);
}

Size ElementBase::getPreferredSize()
{
    UIWidget* widget = getWidget();
    return toLogicalUnits(
        widget ? widget->getPreferredSize() : Factory::getCurrent().getFrameworkInfo().getDefaultSize(*this));
}

Rect ElementBase::getOutset()
{
    UIWidget* widget = getWidget();
    return widget ? toLogicalUnits(widget->getOutset()) : Rect();
}

} // namespace Quorvel
