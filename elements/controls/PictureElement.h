#pragma once

#include "objectmodel/ElementOf.h"

namespace Quorvel {

/// The flags of a picture that may have a title.
inline constexpr unsigned kPictureFlags =
    kQvElementFlag_Image | kQvElementFlag_Graphics | kQvElementFlag_Title;

/// An element whose creation arguments are its image and its creation properties.
class PictureElement : public ElementBase {
public:
    /// Throws when the first argument gives no image.
    void applyCreationArguments(const Array& arguments) override
    {
        enum Argument { kImage, kProperties };
        throwIfFailed(
            putCreationArgument(kQvProperty_Icon, kImage, arguments).value_or(kQvOK), arguments[kImage]);
        putCreationProperties(kProperties, arguments);
    }

protected:
    using ElementBase::ElementBase;
};

} // namespace Quorvel
