// ElementBase: the values of its properties, and how they travel to and from the widget.

#include "objectmodel/WindowElementBase.h"
#include "objectmodel/element/ChildrenArray.h"
#include "objectmodel/values/Bounds.h"

#include <boost/container/small_vector.hpp>

namespace Quorvel {

namespace {

/// Values that pushPropertiesToView() orders without an allocation.
constexpr std::size_t kValuesPushedOnTheStack = 16;

} // namespace

bool ElementBase::hasPropertyValue(int id) const
{
    const auto holds = [&](int heldID) { return mCache.getValue(heldID).isDefined(); };
    const bool ownBounds = hasFlag(kQvElementFlag_OwnBounds);
    const auto boundsHave = [&](int boundsID, const char* member) {
        LiveObject* bounds = mCache.getValue(boundsID).getLiveObject();
        return bounds && bounds->read(member).isDefined();
    };

    switch (id) {
    case kQvProperty_Name:
    case kQvProperty_Parent:
    case kQvProperty_Children:
    case kQvProperty_Window:
    case kQvProperty_WindowBounds:
    case kQvProperty_Graphics:
        return true;
    case kQvProperty_Type:
        return holds(id) || hasWidget();
    case kQvProperty_Bounds:
        if (!ownBounds)
            return holds(kQvProperty_Location) && holds(kQvProperty_Size);
        [[fallthrough]];
    case kQvProperty_FrameBounds: {
        const Bounds* bounds = mCache.getValue(id).as<Bounds>();
        return bounds && bounds->isDefined();
    }
    case kQvProperty_Location:
        return ownBounds ? boundsHave(kQvProperty_Bounds, "left") : holds(id);
    case kQvProperty_Size:
        return ownBounds ? boundsHave(kQvProperty_Bounds, "width") : holds(id);
    default:
        return holds(id);
    }
}

Variant ElementBase::getProperty(int id)
{
    if (std::optional<Variant> computed = computeProperty(id))
        return *std::move(computed);
    return getCachedOrViewProperty(id);
}

std::optional<Variant> ElementBase::computeProperty(int id)
{
    switch (id) {
    case kQvProperty_Parent:
        return getParent();
    case kQvProperty_Window:
        return getWindow();
    case kQvProperty_Children:
        return getChildrenValue();
    case kQvProperty_Name:
        return getName();
    case kQvProperty_Type:
        return mType;
    case kQvProperty_Graphics:
        return getGraphics();
    case kQvProperty_Bounds:
        return hasFlag(kQvElementFlag_OwnBounds) ? mCache.getValue(id) : composeBounds();
    case kQvProperty_WindowBounds:
        return makeRef<Bounds>(getWindowBounds());
    default:
        return std::nullopt;
    }
}

Variant ElementBase::getChildrenValue()
{
    return getChildrenArray();
}

Variant ElementBase::getCachedOrViewProperty(int id)
{
    // One search of the cache, since elements read their values far more often than anything else.
    const PropertyCache::Entry* entry = mCache.find(id);
    if (entry && (entry->states & kQvPropertyState_NotCached))
        return getViewProperty(id);
    return entry ? entry->value : Variant();
}

bool ElementBase::setProperty(int id, const Variant& value, bool markPending, Variant* previous)
{
    // One search of the cache serves the comparison, the value and its states; a value in the cache is
    // compared where it lies.
    PropertyCache::Entry* entry = mCache.find(id);
    const unsigned char states = entry ? entry->states : 0;
    const bool isVolatile = states & kQvPropertyState_Volatile;
    const bool isCached = !(states & kQvPropertyState_NotCached);
    static const Variant kNoValue;
    const bool needsHeld = isCached && (!isVolatile || previous);
    const std::optional<Variant> computed = needsHeld ? computeProperty(id) : std::nullopt;
    const Variant& held = !isCached ? kNoValue : computed ? *computed : entry ? entry->value : kNoValue;
    // A volatile value is compared with nothing, since the widget may have moved on from it.
    if (value == (isVolatile ? kNoValue : held))
        return false;

    const bool isType = id == kQvProperty_Type;
    const bool pending = markPending && !isType;
    const unsigned char added = pending ? kQvPropertyState_ViewPending : 0;
    const unsigned char removed = isVolatile ? 0 : kQvPropertyState_NotCached;
    if (id == kQvProperty_Name || isType) {
        if (previous)
            *previous = held;
        storeIdentity(id, value);
        mCache.changeStates(id, added, removed);
        logPropertyChange(id, value);
        return true;
    }

    // The value that goes out is released last, since that may call back, or handed to the caller.
    Variant replaced = entry ? std::exchange(entry->value, value) : Variant();
    if (!entry)
        entry = &mCache.add(id, value);
    entry->states = (entry->states | added) & ~removed;
    logPropertyChange(id, value);
    if (previous)
        *previous = !isCached ? Variant() : computed ? Variant(*computed) : std::move(replaced);
    return true;
}

void ElementBase::storeIdentity(int id, const Variant& value)
{
    if (id == kQvProperty_Name) {
        setName(value.toString());
        return;
    }
    mCache.setValue(id, value);
    mType = value.toString();
    typeChanged(mType);
}

UIElementProperties* ElementBase::findProperties(int id) const
{
    ZtCore::LiveComponent* component = getComponent(id);
    return component ? component->as<UIElementProperties>() : nullptr;
}

Variant ElementBase::getViewProperty(int id)
{
    UIElementProperties* properties = findProperties(id);
    return properties ? properties->getViewProperty(*this, id) : Variant();
}

void ElementBase::pushProperty(int id)
{
    pushProperty(id, findProperties(id));
}

void ElementBase::pushProperty(int id, const Ref<UIElementProperties>& properties)
{
    // The stored value, since reading a volatile property would ask the very widget that is still to get it.
    const Variant value = mCache.getValue(id);
    const bool shown = properties && value.isDefined() && properties->setViewProperty(*this, id, value);
    setViewPropertyCurrent(id, shown);
}

void ElementBase::refreshViewProperty(int id)
{
    if (isViewPropertyCurrent(id))
        pushProperty(id);
}

void ElementBase::refreshPropertyFromView(int id)
{
    if (const Variant value = getViewProperty(id); value.isDefined())
        setProperty(id, value);
}

bool ElementBase::updatePropertyFromWidget(int id)
{
    return setProperty(id, getViewProperty(id));
}

void ElementBase::pushPropertiesToView(bool all)
{
    // The order is that of the components' tables, whatever the order in which the values were given. Most
    // elements have a few values, and a long list has many items of one or two.
    boost::container::small_vector<std::pair<int, int>, kValuesPushedOnTheStack> orderedIDs;
    orderedIDs.reserve(mCache.getEntries().size());
    for (const auto& entry : mCache.getEntries()) {
        const bool due = (entry.states & kQvPropertyState_ViewPending) || (all && entry.value.isDefined());
        if (const auto* slot = due ? getComponents()->find(entry.id) : nullptr)
            orderedIDs.emplace_back(slot->order, entry.id);
    }
    std::ranges::sort(orderedIDs);

    // Ids in the tables' order mostly share their component with the one before.
    Ref<ZtCore::LiveComponent> component;
    Ref<UIElementProperties> properties;
    for (const auto& [order, id] : orderedIDs) {
        if (!all && isViewPropertyCurrent(id))
            continue;
        if (ZtCore::LiveComponent* serving = getComponent(id); serving != component.get()) {
            component = serving;
            properties = serving ? serving->as<UIElementProperties>() : nullptr;
        }
        pushProperty(id, properties);
    }
}

void ElementBase::invalidateUnsetProperties()
{
    for (const auto& slot : getComponents()->getSlots()) {
        if (!(slot.property->flags & kMethod) && !hasPropertyValue(slot.property->id))
            setPropertyCached(slot.property->id, false);
    }
}

String ElementBase::buildSourceText()
{
    String text = getClassName() + " {";
    appendSourceProperties(text);
    return text + "}";
}

void ElementBase::appendSourceProperties(String& text)
{
    const char* separator = "";
    const Ref<const ZtCore::ComponentSet> components = getComponents();
    for (const auto& slot : components->getSlots()) {
        const auto& property = *slot.property;
        const Variant value = hasPropertyValue(property.id) ? read(property.id) : Variant();
        if (value.isUndefined())
            continue;
        const String name = property.name.isEmpty() ? String::print("%lx", property.id) : property.name;
        text += String::print("%s%ls:%ls", std::exchange(separator, ","), name, value.toString());
    }
}

} // namespace Quorvel
