#include "objectmodel/components/ImageProperties.h"

#include "quorvel/QuorvelBase.h"
#include "quorvel/UIImage.h"
#include "quorvel/UIWidget.h"

namespace Quorvel {

namespace {

Variant toImage(const Variant& value)
{
    if (value.as<UIImage>())
        return value;
    QuorvelBase* global = QuorvelBase::getInstance();
    if (!global)
        throw RuntimeError(kQvError_NotInitialized);

    Variant image;
    runOrThrow([&](Error* error) { return global->callByName("newImage", {value}, image, error); });
    return image.isObject() ? image : value;
}

} // namespace

const PropertyTable ImageProperties::mPropertiesInfo = {
    {"icon", kQvProperty_Icon, kReadWrite | kAlias},
    {"image", kQvProperty_Icon, kReadWrite, "string"},
};

int ImageProperties::put(LiveObject& object, int id, const Variant& value, Error* error)
{
    return guarded(id, error,
        [&] { return id == kQvProperty_Icon ? store(object, id, toImage(value)) : kQvError_Undefined; });
}

void ImageProperties::writeView(UIWidget& widget, int, const Variant& value)
{
    if (UIImage* image = value.as<UIImage>())
        widget.setImage(*image);
}

} // namespace Quorvel
