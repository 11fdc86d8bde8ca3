#pragma once

#include "qelui/events/CallbackFunction.h"
#include "qelui/penrake/ImageInterface.h"

namespace qelui::controls {

enum class PictureState : unsigned { Pressed = 1, Rollover = 2, Disabled = 4 };
using PictureStates = Flags<PictureState>;

/// A control's request for the picture that it should show in its present state.
class UI_PictureSupplyMessage {
public:
    explicit UI_PictureSupplyMessage(PictureStates states)
        : mStates(states)
    {
    }

    PictureStates GetStateFlags() const { return mStates; }
    void SetImage(penrake::ImagePtr image) { mImage = std::move(image); }
    const penrake::ImagePtr& GetImage() const { return mImage; }

private:
    PictureStates mStates;
    penrake::ImagePtr mImage;
};

using ImageSupplyFunction = ui::CallbackFunction<void(UI_PictureSupplyMessage&)>;

} // namespace qelui::controls
