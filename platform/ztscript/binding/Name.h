#pragma once

#include "ztcore/base/Heap.h"
#include "ztcore/objects/LiveObject.h"
#include "ztcore/values/String.h"
#include "ztscript/duktape/Attachment.h"

#include <cstdint>
#include <duktape.h>
#include <optional>

namespace ZtScript {

/// A script string that has served as a property key, converted once. It lives as long as the string does.
class Name final : public Attachment, public ZtCore::Heap {
public:
    static constexpr Role kRole = Role::Name;

    /// Converts the key to a string in place. Null for a symbol.
    static Name* ofKey(duk_context* context, duk_idx_t index);

    const ZtCore::String& getText() const { return mText; }
    /// The array index that the text spells, if it does.
    std::optional<std::uint32_t> getIndex() const { return mIndex; }

    /// What the name meant to the objects that were last asked for it, by their set of components.
    ZtCore::KnownMember& getKnownMember() { return mKnownMember; }

    /// The function that calls the method of this name, once a script has asked for it.
    HeapValue getMethod() const { return mMethod; }
    void setMethod(HeapValue method) { mMethod = method; }

private:
    Name(HeapValue string, ZtCore::String text);

    void valueFreed(HeapValue) noexcept override { delete this; }

    ZtCore::String mText;
    std::optional<std::uint32_t> mIndex;
    ZtCore::KnownMember mKnownMember;
    HeapValue mMethod = nullptr;
};

} // namespace ZtScript
