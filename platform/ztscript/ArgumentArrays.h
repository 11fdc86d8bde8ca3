#pragma once

#include "ztcore/values/Array.h"

#include <boost/noncopyable.hpp>
#include <deque>

namespace ZtScript {

/// The arrays for the arguments of native calls keep their room from call to call, so that a call allocates
/// none. Calls nest, for native code can run a script, so each depth has its own; the deque keeps those of
/// the outer calls in place as it grows.
class ArgumentArrays : private boost::noncopyable {
public:
    /// The array of the native call that is running, empty at first.
    class Loan : private boost::noncopyable {
    public:
        explicit Loan(ArgumentArrays& arrays);
        ~Loan();

        ZtCore::Array& get() { return *mArguments; }

    private:
        ArgumentArrays& mArrays;
        ZtCore::Array* mArguments;
    };

private:
    /// A call with more, such as one through apply() with a long array, leaves no room behind.
    static constexpr std::size_t kMostArgumentsKept = 16;

    std::deque<ZtCore::Array> mArrays;
    std::size_t mLent = 0;
};

} // namespace ZtScript
