#include "objectmodel/components/TextSelectProperties.h"

#include "objectmodel/ElementBase.h"

namespace Quorvel {

const PropertyTable TextSelectProperties::mPropertiesInfo = {
    {"textselection", kQvProperty_TextSelection, kReadWrite, "string"},
};

void TextSelectProperties::initialize(ElementBase&)
{
    setDefaultValue(kQvProperty_TextSelection, "");
}

int TextSelectProperties::put(LiveObject& object, int id, const Variant& value, Error* error)
{
    return guarded(id, error, [&] {
        if (id != kQvProperty_TextSelection)
            return kQvError_Undefined;

        ElementBase& element = elementOf(object);
        const String replacement = value.toString();
        if (element.hasWidget()) {
            // This is an action, so it happens even when the value is the one last stored.
            element.setPropertyCached(id, false);
            store(element, id, replacement);
            element.refreshPropertyFromView(id);
            element.refreshPropertyFromView(kQvProperty_Text);
        } else {
            const Variant text = element.read(kQvProperty_Text);
            constexpr bool kMarkPending = true;
            element.setProperty(
                kQvProperty_Text, replacement + (text.isDefined() ? text.toString() : ""), kMarkPending);
        }
        return kQvOK;
    });
}

Variant TextSelectProperties::readView(UIWidget& widget, int)
{
    const auto [start, end] = widget.getTextSelection();
    return end > start ? widget.getText().substring(start, end - start).convertLF() : String();
}

void TextSelectProperties::writeView(UIWidget& widget, int id, const Variant& value)
{
    const auto [start, end] = widget.getTextSelection();
    const String text = widget.getText();
    if (end < start || start > text.length())
        return;

    const String head = text.substring(0, start) + value.toString();
    widget.setText(head + text.substring(end));
    if (!widget.isValid())
        return;
    widget.setTextSelection({head.length(), head.length()});
    widget.getElement().refreshPropertyFromView(id);
}

} // namespace Quorvel
