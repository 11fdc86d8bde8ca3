#include "backend/drawing/Brenlo_UIImage.h"

#include "backend/core/Brenlo_QuorvelFactory.h"
#include "quorvel/RuntimeError.h"

namespace Quorvel {

namespace {

using qelui::penrake::ImageFileType;
using qelui::penrake::ImagePtr;

constexpr std::size_t kBytesPerPixel = 4;

Brenlo_ResourceNameService& getResources()
{
    return Brenlo_QuorvelFactory::getBrenloResourceNameService();
}

ImagePtr decode(std::span<const std::uint8_t> bytes, UIImage::UIImageFormat format)
{
    const auto type = format == UIImage::UIImageFormat::PNG ? ImageFileType::PNG : ImageFileType::JPEG;
    ImagePtr picture = getResources().getDrawSupplier().NewImageFromData(bytes, type);
    if (!picture)
        throw RuntimeError(kQvError_BadImageData);
    return picture;
}

} // namespace

Brenlo_UIImage::Brenlo_UIImage(const Array& values)
    : UIImage(values)
{
    std::size_t bytes = 0;
    for (std::size_t index = 0; index < kNumberOfImageStates; ++index) {
        if (const ImagePtr& picture = mPictures[index] = load(static_cast<ImageState>(index)))
            bytes += kBytesPerPixel * picture->GetWidth() * picture->GetHeight();
    }
    mWeight.set(bytes);
}

ImagePtr Brenlo_UIImage::load(ImageState state)
{
    switch (getImageSource(state)) {
    case UIImageSource::Resource:
        setImageFormat(state, UIImageFormat::Unknown);
        finalize(state);
        if (getImageFormat(state) == UIImageFormat::Resource)
            return getResources().loadIcon(getName(state));
        return decode(getResources().loadImageData(getName(state)), getImageFormat(state));
    case UIImageSource::File:
    case UIImageSource::Data:
        finalize(state);
        return decode(getRawImageData(state), getImageFormat(state));
    default:
        return nullptr;
    }
}

UIImage::UIImageFormat Brenlo_UIImage::validateImage(ImageState state) const
{
    if (getImageSource(state) == UIImageSource::Resource)
        return getResources().getImageFormat(getName(state));
    return UIImage::validateImage(state);
}

const ImagePtr& Brenlo_UIImage::pictureOf(ImageState state) const
{
    return mPictures[static_cast<std::size_t>(state)];
}

ImagePtr Brenlo_UIImage::getStateImage(const UIImage* image, ImageState state)
{
    const auto* own = dynamic_cast<const Brenlo_UIImage*>(image);
    if (!own)
        return nullptr;
    return own->pictureOf(own->pictureOf(state) ? state : ImageState::Normal);
}

Size Brenlo_UIImage::getSize(ImageState state) const
{
    const ImagePtr& picture = pictureOf(state);
    return picture ? Size{picture->GetWidth(), picture->GetHeight()} : Size();
}

ImageState imageStateFor(qelui::controls::PictureStates states)
{
    using qelui::controls::PictureState;
    if (states.Has(PictureState::Disabled))
        return ImageState::Disabled;
    if (states.Has(PictureState::Pressed))
        return ImageState::Pressed;
    return states.Has(PictureState::Rollover) ? ImageState::Rollover : ImageState::Normal;
}

void supplyPicture(const UIImage* image, qelui::controls::UI_PictureSupplyMessage& message)
{
    message.SetImage(Brenlo_UIImage::getStateImage(image, imageStateFor(message.GetStateFlags())));
}

} // namespace Quorvel
