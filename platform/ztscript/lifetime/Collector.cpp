/*
 * Takes a snapshot of the native references, lets Duktape's own collection show which proxies
 * survive, then releases what stayed unmarked. A collection runs makeGraph, markWhatScriptsHold
 * and releaseUnmarked in that order on one graph. Node numbers are positions in mHandles and
 * mWrappers, so neither list may shrink or change its order until the marks have been read. The
 * destructor leaves out the middle step, as no script heap remains to ask.
 */
#include "ztscript/lifetime/Collector.h"

#include "ztscript/DuktapeEngine.h"
#include "ztscript/ScopedValue.h"
#include "ztscript/lifetime/Mirror.h"

namespace ZtScript {

using namespace ZtCore;

namespace {

constexpr const char* kMirrorKey = DUK_HIDDEN_SYMBOL("mirror");

} // namespace

Collector::Collector(DuktapeEngine& engine)
    : mEngine(engine)
{
}

Collector::~Collector()
{
    mCollecting = true;
    releaseUnmarked(makeGraph());
}

void Collector::install(duk_context* context)
{
    duk_push_bare_array(context);
    mPins = mEngine.getHeap().keepTop();
    mPace.settle(getWeight());
}

Wrapper& Collector::addWrapper(LiveObject& object)
{
    return *mWrappers.emplace_back(std::make_unique<Wrapper>(*this, object));
}

Handle& Collector::addHandle(duk_context* context, duk_idx_t index, ScriptObject::Kind kind)
{
    const HeapValue value = duk_get_heapptr(context, index);
    // The pin takes the index that the handle is about to get: with 3 handles it goes to place 3,
    // and the new handle becomes mHandles[3].
    pin(context, mHandles.size(), value);
    return *mHandles.emplace_back(makeRef<Handle>(mEngine, value, kind));
}

void Collector::collectIfDue()
{
    if (mPace.isDue(getWeight()))
        collect();
}

void Collector::collect()
{
    if (mCollecting)
        return;
    // A released object's address may be taken by a new one, of which the binding has learned nothing.
    mEngine.advanceNativeEpoch();
    const ScopedValue collecting(mCollecting, true);
    Error unreported;
    mEngine.run(&unreported, [this](duk_context* context) {
        ReferenceGraph graph = makeGraph();
        markWhatScriptsHold(context, graph);
        releaseUnmarked(graph);
        return kErrOK;
    });
    mPace.settle(getWeight());
}

std::size_t Collector::getWeight() const
{
    return Heap::getBytesInUse() + mEngine.getHeap().getBytesInUse();
}

ReferenceGraph Collector::makeGraph() const
{
    std::vector<Refcountable*> owned;
    owned.reserve(mHandles.size() + mWrappers.size());
    for (const Ref<Handle>& handle : mHandles)
        owned.push_back(handle.get());
    std::set<const Collector*> others;
    for (const auto& wrapper : mWrappers) {
        owned.push_back(&wrapper->getObject());
        wrapper->findOtherOwners(others);
    }

    // Were every wrapper of another engine a reference from outside, each would wait for the other to let go.
    std::vector<Refcountable*> heldElsewhere;
    // A proxy in the other engine makes its reference one that keeps the object alive. Take an
    // object with two references, one from a wrapper in each engine: without the other proxy both
    // are known, 2 equals 2, and it starts unmarked; with that proxy only 1 is known and it is
    // marked alive.
    for (const Collector* other : others) {
        for (const auto& wrapper : other->mWrappers)
            (wrapper->getProxy() ? heldElsewhere : owned).push_back(&wrapper->getObject());
    }
    return ReferenceGraph(owned, heldElsewhere);
}

void Collector::markWhatScriptsHold(duk_context* context, ReferenceGraph& graph)
{
    // The mirrors are built while every handle is still pinned, since building them allocates and
    // may start a Duktape collection.
    addMirrors(context, graph);
    for (Node node = 0; node < mHandles.size(); ++node) {
        if (!graph.isAlive(node))
            pin(context, node, nullptr);
    }

    duk_gc(context, 0);

    // When Duktape frees a proxy, valueFreed clears it in the wrapper, so a proxy that is still
    // set has survived.
    for (std::size_t index = 0; index < mWrappers.size(); ++index) {
        if (mWrappers[index]->getProxy())
            graph.markAlive(getWrapperNode(index));
    }
    // The pins return before the mirrors go, as a mirror may be all that holds an object. A value
    // already freed is null here and leaves its place undefined.
    for (Node node = 0; node < mHandles.size(); ++node)
        pin(context, node, mHandles[node]->getValue());
    removeMirrors(context);
}

void Collector::addMirrors(duk_context* context, const ReferenceGraph& graph)
{
    std::vector<HeapValue> unpinned(mHandles.size());
    for (Node node = 0; node < mHandles.size(); ++node)
        unpinned[node] = graph.isAlive(node) ? nullptr : mHandles[node]->getValue();

    Mirror mirror(context, graph, std::move(unpinned));
    for (std::size_t index = 0; index < mWrappers.size(); ++index) {
        const Wrapper& wrapper = *mWrappers[index];
        const HeapValue image = wrapper.getProxy() ? mirror.getImage(getWrapperNode(index)) : nullptr;
        // Making the image allocates, at which Duktape may have collected the proxy.
        if (!image || !wrapper.getProxy())
            continue;
        // The image hangs on the target, which the proxy refers to, so whatever keeps the proxy
        // keeps the image too.
        duk_push_heapptr(context, wrapper.getTarget());
        duk_push_heapptr(context, image);
        duk_put_prop_string(context, -2, kMirrorKey);
        duk_pop(context);
    }
}

void Collector::removeMirrors(duk_context* context)
{
    for (const auto& wrapper : mWrappers) {
        if (!wrapper->getTarget())
            continue;
        duk_push_heapptr(context, wrapper->getTarget());
        duk_del_prop_string(context, -1, kMirrorKey);
        duk_pop(context);
    }
}

// A null value stores undefined, which unpins the place.
void Collector::pin(duk_context* context, std::size_t place, HeapValue value)
{
    duk_push_heapptr(context, mPins);
    duk_push_heapptr(context, value);
    duk_put_prop_index(context, -2, static_cast<duk_uarridx_t>(place));
    duk_pop(context);
}

void Collector::releaseUnmarked(const ReferenceGraph& graph)
{
    // Destructors may enter the engine, so these references put them off until the lists are whole again.
    const std::vector<Ref<Refcountable>> garbage = graph.getUnmarked();

    // Wrappers go before handles, because getWrapperNode adds mHandles.size(), which erasing
    // handles changes.
    for (std::size_t index = 0; index < mWrappers.size(); ++index) {
        if (!graph.isAlive(getWrapperNode(index)))
            mWrappers[index].reset();
    }
    std::erase(mWrappers, nullptr);

    for (Node node = 0; node < mHandles.size(); ++node) {
        if (!graph.isAlive(node))
            std::exchange(mHandles[node], nullptr)->forgetValue();
    }
    std::erase(mHandles, nullptr);
    compactPins();

    // Clearing the references breaks cycles, so that counts can fall to zero once these last
    // references go.
    for (const Ref<Refcountable>& object : garbage)
        object->clearReferences();
}

void Collector::compactPins()
{
    duk_context* context = mEngine.getHeap().getContext();
    if (!context)
        return;
    // A pin only moves toward the front, so none is overwritten before it has its new place.
    for (std::size_t place = 0; place < mHandles.size(); ++place)
        pin(context, place, mHandles[place]->getValue());
    duk_push_heapptr(context, mPins);
    // With handles 1 and 3 of 5 gone, places 0 to 2 are refilled and the new length of 3 drops the
    // stale rest.
    duk_set_length(context, -1, mHandles.size());
    duk_pop(context);
}

} // namespace ZtScript
