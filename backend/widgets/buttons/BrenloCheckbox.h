#pragma once

#include "backend/widgets/buttons/BrenloMarkButton.h"

namespace Quorvel {

class BrenloCheckbox : public BrenloMarkButton {
public:
    explicit BrenloCheckbox(ElementBase& element);

    void applyForegroundColor(const OptionalColor& color, bool enabled) override;

private:
    void onControlChanged() override;
    void simulateClick() override;
};

std::unique_ptr<UIWidget> createBrenloCheckbox(ElementBase& element, void* hostNode);

} // namespace Quorvel
