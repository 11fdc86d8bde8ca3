#include "objectmodel/events/W3CMouseEventObject.h"

#include "objectmodel/ElementBase.h"
#include "objectmodel/events/EventComponents.h"
#include "objectmodel/events/ModifierMembers.h"
#include "objectmodel/support/Validators.h"
#include "ztcore/values/Numbers.h"

namespace Quorvel {

namespace {

/// An undefined coordinate stays as it was.
Location toLocation(const Variant& x, const Variant& y, Location old)
{
    return {x.isDefined() ? toInteger(x) : old.x, y.isDefined() ? toInteger(y) : old.y};
}

bool hasClickCount(const String& type)
{
    return type == "mousedown" || type == "mouseup" || type == "click";
}

} // namespace

W3CMouseEventObject::W3CMouseEventObject(const MouseState& mouse, KeyModifierState modifiers,
    KeyModeState modes, EventFlags flags, Variant view, int detail)
    : QvUIEventObject(kClassName, mouse.getW3CEventName(), flags, std::move(view), detail)
    , mMouse(mouse)
    , mModifiers(modifiers)
    , mModes(modes)
{
    setComponents(ZtCore::classWideComponents<QvEventStaticProperties, QvEventProperties, QvUIEventProperties,
        W3CMouseEventProperties>());
}

String W3CMouseEventObject::getLogInfo() const
{
    return String::print("%ls %ls", QvUIEventObject::getLogInfo(), mMouse.getLogInfo());
}

int W3CMouseEventObject::initialize(const Array& arguments, Error* error)
{
    enum MouseArgument {
        kScreenX = kDetailArgument + 1,
        kScreenY,
        kClientX,
        kClientY,
        kCtrl,
        kAlt,
        kShift,
        kMeta,
        kButton,
        kRelatedTarget
    };

    if (const int code = QvUIEventObject::initialize(arguments, error))
        return code;
    return guarded(error, [&] {
        mMouse.setScreenLocation(
            toLocation(arguments[kScreenX], arguments[kScreenY], mMouse.getScreenLocation()));
        mMouse.setClientLocation(
            toLocation(arguments[kClientX], arguments[kClientY], mMouse.getClientLocation()));

        const auto maskIf = [&](MouseArgument pressed, unsigned mask) {
            return arguments[pressed].getBool() ? mask : 0;
        };
        mModifiers = maskIf(kCtrl, KeyModifierState::kControl) | maskIf(kAlt, KeyModifierState::kAlt)
            | maskIf(kShift, KeyModifierState::kShift) | maskIf(kMeta, KeyModifierState::kMeta);

        if (arguments[kButton].isDefined())
            mMouse.setButton(ZtCore::truncateTo(toUnsignedInteger(arguments[kButton])));
        if (arguments[kRelatedTarget].isObject())
            mMouse.setRelatedTarget(arguments[kRelatedTarget].as<ElementBase>());
    });
}

Variant W3CMouseEventObject::readMember(int id)
{
    if (const auto pressed = readModifierKey(id, mModifiers))
        return *pressed;

    switch (id) {
    case kEventScreenX:
        return mMouse.getScreenLocation().x;
    case kEventScreenY:
        return mMouse.getScreenLocation().y;
    case kEventClientX:
        return mMouse.getClientLocation().x;
    case kEventClientY:
        return mMouse.getClientLocation().y;
    case kEventButton:
        return mMouse.getButton() == MouseState::kNoButton ? Variant() : mMouse.getButton();
    case kEventDetail:
        return hasClickCount(getType()) ? QvUIEventObject::readMember(id) : Variant();
    case kEventRelatedTarget:
        return mMouse.getRelatedTarget() ? mMouse.getRelatedTarget() : Variant();
    default:
        return QvUIEventObject::readMember(id);
    }
}

int W3CMouseEventObject::callMember(int id, const Array& arguments, Variant& result, Error* error)
{
    if (id == kInitMouseEvent)
        return isDispatching() ? kQvOK : initialize(arguments, error);
    if (id != kGetModifierState)
        return QvUIEventObject::callMember(id, arguments, result, error);
    result = getModifierState(arguments, mModifiers, mModes);
    return kQvOK;
}

void W3CMouseEventObject::visitReferences(ZtCore::ReferenceVisitor& visitor)
{
    QvUIEventObject::visitReferences(visitor);
    for (LiveObject* target : {mMouse.getTarget(), mMouse.getRelatedTarget()}) {
        if (target)
            visitor.holds(*target);
    }
}

void W3CMouseEventObject::clearReferences()
{
    QvUIEventObject::clearReferences();
    mMouse = {};
}

} // namespace Quorvel
