/*
 * Supplies the default creation steps of live objects and keeps one registry of factories by class
 * name. addFactory() and removeFactory() change the registry first and then broadcast the class
 * name, so a listener that calls getFactory() sees the new state. An entry can outlast its
 * factory, and getFactory() then answers null.
 */
#include "ztcore/objects/LiveObject.h"

#include "ztcore/literals/LiteralParser.h"
#include "ztcore/objects/WeakRef.h"
#include "ztcore/values/HashTable.h"

namespace ZtCore {

namespace {

struct Registration {
    // Held weakly, so whoever registers a factory must keep it alive.
    WeakRef<LiveObject> factory;
    int apiVersion = 0;
};

HashTable<Registration>& getRegistry()
{
    // Never destroyed: a host may shut down from a static destructor.
    static auto& registry = *new HashTable<Registration>;
    return registry;
}

// The message points to this copy of the name, which is gone once the function returns; a listener
// that needs the name later must copy it.
void announceChange(String className)
{
    DataMessage message(kMsgFactoryChanged, &className);
    LiveObject::getFactoryBroadcaster().broadcast(message);
}

} // namespace

int LiveObject::parse(const String& text, Error* error)
{
    return LiteralParser(text).parseObject(*this, error);
}

int LiveObject::createLocal(Ref<LiveObject>& object, const String& className, Error*)
{
    object = makeRef<LiveObject>(className.isEmpty() ? "Object" : className);
    return kErrOK;
}

int LiveObject::clone(Ref<LiveObject>&)
{
    // Classes that can serve as a factory override this, as FileObject does.
    return kErrNoConstructor;
}

int LiveObject::initialize(const Array&, Error*)
{
    return kErrOK;
}

void LiveObject::addFactory(LiveObject& factory, int apiVersion)
{
    getRegistry().set(factory.getClassName(), {&factory, apiVersion});
    announceChange(factory.getClassName());
}

void LiveObject::removeFactory(const String& className)
{
    if (getRegistry().remove(className))
        announceChange(className);
}

LiveObject* LiveObject::getFactory(const String& className, int apiVersion)
{
    const Registration* registration = getRegistry().find(className);
    // The version must match exactly: a factory registered for 2 is not found by a request for 1.
    return registration && registration->apiVersion == apiVersion ? registration->factory.get() : nullptr;
}

std::vector<LiveObject*> LiveObject::getFactories()
{
    std::vector<LiveObject*> factories;
    for (const auto& entry : getRegistry()) {
        // Going through getFactory() leaves out factories that are gone and those registered for a
        // version other than its default argument.
        if (LiveObject* factory = getFactory(entry.first))
            factories.push_back(factory);
    }
    return factories;
}

Broadcaster& LiveObject::getFactoryBroadcaster()
{
    static auto& broadcaster = *new Broadcaster;
    return broadcaster;
}

} // namespace ZtCore
