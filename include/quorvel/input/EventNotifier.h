#pragma once

#include "quorvel/Types.h"

namespace Quorvel {

class QvEventObject;

/// Turns input into an event for scripts. A notifier's constructor does the work; a script that keeps the
/// event finds it dead afterwards.
class QUORVEL_API EventNotifier {
public:
    bool isDefaultPrevented() const { return mDefaultPrevented; }

protected:
    EventNotifier() = default;

    void dispatch(QvEventObject& event, ElementBase& element);

private:
    bool mDefaultPrevented = false;
};

} // namespace Quorvel
