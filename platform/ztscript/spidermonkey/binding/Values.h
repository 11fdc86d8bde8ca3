#pragma once

#include "ztcore/objects/ScriptObject.h"

#include <js/RootingAPI.h>
#include <js/Value.h>
#include <optional>

namespace ZtScript {
class SpiderMonkeyEngine;
}

namespace ZtScript::SpiderMonkey {

/// Converts between variants and script values. A failure throws PendingException.
///
/// A script's objects cross by reference. Only another engine gets a copy, without the functions.
class Values : private boost::noncopyable {
public:
    explicit Values(SpiderMonkeyEngine& engine);

    void install(JSContext* context);
    void shutDown();

    void toValue(const ZtCore::Variant& value, JS::MutableHandleValue out) { toValue(value, out, 0); }
    /// Symbols have no counterpart and give undefined.
    ZtCore::Variant toVariant(JS::HandleValue value);
    /// The same for a value that a script puts on a live object. A string is remembered, so that reading the
    /// text back gives the script that string again instead of a copy.
    ZtCore::Variant toPropertyValue(JS::HandleValue value);
    /// Appends the arguments of a native call.
    void appendArguments(const JS::CallArgs& arguments, ZtCore::Array& variants);

private:
    void toValue(const ZtCore::Variant& value, JS::MutableHandleValue out, int depth);
    void arrayToValue(const ZtCore::Array& entries, JS::MutableHandleValue out, int depth);
    /// Takes two numbers at least: given one, the array constructor would take it for a length.
    void tupleToValue(
        std::initializer_list<double> numbers, JS::HandleObject maker, JS::MutableHandleValue out);
    void scriptObjectToValue(ZtCore::ScriptObject& object, JS::MutableHandleValue out, int depth);
    void copyToValue(ZtCore::ScriptObject& object, JS::MutableHandleValue out, int depth);
    void checkDepth(int depth);
    JSString* textToString(const ZtCore::String& text);
    ZtCore::Variant objectToVariant(JS::HandleObject object);
    JSObject* makeTuplePrototype(JSContext* context, std::initializer_list<const char*> names);
    JSObject* makeTupleMaker(JSContext* context, std::initializer_list<const char*> names);

    SpiderMonkeyEngine& mEngine;
    JSContext* mContext = nullptr;
    /// A point or a rectangle is an array whose entries have names too, through its prototype. The array
    /// constructor makes it with the prototype of a maker given as the new target, which costs less than
    /// setting the prototype of a finished array: that makes the engine change the array's shape. Scripts
    /// never see the makers.
    std::optional<JS::PersistentRootedValue> mArrayConstructor;
    std::optional<JS::PersistentRootedObject> mPointMaker;
    std::optional<JS::PersistentRootedObject> mRectMaker;
    /// The text that a script last put on a live object, and the string that it was made of.
    ZtCore::String mPutText;
    std::optional<JS::PersistentRootedString> mPutString;
};

} // namespace ZtScript::SpiderMonkey
