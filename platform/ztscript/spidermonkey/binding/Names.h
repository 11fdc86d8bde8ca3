#pragma once

#include "ztcore/objects/LiveObject.h"

#include <array>
#include <cstdint>
#include <js/Id.h>
#include <js/RootingAPI.h>
#include <memory>
#include <optional>
#include <unordered_map>

namespace ZtScript {
class SpiderMonkeyEngine;
}

namespace ZtScript::SpiderMonkey {

/// A property key that has served on a live object, converted once.
class Name : private boost::noncopyable {
public:
    explicit Name(ZtCore::String text);

    const ZtCore::String& getText() const { return mText; }
    /// The array index that the text spells, if it does.
    std::optional<std::uint32_t> getIndex() const { return mIndex; }

    /// What the name meant to the objects that were last asked for it, by their set of components.
    ZtCore::KnownMember& getKnownMember() { return mKnownMember; }

    /// The function that calls the method of this name, once a script has asked for it.
    JSObject* getMethod() const { return mMethod ? mMethod->get() : nullptr; }
    void setMethod(JSContext* context, JSObject* method) { mMethod.emplace(context, method); }
    void forgetMethod() { mMethod.reset(); }

private:
    ZtCore::String mText;
    std::optional<std::uint32_t> mIndex;
    ZtCore::KnownMember mKnownMember;
    std::optional<JS::PersistentRootedObject> mMethod;
};

/// The engine's names. A name's key is pinned, so that its address stays that of the same string; the atoms
/// of the engine never move. The engine pins only keys of Latin-1, so the others are found by their text.
class Names : private boost::noncopyable {
public:
    explicit Names(SpiderMonkeyEngine& engine);

    /// Null for a symbol.
    Name* of(JSContext* context, JS::HandleId key);
    /// Lets go of every script value, before the engine ends.
    void shutDown();

private:
    /// A pinned key, and the name that it was last found to be.
    struct Recent {
        std::uint64_t key = 0;
        Name* name = nullptr;
    };
    static constexpr std::size_t kRecentNames = 64;

    Name* find(JSContext* context, JS::HandleId key);
    Name& add(std::uint64_t key, ZtCore::String text);

    SpiderMonkeyEngine& mEngine;
    /// Spares most accesses the search of the map, by a few bits of the key.
    std::array<Recent, kRecentNames> mRecent{};
    std::unordered_map<std::uint64_t, std::unique_ptr<Name>> mNames;
    std::unordered_map<ZtCore::String, std::unique_ptr<Name>> mWideNames;
};

} // namespace ZtScript::SpiderMonkey
