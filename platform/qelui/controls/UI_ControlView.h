#pragma once

#include "qelui/nodes/UI_SubView.h"

class QString;

namespace qelui::controls {

class UI_ControlView;

/// Says that the user has changed or clicked a control. A change made by the program sends none.
struct UI_ControlChangedMessage {
    UI_ControlView& sender;
};

using ChangedFunction = ui::CallbackFunction<void(const UI_ControlChangedMessage&)>;

/// The base of the controls. A control wraps one Qt widget, and turns its signals into `SendChanged` or into
/// `Callback`s of its own; `UI_Button` shows how.
class QELUI_API UI_ControlView : public ui::UI_SubView {
public:
    void NotifyWhenChanged(ChangedFunction function) { mChanged.Set(std::move(function)); }

    /// Whether a click or the Tab key gives the control the focus. At first they do not.
    void SetWantsKeyboardFocus(bool wants);

    /// Sets `displayText` to `text` without its markers: "&&" stands for one ampersand, and any other
    /// ampersand marks the next character. The first marked character becomes the mnemonic; returns whether
    /// there is one.
    bool UI_ProcessStringAndSetMnemonic(WideStringView text, WideString& displayText);

    /// The index of the mnemonic's marker in the text that was last processed.
    size_t GetMnemonicLocation() const { return mMarkerIndex; }

    /// Whether controls underline their mnemonics and react to them.
    static bool AreMnemonicsShown();
    /// Whether the control has a mnemonic and mnemonics are shown. Acting on it is left to the client.
    bool GetDisplayMnemonic() const;

protected:
    /// A control's constructor takes the parent that it is about to join, as `UI_StaticText` shows, and makes
    /// its widget in `WidgetParentFor(parent)`.
    explicit UI_ControlView(std::unique_ptr<QWidget> widget, ui::UI_Container* parent = nullptr);
    explicit UI_ControlView(QWidget& hostWidget);

    /// The control may be gone when this returns.
    void SendChanged() { mChanged({*this}); }

    /// Turns a display text into what Qt draws as that text with the mnemonic underlined.
    QString MarkMnemonic(WideStringView displayText) const;

private:
    static constexpr size_t kNoMnemonic = WideString::npos;

    ui::Callback<void(const UI_ControlChangedMessage&)> mChanged{*this};
    size_t mMarkerIndex = kNoMnemonic;
    size_t mDisplayIndex = kNoMnemonic;
};

} // namespace qelui::controls
