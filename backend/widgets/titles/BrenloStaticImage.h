#pragma once

#include "backend/widgets/titles/BrenloTitledControl.h"
#include "qelui/controls/UI_StaticImage.h"
#include "quorvel/UIImage.h"

namespace Quorvel {

/// Shows an image at its own size, centred.
class BrenloStaticImage : public BrenloTitledControl<qelui::controls::UI_StaticImage> {
public:
    explicit BrenloStaticImage(ElementBase& element);

    void setImage(UIImage& image) override;
    void visitReferences(ZtCore::ReferenceVisitor& visitor) const override;
    String getText() const override { return {}; }
    void setText(const String&) override {}

private:
    Size getControlSize() const override { return mImage ? mImage->getSize() : Size(); }
    bool onNodeDraw(UI_Node& node, Penrake& penrake) override;

    Ref<UIImage> mImage;
};

std::unique_ptr<UIWidget> createBrenloStaticImage(ElementBase& element, void* hostNode);

} // namespace Quorvel
