#pragma once

#include "quorvel/Types.h"
#include "quorvel/interfaces/UIWidgetGraphicsInterface.h"

#include <boost/container/small_vector.hpp>

namespace Quorvel {

/// An outline. Scripts see nothing of it, and can only hand it back to be filled or stroked.
class UIPath : public LiveObject {
public:
    using Segment = UIWidgetGraphicsInterface::Segment;

    static constexpr int getInterfaceID() { return ZtCore::fourCC("PaID"); }

    UIPath();
    UIPath(const UIPath& other);

    std::span<const Segment> getSegments() const { return {mSegments.data(), mSegments.size()}; }
    /// Where the last segment lies. Throws kQvError_Undefined unless a figure is open.
    ZtCore::Point getCurrentPoint() const;

    /// A move opens a figure, which a line needs (kQvError_NotDrawable) and which a rectangle or an ellipse
    /// closes and ends. Closing it by itself leaves it open for more lines.
    void append(const Segment& segment);
    /// Makes it as empty as a new path; the room that it has grown stays.
    void clear();

    void* getAs(int interfaceID) override;

private:
    /// A script draws most shapes from a path of its own, of a rectangle or a line or two: these fit.
    static constexpr std::size_t kInlineSegments = 4;

    /// The bytes of segments that do not fit in the object; its own size is on the heap's count already.
    std::size_t getOutsideBytes() const;

    boost::container::small_vector<Segment, kInlineSegments> mSegments;
    ZtCore::Heap::Weight mWeight;
    bool mOpen = false;
};

} // namespace Quorvel
