#include "objectmodel/ElementBase.h"
#include "quorvel/input/KeyboardEventNotifier.h"
#include "quorvel/input/MouseButtonsState.h"
#include "quorvel/input/MouseEventNotifier.h"
#include "tests/support/recording/RecordingTest.h"

namespace Quorvel::Testing {

TEST(KeyState, ParsesShortcuts)
{
    const std::tuple<const char*, int, unsigned, const char*> rows[] = {
        {"Ctrl+Shift+S", 0x53, 3, "Shift+Ctrl+S"},
        {"alt+f4", 0x73, 4, "Alt+F4"},
        {"OSCmnd+w", 0x57, 2, "Ctrl+W"},
        {"cmnd+option+!", 0x31, 12, "Cmd+Alt+1"},
        {"+", 0xBB, 0, "Equal"},
        {"minus", 0x6D, 0, "Minus"},
        {"Num Lock", 0x90, 0, "Num Lock"},
    };
    for (const auto& [text, code, modifiers, fullName] : rows) {
        KeyState key;
        EXPECT_TRUE(key.parseKeyName(text)) << text;
        EXPECT_EQ(static_cast<int>(key.getCode()), code) << text;
        EXPECT_EQ(key.getKeyboardModifiers().getState(), modifiers) << text;
        EXPECT_EQ(key.getFullName(true).encode(), fullName);
    }

    for (const char* text : {"", "Ctrl+", "ctrl+ctrl", "\u4e2d"}) {
        KeyState key(VirtKeyCode::A, u'a', KeyModifierState::kAlt, {});
        EXPECT_FALSE(key.parseKeyName(text)) << text;
        EXPECT_FALSE(key.hasValidCode());
        EXPECT_TRUE(key.altKeyIsPressed());
    }
}

TEST(KeyState, MapsCodesToCharactersAndNames)
{
    const std::tuple<int, char16_t, const char*> rows[] = {{0x31, u'!', "1"}, {0x32, u'2', "2"},
        {0x5A, u'Z', "Z"}, {0x69, 0, "9"}, {0x87, 0, "F24"}, {0xDE, u'"', "Apostrophe"}, {0x5C, 0, ""},
        {0xFF, 0, "Equal"}, {-1, 0, ""}, {600, 0, ""}};
    for (const auto& [code, character, name] : rows) {
        EXPECT_EQ(KeyState::mapKeyCodeToUnicode(VirtKeyCode(code)), character) << code;
        EXPECT_EQ(KeyState::getKeyName(VirtKeyCode(code)).encode(), name) << code;
    }
}

TEST(KeyState, SingleKeyTestsAreExclusive)
{
    unsigned modes = 0, modifiers = KeyModifierState::kShift;
    KeyState::parseModeAndMods("CapsLock Alt", modes, modifiers);
    const KeyState key(VirtKeyCode::Tab, 0, modifiers, modes);
    EXPECT_FALSE(key.altKeyIsPressed());
    EXPECT_TRUE(key.modifierKeyIsPressed(KeyModifierState::kAlt));
    EXPECT_EQ(key.getLogInfo().encode(), "Key:Tab Mods:shift alt  Mode:capsLock ");
    EXPECT_EQ(MouseButtonsState(5).getLogInfo().encode(), "MouseButtons:13: ");
}

class NotifierTest : public RecordingTest {
protected:
    bool isMousePrevented(MouseState::EventID event)
    {
        MouseState mouse(event, MouseState::kLeftButton, {}, {}, 2);
        mouse.setTarget(mButton.get());
        return MouseEventNotifier(mouse, {}, {}).isDefaultPrevented();
    }

    const Ref<ElementBase> mButton = element(R"(
        var w = new Window("palette"), seen = [], kept;
        ["keydown", "click", "mousemove"].forEach(function (type) {
            w.addEventListener(type, function (event) {
                seen.push(event.type + (event.detail || ""));
                kept = event;
                event.preventDefault();
            });
        });
        w.add("button"))");
};

TEST_F(NotifierTest, ReportsAPreventedDefaultAndKillsTheEvent)
{
    const KeyState down(VirtKeyCode::A, u'a', {}, {}, KeyState::EventID::KeyDown);
    EXPECT_TRUE(KeyboardEventNotifier(down, mButton.get()).isDefaultPrevented());
    EXPECT_FALSE(KeyboardEventNotifier(KeyState(), mButton.get()).isDefaultPrevented());
    EXPECT_TRUE(isMousePrevented(MouseState::EventID::Click));
    EXPECT_FALSE(isMousePrevented(MouseState::EventID::MouseMove));

    run("w.remove(0)");
    EXPECT_FALSE(isMousePrevented(MouseState::EventID::Click));
    run("assertEqual(seen, ['keydown1', 'click2', 'mousemove']); assertThrows(45, function () { kept.type; "
        "})");
}

} // namespace Quorvel::Testing
