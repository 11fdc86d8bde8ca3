// Key names and shortcuts, such as "Ctrl+Shift+S", and the lists of lock keys and modifiers.

#include "quorvel/input/KeyState.h"
#include "tests/fuzz/FuzzInput.h"

using namespace Quorvel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const String text = Fuzzing::toText(data, size);

    KeyState shortcut;
    if (shortcut.parseKeyName(text)) {
        // A shortcut's full name is a shortcut again, and names itself.
        const String name = shortcut.getFullName(false);
        KeyState again;
        Fuzzing::require(again.parseKeyName(name) && again.getFullName(false) == name);
    }

    const VirtKeyCode code = KeyState::mapKeyNameToCode(text);
    Fuzzing::require(code == KeyState::kNoKey || !KeyState::getKeyName(code).isEmpty());
    if (!text.isEmpty())
        KeyState::mapUnicodeToKeyCode(text[0]);

    unsigned modes = 0;
    unsigned modifiers = 0;
    KeyState::parseModeAndMods(text, modes, modifiers);
    return 0;
}
