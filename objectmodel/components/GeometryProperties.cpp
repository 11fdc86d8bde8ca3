#include "objectmodel/components/GeometryProperties.h"

#include "objectmodel/ElementBase.h"
#include "objectmodel/support/StoredObjects.h"
#include "objectmodel/support/Units.h"
#include "objectmodel/values/Bounds.h"
#include "objectmodel/values/Dimension.h"
#include "objectmodel/values/PlainSize.h"
#include "objectmodel/values/Point.h"

namespace Quorvel {

namespace {

bool clampToLimit(Dimension& size, int limitID, std::optional<Size> limit)
{
    if (!limit)
        return false;
    return limitID == kQvProperty_MinimumSize ? size.clampToMinimum(*limit) : size.clampToMaximum(*limit);
}

std::optional<Size> getDefaultLimit(ElementBase& element, int id)
{
    const UIWidget* widget = element.getWidget();
    if (id == kQvProperty_MinimumSize)
        return widget ? toLogicalUnits(widget->getMinimumSize()) : Size();
    return widget ? std::optional(toLogicalUnits(widget->getMaximumSize())) : std::nullopt;
}

} // namespace

const PropertyTable GeometryProperties::mPropertiesInfo = {
    {"bounds", kQvProperty_Bounds, kReadWrite, "Bounds"},
    {"location", kQvProperty_Location, kReadWrite, "Point"},
    {"maximumSize", kQvProperty_MaximumSize, kReadWrite, "Dimension"},
    {"minimumSize", kQvProperty_MinimumSize, kReadWrite, "Dimension"},
    {"placement", kQvProperty_Bounds, kReadWrite | kAlias},
    {"preferredSize", kQvProperty_PreferredSize, kReadWrite, "Dimension"},
    {"size", kQvProperty_Size, kReadWrite, "Dimension"},
    {"windowBounds", kQvProperty_WindowBounds, kReadOnly, "Bounds"},
};

int GeometryProperties::get(LiveObject& object, int id, Variant& value, Error* error)
{
    value = {};
    return guarded(id, error, [&] {
        if (id == kQvProperty_WindowBounds) {
            value = fetch(object, id);
            return kQvOK;
        }
        value = bindToProperty(compute(elementOf(object), id), object, id);
        const bool isComposed = id == kQvProperty_Bounds || id == kQvProperty_FrameBounds;
        return isComposed && value.isUndefined() ? kQvError_Undefined : kQvOK;
    });
}

Variant GeometryProperties::compute(ElementBase& element, int id) const
{
    switch (id) {
    case kQvProperty_Bounds:
        return composeBounds(element, kQvProperty_Location, kQvProperty_Size);
    case kQvProperty_PreferredSize:
        return getPreferredSizeObject(element);
    case kQvProperty_MinimumSize:
    case kQvProperty_MaximumSize:
        if (Variant stored = fetch(element, id); stored.isDefined())
            return stored;
        if (const auto limit = getDefaultLimit(element, id))
            return makeRef<Dimension>(*limit);
        return {};
    default:
        return fetch(element, id);
    }
}

Variant GeometryProperties::composeBounds(ElementBase& element, int locationID, int sizeID) const
{
    const Variant location = fetch(element, locationID);
    const Variant size = fetch(element, sizeID);
    if (!location.as<Point>() || !size.as<Dimension>())
        return {};
    return makeRef<Bounds>(location.as<Point>()->getXY(), size.as<Dimension>()->getSize());
}

Size GeometryProperties::completePreferredSize(ElementBase& element) const
{
    const Variant stored = fetch(element, kQvProperty_PreferredSize);
    if (stored.getPoint())
        return *readStoredSize(stored);
    const Dimension* given = stored.as<Dimension>();
    if (given && given->hasWidth() && given->hasHeight())
        return given->getSize();

    const Size natural = element.getPreferredSize();
    const Size complete{given && given->hasWidth() ? given->getSize().width : natural.width,
        given && given->hasHeight() ? given->getSize().height : natural.height};
    element.setProperty(kQvProperty_PreferredSize, makePlainSize(complete));
    return complete;
}

Variant GeometryProperties::getPreferredSizeObject(ElementBase& element) const
{
    const Size complete = completePreferredSize(element);
    if (Variant stored = fetch(element, kQvProperty_PreferredSize); stored.as<Dimension>())
        return stored;
    // From here on the script sees this object, as it would had the element kept it from the start.
    Variant object = makeRef<Dimension>(complete);
    element.restoreAs(kQvProperty_PreferredSize, object);
    return object;
}

std::optional<Size> GeometryProperties::readLimit(ElementBase& element, int id) const
{
    const Variant stored = fetch(element, id);
    if (stored.isUndefined())
        return getDefaultLimit(element, id);
    const Dimension* limit = stored.as<Dimension>();
    return limit ? std::optional(limit->getSize()) : std::nullopt;
}

Size GeometryProperties::readPreferredSize(ElementBase& element) const
{
    return completePreferredSize(element);
}

std::optional<Size> GeometryProperties::getLimit(ElementBase& element, int id) const
{
    const Variant stored = fetch(element, id);
    const Dimension* limit = stored.as<Dimension>();
    return limit ? limit->getSize() : getDefaultLimit(element, id);
}

Ref<Dimension> GeometryProperties::withinLimits(ElementBase& element, Ref<Dimension> size) const
{
    for (const int id : {kQvProperty_MinimumSize, kQvProperty_MaximumSize})
        clampToLimit(*size, id, getLimit(element, id));
    return size;
}

int GeometryProperties::put(LiveObject& object, int id, const Variant& value, Error* error)
{
    return guarded(id, error, [&] {
        ElementBase& element = elementOf(object);
        switch (id) {
        case kQvProperty_Location:
            return replace(element, id, makeRef<Point>(value));
        case kQvProperty_Size:
            return replace(element, id, withinLimits(element, makeRef<Dimension>(value)));
        case kQvProperty_Bounds:
            return putBounds(element, value);
        case kQvProperty_PreferredSize:
            return putPreferredSize(element, value);
        case kQvProperty_MinimumSize:
        case kQvProperty_MaximumSize:
            return putLimit(element, id, value);
        default:
            return kQvError_Undefined;
        }
    });
}

int GeometryProperties::replace(ElementBase& element, int id, const Ref<LiveObject>& value)
{
    setNextObjectID(element, id, *value);
    return store(element, id, value);
}

int GeometryProperties::putBounds(ElementBase& element, const Variant& value)
{
    const Bounds bounds(value);
    store(element, kQvProperty_Location, makeRef<Point>(bounds.getLocation()));
    return store(element, kQvProperty_Size, withinLimits(element, makeRef<Dimension>(bounds.getSize())));
}

int GeometryProperties::putPreferredSize(ElementBase& element, const Variant& value)
{
    constexpr int kID = kQvProperty_PreferredSize;
    const auto size = makeRef<Dimension>(value);
    const Variant stored = fetch(element, kID);
    const LiveObject* given = value.getLiveObject();
    if (given && given == stored.getLiveObject())
        return replace(element, kID, size);
    // A plain size compares by its numbers, as a fresh object would with the one that a script has not read.
    const bool keepsObject = stored.as<Dimension>() || !size->hasWidth() || !size->hasHeight();
    return store(element, kID, keepsObject ? Variant(size) : makePlainSize(size->getSize()));
}

int GeometryProperties::putLimit(ElementBase& element, int id, const Variant& value)
{
    const int otherID = id == kQvProperty_MinimumSize ? kQvProperty_MaximumSize : kQvProperty_MinimumSize;
    const auto limit = makeRef<Dimension>(value);
    clampToLimit(*limit, otherID, getLimit(element, otherID));

    if (element.hasPropertyValue(kQvProperty_Size)) {
        // A script that holds the size sees it change; the copy is what makes the widget follow.
        const Ref<Dimension> size = fetch(element, kQvProperty_Size).as<Dimension>();
        if (size && clampToLimit(*size, id, limit->getSize()))
            replace(element, kQvProperty_Size, makeRef<Dimension>(size->getSize()));
    }
    return replace(element, id, limit);
}

Variant GeometryProperties::readView(UIWidget& widget, int id)
{
    if (id == kQvProperty_Location)
        return makeRef<Point>(toLogicalUnits(widget.getLocation()));
    if (id == kQvProperty_Size)
        return makeRef<Dimension>(toLogicalUnits(widget.getSize()));
    return {};
}

void GeometryProperties::writeView(UIWidget& widget, int id, const Variant& value)
{
    if (const Point* location = value.as<Point>(); location && id == kQvProperty_Location)
        widget.setLocation(toDeviceUnits(location->getXY()));
    else if (const Dimension* size = value.as<Dimension>(); size && id == kQvProperty_Size)
        widget.setSize(toDeviceUnits(size->getSize()));
}

} // namespace Quorvel
