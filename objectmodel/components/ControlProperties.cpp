#include "objectmodel/components/ControlProperties.h"

#include "objectmodel/WindowElementBase.h"
#include "quorvel/input/KeyState.h"

namespace Quorvel {

namespace {

/// A window has one active control at a time.
void recordActiveElement(ElementBase& element, bool active)
{
    const Ref<WindowElementBase> window = element.getWindow();
    if (!window || window == &element)
        return;

    const Ref<ElementBase> previous = window->getActiveElement();
    if (active) {
        if (previous && previous != &element)
            previous->put(kQvProperty_Active, false);
        window->setActiveElement(&element);
    } else if (previous == &element) {
        window->setActiveElement(nullptr);
    }
}

String toKeyName(const Variant& value)
{
    const String text = value.toString();
    const bool isCharacter = text.length() == 1;
    const auto code = isCharacter ? KeyState::mapUnicodeToKeyCode(text[0]) : KeyState::mapKeyNameToCode(text);
    if (code == KeyState::kNoKey)
        throw RuntimeError(kQvError_BadArgument, value);
    return isCharacter ? KeyState::getKeyName(code) : text;
}

int notifyWithoutWidget(
    ElementBase& element, const String& name, const Array& details, Variant& result, Error* error)
{
    if (element.hasFlag(kQvElementFlag_BoolValue) && name == element.getDefaultEventName())
        element.put(kQvProperty_Value, !element.read(kQvProperty_Value).getBool());
    if (name == kQvEventOnClose)
        return element.call(kQvProperty_Close, details, result, error);

    const int code = element.notifyEvent(name, details, result, nullptr);
    return code == kQvError_NoSuchMethod ? kQvOK : code;
}

int notify(ElementBase& element, const Array& arguments, Variant& result, Error* error)
{
    const String name = arguments[0].isDefined() ? arguments[0].toString() : element.getDefaultEventName();
    UIWidget* widget = element.getWidget();
    const bool enabled = widget ? widget->getEnabled() : element.read(kQvProperty_Enabled).getBool();
    if (!enabled || name.isEmpty())
        return kQvOK;
    if (!widget)
        return notifyWithoutWidget(element, name, arguments.from(1), result, error);

    widget->doNotifyWithDetails(name, arguments.from(1));
    return kQvOK;
}

} // namespace

const PropertyTable ControlProperties::mPropertiesInfo = {
    {"active", kQvProperty_Active, kReadWrite, "boolean"},
    {"notify", kQvProperty_Notify, kMethod, "undefined,event:string"},
    {"shortcutKey", kQvProperty_ShortcutKey, kReadWrite, "string"},
};

void ControlProperties::initialize(ElementBase&)
{
    setDefaultValue(kQvProperty_Active, false);
}

int ControlProperties::put(LiveObject& object, int id, const Variant& value, Error* error)
{
    return guarded(id, error, [&] {
        switch (id) {
        case kQvProperty_Active:
            return putActive(elementOf(object), value.getBool());
        case kQvProperty_ShortcutKey:
            return store(object, id, toKeyName(value));
        default:
            return kQvError_Undefined;
        }
    });
}

int ControlProperties::putActive(ElementBase& element, bool active)
{
    // The focus stays where it is, so that `active` never claims a focus that the control could not take.
    const UIWidget* widget = element.getWidget();
    if (active && element.hasFlag(kQvElementFlag_Control) && widget && !widget->isUsable())
        return kQvOK;
    recordActiveElement(element, active);
    return store(element, kQvProperty_Active, active);
}

int ControlProperties::call(LiveObject& object, int id, const Array& arguments, Variant& result, Error* error)
{
    return guarded(id, error, [&] {
        return id == kQvProperty_Notify ? notify(elementOf(object), arguments, result, error)
                                        : kQvError_NoSuchMethod;
    });
}

Variant ControlProperties::readView(UIWidget& widget, int id)
{
    return id == kQvProperty_Active ? widget.getActive() : Variant();
}

void ControlProperties::writeView(UIWidget& widget, int id, const Variant& value)
{
    if (id == kQvProperty_Active)
        widget.setActive(value.getBool());
}

} // namespace Quorvel
