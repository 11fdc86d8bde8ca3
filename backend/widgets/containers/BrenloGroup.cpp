#include "backend/widgets/containers/BrenloGroup.h"

#include "elements/drawing/UIBrush.h"
#include "qelui/controls/UI_ControlView.h"
#include "qelui/penrake/Penrake.h"

namespace Quorvel {

namespace {

constexpr Size kFrame{4, 2};

} // namespace

BrenloGroup::BrenloGroup(ElementBase& element, boost::intrusive_ptr<qelui::ui::UI_Container> node)
    : BrenloWidgetCommons(element, std::move(node))
{
    initFrameworkControl();
}

Size BrenloGroup::getPreferredSize() const
{
    const qelui::Rect frame = getNode().UI_GetLocalRect();
    return {frame.width, frame.height + kFrame.height};
}

Size BrenloGroup::getFrameSize(Size inner)
{
    return enlarged(inner, kFrame);
}

void BrenloGroup::addChildNode(UI_Node& child)
{
    getNode().ChildPushBack(&child);
}

qelui::ui::UI_Container* BrenloGroup::getChildNodeContainer() const
{
    return &getNode();
}

void BrenloGroup::applyBackgroundColor(const OptionalColor&, bool)
{
    getNode().UI_Invalidate();
}

bool BrenloGroup::onNodeDraw(UI_Node& node, Penrake& penrake)
{
    if (BrenloWidget::onNodeDraw(node, penrake))
        return true;
    if (const OptionalColor color = colorOf(getGState().getBackgroundColor(getEnabled())))
        penrake.FillRect(getNode().UI_GetOwnRectF(), toHostColor(*color));
    return false;
}

std::unique_ptr<UIWidget> createBrenloGroup(ElementBase& element, void* hostNode)
{
    if (!hostNode)
        return std::make_unique<BrenloGroup>(
            element, qelui::MakeRef<qelui::ui::UI_SubView>(nodeParentOf(element)));

    auto* container = dynamic_cast<qelui::ui::UI_SubView*>(static_cast<qelui::ui::UI_Node*>(hostNode));
    if (!container || dynamic_cast<qelui::controls::UI_ControlView*>(container))
        throw RuntimeError(kQvError_BadObject);
    return std::make_unique<BrenloGroup>(element, container);
}

} // namespace Quorvel
