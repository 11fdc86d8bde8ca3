#pragma once

#include "ztscript/CollectionPace.h"
#include "ztscript/lifetime/Handle.h"
#include "ztscript/lifetime/ReferenceGraph.h"
#include "ztscript/lifetime/Wrapper.h"

#include <duktape.h>
#include <memory>
#include <vector>

namespace ZtScript {

/// The one place that decides how long live objects and script objects keep each other.
///
/// Between collections nothing that has crossed the boundary goes: a wrapper holds its live object, and a
/// handle's script object is pinned. A collection finds the native objects that are held from outside, whose
/// handles stay pinned. For the rest it mirrors the native references into the script heap and lets Duktape
/// decide. What is then reached neither from outside nor from a surviving proxy is garbage, cycles and all.
class Collector : private boost::noncopyable {
public:
    explicit Collector(DuktapeEngine& engine);
    /// The script heap must have been destroyed.
    ~Collector();

    void install(duk_context* context);

    Wrapper& addWrapper(ZtCore::LiveObject& object);
    /// For the script object at that index of the stack.
    Handle& addHandle(duk_context* context, duk_idx_t index, ZtCore::ScriptObject::Kind kind);

    /// Collects once the weight of both heaps has grown by a share of what it was, so that the cost for each
    /// allocation is constant.
    void collectIfDue();
    void collect();

private:
    using Node = ReferenceGraph::Node;

    std::size_t getWeight() const;
    ReferenceGraph makeGraph() const;
    /// In a graph, the handles come first and the wrappers next.
    Node getWrapperNode(std::size_t index) const { return static_cast<Node>(mHandles.size() + index); }

    void markWhatScriptsHold(duk_context* context, ReferenceGraph& graph);
    void addMirrors(duk_context* context, const ReferenceGraph& graph);
    void removeMirrors(duk_context* context);
    void pin(duk_context* context, std::size_t place, HeapValue value);
    void releaseUnmarked(const ReferenceGraph& graph);
    void compactPins();

    DuktapeEngine& mEngine;
    std::vector<std::unique_ptr<Wrapper>> mWrappers;
    std::vector<ZtCore::Ref<Handle>> mHandles;
    /// A script array with the object of each handle, in the order of mHandles.
    HeapValue mPins = nullptr;
    CollectionPace mPace;
    bool mCollecting = false;
};

} // namespace ZtScript
