#pragma once

#include "backend/widgets/BrenloWidgetCommons.h"
#include "qelui/controls/UI_StaticText.h"

namespace Quorvel {

/// A label. It never takes the focus; its mnemonic passes the focus to the control after it.
class BrenloStaticText : public BrenloWidgetCommons<qelui::controls::UI_StaticText> {
public:
    explicit BrenloStaticText(ElementBase& element);

    Size getPreferredSize() const override;
    String getText() const override;
    void setText(const String& text) override;
    /// Several lines always stay on the left.
    void setTextJustify(const String& justify) override;
    void applyForegroundColor(const OptionalColor& color, bool enabled) override;

private:
    bool onMnemonic() override;
};

std::unique_ptr<UIWidget> createBrenloStaticText(ElementBase& element, void* hostNode);

} // namespace Quorvel
