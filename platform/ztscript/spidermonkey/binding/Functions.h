#pragma once

#include "ztscript/ArgumentArrays.h"
#include "ztscript/Engine.h"
#include "ztscript/spidermonkey/binding/Names.h"

#include <cstdint>
#include <deque>
#include <js/CallArgs.h>
#include <optional>

class JSJitInfo;

namespace ZtScript::SpiderMonkey {

/// Makes the script functions that call native code: methods of live objects, and the host's functions.
class Functions : private boost::noncopyable {
public:
    explicit Functions(SpiderMonkeyEngine& engine);

    /// One function serves all methods of a name: it calls the method of whichever object is its `this`.
    JSObject* getMethod(JSContext* context, Name& name, JS::HandleId key)
    {
        JSObject* method = name.getMethod();
        return method ? method : makeMethod(context, name, key);
    }
    JSObject* makeHostFunction(
        JSContext* context, const ZtCore::String& name, Engine::NativeFunction function);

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

    JSObject* makeMethod(JSContext* context, Name& name, JS::HandleId key);

    /// The id that the last lookup found, if it was for this object and name and no native code has run
    /// since.
    std::optional<int> findNotedMethod(const ZtCore::LiveObject& object, const Name& name) const;

    /// Whether a call's script uses what it returns. The engine calls the second form where it does not.
    enum class Result { Used, Ignored };

    template <Result result>
    static void callMethod(SpiderMonkeyEngine& engine, JSContext* context, const JS::CallArgs& arguments)
    {
        callMethod(engine, context, arguments, result);
    }
    /// One body for both, so that the native call inside it is one too.
    static void callMethod(
        SpiderMonkeyEngine& engine, JSContext* context, const JS::CallArgs& arguments, Result result);
    /// Tells the engine of the second form of a method's function.
    static const JSJitInfo kIgnoredResultInfo;
    static void callHostFunction(
        SpiderMonkeyEngine& engine, JSContext* context, const JS::CallArgs& arguments);

    SpiderMonkeyEngine& mEngine;
    std::deque<Engine::NativeFunction> mHostFunctions;
    FoundMethod mFound;
    ArgumentArrays mArgumentArrays;
};

} // namespace ZtScript::SpiderMonkey
