#include "quorvel/input/KeyState.h"

#include <array>
#include <string_view>

namespace Quorvel {

namespace {

using enum VirtKeyCode;

constexpr std::size_t kCodeCount = 256;
constexpr std::size_t kCharacterCount = 128;
constexpr int kDigitCount = 10;
constexpr int kLetterCount = 26;
constexpr int kFunctionKeyCount = 24;

struct Key {
    VirtKeyCode code;
    const char* name;
    /// What it types on a US keyboard.
    std::string_view characters = {};
};

// clang-format off
constexpr Key kNamedKeys[] = {
    {Backspace, "Backspace", "\b"}, {Tab, "Tab", "\t"}, {Enter, "Enter", "\r"}, {Escape, "Escape", "\x1B"},
    {Space, "Space", " "}, {Delete, "Delete", "\x7F"}, {Insert, "Insert"}, {Clear, "Clear"}, {Help, "Help"},
    {Shift, "Shift"}, {Control, "Control"}, {Alt, "Alt"}, {Win, "Win"},
    {CapsLock, "CapsLock"}, {NumLock, "Num Lock"}, {ScrollLock, "ScrollLock"},
    {Pause, "Pause"}, {PrintScreen, "PrintScreen"},
    {PageUp, "PageUp"}, {PageDown, "PageDown"}, {End, "End"}, {Home, "Home"},
    {Left, "Left"}, {Up, "Up"}, {Right, "Right"}, {Down, "Down"},
    {Multiply, "Multiply"}, {Plus, "Plus"}, {Subtract, "Minus"}, {Decimal, "Decimal"}, {Divide, "Divide"},
    {Semicolon, "Semicolon", ";:"}, {Equal, "Equal", "=+"}, {Comma, "Comma", ",<"}, {Minus, "Minus", "-_"},
    {Period, "Period", ".>"}, {Slash, "Slash", "/?"}, {Accent, "Accent", "`~"},
    {LeftBracket, "LeftBracket", "[{"}, {Backslash, "Backslash", "\\|"}, {RightBracket, "RightBracket", "]}"},
    {Apostrophe, "Apostrophe", "'\""},
    {NoKey, "Equal"},
};
// clang-format on

constexpr std::string_view kShiftedDigits = ")!@#$%^&*(";

struct KeyTables {
    KeyTables();

    void add(VirtKeyCode first, int offset, std::string name, std::string_view characters = {});

    std::array<std::string, kCodeCount> keyCodeToName;
    std::array<VirtKeyCode, kCharacterCount> unicodeToKeyCode;
};

KeyTables::KeyTables()
{
    unicodeToKeyCode.fill(NoKey);
    for (const Key& key : kNamedKeys)
        add(key.code, 0, key.name, key.characters);
    for (int digit = 0; digit < kDigitCount; ++digit) {
        const std::string name = std::to_string(digit);
        add(Digit0, digit, name, name + kShiftedDigits[digit]);
        add(Numpad0, digit, name);
    }
    for (int letter = 0; letter < kLetterCount; ++letter) {
        const std::string name(1, static_cast<char>('A' + letter));
        add(A, letter, name, name + static_cast<char>('a' + letter));
    }
    for (int index = 0; index < kFunctionKeyCount; ++index)
        add(F1, index, 'F' + std::to_string(index + 1));
}

void KeyTables::add(VirtKeyCode first, int offset, std::string name, std::string_view characters)
{
    const int code = static_cast<int>(first) + offset;
    keyCodeToName[code] = std::move(name);
    for (const char character : characters)
        unicodeToKeyCode[static_cast<unsigned char>(character)] = static_cast<VirtKeyCode>(code);
}

const KeyTables& getTables()
{
    static const KeyTables tables;
    return tables;
}

} // namespace

String KeyState::getKeyName(VirtKeyCode code)
{
    const auto index = static_cast<std::size_t>(code);
    return index < kCodeCount ? String(getTables().keyCodeToName[index]) : String();
}

VirtKeyCode KeyState::mapKeyNameToCode(const String& name)
{
    const auto& names = getTables().keyCodeToName;
    const auto found = std::ranges::find_if(names, [&](const std::string& candidate) {
        return !candidate.empty() && candidate.size() == name.length() && name.ucmp(candidate) == 0;
    });
    return found != names.end() ? static_cast<VirtKeyCode>(found - names.begin()) : kNoKey;
}

VirtKeyCode KeyState::mapUnicodeToKeyCode(char16_t character)
{
    return character < kCharacterCount ? getTables().unicodeToKeyCode[character] : kNoKey;
}

char16_t KeyState::mapKeyCodeToUnicode(VirtKeyCode code)
{
    const auto& codes = getTables().unicodeToKeyCode;
    const auto found = std::ranges::find(codes, code);
    return code != kNoKey && found != codes.end() ? static_cast<char16_t>(found - codes.begin()) : u'\0';
}

} // namespace Quorvel
