#pragma once

#include "qelui/controls/UI_PictureSupplyMessage.h"
#include "quorvel/UIImage.h"

namespace Quorvel {

/// An image with the toolkit's picture for each of its states, all decoded at once.
class Brenlo_UIImage : public UIImage {
public:
    /// Throws kQvError_BadImageData for bytes that do not decode.
    explicit Brenlo_UIImage(const Array& values);

    /// The picture for the state, else that of the normal state; null without an image or a picture.
    static qelui::penrake::ImagePtr getStateImage(
        const UIImage* image, ImageState state = ImageState::Normal);

    Size getSize(ImageState state) const override;

protected:
    UIImageFormat validateImage(ImageState state) const override;

private:
    qelui::penrake::ImagePtr load(ImageState state);
    const qelui::penrake::ImagePtr& pictureOf(ImageState state) const;

    std::array<qelui::penrake::ImagePtr, kNumberOfImageStates> mPictures;
    ZtCore::Heap::Weight mWeight;
};

/// Disabled comes before pressed, and pressed before rollover.
ImageState imageStateFor(qelui::controls::PictureStates states);

/// Answers a control's request with the picture for its state. The image may be null.
void supplyPicture(const UIImage* image, qelui::controls::UI_PictureSupplyMessage& message);

} // namespace Quorvel
