#include "qelui/qt/InputTracking.h"

#include "qelui/events/CallbackScope.h"
#include "qelui/events/InputState.h"
#include "qelui/qt/KeyMap.h"

#include <QApplication>
#include <QtEvents>
#include <set>

namespace qelui {

namespace {

using namespace ui;

// The bits of X11's key state.
constexpr quint32 kCapsLockMask = 0x02;
constexpr quint32 kNumLockMask = 0x10;

struct HeldInput {
    std::set<VirtualKey> keys;
    ModKeys modifiers;
    Qt::MouseButtons buttons;
};

HeldInput sHeld;
quint32 sNativeModifiers = 0;

quint32 LockMaskOf(VirtualKey key)
{
    return key == VirtualKey::CapsLock ? kCapsLockMask : key == VirtualKey::NumLock ? kNumLockMask : 0;
}

// X tells the lock keys as they were before the event. A lock key changes its state as it is pressed, and
// keeps the new one until it is pressed again, though X may unlock it only as it is let go.
quint32 LocksAfter(const KeyboardEvent& key, const QKeyEvent& event)
{
    const quint32 before = event.nativeModifiers();
    const quint32 mask = LockMaskOf(key.GetOSCode());
    if (!mask)
        return before;
    if (key.IsActionKeyUp() || event.isAutoRepeat())
        return (before & ~mask) | (sNativeModifiers & mask);
    return before ^ mask;
}

bool IsModifierDown(ModKey modifier)
{
    // Outside a callback the last event may be long past, as when the host starts a script from its menu.
    const bool current = CallbackScope::IsAnyOpen() || !qApp;
    return (current ? sHeld.modifiers : qt::ToModKeys(QGuiApplication::queryKeyboardModifiers()))
        .Has(modifier);
}

} // namespace

void qt::TrackKey(const KeyboardEvent& key, const QKeyEvent& event)
{
    if (key.IsActionKeyUp())
        sHeld.keys.erase(key.GetOSCode());
    else if (key.GetOSCode() != VirtualKey::None)
        sHeld.keys.insert(key.GetOSCode());
    sHeld.modifiers = key.GetModKey();
    sNativeModifiers = LocksAfter(key, event);
}

void qt::TrackMouse(const QSinglePointEvent& event)
{
    sHeld.modifiers = ToModKeys(event.modifiers());
    sHeld.buttons = event.buttons();
}

void qt::ForgetHeldInput()
{
    sHeld = {};
}

bool ui::IsKeyDown(VirtualKey key)
{
    switch (key) {
    case VirtualKey::LeftButton:
        return sHeld.buttons.testFlag(Qt::LeftButton);
    case VirtualKey::RightButton:
        return sHeld.buttons.testFlag(Qt::RightButton);
    case VirtualKey::MiddleButton:
        return sHeld.buttons.testFlag(Qt::MiddleButton);
    case VirtualKey::ExtraButton1:
        return sHeld.buttons.testFlag(Qt::XButton1);
    case VirtualKey::ExtraButton2:
        return sHeld.buttons.testFlag(Qt::XButton2);
    case VirtualKey::Shift:
        return IsModifierDown(ModKey::Shift);
    case VirtualKey::Control:
        return IsModifierDown(ModKey::Control);
    case VirtualKey::Alt:
        return IsModifierDown(ModKey::Alt);
    case VirtualKey::LeftMeta:
        return IsModifierDown(ModKey::Meta) || sHeld.keys.contains(key);
    default:
        return sHeld.keys.contains(key);
    }
}

bool ui::IsKeyLocked(VirtualKey key)
{
    return (key == VirtualKey::CapsLock && (sNativeModifiers & kCapsLockMask))
        || (key == VirtualKey::NumLock && (sNativeModifiers & kNumLockMask));
}

} // namespace qelui
