#pragma once

#include "quorvel/Types.h"
#include "quorvel/interfaces/UIWidgetGraphicsInterface.h"

namespace Quorvel {

/// An outline. Scripts see nothing of it, and can only hand it back to be filled or stroked.
class UIPath : public LiveObject {
public:
    using Segment = UIWidgetGraphicsInterface::Segment;

    static constexpr int getInterfaceID() { return ZtCore::fourCC("PaID"); }

    UIPath();
    UIPath(const UIPath& other);

    std::span<const Segment> getSegments() const { return mSegments; }
    /// Where the last segment lies. Throws kQvError_Undefined unless a figure is open.
    ZtCore::Point getCurrentPoint() const;

    /// A move opens a figure, which a line needs (kQvError_NotDrawable) and which a rectangle or an ellipse
    /// closes and ends. Closing it by itself leaves it open for more lines.
    void append(const Segment& segment);

    void* getAs(int interfaceID) override;

private:
    std::vector<Segment> mSegments;
    ZtCore::Heap::Weight mWeight;
    bool mOpen = false;
};

} // namespace Quorvel
