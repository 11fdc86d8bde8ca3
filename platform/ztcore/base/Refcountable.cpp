#include "ztcore/base/Refcountable.h"

#include <vector>

namespace ZtCore {

namespace {

constexpr int kMaximumReleaseDepth = 200;

int releaseDepth = 0;
/// The last references that the outermost release has yet to let go of.
std::vector<const Refcountable*>* postponed = nullptr;

} // namespace

void Refcountable::releaseLast() const
{
    if (releaseDepth == kMaximumReleaseDepth) {
        postponed->push_back(this);
        return;
    }

    std::vector<const Refcountable*> queue;
    if (releaseDepth++ == 0)
        postponed = &queue;

    // The count stays at 1 throughout, so that a reference held in passing does not start a second deletion.
    const_cast<Refcountable*>(this)->lastReferenceGoing();
    if (mReferences > 1)
        --mReferences;
    else
        delete this;

    while (!queue.empty()) {
        const Refcountable* next = queue.back();
        queue.pop_back();
        next->release();
    }
    if (--releaseDepth == 0)
        postponed = nullptr;
}

} // namespace ZtCore
