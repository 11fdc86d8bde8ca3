#pragma once

#include "quorvel/ErrorCodes.h"
#include "quorvel/Types.h"

#include <type_traits>

namespace Quorvel {

/// How an operation fails on the inside. Every entry point turns it into a code with guarded().
class QUORVEL_API RuntimeError : public Error {
public:
    explicit RuntimeError(int code, Variant argument = {}) { push(code, std::move(argument)); }
    explicit RuntimeError(const Error& record)
        : Error(record)
    {
    }

    int getError() const { return getCode(); }
};

/// Throws a failed code.
inline void throwIfFailed(int code, const Variant& argument = {})
{
    if (code != kQvOK)
        throw RuntimeError(code, argument);
}

/// Runs `operation(Error*)`, which returns a code, and throws a failure with all that it recorded.
template <class Operation>
void runOrThrow(Operation&& operation)
{
    Error record;
    if (const int code = operation(&record))
        throw record.isEmpty() ? RuntimeError(code) : RuntimeError(record);
}

/// Runs `body`, which returns a code or nothing. A RuntimeError is pushed onto `error` and gives its code.
template <class Body>
int guarded(Error* error, Body&& body)
{
    try {
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            return kQvOK;
        } else {
            return body();
        }
    } catch (const RuntimeError& failure) {
        if (error)
            error->push(failure);
        return failure.getError();
    }
}

/// The same for the get, put or call of a member: a bare code is recorded with the member's name.
template <class Body>
int guarded(ZtCore::LiveBase& owner, int id, Error* error, Body&& body)
{
    return owner.setError(guarded(error, body), id, error);
}

} // namespace Quorvel
