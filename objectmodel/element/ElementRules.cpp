// ElementBase: the rules that come before its components, and what a container passes on to its children.

#include "objectmodel/element/ElementExtras.h"
#include "objectmodel/values/Dimension.h"
#include "objectmodel/values/Point.h"

namespace Quorvel {

namespace {

/// Adds `ids` to a rule's set, or empties it; returns `flags` with the rule's flag to match.
unsigned extendRule(std::vector<int>& set, const std::vector<int>& ids, unsigned flags, ElementFlag flag)
{
    if (ids.empty())
        set.clear();
    set.insert(set.end(), ids.begin(), ids.end());
    return set.empty() ? flags & ~flag : flags | flag;
}

bool isListed(const std::vector<int>& set, int id)
{
    return std::ranges::find(set, id) != set.end();
}

bool isUnset(const Variant& direction)
{
    return direction.isUndefined() || direction.isNull();
}

} // namespace

int ElementBase::get(int id, Variant& value, Error* error)
{
    if (isHidden(id))
        return setError(kQvError_Undefined, id, error);
    return LiveObject::get(id, value, error);
}

int ElementBase::put(int id, const Variant& value, Error* error)
{
    if (isHidden(id))
        return setError(kQvError_Undefined, id, error);
    if (isReadOnly(id))
        return setError(kQvError_ReadOnly, id, error);

    if (!hasFlag(kQvElementFlag_Container))
        return LiveObject::put(id, value, error);
    const Ref<ElementBase> self = this;
    return guarded(error, [&] { return putOnContainer(id, value, error); });
}

int ElementBase::putOnContainer(int id, const Variant& value, Error* error)
{
    if (id == kQvProperty_Enabled) {
        const Variant enabled = read(id);
        const bool unchanged = value.getBool() == (enabled.isUndefined() || enabled.getBool());
        return unchanged ? kQvOK : setContainerEnabled(value.getBool(), error);
    }

    if (const int code = LiveObject::put(id, value, error))
        return code;

    if ((id == kQvProperty_Location || id == kQvProperty_Bounds) && !hasFlag(kQvElementFlag_Window)) {
        refreshDescendantLocations();
    } else if (id == kQvProperty_LayoutDirection || id == kQvProperty_TextDirection) {
        const Variant own = getProperty(id);
        passDirectionDown(id, (isUnset(own) ? getInheritedProperty(id, nullptr) : own).getInteger() == 0);
    }
    return kQvOK;
}

int ElementBase::call(int id, const Array& arguments, Variant& result, Error* error)
{
    if (isHidden(id))
        return setError(kQvError_Undefined, id, error);

    const Ref<ElementBase> self = this;
    const bool changesVisibility = id == kQvProperty_Hide || id == kQvProperty_Show;
    if (changesVisibility && hasFlag(kQvElementFlag_Container) && !hasFlag(kQvElementFlag_Window)) {
        if (const int code = id == kQvProperty_Hide ? hideChildren(error) : showChildren(error))
            return code;
    }
    return LiveObject::call(id, arguments, result, error);
}

void ElementBase::refreshDescendantLocations()
{
    forEachChild([](ElementBase& child) {
        const int id = child.hasFlag(kQvElementFlag_OwnBounds) ? kQvProperty_Bounds : kQvProperty_Location;
        if (child.hasPropertyValue(id))
            child.refreshViewProperty(id);
        if (child.hasFlag(kQvElementFlag_Container))
            child.refreshDescendantLocations();
        return kQvOK;
    });
}

void ElementBase::passDirectionDown(int id, bool leftToRight)
{
    forEachChild([&](ElementBase& child) {
        if (UIWidget* widget = child.getWidget(); widget && isUnset(child.getProperty(id))) {
            if (id == kQvProperty_LayoutDirection)
                widget->setLayoutDirection(leftToRight);
            else
                widget->setTextDirection(leftToRight);
        }
        if (child.hasFlag(kQvElementFlag_Container))
            child.passDirectionDown(id, leftToRight);
        return kQvOK;
    });
}

int ElementBase::hideChildren(Error* error)
{
    if (mHasHiddenChildren)
        return kQvOK;
    mHasHiddenChildren = true;

    return forEachChild([&](ElementBase& child) {
        Variant value;
        if (const int code = child.get(kQvProperty_Visible, value, error))
            return code;
        child.mHiddenByParent = value.getBool();
        return child.mHiddenByParent ? child.call(kQvProperty_Hide, {}, value, error) : kQvOK;
    });
}

int ElementBase::showChildren(Error* error)
{
    if (!mHasHiddenChildren)
        return kQvOK;
    mHasHiddenChildren = false;

    return forEachChild([&](ElementBase& child) {
        if (!child.mHiddenByParent)
            return kQvOK;
        child.mHiddenByParent = false;
        Variant result;
        return child.call(kQvProperty_Show, {}, result, error);
    });
}

int ElementBase::setContainerEnabled(bool enable, Error* error)
{
    if (const int code = LiveObject::put(kQvProperty_Enabled, enable, error))
        return code;

    return forEachChild([&](ElementBase& child) {
        if (enable) {
            if (!child.mDisabledByParent)
                return kQvOK;
            child.mDisabledByParent = false;
            return child.put(kQvProperty_Enabled, true, error);
        }

        Variant enabled;
        if (const int code = child.get(kQvProperty_Enabled, enabled, error))
            return code;
        child.mDisabledByParent = enabled.getBool();
        return child.mDisabledByParent ? child.put(kQvProperty_Enabled, false, error) : kQvOK;
    });
}

bool ElementBase::isHidden(int id) const
{
    return hasFlag(kQvElementFlag_HasHidden) && mExtras && isListed(mExtras->hiddenIDs, id);
}

bool ElementBase::isReadOnly(int id) const
{
    return hasFlag(kQvElementFlag_HasReadOnly) && mExtras && isListed(mExtras->readOnlyIDs, id);
}

void ElementBase::setHiddenProperties(const std::vector<int>& ids)
{
    mElementFlags = extendRule(getExtras().hiddenIDs, ids, mElementFlags, kQvElementFlag_HasHidden);
}

void ElementBase::setReadOnlyProperties(const std::vector<int>& ids)
{
    mElementFlags = extendRule(getExtras().readOnlyIDs, ids, mElementFlags, kQvElementFlag_HasReadOnly);
}

void ElementBase::setVolatileProperties(const std::vector<int>& ids)
{
    for (const int id : ids) {
        mCache.setState(id, kQvPropertyState_NotCached, true);
        mCache.setState(id, kQvPropertyState_Volatile, true);
    }
}

int ElementBase::putProperty(int id, const Variant& value)
{
    return LiveObject::put(id, value);
}

int ElementBase::setLocation(int x, int y)
{
    return putProperty(kQvProperty_Location, makeRef<Point>(x, y));
}

int ElementBase::setSize(int width, int height)
{
    return putProperty(kQvProperty_Size, makeRef<Dimension>(width, height));
}

} // namespace Quorvel
