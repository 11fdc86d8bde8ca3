#pragma once

#include "quorvel/UIElementProperties.h"

namespace Quorvel {

/// Makes each named child a property of its container.
class ChildnameProperties : public WithProperties<ChildnameProperties, UIElementProperties> {
public:
    static const PropertyTable mPropertiesInfo;

    int get(LiveObject& object, int id, Variant& value, Error* error) override;
    int put(LiveObject& object, int id, const Variant& value, Error* error) override;
    int call(LiveObject& object, int id, const Array& arguments, Variant& result, Error* error) override;

    bool isGeneric() const override { return true; }
    ZtCore::Member findGenericMember(LiveObject& object, const String& name) override;
    std::vector<String> getGenericNames(LiveObject& object) override;
};

} // namespace Quorvel
