#pragma once

#include "ztscript/Engine.h"
#include "ztscript/binding/Name.h"

#include <deque>

namespace ZtScript {

class DuktapeEngine;

/// Makes the script functions that call native code: methods of live objects, and the host's functions.
class Functions {
public:
    explicit Functions(DuktapeEngine& engine);

    /// One function serves all methods of a name: it calls the method of whichever object is its `this`. The
    /// name's string must be at that index of the stack.
    void pushMethod(duk_context* context, Name& name, duk_idx_t nameIndex);
    void pushHostFunction(duk_context* context, Engine::NativeFunction function);

private:
    static duk_ret_t callMethod(DuktapeEngine& engine, duk_context* context);
    static duk_ret_t callHostFunction(DuktapeEngine& engine, duk_context* context);

    DuktapeEngine& mEngine;
    /// A function's magic number is its place in one of these.
    std::vector<const Name*> mMethodNames;
    std::deque<Engine::NativeFunction> mHostFunctions;
};

} // namespace ZtScript
