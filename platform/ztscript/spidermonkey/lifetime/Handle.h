#pragma once

#include "ztcore/objects/ScriptObject.h"

#include <js/RootingAPI.h>

class JSTracer;

namespace ZtScript {
class SpiderMonkeyEngine;
}

namespace ZtScript::SpiderMonkey {

/// A script object as native code sees it. An object has at most one; the Collector keeps the object alive: a
/// pinned handle is a root, and another is weak, updated after each collection.
class Handle final : public ZtCore::ScriptObject {
public:
    Handle(SpiderMonkeyEngine& engine, JSObject* object, Kind kind);
    ~Handle() override { forgetObject(); }

    /// Null once the object is gone.
    JSObject* getObject() const { return mObject.get(); }
    void forgetObject() { mObject = nullptr; }

    void setPinned(bool pinned) { mIsPinned = pinned; }
    void trace(JSTracer* tracer);
    void updateAfterCollection(JSTracer* tracer);

    Kind getKind() const override { return mKind; }
    Engine* getEngine() const override;
    bool isSameObject(const ZtCore::ScriptObject& other) const override { return this == &other; }

    ZtCore::String toString() override;
    double toNumber() override;
    int get(const ZtCore::String& name, ZtCore::Variant& value) override;
    int getEntries(ZtCore::Array& entries) override;
    int getProperties(ZtCore::HashTable<ZtCore::Variant>& properties) override;
    int call(const ZtCore::Variant& self, const ZtCore::Array& arguments, ZtCore::Variant& result,
        ZtCore::Error* error) override;

private:
    /// Runs `body(context, object)`. The first gives a failure's code and nothing more; the second is for
    /// callers that cannot pass a code on.
    template <class Body>
    int read(Body body);
    template <class Body>
    void convert(Body body);

    Kind mKind;
    SpiderMonkeyEngine& mEngine;
    JS::Heap<JSObject*> mObject;
    bool mIsPinned = true;
};

} // namespace ZtScript::SpiderMonkey
