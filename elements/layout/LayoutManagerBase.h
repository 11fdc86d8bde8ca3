#pragma once

#include "elements/layout/LayoutCalls.h"
#include "ztcore/objects/WeakRef.h"

namespace Quorvel {

/// Places the children of one container. It works through the elements' properties only, and keeps nothing of
/// a pass, so script code that a pass runs may start another.
class LayoutManagerBase : public LiveObject {
public:
    /// Gives the global object `Alignment` and `WritingDirection`.
    static void registerQuorvelProperties(LiveObject& global);

    /// Null once the container has been removed; a pass then answers kQvError_BadObject.
    ElementBase* getContainer() const;

    /// Measures the children, places them by their alignments and stores the container's preferred size.
    int layout(LayoutMode mode, bool strict, Error* error);
    /// The variant that packs the children from the start, and widens margins and spacing to fit outsets.
    int layoutV2(LayoutMode mode, Error* error);
    /// Places the children anew after the container's size has changed.
    int resize(bool strict, Error* error);

    void visitReferences(ZtCore::ReferenceVisitor& visitor) override;

protected:
    LayoutManagerBase(String className, ElementBase& container);

private:
    ZtCore::WeakRef<ElementBase> mContainer;
    /// As the last layout() or resize() had it; layoutV2() goes on with that.
    bool mStrict = false;
};

} // namespace Quorvel
