#pragma once

#include "backend/widgets/BrenloWidgetCommons.h"
#include "qelui/controls/UI_TextButton.h"
#include "quorvel/interfaces/UIWidgetButtonInterface.h"

namespace Quorvel {

/// A push button. As the default or the cancel button of a dialog, it closes the dialog unless a script
/// handles the click.
class BrenloTextButton : public BrenloWidgetCommons<qelui::controls::UI_TextButton>,
                         public UIWidgetButtonInterface {
public:
    explicit BrenloTextButton(ElementBase& element);

    void* getInterface(UIWidgetInterfaceID id) override;
    Size getPreferredSize() const override;
    String getText() const override;
    void setText(const String& text) override;
    void doNotifyWithDetails(const String& eventName, const Array& arguments) override;
    qelui::controls::UI_TextButton* getTextButtonNode() const override { return &getNode(); }
    void applyForegroundColor(const OptionalColor& color, bool enabled) override;

    bool isCancelButton() const override { return mIsCancel; }
    void setCancelButton(bool isCancel) override { mIsCancel = isCancel; }
    bool isDefaultButton() const override { return mIsDefault; }
    void setDefaultButton(bool isDefault) override;

private:
    bool onNodeDraw(UI_Node& node, Penrake& penrake) override;
    void onControlChanged();
    bool drawInPenColor(Penrake& penrake) const;

    bool mIsCancel = false;
    bool mIsDefault = false;
};

std::unique_ptr<UIWidget> createBrenloTextButton(ElementBase& element, void* hostNode);

} // namespace Quorvel
