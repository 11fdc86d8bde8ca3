#pragma once

#include "quorvel/UIElementProperties.h"

namespace Quorvel {

/// An element's `image`, which is also called `icon`. It takes an image, or whatever `newImage` takes.
class ImageProperties : public WithProperties<ImageProperties, UIElementProperties> {
public:
    static const PropertyTable mPropertiesInfo;

    int put(LiveObject& object, int id, const Variant& value, Error* error) override;

protected:
    void writeView(UIWidget& widget, int id, const Variant& value) override;
};

} // namespace Quorvel
