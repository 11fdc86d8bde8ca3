#include "backend/widgets/buttons/BrenloIconButton.h"

#include "backend/drawing/Brenlo_UIImage.h"

namespace Quorvel {

namespace {

constexpr Size kEmptyButtonSize{25, 25};
constexpr Size kEmptyToolButtonSize{24, 20};

} // namespace

BrenloIconButton::BrenloIconButton(ElementBase& element)
    : BrenloTitledControl(element, Mode::ControlDrawsTitle)
    , mIsToggle(element.getCreationProperty("toggle").getBool())
    , mIsToolButton(element.getCreationProperty("style") == Variant("toolbutton"))
{
    initFrameworkControl();
    getNode().SetDisplayBorderAlways(!mIsToolButton);
    getNode().SetWantsKeyboardFocus(true);
    getNode().NotifyWhenChanged(callback<&BrenloIconButton::onControlChanged>());
    getNode().SetImageSupplyFunction(callback<&BrenloIconButton::onPictureSupply>());
}

void BrenloIconButton::setImage(UIImage& image)
{
    mImage = &image;
    getNode().SetPictureSize(image.getSize().width, image.getSize().height);
    arrange();
}

void BrenloIconButton::visitReferences(ZtCore::ReferenceVisitor& visitor) const
{
    BrenloTitledControl::visitReferences(visitor);
    if (mImage)
        visitor.holds(*mImage);
}

void BrenloIconButton::setTitle(const String& title)
{
    getNode().SetText(processMnemonic(getNode(), title));
    BrenloTitledWidget::setTitle(title);
}

void BrenloIconButton::doNotifyWithDetails(const String& eventName, const Array& arguments)
{
    if (eventName == kQvEventOnClick)
        onControlChanged();
    else
        BrenloWidget::doNotifyWithDetails(eventName, arguments);
}

Size BrenloIconButton::getControlSize() const
{
    if (mImage)
        return mImage->getSize();
    if (getTitleManager().hasTitle())
        return {};
    return mIsToolButton ? kEmptyToolButtonSize : kEmptyButtonSize;
}

void BrenloIconButton::placeNode()
{
    const Rect bounds = getBounds();
    setNodeBounds(bounds);

    const Brenlo_TitleLayoutManager& manager = getTitleManager();
    Rect picture{0, 0, bounds.width(), bounds.height()};
    Rect text = picture;
    auto alignment = qelui::penrake::TextAlignment::Center;
    if (manager.hasTitle() && getControlSize() != Size()) {
        picture = manager.getControlBounds();
        text = manager.getTitleBounds();
        alignment = manager.getTextAlignment();

        // In a low button the top margin would push both off centre.
        Rect both = picture;
        both.combine(text);
        if (bounds.height() < getPreferredSize().height) {
            const double lift = both.top - (bounds.height() - both.height()) / 2;
            picture.moveBy(0, -lift);
            text.moveBy(0, -lift);
        }
    }
    getNode().SetPictureFrame(toHostRect(picture));
    getNode().SetTextFrame(toHostRect(text), alignment, manager.getTextTruncation());
}

void BrenloIconButton::onControlChanged()
{
    if (mIsToggle) {
        setState(!getState());
        uiElementUpdatePropertyFromWidget(kQvProperty_Value);
    }
    notifyClick();
}

void BrenloIconButton::onPictureSupply(qelui::controls::UI_PictureSupplyMessage& message)
{
    supplyPicture(mImage.get(), message);
}

std::unique_ptr<UIWidget> createBrenloIconButton(ElementBase& element, void* hostNode)
{
    return createControl<BrenloIconButton>(element, hostNode);
}

} // namespace Quorvel
