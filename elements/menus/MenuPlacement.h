#pragma once

#include "quorvel/Types.h"

namespace Quorvel {

/// Where a script wants a new menu item: "--after Print", "at the end of File-".
struct MenuPlacement {
    enum class Position { Nowhere, Before, After, End, Beginning };

    /// Dashes at either end ask for separators. Apart from them the phrase is empty, which is Nowhere, or a
    /// position and an id. Throws kQvError_BadArgument for anything else.
    static MenuPlacement parse(const String& phrase);

    /// Whether the target is a neighbour, and not the menu itself.
    bool isBesideTarget() const { return position == Position::Before || position == Position::After; }

    Position position = Position::Nowhere;
    String targetID;
    bool separatorBefore = false;
    bool separatorAfter = false;
};

} // namespace Quorvel
