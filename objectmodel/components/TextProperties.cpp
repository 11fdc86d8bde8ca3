#include "objectmodel/components/TextProperties.h"

#include "objectmodel/ElementBase.h"
#include "objectmodel/support/Texts.h"

namespace Quorvel {

namespace {

Variant toCharacterCount(const Variant& value)
{
    Variant count = value.convert(Variant::Type::Number);
    if (!count.isUInteger())
        throw RuntimeError(kQvError_OutOfRange, value);
    return count;
}

} // namespace

const PropertyTable TextProperties::mPropertiesInfo = {
    {"characters", kQvProperty_Characters, kReadWrite, "number;0;;0"},
    {"justify", kQvProperty_Justify, kReadWrite, "string"},
    {"text", kQvProperty_Text, kReadWrite, "string"},
};

void TextProperties::initialize(ElementBase&)
{
    setDefaultValue(kQvProperty_Justify, "left");
    setDefaultValue(kQvProperty_Text, "");
}

int TextProperties::put(LiveObject& object, int id, const Variant& value, Error* error)
{
    return guarded(id, error, [&] {
        switch (id) {
        case kQvProperty_Characters:
            return store(object, id, toCharacterCount(value));
        case kQvProperty_Justify:
            return store(object, id, value.toString());
        case kQvProperty_Text: {
            ElementBase& element = elementOf(object);
            return store(element, id, adoptMnemonic(element, value.toString()));
        }
        default:
            return kQvError_Undefined;
        }
    });
}

String TextProperties::adoptMnemonic(ElementBase& element, String text)
{
    const String mnemonic = element.hasFlag(kQvElementFlag_TitleText) ? getMnemonic(text) : String();
    // "Fish & Chips" is a good text although its mnemonic may name no key, so a refusal is no failure.
    if (!mnemonic.isEmpty())
        element.put(kQvProperty_ShortcutKey, mnemonic);
    return text;
}

Variant TextProperties::readView(UIWidget& widget, int id)
{
    if (id == kQvProperty_Text)
        return widget.getText().convertLF();
    return id == kQvProperty_Justify ? widget.getTextJustify() : Variant();
}

void TextProperties::writeView(UIWidget& widget, int id, const Variant& value)
{
    if (id == kQvProperty_Text)
        widget.setText(value.toString());
    else if (id == kQvProperty_Justify)
        widget.setTextJustify(value.toString());
}

} // namespace Quorvel
