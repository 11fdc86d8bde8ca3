#pragma once

#include "qelui/controls/DrawParameters.h"
#include "qelui/controls/UI_Button.h"

namespace qelui::controls {

class UI_TextButton;
using DrawTextButtonParameters = DrawParameters<UI_TextButton>;

/// A push button. The space bar clicks it; Return is left to its window.
class QELUI_API UI_TextButton : public UI_Button {
public:
    explicit UI_TextButton(ui::UI_Container* parent = nullptr);

    /// Makes the button look like the default button, and no more.
    void SetDefaultAppearance(bool isDefault);

    /// Draws a button from inside its draw function, its text in the colour for the state that it is in.
    static void Draw(const DrawTextButtonParameters& parameters, penrake::Penrake& penrake);
};

} // namespace qelui::controls
