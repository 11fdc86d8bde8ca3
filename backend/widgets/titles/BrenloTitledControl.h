#pragma once

#include "backend/widgets/BrenloWidgetCommons.h"
#include "backend/widgets/titles/BrenloTitledWidget.h"

namespace Quorvel {

/// A BrenloTitledWidget that knows the type of its node. BrenloStaticImage shows how to derive from it.
template <class Node>
class BrenloTitledControl : public BrenloTitledWidget {
protected:
    explicit BrenloTitledControl(ElementBase& element, Mode mode = Mode::TitleView,
        boost::intrusive_ptr<Node> node = qelui::MakeRef<Node>())
        : BrenloTitledWidget(element, std::move(node), mode)
    {
    }

    Node& getNode() const { return static_cast<Node&>(BrenloWidget::getNode()); }
};

} // namespace Quorvel
