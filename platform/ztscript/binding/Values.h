#pragma once

#include "ztcore/objects/ScriptObject.h"
#include "ztscript/duktape/Attachment.h"

#include <duktape.h>

namespace ZtScript {

class DuktapeEngine;

/// Converts between variants and the values on Duktape's stack. For use inside a protected call only.
///
/// A script's objects cross by reference. Only another engine gets a copy, without the functions.
class Values {
public:
    explicit Values(DuktapeEngine& engine);

    void install(duk_context* context);

    void push(const ZtCore::Variant& value) { push(value, 0); }
    /// Symbols have no counterpart and give undefined.
    ZtCore::Variant toVariant(duk_idx_t index);
    /// The arguments of the native function that is running.
    ZtCore::Array getArguments();
    /// The same, after the entries that `arguments` has.
    void appendArguments(ZtCore::Array& arguments);

private:
    void push(const ZtCore::Variant& value, int depth);
    void pushNumber(double number);
    void pushArray(const ZtCore::Array& entries, HeapValue prototype, int depth);
    void pushTuple(std::initializer_list<double> numbers, HeapValue prototype);
    /// Into the array under the value on top of the stack, which it pops.
    void putTupleEntry(duk_uarridx_t index);
    /// To the object on top of the stack.
    void givePrototype(HeapValue prototype);
    void pushScriptObject(ZtCore::ScriptObject& object, int depth);
    void pushCopy(ZtCore::ScriptObject& object, int depth);
    void checkDepth(int depth);
    ZtCore::Variant objectToVariant(duk_idx_t index);
    HeapValue makeTuplePrototype(std::initializer_list<const char*> names);

    DuktapeEngine& mEngine;
    duk_context* mContext = nullptr;
    HeapValue mArrayPrototype = nullptr;
    /// A point or a rectangle is an array whose entries have names too.
    HeapValue mPointPrototype = nullptr;
    HeapValue mRectPrototype = nullptr;
    /// The key "0" as a string.
    HeapValue mFirstIndexKey = nullptr;
};

} // namespace ZtScript
