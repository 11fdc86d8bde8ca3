#pragma once

#include "ztscript/binding/ClassObject.h"

#include <duktape.h>
#include <unordered_map>

namespace ZtScript {

class DuktapeEngine;

/// Keeps a global for each factory that is registered with the core.
class Classes final : private ZtCore::Listener {
public:
    explicit Classes(DuktapeEngine& engine);

    /// Adds the classes that there are, and follows the registry from then on.
    void install(duk_context* context);
    void remove(const ZtCore::String& className);

    /// Null unless the object is the factory of a class.
    HeapValue findProxy(const ZtCore::LiveObject& object) const;

private:
    bool notify(ZtCore::Message& message) override;
    void add(ZtCore::LiveObject& factory);

    DuktapeEngine& mEngine;
    std::unordered_map<ZtCore::String, ClassObject> mClasses;
    /// Keeps the proxies by name, whatever scripts do to the globals.
    HeapValue mProxies = nullptr;
    HeapValue mPrototype = nullptr;
};

} // namespace ZtScript
