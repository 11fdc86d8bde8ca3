#pragma once

#include "ztcore/base/Error.h"
#include "ztcore/values/Array.h"

#include <boost/noncopyable.hpp>
#include <cstdint>
#include <deque>
#include <optional>

namespace ZtScript {

/// For use in a catch block: puts the exception that native code threw onto `error`, and gives its code.
int translateCaughtException(ZtCore::Error& error);

/// The array index that a property name spells, if it does.
std::optional<std::uint32_t> parseArrayIndex(const ZtCore::String& text);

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

/// Tells when the weight of the heaps has grown enough since the last collection for another one, so that the
/// cost for each allocation is constant.
class CollectionPace {
public:
    /// `weight` is what both heaps weigh now.
    bool isDue(std::size_t weight);
    /// After a collection.
    void settle(std::size_t weight) { mSettledWeight = weight; }

private:
    /// The lowest weight since the last collection.
    std::size_t mSettledWeight = 0;
};

} // namespace ZtScript
