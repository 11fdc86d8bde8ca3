#pragma once

#include "quorvel/UIElementProperties.h"

namespace Quorvel {

/// Base of the nameless objects that only hold constants: each row of the table reads as its id.
/// `class Styles : public WithProperties<Styles, ConstantsObject>` needs nothing but its table.
class ConstantsObject : public LiveObject {
public:
    int get(int id, Variant& value, Error* error = nullptr) override;
    int put(int id, const Variant& value, Error* error = nullptr) override;

private:
    bool isConstant(int id) const { return getPropertyManager()->find(id) != nullptr; }
};

} // namespace Quorvel
