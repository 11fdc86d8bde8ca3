#pragma once

#include <boost/noncopyable.hpp>

namespace ZtCore {

/// Keeps a walk over a script's values from going round a cycle or off the end of the stack. One stands on
/// the stack for each value that the walk is inside of.
class RecursionGuard : private boost::noncopyable {
public:
    /// Together, `subject` and `activity` say what is being done to what.
    explicit RecursionGuard(const void* subject, const void* activity = nullptr)
        : mSubject(subject)
        , mActivity(activity)
        , mOuter(mInnermost)
    {
        mInnermost = this;
    }
    ~RecursionGuard() { mInnermost = mOuter; }

    /// False when the same thing is already being done further out, or the walk is too deep.
    bool mayEnter() const
    {
        int depth = 0;
        for (const RecursionGuard* outer = mOuter; outer; outer = outer->mOuter) {
            if (++depth == kMaximumDepth || (outer->mSubject == mSubject && outer->mActivity == mActivity))
                return false;
        }
        return true;
    }

private:
    static constexpr int kMaximumDepth = 300;
    static inline const RecursionGuard* mInnermost = nullptr;

    const void* mSubject;
    const void* mActivity;
    const RecursionGuard* mOuter;
};

} // namespace ZtCore
