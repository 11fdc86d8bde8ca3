#pragma once

#include "backend/widgets/BrenloWidgetCommons.h"
#include "qelui/controls/UI_TextEdit.h"

namespace Quorvel {

/// A text field. Each edit is an "onChanging". They are committed as one "onChange" when the field loses the
/// focus and, on a single line, by Return; with "enterKeySignalsOnChange" by Return alone.
class BrenloEditText : public BrenloWidgetCommons<qelui::controls::UI_TextEdit> {
public:
    explicit BrenloEditText(ElementBase& element);

    Size getPreferredSize() const override;
    String getText() const override;
    void setText(const String& text) override;
    void setTextJustify(const String& justify) override;
    TextRange getTextSelection() const override;
    void setTextSelection(TextRange selection) override;
    void doNotifyWithDetails(const String& eventName, const Array& arguments) override;
    bool canFocus() const override { return true; }
    void applyForegroundColor(const OptionalColor& color, bool enabled) override;
    void applyBackgroundColor(const OptionalColor& color, bool enabled) override;

private:
    /// Scripts see a key before anything else acts on it, so that one that they prevent does nothing at all.
    bool onNodePreKeyboardEvent(UI_Node& target, const KeyboardEvent& event) override;
    bool onNodeKeyboardEvent(UI_Node& target, const KeyboardEvent& event) override;
    void onNodeFocusChanged() override;

    const bool mOnlyReturnCommits;
};

std::unique_ptr<UIWidget> createBrenloEditText(ElementBase& element, void* hostNode);

} // namespace Quorvel
