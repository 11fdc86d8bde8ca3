/*
 * Resolves names to ids and hands each read, write and call on an id to whoever serves it.
 * findMember() asks the generic component, the components' tables, the class's table and the
 * object's own properties in turn. get(), put() and call() then go through route(), which serves
 * an own property itself and offers any other id to a component. Own properties and the anchor
 * live in extras that are made when first needed. An object bound to the property it came from is
 * put back there by invokeAutostore().
 */
#include "ztcore/objects/LiveObject.h"

#include "ztcore/objects/OwnProperties.h"
#include "ztcore/objects/ScriptObject.h"
#include "ztcore/objects/WeakRef.h"

#include <unordered_set>

namespace ZtCore {

namespace {

Member toMember(const LivePropertyManager::Property& row)
{
    const auto kind = row.flags & kMethod ? Member::Kind::Method : Member::Kind::Property;
    return {kind, row.id, (row.flags & kReadOnly) != 0};
}

bool isListed(const LivePropertyManager::Property& row)
{
    return !row.name.isEmpty() && !(row.flags & (kMethod | kRevoked | kUnlisted | kAlias));
}

int toOwnID(std::size_t place)
{
    // An own property's id is its place plus the base, so place 2 has the id 0x01000002.
    return LiveObject::kFirstOwnID + static_cast<int>(place);
}

bool isOwnID(int id)
{
    // The range ends where the generic ids begin: 0x0fffffff is still an own id, 0x10000000 is
    // not.
    return id >= LiveObject::kFirstOwnID && id < LiveObject::kFirstGenericID;
}

} // namespace

// Allocated by getExtras() only, as isPlain() takes the mere presence of this block for a sign
// that the object has been used.
struct LiveObject::Extras : Heap {
    OwnProperties properties;
    Ref<Anchor> anchor;
};

LiveObject::LiveObject(String className)
    : mClassName(std::move(className))
{
}

LiveObject::~LiveObject()
{
    // Being invalid, the object is refused by route() before that takes a reference, which must
    // not happen during destruction. The anchor is cleared before the broadcast, so a listener can
    // no longer reach the object through it.
    markInvalid();
    if (mExtras && mExtras->anchor)
        mExtras->anchor->object = nullptr;
    broadcast(kMsgObjectDeleted);
    dropOwnProperties();
}

LiveObject::Extras& LiveObject::getExtras()
{
    if (!mExtras)
        mExtras = std::make_unique<Extras>();
    return *mExtras;
}

Variant* LiveObject::findOwnValue(int id) const
{
    return mExtras && isOwnID(id) ? mExtras->properties.getValue(id - kFirstOwnID) : nullptr;
}

void LiveObject::dropOwnProperties()
{
    // The properties are moved out before their values are destroyed. Releasing a value may run
    // code that comes back to this object, and it then finds an empty table rather than one half
    // torn down.
    if (mExtras)
        std::exchange(mExtras->properties, {});
}

void LiveObject::invalidate()
{
    if (!isValid())
        return;
    const Ref<LiveObject> self = this;
    // Marked before anything is released, so that a nested call from a listener or a dying value
    // returns at once.
    markInvalid();
    dropOwnProperties();
    broadcast(kMsgObjectInvalidated);
}

Member LiveObject::findMember(const String& name, KnownMember* known)
{
    // A set never changes, and a row added to a table later never changes what a name found before stands
    // for, so their answers hold; a generic component's answer depends on the object, and a set with one is
    // never remembered.
    const std::uint64_t components = mComponents ? mComponents->getSerial() : 0;
    const LivePropertyManager* table = getPropertyManager();
    const std::uint64_t tableSerial = table ? table->getSerial() : 0;
    // A fresh KnownMember has 0 for both serials and would match an object with neither components
    // nor table; the test of its member stops that. Misses are not remembered either.
    if (known && known->components == components && known->table == tableSerial && known->member)
        return known->member;
    LiveComponent* generic = mComponents ? mComponents->getGenericComponent() : nullptr;
    if (mComponents) {
        if (generic) {
            if (const Member member = generic->findGenericMember(*this, name))
                return member;
        }
        if (const auto* slot = mComponents->find(name)) {
            const Member member = toMember(*slot->property);
            if (known && !generic)
                *known = {components, tableSerial, member};
            return member;
        }
    }
    if (const auto* row = table ? table->find(name) : nullptr) {
        const Member member = toMember(*row);
        if (known && !generic)
            *known = {components, tableSerial, member};
        return member;
    }
    // Not stored in `known`: another object with the same set and table may lack this property or
    // have it at another place.
    if (const auto place = mExtras ? mExtras->properties.find(name) : std::nullopt)
        return {Member::Kind::Property, toOwnID(*place)};
    return {};
}

int LiveObject::createIDForName(const String& name)
{
    if (const Member member = findMember(name))
        return member.id;
    // A subclass may hide a name that the object has all the same.
    OwnProperties& properties = getExtras().properties;
    const auto place = properties.find(name);
    return toOwnID(place ? *place : properties.add(name));
}

String LiveObject::getNameForID(int id)
{
    if (isOwnID(id))
        return mExtras ? mExtras->properties.getName(id - kFirstOwnID) : String();
    if (LiveComponent* component = getComponent(id))
        return component->getNameForID(id);
    return LiveBase::getNameForID(id);
}

std::vector<String> LiveObject::enumerate()
{
    std::vector<String> names;
    std::unordered_set<String> seen;
    const auto list = [&](const String& name) {
        // Asking findMember() again leaves out a name that some table lists as a property but that
        // stands for a method on this object.
        if (seen.insert(name).second && findMember(name).kind == Member::Kind::Property)
            names.push_back(name);
    };
    const auto listTable = [&](const LivePropertyManager* table) {
        if (!table)
            return;
        for (const auto& row : table->getProperties()) {
            if (isListed(row))
                list(row.name);
        }
    };

    // The reference keeps the set alive through the loop, even if a call to the generic component
    // replaces the object's components.
    if (const Ref<ComponentSet> components = mComponents) {
        if (LiveComponent* generic = components->getGenericComponent())
            std::ranges::for_each(generic->getGenericNames(*this), list);
        for (const auto& component : components->getComponents())
            listTable(component->getPropertyManager());
    }
    listTable(getPropertyManager());
    for (const String& name : mExtras ? mExtras->properties.getNames() : std::vector<String>()) {
        if (name[0] != u'.')
            list(name);
    }
    return names;
}

/// Holds the object and the component, either of which the operation may let go of.
template <class OnComponent, class OnOwnValue>
int LiveObject::route(int id, Error* error, int codeIfUnknown, OnComponent onComponent, OnOwnValue onOwnValue)
{
    if (!isValid())
        return setError(kErrInvalidObject, id, error);
    const Ref<LiveObject> self = this;
    if (Variant* value = findOwnValue(id))
        return setError(onOwnValue(*value), id, error);
    const Ref<LiveComponent> component = getComponent(id);
    // The class's own table is not consulted here, so an id that only it has gives `codeIfUnknown`
    // unless an override of get(), put() or call() has served it first.
    return setError(component ? onComponent(*component) : codeIfUnknown, id, error);
}

int LiveObject::get(int id, Variant& value, Error* error)
{
    return route(
        id, error, kErrUndefined,
        [&](LiveComponent& component) { return component.get(*this, id, value, error); },
        [&](const Variant& stored) {
            value = stored;
            return kErrOK;
        });
}

int LiveObject::put(int id, const Variant& value, Error* error)
{
    return route(
        id, error, kErrUndefined,
        [&](LiveComponent& component) { return component.put(*this, id, value, error); },
        [&](Variant& stored) {
            stored = value;
            return kErrOK;
        });
}

int LiveObject::call(int id, const Array& arguments, Variant& result, Error* error)
{
    return route(
        id, error, kErrNoSuchMethod,
        [&](LiveComponent& component) { return component.call(*this, id, arguments, result, error); },
        [&](const Variant& stored) -> int {
            // A property that holds anything but a function fails just as a missing method does.
            if (!stored.isFunction())
                return kErrNoSuchMethod;
            return stored.getScriptObject()->call(this, arguments, result, error);
        });
}

bool LiveObject::deleteProperty(const String& name)
{
    const Member member = findMember(name);
    // When a component or the class's table has the same name, findMember() gives that member's
    // id, which is no own id, and the property stays.
    if (!member || !findOwnValue(member.id))
        return false;
    mExtras->properties.remove(member.id - kFirstOwnID);
    return true;
}

bool LiveObject::isSameKind(const LiveObject& other) const
{
    return mObjectID == other.mObjectID && getClassName() == other.getClassName();
}

void LiveObject::addComponent(Ref<LiveComponent> component)
{
    // The list is copied into a new set because the present one may be shared with other objects,
    // which must not gain the component.
    auto components = mComponents ? mComponents->getComponents() : std::vector<Ref<LiveComponent>>();
    components.push_back(std::move(component));
    setComponents(makeRef<ComponentSet>(std::move(components)));
}

LiveComponent* LiveObject::getComponent(int id, const LiveComponent* excluded) const
{
    if (!mComponents)
        return nullptr;
    if (isGenericID(id)) {
        LiveComponent* generic = mComponents->getGenericComponent();
        return generic != excluded ? generic : nullptr;
    }

    const auto* slot = mComponents->find(id);
    // The index knows only the winner for an id, so the slower search below is needed just when
    // that winner is the excluded one.
    if (!slot || slot->component != excluded)
        return slot ? slot->component : nullptr;

    // The last match wins, as in the index. If A, B and C all have the id, C serves it, and
    // excluding C gives B.
    LiveComponent* last = nullptr;
    for (const auto& component : mComponents->getComponents()) {
        const LivePropertyManager* table = component->getPropertyManager();
        if (component != excluded && table && table->find(id))
            last = component.get();
    }
    return last;
}

void LiveObject::setAutostore(LiveObject& owner, int id)
{
    // The anchor is created in the owner's extras, so from here on the owner is no longer plain.
    mAutostoreOwner = owner.getAnchor();
    mAutostoreID = id;
}

LiveObject* LiveObject::Anchor::findValid() const
{
    return object && object->isValid() ? object : nullptr;
}

int LiveObject::invokeAutostore(Error* error)
{
    // Holds the owner while its put() runs. Without a valid owner the result is kErrOK, so writing
    // to an unbound object succeeds.
    const Ref<LiveObject> owner = mAutostoreOwner ? mAutostoreOwner->findValid() : nullptr;
    return owner ? owner->put(mAutostoreID, this, error) : kErrOK;
}

Ref<LiveObject::Anchor> LiveObject::getAnchor()
{
    // All callers share one anchor, and the destructor clears its pointer; whoever still holds it
    // then finds null.
    Ref<Anchor>& anchor = getExtras().anchor;
    if (!anchor) {
        anchor = makeRef<Anchor>();
        anchor->object = this;
    }
    return anchor;
}

void LiveObject::visitReferences(ReferenceVisitor& visitor)
{
    // Only own properties are reported. The autostore owner needs no visit, since the anchor holds
    // it by a plain pointer.
    if (mExtras)
        mExtras->properties.visitReferences(visitor);
}

void LiveObject::clearReferences()
{
    // Unlike invalidate(), this leaves the object valid and tells no listener.
    dropOwnProperties();
}

} // namespace ZtCore
