#pragma once

#include <boost/noncopyable.hpp>
#include <utility>

namespace ZtCore {

/// Gives a variable a value until the end of the scope, and then the one that it had.
template <class T>
class ScopedValue : private boost::noncopyable {
public:
    ScopedValue(T& variable, T value)
        : mVariable(variable)
        , mPrevious(std::exchange(variable, std::move(value)))
    {
    }
    ~ScopedValue() { mVariable = std::move(mPrevious); }

private:
    T& mVariable;
    T mPrevious;
};

} // namespace ZtCore
