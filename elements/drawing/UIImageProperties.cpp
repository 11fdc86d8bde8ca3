/*
 * Lets scripts read an image's format, name, pathname and size, and make images with `newImage`.
 * Reads go from get() through read(), which picks the getter by property id; creation goes from
 * call() to the current Factory. Both run inside guarded(), so that read() can throw for an id
 * that it does not know.
 */
#include "elements/drawing/UIImageProperties.h"

#include "objectmodel/values/Dimension.h"
#include "quorvel/Factory.h"
#include "quorvel/QuorvelBase.h"
#include "quorvel/UIImage.h"

namespace Quorvel {

namespace {

constexpr int kFormat = ZtCore::fourCC("ifmt");
constexpr int kPathname = ZtCore::fourCC("pnam");
constexpr int kNewImage = kPropertyIDStartRange_Image;

Variant read(const UIImage& image, int id)
{
    switch (id) {
    case kFormat:
        return image.getImageFormatName(ImageState::Normal);
    case kQvProperty_Name:
        return image.getName(ImageState::Normal);
    case kPathname:
        return image.getPathname(ImageState::Normal);
    case kQvProperty_Size:
        return makeRef<Dimension>(image.getSize());
    default:
        throw RuntimeError(kQvError_Undefined);
    }
}

} // namespace

const PropertyTable UIImageProperties::mPropertiesInfo = {
    {"format", kFormat, kReadOnly},
    {"name", kQvProperty_Name, kReadOnly},
    {"pathname", kPathname, kReadOnly},
    {"size", kQvProperty_Size, kReadOnly},
};

int UIImageProperties::get(LiveObject& object, int id, Variant& value, Error* error)
{
    // The cast is unchecked, so this component belongs on UIImage objects alone.
    return guarded(*this, id, error, [&] { value = read(static_cast<UIImage&>(object), id); });
}

const PropertyTable QuorvelImageProperties::mPropertiesInfo = {
    {"newImage", kNewImage, kMethod},
};

int QuorvelImageProperties::call(LiveObject&, int id, const Array& arguments, Variant& result, Error* error)
{
    return guarded(*this, id, error, [&] {
        if (id != kNewImage)
            return kQvError_NoSuchMethod;
        // There must be a first argument, and no more arguments than there are image states.
        if (arguments[0].isUndefined() || arguments.length() > UIImage::kNumberOfImageStates)
            return kQvError_MissingArgument;
        result = Factory::getCurrent().createImage(arguments);
        // A null from the factory becomes an error code, so a script's call does not succeed
        // without an image.
        return result.isNull() ? kQvError_BadObject : kQvOK;
    });
}

} // namespace Quorvel
