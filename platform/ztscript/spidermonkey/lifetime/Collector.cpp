#include "ztscript/spidermonkey/lifetime/Collector.h"

#include "ztscript/spidermonkey/SpiderMonkeyEngine.h"
#include "ztscript/spidermonkey/binding/ProxyHandler.h"
#include "ztscript/spidermonkey/lifetime/Mirror.h"

#include <js/GCAPI.h>
#include <js/Proxy.h>
#include <js/WeakMap.h>
#include <jsapi.h>

namespace ZtScript::SpiderMonkey {

using namespace ZtCore;

namespace {

/// The engine's callbacks take no collector, so they find them all here.
std::vector<Collector*>& collectors()
{
    static auto* all = new std::vector<Collector*>;
    return *all;
}

} // namespace

Collector::Collector(SpiderMonkeyEngine& engine)
    : mEngine(engine)
{
    collectors().push_back(this);
    settlePace();
}

Collector::~Collector()
{
    std::erase(collectors(), this);
    mCollecting = true;
    // No script can reach a proxy any more, so each wrapper is only its reference. An object that only its
    // wrapper holds is in no cycle and goes with it; for the others a plain reference takes the wrapper's
    // place before the graph is made, since many wrappers weigh more than the graph.
    std::set<const Collector*> others;
    std::vector<Ref<Refcountable>> wrapped;
    for (std::unique_ptr<ObjectWrapper>& wrapper : std::exchange(mWrappers, {})) {
        if (wrapper->getObject().getReferenceCount() > 1) {
            wrapper->findOtherOwners(others);
            wrapped.emplace_back(&wrapper->getObject());
        }
        wrapper.reset();
    }

    std::vector<Ref<Refcountable>> garbage;
    {
        std::vector<Refcountable*> owned = getHandleObjects();
        owned.reserve(owned.size() + wrapped.size());
        for (const Ref<Refcountable>& object : wrapped)
            owned.push_back(object.get());
        const ReferenceGraph graph = makeGraph(std::move(owned), others);
        garbage = graph.getUnmarked();
        forgetUnmarkedHandles(graph);
    }
    // The garbage stays until its references are cleared, after which it goes with its last reference.
    wrapped.clear();
    for (const Ref<Refcountable>& object : garbage)
        object->clearReferences();
}

void Collector::collectEveryEngine(JSContext* context, Depth depth)
{
    // Only a whole collection takes the zone of the atoms, which lead to no engine's objects, and only a
    // shrinking one drops the objects that the engine's caches of compiled code still point to; it costs a
    // multiple of an ordinary one.
    if (depth == Depth::Whole) {
        JS::PrepareForFullGC(context);
    } else {
        for (const Collector* collector : collectors()) {
            if (collector->mZone)
                JS::PrepareZoneForGC(context, collector->mZone);
        }
    }
    const auto options = depth == Depth::Whole ? JS::GCOptions::Shrink : JS::GCOptions::Normal;
    JS::NonIncrementalGC(context, options, JS::GCReason::API);
}

void Collector::installCallbacks(JSContext* context)
{
    JS_SetGCParameter(context, JSGC_PER_ZONE_GC_ENABLED, true);
    JS_AddExtraGCRootsTracer(context, traceAll, nullptr);
    JS_AddWeakPointerZonesCallback(context, updateAll, nullptr);
}

void Collector::traceAll(JSTracer* tracer, void*)
{
    for (Collector* collector : collectors()) {
        for (const Ref<Handle>& handle : collector->mHandles)
            handle->trace(tracer);
    }
}

void Collector::updateAll(JSTracer* tracer, void*)
{
    for (Collector* collector : collectors()) {
        for (const auto& wrapper : collector->mWrappers)
            wrapper->updateAfterCollection(tracer);
        for (const Ref<Handle>& handle : collector->mHandles)
            handle->updateAfterCollection(tracer);
    }
}

void Collector::install(JSContext* context)
{
    mHandleMap.emplace(context, check(JS::NewWeakMapObject(context)));
    mZone = JS::GetObjectZone(*mHandleMap);
}

void Collector::shutDown()
{
    mHandleMap.reset();
    // The zone goes with the engine's global.
    mZone = nullptr;
    for (const auto& wrapper : mWrappers)
        wrapper->detachProxy();
    for (const Ref<Handle>& handle : mHandles)
        handle->forgetObject();
}

ObjectWrapper& Collector::addWrapper(LiveObject& object)
{
    return *mWrappers.emplace_back(std::make_unique<ObjectWrapper>(*this, object));
}

Handle& Collector::findOrAddHandle(JS::HandleObject object, ScriptObject::Kind kind)
{
    JSContext* context = mEngine.getContext();
    JS::RootedObject map(context, *mHandleMap);
    JS::RootedValue known(context);
    check(JS::GetWeakMapEntry(context, map, object, &known));
    if (known.isDouble())
        return *static_cast<Handle*>(known.toPrivate());
    Handle& handle = *mHandles.emplace_back(makeRef<Handle>(mEngine, object, kind));
    JS::RootedValue entry(context, JS::PrivateValue(&handle));
    check(JS::SetWeakMapEntry(context, map, object, entry));
    return handle;
}

void Collector::forgetUnmarkedHandles(const ReferenceGraph& graph)
{
    for (Node node = 0; node < mHandles.size(); ++node) {
        if (!graph.isAlive(node))
            forgetHandle(*std::exchange(mHandles[node], nullptr));
    }
    std::erase(mHandles, nullptr);
}

void Collector::forgetHandle(Handle& handle)
{
    JSObject* object = handle.getObject();
    handle.forgetObject();
    if (!object || !mHandleMap)
        return;
    JSContext* context = mEngine.getContext();
    JS::RootedObject map(context, *mHandleMap);
    JS::RootedObject key(context, object);
    // Nothing that could fail here is worth an error: a handle that is gone is never read from the map.
    if (!JS::SetWeakMapEntry(context, map, key, JS::UndefinedHandleValue))
        JS_ClearPendingException(context);
}

void Collector::collectIfDue()
{
    if (mPace.isDue(Heap::getBytesInUse(), [this] { return getScriptWeight(); }))
        collect(Depth::Paced);
}

void Collector::collect(Depth depth)
{
    if (mCollecting)
        return;
    // A released object's address may be taken by a new one, of which the binding has learned nothing.
    mEngine.advanceNativeEpoch();
    const ScopedValue collecting(mCollecting, true);
    Error unreported;
    mEngine.run(&unreported, [this, depth](JSContext* context) {
        // One collection collects the proxies of every engine. Those of the other engines that no script
        // holds go first, or they would count as references from outside.
        if (collectors().size() > 1)
            collectEveryEngine(context, depth);
        ReferenceGraph graph = makeGraph();
        markWhatScriptsHold(context, graph, depth);
        releaseUnmarked(graph);
        return kErrOK;
    });
    settlePace();
}

std::size_t Collector::getScriptWeight() const
{
    return JS_GetGCParameter(mEngine.getContext(), JSGC_BYTES);
}

void Collector::settlePace()
{
    mPace.settle(Heap::getBytesInUse(), getScriptWeight());
}

std::vector<Refcountable*> Collector::getHandleObjects() const
{
    std::vector<Refcountable*> owned;
    owned.reserve(mHandles.size() + mWrappers.size());
    for (const Ref<Handle>& handle : mHandles)
        owned.push_back(handle.get());
    return owned;
}

ReferenceGraph Collector::makeGraph() const
{
    std::vector<Refcountable*> owned = getHandleObjects();
    std::set<const Collector*> others;
    for (const auto& wrapper : mWrappers) {
        owned.push_back(&wrapper->getObject());
        wrapper->findOtherOwners(others);
    }
    return makeGraph(std::move(owned), others);
}

ReferenceGraph Collector::makeGraph(
    std::vector<Refcountable*> owned, const std::set<const Collector*>& others)
{
    // Were every wrapper of another engine a reference from outside, each would wait for the other to let go.
    std::vector<Refcountable*> heldElsewhere;
    for (const Collector* other : others) {
        for (const auto& wrapper : other->mWrappers)
            (wrapper->getProxy() ? heldElsewhere : owned).push_back(&wrapper->getObject());
    }
    return ReferenceGraph(owned, heldElsewhere);
}

void Collector::markWhatScriptsHold(JSContext* context, ReferenceGraph& graph, Depth depth)
{
    const bool mirrored = addMirrors(context, graph);
    collectEveryEngine(context, depth);

    for (std::size_t index = 0; index < mWrappers.size(); ++index) {
        if (mWrappers[index]->getProxy())
            graph.markAlive(getWrapperNode(index));
    }
    for (const Ref<Handle>& handle : mHandles)
        handle->setPinned(true);
    if (mirrored)
        removeMirrors();
}

bool Collector::addMirrors(JSContext* context, const ReferenceGraph& graph)
{
    JS::RootedValueVector unpinned(context);
    bool anyUnpinned = false;
    for (Node node = 0; node < mHandles.size(); ++node) {
        JSObject* object = graph.isAlive(node) ? nullptr : mHandles[node]->getObject();
        check(unpinned.append(object ? JS::ObjectValue(*object) : JS::UndefinedValue()));
        anyUnpinned = anyUnpinned || object;
    }
    // Only the script objects of unpinned handles make images: without one, every image is empty.
    if (anyUnpinned)
        addImages(context, graph, unpinned);
    // From here until the collection has run, nothing allocates: the mirror's array goes, and the handles
    // that only the mirror keeps are no longer roots.
    for (Node node = 0; node < mHandles.size(); ++node)
        mHandles[node]->setPinned(graph.isAlive(node));
    return anyUnpinned;
}

void Collector::addImages(JSContext* context, const ReferenceGraph& graph, JS::HandleValueVector unpinned)
{
    Mirror mirror(context, graph, unpinned);
    JS::RootedValue image(context);
    for (std::size_t index = 0; index < mWrappers.size(); ++index) {
        if (!mWrappers[index]->getProxy())
            continue;
        mirror.getImage(getWrapperNode(index), &image);
        // Making the image allocates, at which the engine may have collected the proxy.
        if (JSObject* proxy = mWrappers[index]->getProxy(); proxy && !image.isUndefined())
            js::SetProxyReservedSlot(proxy, kImageSlot, image);
    }
}

void Collector::removeMirrors()
{
    for (const auto& wrapper : mWrappers) {
        if (JSObject* proxy = wrapper->getProxy())
            js::SetProxyReservedSlot(proxy, kImageSlot, JS::UndefinedValue());
    }
}

void Collector::releaseUnmarked(const ReferenceGraph& graph)
{
    // Destructors may enter the engine, so these references put them off until the lists are whole again.
    const std::vector<Ref<Refcountable>> garbage = graph.getUnmarked();

    for (std::size_t index = 0; index < mWrappers.size(); ++index) {
        if (!graph.isAlive(getWrapperNode(index)))
            mWrappers[index].reset();
    }
    std::erase(mWrappers, nullptr);
    forgetUnmarkedHandles(graph);

    for (const Ref<Refcountable>& object : garbage)
        object->clearReferences();
}

} // namespace ZtScript::SpiderMonkey
