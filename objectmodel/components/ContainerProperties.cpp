#include "objectmodel/components/ContainerProperties.h"

#include "elements/layout/AutoLayoutManager.h"
#include "objectmodel/ElementBase.h"
#include "objectmodel/support/Texts.h"
#include "objectmodel/support/Validators.h"
#include "objectmodel/values/Margins.h"
#include "quorvel/Factory.h"

namespace Quorvel {

namespace {

Variant getFrameworkDefault(ElementBase& container, int id)
{
    const FrameworkInfo& framework = Factory::getCurrent().getFrameworkInfo();
    switch (id) {
    case kQvProperty_AlignChildren:
        return framework.getDefaultAlignChildren(container);
    case kQvProperty_Orientation:
        return framework.getDefaultOrientation(container);
    case kQvProperty_Margins: {
        const auto [left, top, right, bottom] = framework.getDefaultMargins(container);
        return makeRef<Margins>(left, top, right, bottom);
    }
    case kQvProperty_Spacing: {
        const auto spacing = framework.getDefaultSpacing(container);
        const Variant orientation = container.read(kQvProperty_Orientation);
        return orientation.isUndefined() || orientation.toString().ucmp("row") == 0 ? spacing.horizontal
                                                                                    : spacing.vertical;
    }
    default:
        return {};
    }
}

Variant toAlignChildren(const Variant& value)
{
    if (!value.isArray())
        return value.toString();

    constexpr std::size_t kAxes = 2;
    Array entries;
    if (value.toArray(entries) != kQvOK || entries.length() != kAxes)
        throw RuntimeError(kQvError_BadArgument, value);
    return entries;
}

Ref<Margins> toMargins(ElementBase& container, const Variant& value)
{
    // The stored object, changed in place, would equal its copy, and the write would pass for no change.
    auto margins = makeRef<Margins>(value);
    if (const LiveObject* stored = container.getProperty(kQvProperty_Margins).getLiveObject();
        stored && stored == value.getLiveObject())
        margins->setObjectID(stored->getObjectID() + 1);
    return margins;
}

Ref<ElementBase> addChild(ElementBase& container, const Array& arguments)
{
    enum Argument { kType, kBounds, kCreationArguments };

    if (!container.hasFlag(kQvElementFlag_Container))
        throw RuntimeError(kQvError_General, ": Can only add() to a container element");
    if (arguments.isEmpty())
        throw RuntimeError(kQvError_ElementTypeRequired);

    const auto [type, resource] = splitTypeSpec(arguments[kType].toString());
    if (!container.isValidChildType(type))
        throw RuntimeError(kQvError_BadElementType, type);
    return container.addChild(type, resource.isEmpty() ? arguments.from(kCreationArguments) : Array(),
        resource, arguments[kBounds]);
}

/// A name may also be what the container's `find` knows, such as the text of a tab.
Variant findChildByName(ElementBase& container, const Array& arguments)
{
    Variant child;
    if (container.getByName(arguments[0].toString(), child) == kQvOK && child.isDefined())
        return child;
    if (callElementMethod(container, kQvProperty_Find, arguments, &child) != kQvOK || !child.isObject())
        throw RuntimeError(kQvError_BadArgument, arguments[0]);
    return child;
}

void removeChild(ElementBase& container, const Array& arguments)
{
    if (arguments.isEmpty())
        throw RuntimeError(kQvError_MissingArgument);

    const Variant& target = arguments[0];
    if (target.isNumber()) {
        const auto& children = container.getChildren();
        return container.removeChild(
            *children[toIntegerInRange(target, 0, static_cast<int>(children.size()) - 1)]);
    }

    const Variant found = target.getLiveObject() ? target : findChildByName(container, arguments);
    if (!found.isObject())
        return;
    ElementBase* child = found.as<ElementBase>();
    if (!child || !container.indexOfChild(*child))
        throw RuntimeError(kQvError_BadArgument, target);
    container.removeChild(*child);
}

} // namespace

const PropertyTable ContainerProperties::mPropertiesInfo = {
    {"add", kQvProperty_Add, kMethod, "object,type:string,bounds:object,optional:any"},
    {"alignChildren", kQvProperty_AlignChildren, kReadWrite, "string;;;center"},
    {"children", kQvProperty_Children, kReadOnly, "object;;;;true"},
    {"layout", kQvProperty_Layout, kReadWrite, "LayoutManager"},
    {"margins", kQvProperty_Margins, kReadWrite, "number"},
    {"orientation", kQvProperty_Orientation, kReadWrite, "string"},
    {"remove", kQvProperty_Remove, kMethod, "undefined,index:number"},
    {"spacing", kQvProperty_Spacing, kReadWrite, "number"},
};

void ContainerProperties::attachedTo(ElementBase& element)
{
    if (!element.hasPropertyValue(kQvProperty_Layout))
        element.setProperty(kQvProperty_Layout, makeRef<AutoLayoutManager>(element));
}

int ContainerProperties::get(LiveObject& object, int id, Variant& value, Error* error)
{
    return guarded(id, error, [&] {
        value = fetch(object, id);
        if (value.isUndefined())
            value = getFrameworkDefault(elementOf(object), id);
        if (id == kQvProperty_Margins)
            value.getLiveObject()->setAutostore(object, id);
    });
}

int ContainerProperties::put(LiveObject& object, int id, const Variant& value, Error* error)
{
    return guarded(id, error, [&]() -> int {
        switch (id) {
        case kQvProperty_AlignChildren:
            return store(object, id, toAlignChildren(value));
        case kQvProperty_Layout:
            return value.isNull() || value.isObject() ? store(object, id, value) : ZtCore::kErrNotAnObject;
        case kQvProperty_Margins:
            return store(object, id, toMargins(elementOf(object), value));
        case kQvProperty_Orientation:
            return store(object, id, value.toString());
        case kQvProperty_Spacing:
            return store(object, id, value.getUInteger());
        default:
            return kQvError_Undefined;
        }
    });
}

int ContainerProperties::call(
    LiveObject& object, int id, const Array& arguments, Variant& result, Error* error)
{
    return guarded(id, error, [&] {
        switch (id) {
        case kQvProperty_Add:
            result = addChild(elementOf(object), arguments);
            return kQvOK;
        case kQvProperty_Remove:
            removeChild(elementOf(object), arguments);
            return kQvOK;
        default:
            return kQvError_NoSuchMethod;
        }
    });
}

} // namespace Quorvel
