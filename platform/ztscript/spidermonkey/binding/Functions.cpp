/*
 * Makes the engine functions by which scripts call methods of live objects and functions of the
 * host. Each carries a raw pointer to its target in a reserved slot. A call reads that pointer
 * back, converts the arguments into a lent array, runs the target through `callNative` and
 * converts what it returned. Method calls skip the member lookup where a noted id still holds.
 */
#include "ztscript/spidermonkey/binding/Functions.h"

#include "ztscript/spidermonkey/SpiderMonkeyEngine.h"
#include "ztscript/spidermonkey/binding/Text.h"

#include <js/experimental/JitInfo.h>
#include <jsapi.h>
#include <jsfriendapi.h>

namespace ZtScript::SpiderMonkey {

using namespace ZtCore;

namespace {

/// The reserved slot of a native function that tells which method or host function it calls.
constexpr std::size_t kTargetSlot = 0;

// Valid only for callees made with reserved slots. The caller must cast the pointer to the type
// that was stored: a `Name` for methods, a `NativeFunction` for host functions.
const JS::Value& targetOf(const JS::CallArgs& arguments)
{
    return js::GetFunctionNativeReserved(&arguments.callee(), kTargetSlot);
}

} // namespace

// The engine calls this native in place of a method's where the script drops the result, as a statement such
// as `g.lineTo(x, y);` does: it makes no script value of the result, such as a new point.
const JSJitInfo Functions::kIgnoredResultInfo = {
    .ignoresReturnValueMethod = nativeEntry<Functions::callMethod<Functions::Result::Ignored>>,
    .protoID = 0,
    .depth = 0,
    .type_ = JSJitInfo::IgnoresReturnValueNative,
    .aliasSet_ = JSJitInfo::AliasEverything,
    .returnType_ = JSVAL_TYPE_UNKNOWN,
    .isInfallible = false,
    .isMovable = false,
    .isEliminatable = false,
    .isAlwaysInSlot = false,
    .isLazilyCachedInSlot = false,
    .isTypedMethod = false,
    .slotIndex = 0,
};

Functions::Functions(SpiderMonkeyEngine& engine)
    : mEngine(engine)
{
}

JSObject* Functions::makeMethod(JSContext* context, Name& name, JS::HandleId key)
{
    JSFunction* function =
        check(js::NewFunctionByIdWithReserved(context, nativeEntry<callMethod<Result::Used>>, 0, 0, key));
    SET_JITINFO(function, &kIgnoredResultInfo);
    JSObject* object = JS_GetFunctionObject(function);
    // The slot does not own the name, which must outlive the function. Until `setMethod` stores
    // it, `object` is an unrooted pointer, so nothing that can collect may come in between.
    js::SetFunctionNativeReserved(object, kTargetSlot, JS::PrivateValue(&name));
    name.setMethod(context, object);
    return name.getMethod();
}

JSObject* Functions::makeHostFunction(JSContext* context, const String& name, Engine::NativeFunction function)
{
    const std::string text = name.encode();
    JSFunction* made =
        check(js::NewFunctionWithReserved(context, nativeEntry<callHostFunction>, 0, 0, text.c_str()));
    JSObject* object = JS_GetFunctionObject(made);
    // The slot keeps the address of the stored element, which must therefore stay in place for as
    // long as scripts can call the function.
    js::SetFunctionNativeReserved(
        object, kTargetSlot, JS::PrivateValue(&mHostFunctions.emplace_back(std::move(function))));
    return object;
}

void Functions::noteFoundMethod(const LiveObject& object, const Name& name, int id)
{
    mFound = {&object, &name, id, mEngine.getNativeEpoch()};
}

std::optional<int> Functions::findNotedMethod(const LiveObject& object, const Name& name) const
{
    // There is one note, and the next one overwrites it. Its pointers are only compared, never
    // followed. A note made in epoch 7 no longer counts in epoch 8, even for the same object and
    // name.
    const bool isCurrent =
        mFound.object == &object && mFound.name == &name && mFound.epoch == mEngine.getNativeEpoch();
    return isCurrent ? std::optional(mFound.id) : std::nullopt;
}

void Functions::callMethod(
    SpiderMonkeyEngine& engine, JSContext* context, const JS::CallArgs& arguments, Result result)
{
    Functions& functions = engine.getFunctions();
    const Name& name = *static_cast<const Name*>(targetOf(arguments).toPrivate());
    ArgumentArrays::Loan lent(functions.mArgumentArrays);
    engine.getValues().appendArguments(arguments, lent.get());
    const Array& variants = lent.get();
    const Ref<LiveObject> object = Proxies::requireThis(context, arguments);
    const std::optional<int> noted = functions.findNotedMethod(*object, name);
    Variant returned;
    engine.callNative([&](Error* error) -> int {
        // The function belongs to a name and not to a class, so a script can apply it to an object
        // that has no such method. The lookup then yields another kind of member, and the call
        // fails with `kErrNoSuchMethod`.
        const Member member =
            noted ? Member{Member::Kind::Method, *noted} : object->findMember(name.getText());
        if (member.kind == Member::Kind::Method)
            return object->setError(object->call(member.id, variants, returned, error), member.id, error);
        error->push(kErrNoSuchMethod, name.getText());
        return kErrNoSuchMethod;
    });
    // Only the conversion depends on `result`; the method has run either way, and its failure is
    // thrown either way.
    if (result == Result::Used)
        engine.getValues().toValue(returned, arguments.rval());
    else
        arguments.rval().setUndefined();
}

void Functions::callHostFunction(SpiderMonkeyEngine& engine, JSContext*, const JS::CallArgs& arguments)
{
    Functions& functions = engine.getFunctions();
    const auto& function = *static_cast<const Engine::NativeFunction*>(targetOf(arguments).toPrivate());
    ArgumentArrays::Loan lent(functions.mArgumentArrays);
    engine.getValues().appendArguments(arguments, lent.get());
    const Array& variants = lent.get();
    Variant result;
    engine.callNative([&](Error* error) {
        // The pause ends with the operation, before the result is converted. A host function that
        // takes 50 ms moves the deadline by 49 ms, as 1 ms is charged; one that takes less than 1
        // ms does not move it.
        const Watchdog::Pause pause(engine.getWatchdog());
        return function(variants, result, error);
    });
    engine.getValues().toValue(result, arguments.rval());
}

} // namespace ZtScript::SpiderMonkey
