#pragma once

#include "ztscript/CollectionPace.h"
#include "ztscript/lifetime/ReferenceGraph.h"
#include "ztscript/spidermonkey/lifetime/Handle.h"
#include "ztscript/spidermonkey/lifetime/ObjectWrapper.h"

#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace ZtScript::SpiderMonkey {

/// The one place that decides how long live objects and script objects keep each other.
///
/// Between collections nothing that has crossed the boundary goes: a wrapper holds its live object, and a
/// handle's script object is pinned, which makes it a root. The engine may collect at any allocation, but
/// then only drops proxies that no script holds. A collection of ours finds the native objects that are held
/// from outside, whose handles stay pinned. For the rest it mirrors the native references into the script
/// heap and lets the engine decide. What is then reached neither from outside nor from a surviving proxy is
/// garbage, cycles and all.
class Collector : private boost::noncopyable {
public:
    explicit Collector(SpiderMonkeyEngine& engine);
    ~Collector();

    /// Lets the engine trace the pinned handles and update the weak pointers of every collector.
    static void installCallbacks(JSContext* context);

    void install(JSContext* context);
    /// Lets go of every script value, before the engine ends.
    void shutDown();

    ObjectWrapper& addWrapper(ZtCore::LiveObject& object);
    /// An object has one handle at most, so that native code can tell objects apart by their handles.
    Handle& findOrAddHandle(JS::HandleObject object, ZtCore::ScriptObject::Kind kind);

    enum class Depth {
        /// What is due by weight: may leave what the engine's caches still point to for the next one.
        Paced,
        /// All that nothing reaches.
        Whole,
    };

    /// Collects once the weight of both heaps has grown by a share of what it was, so that the cost for each
    /// allocation is constant.
    void collectIfDue();
    void collect(Depth depth);

private:
    using Node = ReferenceGraph::Node;

    /// Collects the zones of all engines, one zone each.
    static void collectEveryEngine(JSContext* context, Depth depth);
    static void traceAll(JSTracer* tracer, void* data);
    static void updateAll(JSTracer* tracer, void* data);

    std::size_t getScriptWeight() const;
    void settlePace();
    /// The handles come first, in their order, with room for the wrappers.
    std::vector<ZtCore::Refcountable*> getHandleObjects() const;
    ReferenceGraph makeGraph() const;
    static ReferenceGraph makeGraph(
        std::vector<ZtCore::Refcountable*> owned, const std::set<const Collector*>& others);
    /// In a graph, the handles come first and the wrappers next.
    Node getWrapperNode(std::size_t index) const { return static_cast<Node>(mHandles.size() + index); }

    void markWhatScriptsHold(JSContext* context, ReferenceGraph& graph, Depth depth);
    /// Whether any proxy may have been given an image.
    bool addMirrors(JSContext* context, const ReferenceGraph& graph);
    /// Gives each proxy the image of what its object leads to; `unpinned` as for a Mirror.
    void addImages(JSContext* context, const ReferenceGraph& graph, JS::HandleValueVector unpinned);
    void removeMirrors();
    void releaseUnmarked(const ReferenceGraph& graph);
    void forgetUnmarkedHandles(const ReferenceGraph& graph);
    void forgetHandle(Handle& handle);

    SpiderMonkeyEngine& mEngine;
    std::vector<std::unique_ptr<ObjectWrapper>> mWrappers;
    std::vector<ZtCore::Ref<Handle>> mHandles;
    /// Maps the object of each handle to the handle, out of scripts' sight.
    std::optional<JS::PersistentRootedObject> mHandleMap;
    /// Where the engine's objects are; null until it is installed.
    JS::Zone* mZone = nullptr;
    CollectionPace mPace;
    bool mCollecting = false;
};

} // namespace ZtScript::SpiderMonkey
