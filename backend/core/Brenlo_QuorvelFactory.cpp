#include "backend/core/Brenlo_QuorvelFactory.h"

#include "backend/drawing/Brenlo_UIFont.h"
#include "backend/drawing/Brenlo_UIImage.h"
#include "backend/drawing/Brenlo_UIPaint.h"
#include "backend/widgets/buttons/BrenloCheckbox.h"
#include "backend/widgets/buttons/BrenloIconButton.h"
#include "backend/widgets/buttons/BrenloRadioButton.h"
#include "backend/widgets/buttons/BrenloTextButton.h"
#include "backend/widgets/containers/BrenloCustom.h"
#include "backend/widgets/containers/BrenloGroup.h"
#include "backend/widgets/containers/BrenloPanel.h"
#include "backend/widgets/dropdown/BrenloDropDownList.h"
#include "backend/widgets/lists/BrenloListBox.h"
#include "backend/widgets/lists/ListItemCreator.h"
#include "backend/widgets/player/BrenloLumexPlayer.h"
#include "backend/widgets/text/BrenloEditText.h"
#include "backend/widgets/text/BrenloStaticText.h"
#include "backend/widgets/titles/BrenloStaticImage.h"
#include "backend/widgets/values/BrenloProgressBar.h"
#include "backend/widgets/values/BrenloScrollbar.h"
#include "backend/widgets/values/BrenloSlider.h"
#include "backend/windows/BrenloWindow.h"
#include "elements/containers/GroupElement.h"
#include "elements/containers/PanelElement.h"
#include "elements/controls/ButtonElement.h"
#include "elements/controls/CheckboxElement.h"
#include "elements/controls/CustomElement.h"
#include "elements/controls/EditTextElement.h"
#include "elements/controls/IconButtonElement.h"
#include "elements/controls/ImageElement.h"
#include "elements/controls/ProgressbarElement.h"
#include "elements/controls/RadioButtonElement.h"
#include "elements/controls/ScrollbarElement.h"
#include "elements/controls/SliderElement.h"
#include "elements/controls/StaticTextElement.h"
#include "elements/lists/DropDownListElement.h"
#include "elements/lists/ListBoxElement.h"
#include "elements/lists/ListItemElement.h"
#include "elements/lists/TreeViewElement.h"
#include "elements/player/LumexPlayerElement.h"
#include "elements/windows/WindowElement.h"

namespace Quorvel {

namespace {

constexpr unsigned kCoreVersion = 0x60202;
constexpr unsigned kVersion = 0x60108;

struct ErrorText {
    int code;
    const char* text;
};

constexpr ErrorText kErrorTexts[] = {
    {kQvError_IncompatibleToolkit, "Incompatible version of Kex '%1'"},
    {kQvError_DrawRecursion, "Drawing function recursion error"},
    {kQvError_PlayerAlreadyActive, "A LumexPlayer with advanced features is already active"},
};

void registerElementClasses()
{
    // The window comes first: its prototype is the root that ends all the others.
    WindowElement::registerClass(createBrenloWindow);
    ButtonElement::registerClass(createBrenloTextButton);
    EditTextElement::registerClass(createBrenloEditText);
    ProgressbarElement::registerClass(createBrenloProgressBar);
    SliderElement::registerClass(createBrenloSlider);
    ScrollbarElement::registerClass(createBrenloScrollbar);
    StaticTextElement::registerClass(createBrenloStaticText);
    CheckboxElement::registerClass(createBrenloCheckbox);
    RadioButtonElement::registerClass(createBrenloRadioButton);
    DropDownListElement::registerClass(createBrenloDropDownList);
    ListBoxElement::registerClass(createBrenloListBox);
    TreeViewElement::registerClass(createBrenloListBox);
    ListItemElement::registerClass(createBrenloListItemWidget);
    GroupElement::registerClass(createBrenloGroup);
    PanelElement::registerClass(createBrenloPanelWidget);
    IconButtonElement::registerClass(createBrenloIconButton);
    ImageElement::registerClass(createBrenloStaticImage);
    CustomElement::registerClass(createBrenloCustom);
    LumexPlayerElement::registerClass(createBrenloLumexPlayer);
}

} // namespace

Brenlo_QuorvelFactory::Brenlo_QuorvelFactory(Brenlo_ResourceNameService& resources)
    : Factory(resources, mFrameworkInfo)
{
    registerElementClasses();
    for (const auto& [code, text] : kErrorTexts)
        Error::defineError(code, text);
}

Brenlo_QuorvelFactory::~Brenlo_QuorvelFactory()
{
    for (const ErrorText& error : kErrorTexts)
        Error::undefineError(error.code);
}

Brenlo_ResourceNameService& Brenlo_QuorvelFactory::getBrenloResourceNameService()
{
    return static_cast<Brenlo_ResourceNameService&>(getCurrent().getResourceNameService());
}

unsigned Brenlo_QuorvelFactory::getVersion(bool core) const
{
    return core ? kCoreVersion : kVersion;
}

Ref<UIFont> Brenlo_QuorvelFactory::createFont(const Array& arguments)
{
    return makeRef<Brenlo_UIFont>(arguments);
}

Ref<UIImage> Brenlo_QuorvelFactory::createImage(const Array& arguments)
{
    return makeRef<Brenlo_UIImage>(arguments);
}

Ref<UIBrush> Brenlo_QuorvelFactory::createBrush(const Array& arguments)
{
    return makeRef<Brenlo_UIBrush>(arguments);
}

Ref<UIBrush> Brenlo_QuorvelFactory::createBrush(int themeId)
{
    return makeRef<Brenlo_UIBrush>(themeId);
}

Ref<UIPen> Brenlo_QuorvelFactory::createPen(const Array& arguments)
{
    return makeRef<Brenlo_UIPen>(arguments);
}

Ref<UIPen> Brenlo_QuorvelFactory::createPen(int themeId, double lineWidth)
{
    return makeRef<Brenlo_UIPen>(themeId, lineWidth);
}

} // namespace Quorvel
