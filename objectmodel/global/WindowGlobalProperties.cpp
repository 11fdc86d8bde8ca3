#include "objectmodel/global/WindowGlobalProperties.h"

#include "objectmodel/WindowElementBase.h"
#include "quorvel/Factory.h"
#include "quorvel/QuorvelBase.h"

namespace Quorvel {

namespace {

String optionalText(const Variant& argument)
{
    return argument.isDefined() ? argument.toString() : String();
}

QuorvelBase& requireGlobalObject()
{
    if (!QuorvelBase::getInstance())
        throw RuntimeError(kQvError_NotInitialized);
    return *QuorvelBase::getInstance();
}

// Converting an argument can run a script, so each of these asks for the factory last.

void alert(const Array& arguments)
{
    const String text = arguments[0].toString();
    const String title = optionalText(arguments[1]);
    Factory::getCurrent().alert(text, title, arguments[2].getBool());
}

bool confirm(const Array& arguments)
{
    const String text = arguments[0].toString();
    const String title = optionalText(arguments[2]);
    return Factory::getCurrent().confirm(text, title, !arguments[1].getBool());
}

Variant prompt(const Array& arguments)
{
    const String text = arguments[0].toString();
    const String defaultText = optionalText(arguments[1]);
    const String title = optionalText(arguments[2]);
    const auto entered = Factory::getCurrent().prompt(text, defaultText, title);
    return entered ? Variant(*entered) : Variant(nullptr);
}

bool hasTitleAndType(ElementBase& window, const String& title, const String& type)
{
    const Variant text = window.read(kQvProperty_Text);
    const bool anyType = type.isEmpty() || type == "null";
    return text.isDefined() && text.toString().ucmp(title) == 0
        && (anyType || window.getType().ucmp(type) == 0);
}

/// Takes a window's name, or its type and its title.
Ref<LiveObject> find(const Array& arguments)
{
    if (arguments[0].isUndefined())
        throw RuntimeError(kQvError_MissingArgument);

    const bool byName = arguments.length() == 1;
    const String type = byName ? String() : arguments[0].toString();
    const String key = arguments[byName ? 0 : 1].toString();
    for (const auto& window : WindowElementBase::getWindows()) {
        if (byName ? window->getName().ucmp(key) == 0 : hasTitleAndType(*window, key, type))
            return window;
    }
    return Factory::getCurrent().findWindow(type, key);
}

} // namespace

const PropertyTable WindowGlobalProperties::mPropertiesInfo = {
    {"alert", kQvProperty_WinAlert, kMethod},
    {"compatibility", kQvProperty_WinCompatibility, kReadOnly},
    {"confirm", kQvProperty_WinConfirm, kMethod},
    {"prompt", kQvProperty_WinPrompt, kMethod},
    {"find", kQvProperty_WinFind, kMethod},
    {"frameworkName", kQvProperty_WinUIFrameworkName, kReadOnly},
    {"getResourceText", kQvProperty_WinGetLocTxt, kMethod},
    {"version", kQvProperty_WinVersion, kReadOnly},
    {"coreVersion", kQvProperty_WinCoreVersion, kReadOnly},
};

int WindowGlobalProperties::get(LiveObject&, int id, Variant& value, Error* error)
{
    return guarded(id, error, [&] {
        switch (id) {
        case kQvProperty_WinCompatibility:
        case kQvProperty_WinCoreVersion:
        case kQvProperty_WinUIFrameworkName:
        case kQvProperty_WinVersion:
            return requireGlobalObject().get(id, value, error);
        default:
            return kQvError_Undefined;
        }
    });
}

int WindowGlobalProperties::call(LiveObject&, int id, const Array& arguments, Variant& result, Error* error)
{
    return guarded(id, error, [&] {
        switch (id) {
        case kQvProperty_WinAlert:
            alert(arguments);
            return kQvOK;
        case kQvProperty_WinConfirm:
            result = confirm(arguments);
            return kQvOK;
        case kQvProperty_WinPrompt:
            result = prompt(arguments);
            return kQvOK;
        case kQvProperty_WinFind:
            result = find(arguments);
            return kQvOK;
        case kQvProperty_WinGetLocTxt:
            return requireGlobalObject().call(id, arguments, result, error);
        default:
            return kQvError_NoSuchMethod;
        }
    });
}

} // namespace Quorvel
