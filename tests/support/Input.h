#pragma once

#include "qelui/events/MouseEvent.h"
#include "qelui/nodes/UI_Node.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

/// Plays the user. Input enters at the node's window, as the desktop's does, so that it reaches whatever lies
/// at that place or has the focus. The window must be shown. Points are in the node's coordinates; without
/// one the node's middle is meant.
namespace input {

using qelui::ui::MouseButton;
using qelui::ui::UI_Node;
using Place = std::optional<qelui::Point>;

/// Handles the events that are waiting, and deletes the widgets that wait for that.
void settle();

/// Runs `action` when an event loop next comes round, such as that of a dialog about to be shown.
void whenIdle(std::function<void()> action);

/// Makes the node's window the active one, without which no node has the focus.
void activate(UI_Node& node);

void moveMouse(UI_Node& node, Place place = {});
void pressMouse(UI_Node& node, Place place = {}, MouseButton button = MouseButton::Left);
void releaseMouse(UI_Node& node, Place place = {}, MouseButton button = MouseButton::Left);

/// `modifiers` is a text such as "Ctrl+Shift".
void click(UI_Node& node, Place place = {}, std::string_view modifiers = {});
void doubleClick(UI_Node& node, Place place = {});

/// Turns the wheel away from the user, or towards the user by a negative number. Fractions are allowed.
void turnWheel(UI_Node& node, double notches);

/// Presses and releases a key such as "Return", "Esc", "Shift+Tab" or "Alt+X" in the node's window.
void pressKey(UI_Node& node, std::string_view key);
void type(UI_Node& node, std::string_view asciiText);

/// Asks the node's window to close, as its close box does.
void clickCloseBox(UI_Node& node);

/// The colour, as 0xRRGGBB, that the node's window shows at that place.
std::uint32_t pixelAt(UI_Node& node, Place place = {});

/// How many pixels within the node have just this colour.
int countPixels(UI_Node& node, std::uint32_t rgb);

} // namespace input
