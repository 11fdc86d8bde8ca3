#pragma once

#include "ztcore/objects/LiveObject.h"
#include "ztscript/duktape/Attachment.h"

#include <duktape.h>

namespace ZtScript {

class DuktapeEngine;

/// Makes the proxies by which scripts see live objects. All share one handler; see Traps.h. A proxy's target
/// is empty, and its prototype answers the names that the object does not know.
class Proxies {
public:
    explicit Proxies(DuktapeEngine& engine);

    void install(duk_context* context);

    void push(ZtCore::LiveObject& object);
    /// Gives the object on top of the stack that prototype, and puts a proxy for it in its place.
    HeapValue replaceTargetWithProxy(HeapValue prototype);

    /// Pushes a prototype for targets that inherits from that of a built-in class.
    static void pushPrototype(duk_context* context, const char* builtInClass);

    /// The object behind a proxy or its target; null for any other value.
    static ZtCore::LiveObject* findObject(HeapValue value);
    /// The same for a value on the stack, but throws unless there is an object and it is valid.
    static ZtCore::Ref<ZtCore::LiveObject> requireObject(duk_context* context, duk_idx_t index);

private:
    DuktapeEngine& mEngine;
    duk_context* mContext = nullptr;
    HeapValue mHandler = nullptr;
    HeapValue mObjectPrototype = nullptr;
    HeapValue mCollectionPrototype = nullptr;
};

} // namespace ZtScript
