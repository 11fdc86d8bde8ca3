/*
 * Declares a picture with an optional title, which has no event of its own and inherits its
 * creation arguments.
 */
#pragma once

#include "elements/controls/PictureElement.h"

namespace Quorvel {

class ImageElement : public ElementOf<ImageElement, PictureElement> {
public:
    static constexpr ElementClass kClass{kQvImageClassName, kQvInterface_Image, kPictureFlags};
    static constexpr ElementType kTypes[]{{kImageElement}};

    ImageElement(ElementBase* parent, const String& type);
};

} // namespace Quorvel
