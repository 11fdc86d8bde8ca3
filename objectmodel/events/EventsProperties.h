#pragma once

#include "quorvel/UIElementProperties.h"

namespace Quorvel {

/// `Quorvel.events`, whose one method is `createEvent`.
class EventsProperties : public WithProperties<EventsProperties, LiveObject> {
public:
    static const PropertyTable mPropertiesInfo;

    /// Gives the global object `events`.
    static void registerQuorvelProperties(LiveObject& globalObject);

    int call(int id, const Array& arguments, Variant& result, Error* error = nullptr) override;
};

} // namespace Quorvel
