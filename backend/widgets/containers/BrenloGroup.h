#pragma once

#include "backend/widgets/BrenloWidgetCommons.h"
#include "qelui/nodes/UI_SubView.h"

namespace Quorvel {

/// Holds other widgets, and shows nothing but its background.
class BrenloGroup : public BrenloWidgetCommons<qelui::ui::UI_Container> {
public:
    /// The node is a new one, or one that the host shows already.
    BrenloGroup(ElementBase& element, boost::intrusive_ptr<qelui::ui::UI_Container> node);

    Size getPreferredSize() const override;
    Size getFrameSize(Size inner) override;
    void addChildNode(UI_Node& child) override;
    qelui::ui::UI_Container* getChildNodeContainer() const override;
    void applyBackgroundColor(const OptionalColor& color, bool enabled) override;
    void applyFont(const UIFont&) override {}

private:
    bool onNodeDraw(UI_Node& node, Penrake& penrake) override;
};

/// `hostNode` is null or a `qelui::ui::UI_Node*`; one that is no plain sub-view throws kQvError_BadObject.
std::unique_ptr<UIWidget> createBrenloGroup(ElementBase& element, void* hostNode);

} // namespace Quorvel
