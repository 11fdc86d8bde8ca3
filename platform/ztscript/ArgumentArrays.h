#pragma once

#include "ztcore/values/Array.h"

#include <boost/noncopyable.hpp>
#include <memory>
#include <vector>

namespace ZtScript {

/// The arrays for the arguments of native calls keep their room from call to call, so that a call allocates
/// none. Calls nest, for native code can run a script, so each depth has its own, which stays in place as
/// deeper ones are added.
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

    std::vector<std::unique_ptr<ZtCore::Array>> mArrays;
    std::size_t mLent = 0;
};

} // namespace ZtScript
