#pragma once

#include <boost/noncopyable.hpp>
#include <utility>

namespace ZtScript {

/// Gives a variable a value until the end of the scope.
template <class T>
class ScopedValue : private boost::noncopyable {
public:
    ScopedValue(T& variable, T value)
        : mVariable(variable)
        , mOuterValue(std::exchange(variable, value))
    {
    }
    ~ScopedValue() { mVariable = mOuterValue; }

private:
    T& mVariable;
    T mOuterValue;
};

} // namespace ZtScript
