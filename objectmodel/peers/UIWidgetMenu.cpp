#include "quorvel/UIWidgetMenu.h"

#include "quorvel/interfaces/Delegation.h"

namespace Quorvel {

UIWidgetMenu* UIWidgetMenu::mFactoryWidget = nullptr;

UIWidgetMenu::UIWidgetMenu(ElementBase& element)
    : UIWidget(element)
{
    // A script may hold an element, and with it an invalid widget, from before Quorvel was started anew.
    if (!mFactoryWidget || !mFactoryWidget->isValid())
        mFactoryWidget = this;
}

UIWidgetMenu::~UIWidgetMenu()
{
    if (mFactoryWidget == this)
        mFactoryWidget = nullptr;
}

std::optional<UIWidgetMenu::HostMenu> UIWidgetMenu::findMenuForStandardName(const String&)
{
    return std::nullopt;
}

std::unique_ptr<UIWidgetMenu> UIWidgetMenu::newExistingMenuWidget(ElementBase&, const String&)
{
    return nullptr;
}

int UIWidgetMenu::getIndex() const
{
    throwNotSupported();
}

UIWidgetMenu::MenuType UIWidgetMenu::getMenuType() const
{
    throwNotSupported();
}

bool UIWidgetMenu::getChecked() const
{
    throwNotSupported();
}

void UIWidgetMenu::setChecked(bool)
{
    throwNotSupported();
}

} // namespace Quorvel
