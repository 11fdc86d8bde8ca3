#include "objectmodel/events/W3CKeyboardEventObject.h"

#include "objectmodel/events/EventComponents.h"
#include "objectmodel/events/ModifierMembers.h"
#include "objectmodel/support/Texts.h"

#include <limits>

namespace Quorvel {

namespace {

/// Such a key is identified by its name, not by a character.
bool isNamedKey(VirtKeyCode code)
{
    using enum VirtKeyCode;
    constexpr VirtKeyCode kSingleKeys[] = {Clear, Enter, Shift, Control, Alt, CapsLock, Insert, Help, Win};
    return std::ranges::count(kSingleKeys, code) > 0 || (code >= PageUp && code <= Down)
        || (code >= F1 && code <= F24) || code == NumLock || code == ScrollLock;
}

/// An event for a modifier itself, or for no key, tells of no modifiers.
bool canHaveModifiers(VirtKeyCode code)
{
    using enum VirtKeyCode;
    return code != Shift && code != Control && code != Alt && code != Win && code != NoKey;
}

Variant unlessEmpty(const String& text)
{
    return text.isEmpty() ? Variant() : text;
}

/// A key's name, or the number of a character.
VirtKeyCode toKeyCode(const Variant& key)
{
    const VirtKeyCode named = KeyState::mapKeyNameToCode(key.toString());
    if (named != KeyState::kNoKey)
        return named;
    const unsigned character = std::min<unsigned>(key.getUInteger(), std::numeric_limits<char16_t>::max());
    return KeyState::mapUnicodeToKeyCode(static_cast<char16_t>(character));
}

KeyState::EventID toEventID(const String& type)
{
    if (type == "keydown")
        return KeyState::EventID::KeyDown;
    return type == "keyup" ? KeyState::EventID::KeyUp : KeyState::EventID::NoEvent;
}

} // namespace

W3CKeyboardEventObject::W3CKeyboardEventObject()
    : W3CKeyboardEventObject("keyboard", {}, {}, {})
{
}

W3CKeyboardEventObject::W3CKeyboardEventObject(const KeyState& key, Variant view, EventFlags flags)
    : W3CKeyboardEventObject(key.getW3CEventName(), key, std::move(view), flags)
{
}

W3CKeyboardEventObject::W3CKeyboardEventObject(
    const String& type, const KeyState& key, Variant view, EventFlags flags)
    : QvUIEventObject(kClassName, type, flags, std::move(view), kDefaultDetail)
    , mKey(key)
{
    setComponents(ZtCore::classWideComponents<QvEventStaticProperties, QvEventProperties, QvUIEventProperties,
        W3CKeyboardEventStaticProperties, W3CKeyboardEventProperties>());
}

String W3CKeyboardEventObject::getLogInfo() const
{
    return String::print("%ls %ls", QvUIEventObject::getLogInfo(), mKey.getLogInfo());
}

int W3CKeyboardEventObject::clone(Ref<LiveObject>& instance)
{
    instance = makeRef<W3CKeyboardEventObject>();
    return kQvOK;
}

int W3CKeyboardEventObject::initialize(const Array& arguments, Error* error)
{
    enum KeyArgument { kKey = kViewArgument + 1, kModifiers, kLocation, kArgumentCount };
    if (arguments.isEmpty())
        return kQvError_MissingArgument;

    Array eventArguments = arguments;
    eventArguments.set(kDetailArgument, 0);
    QvUIEventObject::initialize(eventArguments, error);
    if (arguments.length() != kArgumentCount)
        return kQvError_MissingArgument;

    const VirtKeyCode code = toKeyCode(arguments[kKey]);
    unsigned modes = 0;
    unsigned modifiers = 0;
    KeyState::parseModeAndMods(arguments[kModifiers].toString(), modes, modifiers);
    mKey = KeyState(code, KeyState::mapKeyCodeToUnicode(code), modifiers, modes, toEventID(getType()),
        static_cast<KeyState::KeyLocation>(arguments[kLocation].getInteger()));
    return kQvOK;
}

Variant W3CKeyboardEventObject::getKeyIdentifier() const
{
    if (isNamedKey(mKey.getCode()))
        return unlessEmpty(mKey.getCode() == VirtKeyCode::NumLock ? "NumLock" : mKey.getName());
    return mKey.getUnicodeChar() ? "U+" + toHex4String(mKey.getUnicodeChar()) : Variant();
}

Variant W3CKeyboardEventObject::readMember(int id)
{
    if (const auto pressed = readModifierKey(id, mKey.getKeyboardModifiers()))
        return canHaveModifiers(mKey.getCode()) ? *pressed : Variant();
    if (id >= kFirstKeyLocationConstant && id < kEventKeyName)
        return id - kFirstKeyLocationConstant;

    switch (id) {
    case kEventKeyName:
        return mKey.hasValidCode() ? unlessEmpty(mKey.getName()) : Variant();
    case kEventKeyIdentifier:
        return getKeyIdentifier();
    case kEventKeyLocation:
        return static_cast<int>(mKey.getKeyLocation());
    default:
        return QvUIEventObject::readMember(id);
    }
}

int W3CKeyboardEventObject::callMember(int id, const Array& arguments, Variant& result, Error* error)
{
    if (id == kInitKeyboardEvent)
        return isDispatching() ? kQvOK : initialize(arguments, error);
    if (id != kGetModifierState)
        return QvUIEventObject::callMember(id, arguments, result, error);
    result = getModifierState(arguments, mKey.getKeyboardModifiers(), mKey.getKeyboardMode());
    return kQvOK;
}

} // namespace Quorvel
