#include "objectmodel/components/ChildnameProperties.h"

#include "objectmodel/ElementBase.h"

namespace Quorvel {

namespace {

/// The children are properties of the container's holder; on the container, their ids are moved by this much.
constexpr int kIDOffset = LiveObject::kFirstGenericID - LiveObject::kFirstOwnID;

} // namespace

const PropertyTable ChildnameProperties::mPropertiesInfo = {
    {"", kQvProperty_AddNamedChild, kMethod | ZtCore::kUnlisted},
    {"", kQvProperty_RemoveNamedChild, kMethod | ZtCore::kUnlisted},
};

ZtCore::Member ChildnameProperties::findGenericMember(LiveObject& object, const String& name)
{
    LiveObject* holder = elementOf(object).findNamedChildren();
    const auto id = holder ? holder->getIDForName(name) : std::nullopt;
    return id ? ZtCore::Member{ZtCore::Member::Kind::Property, *id + kIDOffset} : ZtCore::Member();
}

std::vector<String> ChildnameProperties::getGenericNames(LiveObject& object)
{
    LiveObject* holder = elementOf(object).findNamedChildren();
    return holder ? holder->enumerate() : std::vector<String>();
}

int ChildnameProperties::get(LiveObject& object, int id, Variant& value, Error* error)
{
    return guarded(
        id, error, [&] { return elementOf(object).getNamedChildren().get(id - kIDOffset, value); });
}

int ChildnameProperties::put(LiveObject& object, int id, const Variant& value, Error* error)
{
    // Scripts often store a named child under its own name; the name stays the child's whatever they store.
    return guarded(id, error, [&] {
        return elementOf(object).getNamedChildren().read(id - kIDOffset) == value ? kQvOK : kQvError_ReadOnly;
    });
}

int ChildnameProperties::call(LiveObject& object, int id, const Array& arguments, Variant&, Error* error)
{
    enum Argument { kName, kChild };

    return guarded(id, error, [&] {
        LiveObject& holder = elementOf(object).getNamedChildren();
        const String name = arguments[kName].toString();
        if (id == kQvProperty_AddNamedChild)
            return holder.putByName(name, arguments[kChild]);
        return id == kQvProperty_RemoveNamedChild && holder.deleteProperty(name) ? kQvOK
                                                                                 : kQvError_NoSuchMethod;
    });
}

} // namespace Quorvel
