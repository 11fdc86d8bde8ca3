#pragma once

#include "objectmodel/components/DisplayProperties.h"

namespace Quorvel {

/// `show`, `hide` and `visible` of a window. The user can close a window too, so only its widget knows
/// whether it is visible.
class WindowDisplayProperties : public DisplayProperties {
public:
    int get(LiveObject& object, int id, Variant& value, Error* error) override;
    int put(LiveObject& object, int id, const Variant& value, Error* error) override;
    int call(LiveObject& object, int id, const Array& arguments, Variant& result, Error* error) override;
};

} // namespace Quorvel
