#include "backend/widgets/titles/BrenloStaticImage.h"

#include "backend/drawing/Brenlo_UIImage.h"
#include "qelui/penrake/Penrake.h"

namespace Quorvel {

BrenloStaticImage::BrenloStaticImage(ElementBase& element)
    : BrenloTitledControl(element)
{
    initFrameworkControl();
    getNode().SetWantsKeyboardFocus(true);
}

void BrenloStaticImage::setImage(UIImage& image)
{
    mImage = &image;
    arrange();
    getNode().UI_Invalidate();
}

void BrenloStaticImage::visitReferences(ZtCore::ReferenceVisitor& visitor) const
{
    BrenloTitledControl::visitReferences(visitor);
    if (mImage)
        visitor.holds(*mImage);
}

bool BrenloStaticImage::onNodeDraw(UI_Node& node, Penrake& penrake)
{
    if (BrenloWidget::onNodeDraw(node, penrake))
        return true;
    const qelui::penrake::ImagePtr picture = Brenlo_UIImage::getStateImage(mImage.get());
    if (!picture)
        return false;

    const qelui::Rect frame = getNode().UI_GetLocalRect();
    const auto [width, height] = getControlSize();
    // Whole coordinates keep the picture sharp.
    const int left = (frame.width - width) / 2;
    const int top = (frame.height - height) / 2;
    penrake.DrawImage(*picture, toHostRect(left, top, width, height));
    return true;
}

std::unique_ptr<UIWidget> createBrenloStaticImage(ElementBase& element, void* hostNode)
{
    return createControl<BrenloStaticImage>(element, hostNode);
}

} // namespace Quorvel
