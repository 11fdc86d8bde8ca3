/*
 * Translates Qt's key events into the toolkit's, and virtual keys back into the characters they
 * stand for. An event's kind, virtual key, character and modifiers are worked out separately, so a
 * key that is unknown to the tables can still carry its character. The keypad and punctuation
 * tables are read in both directions, which makes the order of their entries matter. Nothing is
 * remembered between calls.
 */
#include "qelui/qt/KeyMap.h"

#include "qelui/events/InputState.h"

#include <QKeyEvent>

namespace qelui {

namespace {

using namespace ui;
using enum VirtualKey;

struct NamedKey {
    int qtKey;
    VirtualKey key;
};

// Several Qt keys may share a virtual key: Qt reports Shift+Tab as Key_Backtab, which is still the
// Tab key here.
constexpr NamedKey kNamedKeys[] = {{Qt::Key_Backspace, Backspace}, {Qt::Key_Tab, Tab}, {Qt::Key_Backtab, Tab},
    {Qt::Key_Clear, Clear}, {Qt::Key_Return, Return}, {Qt::Key_Enter, Return}, {Qt::Key_Shift, Shift},
    {Qt::Key_Control, Control}, {Qt::Key_Alt, Alt}, {Qt::Key_Pause, Pause}, {Qt::Key_CapsLock, CapsLock},
    {Qt::Key_Escape, Escape}, {Qt::Key_Space, Space}, {Qt::Key_PageUp, PageUp}, {Qt::Key_PageDown, PageDown},
    {Qt::Key_End, End}, {Qt::Key_Home, Home}, {Qt::Key_Left, Left}, {Qt::Key_Up, Up}, {Qt::Key_Right, Right},
    {Qt::Key_Down, Down}, {Qt::Key_Print, PrintScreen}, {Qt::Key_Insert, Insert}, {Qt::Key_Delete, Delete},
    {Qt::Key_Help, Help}, {Qt::Key_Meta, LeftMeta}, {Qt::Key_Super_L, LeftMeta}, {Qt::Key_Super_R, RightMeta},
    {Qt::Key_Menu, Menu}, {Qt::Key_NumLock, NumLock}, {Qt::Key_ScrollLock, ScrollLock}};

// Qt's codes for these keys equal their ASCII characters. Decimal is listed twice, and the lookup
// from key to character takes the first entry, the point.
constexpr NamedKey kKeypadKeys[] = {
    {'*', Multiply}, {'+', Add}, {'-', Subtract}, {'.', Decimal}, {',', Decimal}, {'/', Divide}};

// Qt names the character that a key types and not the key, so punctuation is placed as on a US keyboard.
struct PunctuationKey {
    char plain;
    char shifted;
    VirtualKey key;
};

constexpr PunctuationKey kPunctuationKeys[] = {{';', ':', Semicolon}, {'=', '+', Equals}, {',', '<', Comma},
    {'-', '_', Minus}, {'.', '>', Period}, {'/', '?', Slash}, {'`', '~', Backquote}, {'[', '{', LeftBracket},
    {'\\', '|', Backslash}, {']', '}', RightBracket}, {'\'', '"', Quote}};

// The position of a character is its digit: ')' is at 0 and '(' at 9.
constexpr std::u32string_view kShiftedDigits = U")!@#$%^&*(";

constexpr bool IsDigit(int code)
{
    return code >= '0' && code <= '9';
}

constexpr bool IsLetterOrDigit(int code)
{
    return IsDigit(code) || (code >= 'A' && code <= 'Z');
}

// Works only where the enumerators follow one another without gaps, as the keypad digits and the
// function keys must.
constexpr VirtualKey KeyAfter(VirtualKey first, int distance)
{
    return static_cast<VirtualKey>(static_cast<int>(first) + distance);
}

VirtualKey Find(std::span<const NamedKey> keys, int qtKey)
{
    const auto found = std::ranges::find(keys, qtKey, &NamedKey::qtKey);
    return found == keys.end() ? None : found->key;
}

// The keypad has to be tried first: its '5' would otherwise become the digit key 5, its '*' the
// digit key 8 and its '+' the Equals key. A key found nowhere gives None.
VirtualKey ToVirtualKey(int qtKey, bool onKeypad)
{
    if (onKeypad && IsDigit(qtKey))
        return KeyAfter(Numpad0, qtKey - '0');
    if (onKeypad && Find(kKeypadKeys, qtKey) != None)
        return Find(kKeypadKeys, qtKey);
    // Qt gives letters as their capitals whether or not Shift is held, so the code can serve as
    // the virtual key's value.
    if (IsLetterOrDigit(qtKey))
        return static_cast<VirtualKey>(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return KeyAfter(F1, qtKey - Qt::Key_F1);
    // With Shift held, Qt may report '@' for the 2 key; it is found at position 2 and gives '2'.
    const size_t digit = kShiftedDigits.find(static_cast<char32_t>(qtKey));
    if (digit != std::u32string_view::npos)
        return static_cast<VirtualKey>('0' + digit);
    for (const PunctuationKey& punctuation : kPunctuationKeys) {
        if (qtKey == punctuation.plain || qtKey == punctuation.shifted)
            return punctuation.key;
    }
    return Find(kNamedKeys, qtKey);
}

KeyboardCode ToKeyboardCode(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
        return KeyboardCode::Return;
    case Qt::Key_Enter:
        return KeyboardCode::Enter;
    case Qt::Key_Escape:
        return KeyboardCode::Escape;
    default:
        // The text decides here, not the key: Ctrl+A typically carries a control character, which
        // is not printable, and so counts as Other.
        return !event.text().isEmpty() && event.text()[0].isPrint() ? KeyboardCode::Printable
                                                                    : KeyboardCode::Other;
    }
}

} // namespace

// Expects a press or a release, as whatever is not a KeyPress becomes Up. The character is the
// first UTF-16 unit of the text, and zero unless the code is Printable.
KeyboardEvent qt::ToKeyboardEvent(const QKeyEvent& event)
{
    const KeyboardCode code = ToKeyboardCode(event);
    return {event.type() == QEvent::KeyPress ? KeyAction::Down : KeyAction::Up, code,
        ToVirtualKey(event.key(), event.modifiers().testFlag(Qt::KeypadModifier)),
        code == KeyboardCode::Printable ? event.text()[0].unicode() : u'\0', ToModKeys(event.modifiers())};
}

ModKeys qt::ToModKeys(Qt::KeyboardModifiers modifiers)
{
    ModKeys keys;
    keys.Set(ModKey::Shift, modifiers.testFlag(Qt::ShiftModifier));
    keys.Set(ModKey::Control, modifiers.testFlag(Qt::ControlModifier));
    keys.Set(ModKey::Alt, modifiers.testFlag(Qt::AltModifier));
    keys.Set(ModKey::Meta, modifiers.testFlag(Qt::MetaModifier));
    return keys;
}

// Gives the character without Shift, with letters as capitals, or zero for a key that has none.
char16_t ui::GetKeyCharacter(VirtualKey key)
{
    const int code = static_cast<int>(key);
    if (IsLetterOrDigit(code) || key == Space || key == Return || key == Tab || key == Backspace
        || key == Escape)
        return static_cast<char16_t>(code);
    // Relies on the ten keypad digits standing directly before Multiply; the key seven places
    // after Numpad0 gives '7'.
    if (key >= Numpad0 && key < Multiply)
        return static_cast<char16_t>('0' + code - static_cast<int>(Numpad0));
    if (const auto* found = std::ranges::find(kKeypadKeys, key, &NamedKey::key);
        found != std::end(kKeypadKeys))
        return static_cast<char16_t>(found->qtKey);
    const auto* found = std::ranges::find(kPunctuationKeys, key, &PunctuationKey::key);
    return found == std::end(kPunctuationKeys) ? u'\0' : static_cast<char16_t>(found->plain);
}

} // namespace qelui
