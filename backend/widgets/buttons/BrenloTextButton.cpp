#include "backend/widgets/buttons/BrenloTextButton.h"

#include "backend/drawing/Brenlo_UIPaint.h"
#include "objectmodel/WindowElementBase.h"

namespace Quorvel {

namespace {

constexpr Size kTextPadding{28, 12};
constexpr int kMinimumWidth = 80;

constexpr int kDefaultButtonResult = 1;
constexpr int kCancelButtonResult = 2;

} // namespace

BrenloTextButton::BrenloTextButton(ElementBase& element)
    : BrenloWidgetCommons(element, qelui::MakeRef<qelui::controls::UI_TextButton>(nodeParentOf(element)))
{
    initFrameworkControl();
    getNode().SetWantsKeyboardFocus(true);
    getNode().NotifyWhenChanged(callback<&BrenloTextButton::onControlChanged>());
}

void* BrenloTextButton::getInterface(UIWidgetInterfaceID id)
{
    if (id == kButtonInterfaceID)
        return static_cast<UIWidgetButtonInterface*>(this);
    return BrenloWidget::getInterface(id);
}

Size BrenloTextButton::getPreferredSize() const
{
    const Size size = enlarged(BrenloWidget::getPreferredSize(), kTextPadding);
    return {std::max(size.width, kMinimumWidth), size.height};
}

String BrenloTextButton::getText() const
{
    return hostStringToString(getNode().GetText());
}

void BrenloTextButton::setText(const String& text)
{
    getNode().SetText(processMnemonic(getNode(), text));
}

void BrenloTextButton::doNotifyWithDetails(const String& eventName, const Array& arguments)
{
    if (eventName == kQvEventOnClick)
        onControlChanged();
    else
        BrenloWidget::doNotifyWithDetails(eventName, arguments);
}

void BrenloTextButton::applyForegroundColor(const OptionalColor&, bool)
{
    getNode().UI_Invalidate();
}

void BrenloTextButton::setDefaultButton(bool isDefault)
{
    mIsDefault = isDefault;
    getNode().SetDefaultAppearance(isDefault);
}

void BrenloTextButton::onControlChanged()
{
    const bool isHandled = uiElementNotifyEvent(kQvEventOnClick) == kQvOK;
    if (isHandled || !(mIsDefault || mIsCancel))
        return;

    const Ref<WindowElementBase> window = getElement().getWindow();
    if (window && window->isDialog())
        callElementMethod(
            *window, kQvProperty_Close, {mIsDefault ? kDefaultButtonResult : kCancelButtonResult});
}

bool BrenloTextButton::onNodeDraw(UI_Node& node, Penrake& penrake)
{
    return BrenloWidget::onNodeDraw(node, penrake) || drawInPenColor(penrake);
}

// The pen is looked up at each drawing, since it may be inherited.
bool BrenloTextButton::drawInPenColor(Penrake& penrake) const
{
    const ThemeColor color = hostThemeColorOf(getGState().getForegroundColor(getEnabled()));
    if (color == ThemeColor::None)
        return false;

    using enum qelui::ui::ThemeColor;
    qelui::controls::DrawTextButtonParameters parameters(getNode());
    if (getEnabled()) {
        parameters.SetColorChangeMap({{ButtonText, color}, {ButtonRolloverText, color},
            {ButtonPressedText, color}, {ButtonDefaultText, color}});
    } else {
        parameters.SetColorChangeMap({{ButtonDisabledText, color}, {ButtonDisabledDefaultText, color}});
    }
    qelui::controls::UI_TextButton::Draw(parameters, penrake);
    return true;
}

std::unique_ptr<UIWidget> createBrenloTextButton(ElementBase& element, void* hostNode)
{
    return createControl<BrenloTextButton>(element, hostNode);
}

} // namespace Quorvel
