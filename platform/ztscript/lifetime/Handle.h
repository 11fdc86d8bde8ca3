#pragma once

#include "ztcore/objects/ScriptObject.h"
#include "ztscript/duktape/Attachment.h"

namespace ZtScript {

class DuktapeEngine;

/// A script object as native code sees it. An object has at most one; the Collector keeps the object alive.
class Handle final : public ZtCore::ScriptObject, public Attachment {
public:
    static constexpr Role kRole = Role::Handle;

    Handle(DuktapeEngine& engine, HeapValue value, Kind kind);
    ~Handle() override { detachFrom(mValue); }

    /// Null once the object is gone.
    HeapValue getValue() const { return mValue; }
    void forgetValue() { detachFrom(mValue); }

    Kind getKind() const override { return mKind; }
    Engine* getEngine() const override;
    bool isSameObject(const ScriptObject& other) const override { return this == &other; }

    ZtCore::String toString() override;
    double toNumber() override;
    int get(const ZtCore::String& name, ZtCore::Variant& value) override;
    int getEntries(ZtCore::Array& entries) override;
    int getProperties(ZtCore::HashTable<ZtCore::Variant>& properties) override;
    int call(const ZtCore::Variant& self, const ZtCore::Array& arguments, ZtCore::Variant& result,
        ZtCore::Error* error) override;

private:
    void valueFreed(HeapValue) noexcept override { mValue = nullptr; }

    /// Runs `body` with the object on top of the stack. The first gives a failure's code and nothing more;
    /// the second is for callers that cannot pass a code on.
    template <class Body>
    int read(Body body);
    template <class Body>
    void convert(Body body);

    Kind mKind;
    DuktapeEngine& mEngine;
    HeapValue mValue;
};

} // namespace ZtScript
