/*
 * Makes script functions that lead to native code. The magic number of each tells callMethod() or
 * callHostFunction() which entry of mMethodNames or mHostFunctions is meant. Both gather the
 * arguments in a lent array, run the native code through callNative(), which throws a failure in
 * the script, and push the result.
 */
#include "ztscript/binding/Functions.h"

#include "ztscript/DuktapeEngine.h"

#include <limits>

namespace ZtScript {

using namespace ZtCore;

namespace {

void pushNumbered(duk_context* context, duk_c_function function, std::size_t number)
{
    // Duktape keeps the magic number in 16 signed bits, so 32767 is the last place that fits; a
    // larger number would come back as another one.
    if (number > std::numeric_limits<duk_int16_t>::max())
        throwError(context, kErrOutOfMemory);
    duk_push_c_function(context, function, DUK_VARARGS);
    duk_set_magic(context, -1, static_cast<duk_int_t>(number));
}

} // namespace

Functions::Functions(DuktapeEngine& engine)
    : mEngine(engine)
{
}

void Functions::pushMethod(duk_context* context, Name& name, duk_idx_t nameIndex)
{
    if (!name.getMethod()) {
        // The size before push_back() is the place that the name is about to get. Entries must
        // never be removed or reordered, since existing functions hold their numbers.
        pushNumbered(context, nativeEntry<callMethod>, mMethodNames.size());
        mMethodNames.push_back(&name);
        // Being fixed, this property also keeps the string, and so the Name, for as long as the function.
        duk_push_string(context, "name");
        duk_dup(context, nameIndex);
        duk_def_prop(context, -3, DUK_DEFPROP_HAVE_VALUE);
        name.setMethod(mEngine.getHeap().keepTop());
    }
    duk_push_heapptr(context, name.getMethod());
}

void Functions::pushHostFunction(duk_context* context, Engine::NativeFunction function)
{
    pushNumbered(context, nativeEntry<callHostFunction>, mHostFunctions.size());
    mHostFunctions.push_back(std::move(function));
}

void Functions::noteFoundMethod(const LiveObject& object, const Name& name, int id)
{
    mFound = {&object, &name, id, mEngine.getNativeEpoch()};
}

std::optional<int> Functions::findNotedMethod(const LiveObject& object, const Name& name) const
{
    // In `o.f(o.g())` the method f is looked up first, but running g advances the epoch, so f is
    // searched for again by name.
    const bool isCurrent =
        mFound.object == &object && mFound.name == &name && mFound.epoch == mEngine.getNativeEpoch();
    return isCurrent ? std::optional(mFound.id) : std::nullopt;
}

duk_ret_t Functions::callMethod(DuktapeEngine& engine, duk_context* context)
{
    Functions& functions = engine.getFunctions();
    const Name& name = *functions.mMethodNames[duk_get_current_magic(context)];
    ArgumentArrays::Loan lent(functions.mArgumentArrays);
    engine.getValues().appendArguments(lent.get());
    const Array& arguments = lent.get();
    duk_push_this(context);
    // The counted reference keeps the object alive during the call, even if the method drops the
    // script's last reference to it.
    const Ref<LiveObject> object = Proxies::requireObject(context, -1);
    // Must be asked before callNative(), which advances the epoch first; inside the operation the
    // note would always be out of date.
    const std::optional<int> noted = functions.findNotedMethod(*object, name);
    Variant result;
    engine.callNative([&](Error* error) -> int {
        const Member member =
            noted ? Member{Member::Kind::Method, *noted} : object->findMember(name.getText());
        if (member.kind == Member::Kind::Method)
            return object->setError(object->call(member.id, arguments, result, error), member.id, error);
        error->push(kErrNoSuchMethod, name.getText());
        return kErrNoSuchMethod;
    });
    engine.getValues().push(result);
    return 1;
}

duk_ret_t Functions::callHostFunction(DuktapeEngine& engine, duk_context* context)
{
    Functions& functions = engine.getFunctions();
    // The reference holds even if the function defines further ones while it runs, since a deque
    // that grows at its end does not move its elements.
    const auto& function = functions.mHostFunctions[duk_get_current_magic(context)];
    ArgumentArrays::Loan lent(functions.mArgumentArrays);
    engine.getValues().appendArguments(lent.get());
    const Array& arguments = lent.get();
    Variant result;
    engine.callNative([&](Error* error) {
        // Stops the script's clock for the host function alone: converting the arguments and
        // pushing the result still count. The scope ends the pause when the function throws, too.
        const Watchdog::Pause pause(engine.getHeap().getWatchdog());
        return function(arguments, result, error);
    });
    engine.getValues().push(result);
    return 1;
}

} // namespace ZtScript
