#include "objectmodel/components/ComponentProperties.h"

#include "elements/layout/AlignmentNames.h"
#include "objectmodel/ElementBase.h"
#include "objectmodel/support/Validators.h"

namespace Quorvel {

namespace {

/// A constant of `Quorvel.Alignment` becomes its name.
Variant normalizeAlignmentEntry(const Variant& entry)
{
    if (entry.isString())
        return entry;
    const auto alignment = toAlignment(entry);
    if (!alignment)
        throw RuntimeError(kQvError_BadArgument, entry);
    return getAlignmentName(*alignment);
}

Variant normalizeAlignment(const Variant& value)
{
    if (!value.isArray())
        return value.toString();

    constexpr std::size_t kAxes = 2;
    Array entries;
    if (value.toArray(entries) != kQvOK || entries.length() < kAxes)
        throw RuntimeError(kQvError_BadArgument, value);
    for (std::size_t axis = 0; axis < kAxes; ++axis)
        entries.set(axis, normalizeAlignmentEntry(entries[axis]));
    return entries;
}

/// Null stands for the inherited direction.
Variant normalizeWritingDirection(const Variant& value)
{
    if (value.isUndefined() || value.isNull())
        return nullptr;

    constexpr std::pair<const char*, WritingDirection> kDirections[] = {
        {"LTR", WritingDirection::LeftToRight},
        {"RTL", WritingDirection::RightToLeft},
    };
    for (const auto& [name, direction] : kDirections) {
        Variant number = static_cast<int>(direction);
        if (value == number || (value.isString() && value.toString().ucmp(name) == 0))
            return number;
    }
    throw RuntimeError(kQvError_BadArgument, value);
}

Variant resolveInheritedValue(ElementBase& element, int id, const Variant& value)
{
    return value.isNull() ? element.getInheritedProperty(id, nullptr) : value;
}

bool isLeftToRight(ElementBase& element, int id, const Variant& value)
{
    return resolveInheritedValue(element, id, value).getInteger()
        == static_cast<int>(WritingDirection::LeftToRight);
}

String toNewType(const ElementBase& element, const Variant& value)
{
    String type = value.toString();
    // A window keeps the type it was made with also between its showings, when it has set its widget aside.
    if (element.hasPropertyValue(kQvProperty_Type) || element.hasFlag(kQvElementFlag_Window))
        throw RuntimeError(kQvError_General, "Can not redefine an element's type");
    return type;
}

Variant toIndent(const Variant& value)
{
    Variant indent = value.getDouble();
    if (!indent.isUInteger())
        throw RuntimeError(kQvError_OutOfRange, value);
    return indent;
}

} // namespace

const PropertyTable ComponentProperties::mPropertiesInfo = {
    {"alignment", kQvProperty_Alignment, kReadWrite, "string;;;center"},
    {"children", kQvProperty_Children, kReadOnly, "object;;;;true"},
    {"properties", kQvProperty_CreationProps, kReadWrite, "object"},
    {"enabled", kQvProperty_Enabled, kReadWrite, "boolean;;;true"},
    {"helpTip", kQvProperty_HelpTip, kReadWrite, "string"},
    {"indent", kQvProperty_Indent, kReadWrite, "number;0;;0"},
    {"layoutDirection", kQvProperty_LayoutDirection, kReadWrite | ZtCore::kUnlisted, "number"},
    {"parent", kQvProperty_Parent, kReadOnly, "object"},
    {"textDirection", kQvProperty_TextDirection, kReadWrite, "number"},
    {"window", kQvProperty_Window, kReadOnly, "object"},
    {"toSource", kQvProperty_ToSource, kMethod, "string"},
    {"type", kQvProperty_Type, kReadWrite, "string"},
    {"", kQvProperty_Name, kReadOnly | ZtCore::kUnlisted},
};

void ComponentProperties::initialize(ElementBase&)
{
    setDefaultValue(kQvProperty_Enabled, true);
    setDefaultValue(kQvProperty_HelpTip, String());
}

int ComponentProperties::put(LiveObject& object, int id, const Variant& value, Error* error)
{
    return guarded(id, error, [&] {
        switch (id) {
        case kQvProperty_LayoutDirection:
        case kQvProperty_TextDirection:
            return store(object, id, normalizeWritingDirection(value));
        case kQvProperty_Type:
            return store(object, id, toNewType(elementOf(object), value));
        case kQvProperty_Indent:
            return store(object, id, toIndent(value));
        case kQvProperty_Alignment:
            return store(object, id, normalizeAlignment(value));
        case kQvProperty_CreationProps: {
            const Ref<LiveObject> properties = toLiveObject(value);
            return properties ? store(object, id, properties) : kQvError_BadType;
        }
        case kQvProperty_Enabled:
            return store(object, id, value.getBool());
        case kQvProperty_HelpTip:
            return store(object, id, value.isNull() ? String() : value.toString());
        default:
            return kQvError_Undefined;
        }
    });
}

int ComponentProperties::call(LiveObject& object, int id, const Array&, Variant& result, Error* error)
{
    return guarded(id, error, [&] {
        if (id != kQvProperty_ToSource)
            return kQvError_NoSuchMethod;
        ElementBase& element = elementOf(object);
        String text = String::print("%ls { ", element.getType());
        element.appendSourceProperties(text);
        result = text + " }";
        return kQvOK;
    });
}

Variant ComponentProperties::readView(UIWidget& widget, int id)
{
    return id == kQvProperty_Enabled ? widget.getEnabled() : Variant();
}

void ComponentProperties::writeView(UIWidget& widget, int id, const Variant& value)
{
    switch (id) {
    case kQvProperty_Enabled:
        return widget.setEnabled(value.getBool());
    case kQvProperty_HelpTip:
        return widget.setHelpTip(value.toString());
    case kQvProperty_LayoutDirection:
        return widget.setLayoutDirection(isLeftToRight(widget.getElement(), id, value));
    case kQvProperty_TextDirection:
        return widget.setTextDirection(isLeftToRight(widget.getElement(), id, value));
    }
}

} // namespace Quorvel
