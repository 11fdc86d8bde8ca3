#pragma once

#include "quorvel/UIElementProperties.h"

namespace Quorvel {

/// `textselection`: reading gives the selected text, and writing replaces it.
class TextSelectProperties : public WithProperties<TextSelectProperties, UIElementProperties> {
public:
    static const PropertyTable mPropertiesInfo;

    void initialize(ElementBase& element) override;
    int put(LiveObject& object, int id, const Variant& value, Error* error) override;

protected:
    Variant readView(UIWidget& widget, int id) override;
    void writeView(UIWidget& widget, int id, const Variant& value) override;
};

} // namespace Quorvel
