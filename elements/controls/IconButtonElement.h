#pragma once

#include "elements/controls/PictureElement.h"

namespace Quorvel {

/// A button that shows a picture. Created with `toggle`, it stays down when clicked and has a `value`.
class IconButtonElement : public ElementOf<IconButtonElement, PictureElement> {
public:
    static constexpr ElementClass kClass{kQvIconButtonClassName, kQvInterface_IconButton,
        kPictureFlags | kQvElementFlag_Control | kQvElementFlag_TitleText | kQvElementFlag_CanAcceptFocus,
        kQvEventOnClick};
    static constexpr ElementType kTypes[]{{kIconButtonElement}};

    IconButtonElement(ElementBase* parent, const String& type);

    void processCreationProperties() override;
    bool isToggle() const { return mToggle; }

private:
    template <class... Extra>
    void attachComponentsWith();

    bool mToggle = false;
};

} // namespace Quorvel
