#pragma once

#include "quorvel/UIElementProperties.h"

namespace Quorvel {

/// An element's `text`, how it is justified, and how many characters it is to have room for.
class TextProperties : public WithProperties<TextProperties, UIElementProperties> {
public:
    static const PropertyTable mPropertiesInfo;

    void initialize(ElementBase& element) override;
    int put(LiveObject& object, int id, const Variant& value, Error* error) override;

    /// Makes the mnemonic of a text the shortcut key, in the elements whose texts carry one. Returns the
    /// text.
    static String adoptMnemonic(ElementBase& element, String text);

protected:
    Variant readView(UIWidget& widget, int id) override;
    void writeView(UIWidget& widget, int id, const Variant& value) override;
};

} // namespace Quorvel
