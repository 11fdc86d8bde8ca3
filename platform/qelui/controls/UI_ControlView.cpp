/*
 * Sets the focus policy of controls and handles their mnemonics. UI_ProcessStringAndSetMnemonic
 * strips the markers and records the mnemonic's place in both the given and the displayed text.
 * MarkMnemonic later uses the second index to put one marker back for Qt, so the text has to be
 * processed first.
 */
#include "qelui/controls/UI_ControlView.h"

#include "qelui/nodes/UI_NodeManager.h"
#include "qelui/qt/Conversions.h"

#include <QWidget>

namespace qelui::controls {

namespace {

constexpr char16_t kMarker = u'&';

} // namespace

UI_ControlView::UI_ControlView(std::unique_ptr<QWidget> widget, ui::UI_Container* parent)
    : UI_SubView(std::move(widget), parent)
{
    SetWantsKeyboardFocus(false);
}

UI_ControlView::UI_ControlView(QWidget& hostWidget)
    : UI_SubView(hostWidget)
{
}

void UI_ControlView::SetWantsKeyboardFocus(bool wants)
{
    GetWidget().setFocusPolicy(wants ? Qt::StrongFocus : Qt::NoFocus);
}

bool UI_ControlView::UI_ProcessStringAndSetMnemonic(WideStringView text, WideString& displayText)
{
    mMarkerIndex = mDisplayIndex = kNoMnemonic;
    // Most texts have no marker, and are shown as they are.
    if (text.find(kMarker) == WideStringView::npos) {
        displayText.assign(text);
        return false;
    }
    // Built apart, since text may be a view into displayText.
    WideString display;
    for (size_t index = 0; index < text.size(); ++index) {
        if (text[index] == kMarker) {
            // A lone marker at the very end has nothing to mark, and is dropped.
            if (++index == text.size())
                break;
            // For "A&&B &Cut" the display text is "A&B Cut", the marker index 5 and the display
            // index 4.
            if (text[index] != kMarker && mMarkerIndex == kNoMnemonic) {
                mMarkerIndex = index - 1;
                mDisplayIndex = display.size();
            }
        }
        display += text[index];
    }
    displayText = std::move(display);
    return mMarkerIndex != kNoMnemonic;
}

bool UI_ControlView::AreMnemonicsShown()
{
    const ui::UI_NodeManager* manager = ui::UI_NodeManager::Get();
    return manager && manager->AreMnemonicsEnabled();
}

bool UI_ControlView::GetDisplayMnemonic() const
{
    return mMarkerIndex != kNoMnemonic && AreMnemonicsShown();
}

QString UI_ControlView::MarkMnemonic(WideStringView displayText) const
{
    const auto escape = [](WideStringView text) { return qt::EscapeAmpersands(qt::ToQString(text)); };
    // The text given here may be shorter than the one last processed, so the index is checked
    // against it.
    if (!GetDisplayMnemonic() || mDisplayIndex >= displayText.size())
        return escape(displayText);
    // The parts are escaped separately to keep the marker between them single: "A&B Cut" with
    // index 4 becomes "A&&B &Cut".
    return escape(displayText.substr(0, mDisplayIndex)) + QChar(kMarker)
        + escape(displayText.substr(mDisplayIndex));
}

} // namespace qelui::controls
