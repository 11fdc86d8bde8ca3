#pragma once

#include "backend/widgets/buttons/BrenloMarkButton.h"

namespace Quorvel {

/// A radio button. Releasing an arrow key clicks its neighbour in the group; the group does not wrap around.
class BrenloRadioButton : public BrenloMarkButton {
public:
    explicit BrenloRadioButton(ElementBase& element);

    qelui::controls::UI_RadioButton* getRadioButtonNode() const override;

private:
    void onControlChanged() override;
    void simulateClick() override { onControlChanged(); }
    bool onNodeKeyboardEvent(UI_Node& target, const KeyboardEvent& event) override;

    /// The nearest member of the group that can be chosen, or else this one.
    Ref<ElementBase> findNeighbour(bool forward) const;
};

std::unique_ptr<UIWidget> createBrenloRadioButton(ElementBase& element, void* hostNode);

} // namespace Quorvel
