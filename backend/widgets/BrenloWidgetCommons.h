#pragma once

#include "backend/widgets/BrenloWidget.h"

namespace Quorvel {

/// The base of a control's widget: a BrenloWidget that knows the type of its node. BrenloTextButton shows how
/// to derive from it.
template <class Node>
class BrenloWidgetCommons : public BrenloWidget {
protected:
    explicit BrenloWidgetCommons(ElementBase& element)
        : BrenloWidgetCommons(element, qelui::MakeRef<Node>())
    {
    }

    BrenloWidgetCommons(ElementBase& element, boost::intrusive_ptr<Node> node)
        : BrenloWidget(element, std::move(node))
    {
    }

    Node& getNode() const { return static_cast<Node&>(BrenloWidget::getNode()); }
};

/// The container that the node of the element's control is about to join, if it is known: see
/// IFrameWidget::getChildNodeContainer().
qelui::ui::UI_Container* nodeParentOf(const ElementBase& element);

/// The body of the creator for a control that cannot stand for a node of the host's.
template <class Widget>
std::unique_ptr<UIWidget> createControl(ElementBase& element, void* hostNode)
{
    if (hostNode)
        throw RuntimeError(kQvError_BadObject);
    return std::make_unique<Widget>(element);
}

} // namespace Quorvel
