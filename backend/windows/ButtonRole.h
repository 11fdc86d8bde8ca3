#pragma once

#include "objectmodel/ElementBase.h"
#include "quorvel/interfaces/UIWidgetButtonInterface.h"

namespace Quorvel {

/// The place of a window's default button, or of its cancel button. A button that is removed leaves it empty.
class ButtonRole {
public:
    /// How a button is told that it has the role, or has it no longer.
    using Mark = void (UIWidgetButtonInterface::*)(bool);

    explicit ButtonRole(Mark mark)
        : mMark(mark)
    {
    }

    UIWidget* getWidget() const;
    /// Null empties the place. A widget that is no button unmarks the present one, but does not replace it.
    void setWidget(UIWidget* widget);
    /// Acts as a click on the button would. False when there is none.
    bool press() const;

private:
    bool tell(UIWidget* widget, bool hasRole) const;

    Mark mMark;
    WeakRef<ElementBase> mButton;
};

} // namespace Quorvel
