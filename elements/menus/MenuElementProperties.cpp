#include "elements/menus/MenuElementProperties.h"

#include "elements/menus/MenuElement.h"
#include "objectmodel/support/Validators.h"
#include "quorvel/input/KeyState.h"

namespace Quorvel {

namespace {

MenuElement& menuOf(LiveObject& object)
{
    auto* menu = object.as<MenuElement>();
    if (!menu)
        throw RuntimeError(kQvError_BadObject);
    return *menu;
}

UIWidgetMenu& requireMenuWidget(LiveObject& object)
{
    UIWidgetMenu* widget = menuOf(object).getMenuWidget();
    if (!widget)
        throw RuntimeError(kQvError_BadObject);
    return *widget;
}

/// The empty text is no shortcut.
KeyState toShortcut(const String& text)
{
    KeyState key;
    if (!text.isEmpty() && !key.parseKeyName(text))
        throw RuntimeError(kQvError_BadArgument, text);
    return key;
}

void notify(MenuElement& menu, const Array& arguments)
{
    const String name = arguments[0].isDefined() ? arguments[0].toString() : menu.getDefaultEventName();
    UIWidget* widget = menu.getWidget();
    if (!name.isEmpty() && widget && widget->getEnabled())
        widget->doNotifyWithDetails(name, arguments.from(1));
}

void show(MenuElement& menu, const Array& arguments)
{
    if (menu.getType() != kPopupMenuElement)
        throw RuntimeError(kQvError_General, "Can only show a menu of type 'popupmenu'");
    const Location location{toInteger(arguments[0]), toInteger(arguments[1])};
    requireMenuWidget(menu).showPopup(location);
}

} // namespace

const PropertyTable MenuElementProperties::mPropertiesInfo = {
    {"checked", kQvProperty_Checked, kReadWrite, "boolean;;;false"},
    {"enabled", kQvProperty_Enabled, kReadWrite, "boolean;;;true"},
    {"find", kQvProperty_Find, kMethod, "MenuElement"},
    {"remove", kQvProperty_Remove, kMethod},
    {"id", kQvProperty_Id, kReadOnly, "string"},
    {"location", kQvProperty_Location, kReadOnly, "string"},
    {"notify", kQvProperty_Notify, kMethod, "undefined,event:string"},
    {"separatorAfter", kQvProperty_SeparatorAfter, kReadOnly, "boolean"},
    {"separatorBefore", kQvProperty_SeparatorBefore, kReadOnly, "boolean"},
    {"show", kQvProperty_Show, kMethod, "undefined"},
    {"text", kQvProperty_Text, kReadWrite, "string"},
    {"type", kQvProperty_Type, kReadOnly, "string"},
    {"shortcutKey", kQvProperty_ShortcutKey, kReadWrite, "string"},
};

void MenuElementProperties::initialize(ElementBase&)
{
    setDefaultValue(kQvProperty_Enabled, true);
    setDefaultValue(kQvProperty_Type, kMenuElement);
    for (const int id : {kQvProperty_Checked, kQvProperty_SeparatorAfter, kQvProperty_SeparatorBefore})
        setDefaultValue(id, false);
    for (const int id : {kQvProperty_Location, kQvProperty_Text, kQvProperty_ShortcutKey})
        setDefaultValue(id, "");
}

int MenuElementProperties::get(LiveObject& object, int id, Variant& value, Error* error)
{
    if (id != kQvProperty_Id)
        return UIElementProperties::get(object, id, value, error);
    return guarded(id, error, [&] { value = menuOf(object).getName(); });
}

int MenuElementProperties::put(LiveObject& object, int id, const Variant& value, Error* error)
{
    return guarded(id, error, [&] {
        switch (id) {
        case kQvProperty_Checked:
        case kQvProperty_Enabled:
            return store(object, id, value.getBool());
        case kQvProperty_Text:
            return store(object, id, value.toString());
        case kQvProperty_ShortcutKey: {
            const String text = value.toString();
            toShortcut(text);
            return store(object, id, text);
        }
        default:
            return kQvError_Undefined;
        }
    });
}

int MenuElementProperties::call(
    LiveObject& object, int id, const Array& arguments, Variant& result, Error* error)
{
    return guarded(id, error, [&] {
        switch (id) {
        case kQvProperty_Find:
            result = MenuElement::findOrWrapMenu(arguments[0].toString());
            return kQvOK;
        case kQvProperty_Remove:
            menuOf(object).remove();
            return kQvOK;
        case kQvProperty_Notify:
            notify(menuOf(object), arguments);
            return kQvOK;
        case kQvProperty_Show:
            show(menuOf(object), arguments);
            return kQvOK;
        default:
            return kQvError_NoSuchMethod;
        }
    });
}

Variant MenuElementProperties::readView(UIWidget& widget, int id)
{
    switch (id) {
    case kQvProperty_Checked:
        return requireMenuWidget(widget.getElement()).getChecked();
    case kQvProperty_Enabled:
        return widget.getEnabled();
    case kQvProperty_Text:
        return widget.getTitle().convertLF();
    default:
        return {};
    }
}

void MenuElementProperties::writeView(UIWidget& widget, int id, const Variant& value)
{
    switch (id) {
    case kQvProperty_Checked:
        return requireMenuWidget(widget.getElement()).setChecked(value.getBool());
    case kQvProperty_Enabled:
        return widget.setEnabled(value.getBool());
    case kQvProperty_Text:
        return widget.setTitle(value.toString());
    case kQvProperty_ShortcutKey:
        return requireMenuWidget(widget.getElement()).setShortcutKey(toShortcut(value.toString()));
    }
}

} // namespace Quorvel
