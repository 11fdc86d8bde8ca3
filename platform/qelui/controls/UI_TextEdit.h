#pragma once

#include "qelui/controls/UI_InteractiveControlView.h"
#include "qelui/penrake/Penrake.h"

class QLineEdit;
class QPlainTextEdit;

namespace qelui::controls {

enum class TextEditStyle : unsigned {
    Multiline = 0x01,
    /// Several lines get a scroll bar when they do not fit.
    Scrolling = 0x04,
    /// Hides the text, on a single line.
    NoEcho = 0x20,
    ReadOnly = 0x40,
};
using TextEditStyles = Flags<TextEditStyle>;

/// A field for plain text. Each edit by the user is an interactive change; the client says when they are
/// committed. A single line leaves Return to its window, and Tab always moves the focus.
class QELUI_API UI_TextEdit : public UI_InteractiveControlView {
public:
    /// In code units of the value.
    struct Selection {
        size_t start = 0;
        size_t end = 0;
    };

    explicit UI_TextEdit(TextEditStyles styles = {}, ui::UI_Container* parent = nullptr);

    bool UI_IsTextEdit() const override { return true; }
    bool IsMultiline() const { return mLines != nullptr; }

    /// Several lines end in line feeds.
    WideString GetValue() const;

    /// The caret goes to the end while the user is typing, and otherwise to the start.
    void SetValue(WideStringView text);

    /// Without a selection both ends are at the caret.
    Selection GetSelection() const;
    void SetSelection(Selection selection);

    void SetAlignment(penrake::TextAlignment alignment);
    void SetDisplayBorder(bool displays);
    void SetSuppressFocusDrawing(bool suppresses);

    /// Sends the change message if the user has edited the text since the last one. The control may be gone
    /// when this returns.
    void CommitEdit();

private:
    void SetUpLine(TextEditStyles styles);
    void SetUpLines(TextEditStyles styles);
    void OnEdited();

    /// The widget is one of these; the other is null.
    QLineEdit* mLine;
    QPlainTextEdit* mLines;
    bool mUncommitted = false;
};

} // namespace qelui::controls
