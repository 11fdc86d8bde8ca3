#include "objectmodel/components/WindowGeometryProperties.h"

#include "objectmodel/ElementBase.h"
#include "objectmodel/support/Units.h"
#include "objectmodel/values/Dimension.h"
#include "objectmodel/values/Point.h"
#include "quorvel/interfaces/UIWidgetWindowInterface.h"
#include "ztcore/values/Numbers.h"

namespace Quorvel {

const PropertyTable WindowGeometryProperties::mPropertiesInfo = {
    {"bounds", kQvProperty_Bounds, kReadWrite, "Bounds"},
    {"frameBounds", kQvProperty_FrameBounds, kReadOnly, "Bounds"},
    {"frameLocation", kQvProperty_FrameLocation, kReadWrite, "Point"},
    {"frameSize", kQvProperty_FrameSize, kReadOnly, "Dimension"},
    {"location", kQvProperty_Location, kReadWrite, "Point"},
    {"maximumSize", kQvProperty_MaximumSize, kReadWrite, "Dimension"},
    {"minimumSize", kQvProperty_MinimumSize, kReadWrite, "Dimension"},
    {"placement", kQvProperty_Bounds, kReadWrite | kAlias},
    {"preferredSize", kQvProperty_PreferredSize, kReadWrite, "Dimension"},
    {"size", kQvProperty_Size, kReadWrite, "Dimension"},
    {"windowBounds", kQvProperty_WindowBounds, kReadOnly, "Bounds"},
};

Variant WindowGeometryProperties::compute(ElementBase& element, int id) const
{
    if (id == kQvProperty_FrameBounds)
        return composeBounds(element, kQvProperty_FrameLocation, kQvProperty_FrameSize);
    return GeometryProperties::compute(element, id);
}

int WindowGeometryProperties::put(LiveObject& object, int id, const Variant& value, Error* error)
{
    if (id != kQvProperty_FrameLocation)
        return GeometryProperties::put(object, id, value, error);
    return guarded(id, error, [&] { return replace(elementOf(object), id, makeRef<Point>(value)); });
}

Variant WindowGeometryProperties::readView(UIWidget& widget, int id)
{
    const auto* window = widget.findInterface<UIWidgetWindowInterface>();
    if (window && id == kQvProperty_FrameLocation)
        return makeRef<Point>(toLogicalUnits(window->getFrameLocation()));
    if (window && id == kQvProperty_FrameSize) {
        const Rect frame = toLogicalUnits(window->getFrameBounds());
        return makeRef<Dimension>(ZtCore::truncateTo(frame.width()), ZtCore::truncateTo(frame.height()));
    }
    return GeometryProperties::readView(widget, id);
}

void WindowGeometryProperties::writeView(UIWidget& widget, int id, const Variant& value)
{
    auto* window = widget.findInterface<UIWidgetWindowInterface>();
    if (const Point* location = value.as<Point>(); window && location && id == kQvProperty_FrameLocation)
        window->setFrameLocation(toDeviceUnits(location->getXY()));
    else
        GeometryProperties::writeView(widget, id, value);
}

} // namespace Quorvel
