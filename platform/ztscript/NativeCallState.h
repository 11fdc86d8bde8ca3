#pragma once

#include "ztscript/Engine.h"
#include "ztscript/NativeCalls.h"
#include "ztscript/ScopedValue.h"

#include <cstdint>

namespace ZtScript {

/// What an engine's binding keeps of the native calls that its scripts make.
class NativeCallState {
public:
    /// Where a failure that native code cannot answer with is recorded, such as a failing toString() or
    /// valueOf(), or a handler refused for nesting too deeply, to be thrown when the native call that led to
    /// it returns; null outside any, and while the toolkit has called in since.
    ZtCore::Error* getDeferredError() const
    {
        return mDeferredDepth == Engine::ToolkitCall::getDepth() ? mDeferredError : nullptr;
    }

    /// Grows whenever native code may have run: a call to a live object, or a collection. What the binding
    /// has learned of an object's members holds while this stays the same, since only native code changes
    /// them.
    std::uint64_t getNativeEpoch() const { return mNativeEpoch; }
    void advanceNativeEpoch() { ++mNativeEpoch; }

protected:
    /// Runs `operation(error)`, which must not touch the engine, and hands its failure to `fail(code,
    /// error)`, which throws it in the script and does not return.
    template <class Operation, class Fail>
    void callNative(Operation operation, Fail fail);

private:
    std::uint64_t mNativeEpoch = 0;
    ZtCore::Error* mDeferredError = nullptr;
    /// The nesting of toolkit calls when the native call that owns mDeferredError began.
    int mDeferredDepth = 0;
};

template <class Operation, class Fail>
void NativeCallState::callNative(Operation operation, Fail fail)
{
    advanceNativeEpoch();
    ZtCore::Error error;
    ZtCore::Error deferredError;
    int code = ZtCore::kErrOK;
    try {
        const ScopedValue recording(mDeferredError, &deferredError);
        const ScopedValue depth(mDeferredDepth, Engine::ToolkitCall::getDepth());
        code = operation(&error);
    } catch (...) {
        code = translateCaughtException(error);
    }
    if (!deferredError.isEmpty())
        fail(deferredError.getCode(), deferredError);
    if (code != ZtCore::kErrOK)
        fail(code, error);
}

} // namespace ZtScript
