#pragma once

#include "backend/widgets/BrenloWidgetCommons.h"
#include "qelui/controls/UI_MarkButton.h"

namespace Quorvel {

/// What the check box and the radio button share: a state, and a text behind the mark that shows it.
class BrenloMarkButton : public BrenloWidgetCommons<qelui::controls::UI_MarkButton> {
public:
    Size getPreferredSize() const override;
    bool getState() const override { return getNode().GetValue(); }
    void setState(bool state) override { getNode().SetValue(state); }
    String getText() const override;
    void setText(const String& text) override;
    void doNotifyWithDetails(const String& eventName, const Array& arguments) override;

protected:
    BrenloMarkButton(
        ElementBase& element, boost::intrusive_ptr<qelui::controls::UI_MarkButton> node, float markSize);

    /// The user has clicked, and the node shows the new state already.
    virtual void onControlChanged() = 0;
    /// Does what a click of the user's does.
    virtual void simulateClick() = 0;

private:
    const int mMarkSize;
};

} // namespace Quorvel
