#pragma once

#include "backend/widgets/titles/BrenloTitledControl.h"
#include "qelui/controls/UI_PictureTextButton.h"
#include "quorvel/UIImage.h"

namespace Quorvel {

/// A button that shows an image and its title within itself. It may be a toggle, and flat like a tool button.
class BrenloIconButton : public BrenloTitledControl<qelui::controls::UI_PictureTextButton> {
public:
    explicit BrenloIconButton(ElementBase& element);

    void setImage(UIImage& image) override;
    void visitReferences(ZtCore::ReferenceVisitor& visitor) const override;
    bool getState() const override { return getNode().GetValue(); }
    void setState(bool state) override { getNode().SetValue(state); }
    void setTitle(const String& title) override;
    void doNotifyWithDetails(const String& eventName, const Array& arguments) override;

private:
    Size getControlSize() const override;
    void placeNode() override;
    void onControlChanged();
    void onPictureSupply(qelui::controls::UI_PictureSupplyMessage& message);

    Ref<UIImage> mImage;
    bool mIsToggle;
    bool mIsToolButton;
};

std::unique_ptr<UIWidget> createBrenloIconButton(ElementBase& element, void* hostNode);

} // namespace Quorvel
