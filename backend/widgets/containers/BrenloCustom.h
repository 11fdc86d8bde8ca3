#pragma once

#include "backend/widgets/BrenloWidgetCommons.h"
#include "qelui/controls/UI_StaticImage.h"

namespace Quorvel {

/// An element that its script draws: a plain view, a button, or a value between limits.
class BrenloCustom : public BrenloWidgetCommons<qelui::ui::UI_SubView> {
public:
    explicit BrenloCustom(ElementBase& element);

    Size getPreferredSize() const override;
    void setImage(UIImage& image) override;
    void visitReferences(ZtCore::ReferenceVisitor& visitor) const override;
    void setText(const String& text) override;
    ValueAndLimits getValueAndLimits() const override { return mRange; }
    void setValueAndLimits(const ValueAndLimits& range) override;

private:
    void onPictureSupply(qelui::controls::UI_PictureSupplyMessage& message);

    Ref<UIImage> mImage;
    /// Made with the first image.
    std::optional<OwnedNode<qelui::controls::UI_StaticImage>> mImageNode;
    ValueAndLimits mRange;
};

std::unique_ptr<UIWidget> createBrenloCustom(ElementBase& element, void* hostNode);

} // namespace Quorvel
