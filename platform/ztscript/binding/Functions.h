#pragma once

#include "ztscript/ArgumentArrays.h"
#include "ztscript/Engine.h"
#include "ztscript/binding/Name.h"

#include <cstdint>
#include <deque>
#include <optional>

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

    /// Remembers that a lookup found the method of this name on the object, for the call that usually
    /// follows at once.
    void noteFoundMethod(const ZtCore::LiveObject& object, const Name& name, int id);

private:
    struct FoundMethod {
        const ZtCore::LiveObject* object = nullptr;
        const Name* name = nullptr;
        int id = 0;
        std::uint64_t epoch = 0;
    };

    /// The id that the last lookup found, if it was for this object and name and no native code has run
    /// since. A method's name lives as long as its function, which is never freed.
    std::optional<int> findNotedMethod(const ZtCore::LiveObject& object, const Name& name) const;

    static duk_ret_t callMethod(DuktapeEngine& engine, duk_context* context);
    static duk_ret_t callHostFunction(DuktapeEngine& engine, duk_context* context);

    DuktapeEngine& mEngine;
    /// A function's magic number is its place in one of these.
    std::vector<const Name*> mMethodNames;
    std::deque<Engine::NativeFunction> mHostFunctions;
    FoundMethod mFound;
    ArgumentArrays mArgumentArrays;
};

} // namespace ZtScript
