#include "backend/widgets/containers/BrenloCustom.h"

#include "backend/drawing/Brenlo_UIImage.h"
#include "objectmodel/support/TextMeasuring.h"
#include "qelui/controls/UI_TextButton.h"

namespace Quorvel {

namespace {

using qelui::controls::UI_TextButton;
using qelui::ui::UI_SubView;

constexpr Size kPadding{10, 10};
constexpr int kGapAfterImage = 5;
constexpr qelui::RectF kImageFrame{10, 10, 100, 100};

bool isButton(const ElementBase& element)
{
    return element.getType().ucmp(kCustomButtonElement) == 0;
}

boost::intrusive_ptr<UI_SubView> newNodeFor(const ElementBase& element)
{
    qelui::ui::UI_Container* const parent = nodeParentOf(element);
    if (isButton(element))
        return qelui::MakeRef<UI_TextButton>(parent);
    return qelui::MakeRef<UI_SubView>(parent);
}

} // namespace

BrenloCustom::BrenloCustom(ElementBase& element)
    : BrenloWidgetCommons(element, newNodeFor(element))
{
    initFrameworkControl();
    if (isButton(element))
        static_cast<UI_TextButton&>(getNode()).NotifyWhenChanged(callback<&BrenloCustom::notifyClick>());
}

Size BrenloCustom::getPreferredSize() const
{
    Size content = mImage ? mImage->getSize() : Size();
    if (isButton(getElement())) {
        content.width += content.width > 0 ? kGapAfterImage : 0;
        content = enlarged(content, measureElementText(getElement(), {}, false));
    }
    return enlarged(content, kPadding);
}

void BrenloCustom::setImage(UIImage& image)
{
    mImage = &image;
    if (!mImageNode) {
        const auto& node = mImageNode.emplace();
        node->SetImageSupplyFunction(callback<&BrenloCustom::onPictureSupply>());
        node->SetIgnoresMouse(true);
        node->UI_SetLocalRectF(kImageFrame);
        getNode().ChildPushBack(node.get());
        node->UI_Show(true);
    }
    getNode().UI_Invalidate();
}

void BrenloCustom::visitReferences(ZtCore::ReferenceVisitor& visitor) const
{
    BrenloWidgetCommons::visitReferences(visitor);
    if (mImage)
        visitor.holds(*mImage);
}

void BrenloCustom::setText(const String&)
{
    getNode().UI_Invalidate();
}

void BrenloCustom::setValueAndLimits(const ValueAndLimits& range)
{
    const bool changed = range.value != mRange.value;
    mRange = range;
    getNode().UI_Invalidate();
    if (changed)
        uiElementNotifyEvent(kQvEventOnChange);
}

void BrenloCustom::onPictureSupply(qelui::controls::UI_PictureSupplyMessage& message)
{
    supplyPicture(mImage.get(), message);
}

std::unique_ptr<UIWidget> createBrenloCustom(ElementBase& element, void* hostNode)
{
    return createControl<BrenloCustom>(element, hostNode);
}

} // namespace Quorvel
