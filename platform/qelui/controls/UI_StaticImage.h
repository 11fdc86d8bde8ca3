#pragma once

#include "qelui/controls/UI_ControlView.h"
#include "qelui/controls/UI_PictureSupplyMessage.h"

namespace qelui::controls {

/// Shows a picture in its middle, shrunk in proportion if it does not fit. It asks for the picture each time
/// it is drawn.
class QELUI_API UI_StaticImage : public UI_ControlView {
public:
    UI_StaticImage();

    void SetImageSupplyFunction(ImageSupplyFunction function);

    /// Lets the mouse through to whatever lies beneath, for a picture that decorates another control.
    void SetIgnoresMouse(bool ignores);

private:
    class View;

    ui::Callback<void(UI_PictureSupplyMessage&)> mSupply{*this};
};

} // namespace qelui::controls
