/*
 * Collects the segments of an outline, with mOpen telling whether a figure has been begun that can
 * go on. append() maintains that flag, getCurrentPoint() relies on it, and mWeight follows the
 * memory that the segments take outside the object.
 */
#include "elements/drawing/UIPath.h"

#include "quorvel/RuntimeError.h"

namespace Quorvel {

namespace {

const String& getSharedClassName()
{
    static const String name = "QuorvelPath";
    return name;
}

} // namespace

UIPath::UIPath()
    : LiveObject(getSharedClassName())
{
}

// The weight comes from the copy's own segments, whose capacity may differ from the other's, so
// mSegments has to be initialised before it.
UIPath::UIPath(const UIPath& other)
    : LiveObject(getSharedClassName())
    , mSegments(other.mSegments)
    , mWeight(getOutsideBytes())
    , mOpen(other.mOpen)
{
}

ZtCore::Point UIPath::getCurrentPoint() const
{
    if (!mOpen)
        throw RuntimeError(kQvError_Undefined, "currentPoint");
    return {mSegments.back().x, mSegments.back().y};
}

void UIPath::append(const Segment& segment)
{
    switch (segment.type) {
    case Segment::kPathMoveTo:
        mOpen = true;
        break;
    case Segment::kPathLineTo:
        if (!mOpen)
            throw RuntimeError(kQvError_NotDrawable, "lineTo");
        break;
    case Segment::kPathRect:
    case Segment::kPathEllipse:
        // An open figure is closed first: a move, a line and a rectangle are stored as move, line,
        // close, rectangle.
        if (std::exchange(mOpen, false))
            mSegments.push_back({Segment::kPathClose});
        break;
    case Segment::kPathClose:
        if (!mOpen)
            return;
    }
    mSegments.push_back(segment);
    mWeight.set(getOutsideBytes());
}

void UIPath::clear()
{
    mSegments.clear();
    mOpen = false;
}

std::size_t UIPath::getOutsideBytes() const
{
    // A capacity of 4 lies within the object and counts as 0; one of 8 counts as 8 *
    // sizeof(Segment).
    return mSegments.capacity() > kInlineSegments ? mSegments.capacity() * sizeof(Segment) : 0;
}

void* UIPath::getAs(int interfaceID)
{
    return interfaceID == getInterfaceID() ? this : nullptr;
}

} // namespace Quorvel
