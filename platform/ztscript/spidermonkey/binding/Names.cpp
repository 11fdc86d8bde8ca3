#include "ztscript/spidermonkey/binding/Names.h"

#include "ztscript/NativeCalls.h"
#include "ztscript/spidermonkey/Failures.h"
#include "ztscript/spidermonkey/binding/Text.h"

#include <jsapi.h>

namespace ZtScript::SpiderMonkey {

namespace {

/// False when the text has a unit beyond Latin-1.
bool toLatin1(const ZtCore::String& text, std::string& latin1)
{
    constexpr char16_t kEndOfLatin1 = 0x100;
    latin1.reserve(text.length());
    for (const char16_t unit : text.view()) {
        if (unit >= kEndOfLatin1)
            return false;
        latin1.push_back(static_cast<char>(unit));
    }
    return true;
}

} // namespace

Name::Name(ZtCore::String text)
    : mText(std::move(text))
    , mIndex(parseArrayIndex(mText))
{
}

Names::Names(SpiderMonkeyEngine& engine)
    : mEngine(engine)
{
}

Name* Names::of(JSContext* context, JS::HandleId key)
{
    if (key.isSymbol())
        return nullptr;
    const std::uint64_t bits = key.asRawBits();
    // The low bits of a key are its tag and the alignment of a cell.
    constexpr int kAlignmentBits = 3;
    Recent& recent = mRecent[(bits >> kAlignmentBits) % kRecentNames];
    if (recent.key == bits && recent.name)
        return recent.name;
    Name* name = find(context, key);
    // Only a pinned key keeps standing for the same name; the others may be collected and reused.
    if (name && mNames.contains(bits))
        recent = {bits, name};
    return name;
}

Name* Names::find(JSContext* context, JS::HandleId key)
{
    const std::uint64_t bits = key.asRawBits();
    if (const auto found = mNames.find(bits); found != mNames.end())
        return found->second.get();
    if (key.isInt())
        return &add(bits, ZtCore::String(std::to_string(key.toInt())));

    ZtCore::String text = toText(context, key.toString());
    std::string latin1;
    if (!toLatin1(text, latin1)) {
        auto& wide = mWideNames[text];
        if (!wide)
            wide = std::make_unique<Name>(std::move(text));
        return wide.get();
    }
    check(JS_AtomizeAndPinStringN(context, latin1.data(), latin1.size()));
    return &add(bits, std::move(text));
}

Name& Names::add(std::uint64_t key, ZtCore::String text)
{
    return *mNames.emplace(key, std::make_unique<Name>(std::move(text))).first->second;
}

void Names::shutDown()
{
    for (auto& [key, name] : mNames)
        name->forgetMethod();
    for (auto& [text, name] : mWideNames)
        name->forgetMethod();
}

} // namespace ZtScript::SpiderMonkey
