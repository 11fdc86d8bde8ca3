#pragma once

#include "ztscript/Engine.h"
#include "ztscript/spidermonkey/binding/Names.h"

#include <cstdint>
#include <deque>
#include <js/CallArgs.h>
#include <optional>

namespace ZtScript::SpiderMonkey {

/// Makes the script functions that call native code: methods of live objects, and the host's functions.
class Functions : private boost::noncopyable {
public:
    explicit Functions(SpiderMonkeyEngine& engine);

    /// One function serves all methods of a name: it calls the method of whichever object is its `this`.
    JSObject* getMethod(JSContext* context, Name& name, JS::HandleId key);
    JSObject* makeHostFunction(
        JSContext* context, const ZtCore::String& name, Engine::NativeFunction function);

    /// Remembers that a lookup found the method of this name on the object, for the call that usually
    /// follows at once.
    void noteFoundMethod(const ZtCore::LiveObject& object, const Name& name, int id);

private:
    class LentArguments;

    struct FoundMethod {
        const ZtCore::LiveObject* object = nullptr;
        const Name* name = nullptr;
        int id = 0;
        std::uint64_t epoch = 0;
    };

    /// The id that the last lookup found, if it was for this object and name and no native code has run
    /// since.
    std::optional<int> findNotedMethod(const ZtCore::LiveObject& object, const Name& name) const;

    static void callMethod(SpiderMonkeyEngine& engine, JSContext* context, const JS::CallArgs& arguments);
    static void callHostFunction(
        SpiderMonkeyEngine& engine, JSContext* context, const JS::CallArgs& arguments);

    SpiderMonkeyEngine& mEngine;
    std::deque<Engine::NativeFunction> mHostFunctions;
    FoundMethod mFound;
    /// The arrays for the arguments of native calls keep their room from call to call, so that a call
    /// allocates none. Calls nest, for native code can run a script, so each depth has its own; the deque
    /// keeps those of the outer calls in place as it grows.
    std::deque<ZtCore::Array> mArgumentArrays;
    std::size_t mLentArguments = 0;
};

} // namespace ZtScript::SpiderMonkey
