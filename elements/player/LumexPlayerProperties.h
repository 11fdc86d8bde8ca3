#pragma once

#include "quorvel/UIElementProperties.h"

namespace Quorvel {

/// The methods of a player. All of them need its widget.
class LumexPlayerProperties : public WithProperties<LumexPlayerProperties, UIElementProperties> {
public:
    static const PropertyTable mPropertiesInfo;

    int call(LiveObject& object, int id, const Array& arguments, Variant& result, Error* error) override;
};

} // namespace Quorvel
