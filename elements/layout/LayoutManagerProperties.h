#pragma once

#include "quorvel/UIElementProperties.h"

namespace Quorvel {

/// The methods of a layout object: `layout(mode, strict)` and `resize(strict)`.
class LayoutManagerProperties final : public WithProperties<LayoutManagerProperties, ZtCore::LiveComponent> {
public:
    static const PropertyTable mPropertiesInfo;

    int call(LiveObject& object, int id, const Array& arguments, Variant& result, Error* error) override;
};

} // namespace Quorvel
