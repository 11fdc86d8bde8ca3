#pragma once

#include "backend/widgets/common/Mnemonic.h"
#include "backend/widgets/common/OwnedNode.h"
#include "qelui/controls/UI_StaticText.h"
#include "quorvel/IFrameWidget.h"
#include "quorvel/TitleLayoutManager.h"

#include <optional>

namespace Quorvel {

/// Shows a control's title as a label beside the control's node, and answers the title's mnemonic with the
/// widget's handleShortcutKey(). For a control that draws its title itself, it only measures.
class Brenlo_TitleLayoutManager final : public TitleLayoutManager {
public:
    explicit Brenlo_TitleLayoutManager(Mode mode);

    /// The host is an IFrameWidget whose node is in its parent already.
    void attachWidget(UIWidget& host, unsigned flags = 0) override;
    /// The title may have a mnemonic.
    void setTitle(const String& title) override;
    /// Catches up with the host's font, direction and title layout.
    void refresh();

    void setTitleEnabled(bool enabled);
    void showTitle(bool visible);
    void setTitleColor(const IFrameWidget::OptionalColor& color, bool enabled);
    /// Takes the label out of its window for good.
    void removeTitle();

    /// How the title layout wants the text to be set.
    qelui::penrake::TextAlignment getTextAlignment() const;
    qelui::penrake::TextTruncation getTextTruncation() const;

private:
    void placeTitle(const Rect& bounds) override;
    void placeControl(const Rect&) override {}
    Extent measureTitle(const String& title) const override;
    bool onTitlePreKeyboardEvent(qelui::ui::UI_Node& target, const qelui::ui::KeyboardEvent& event);

    IFrameWidget* mWidget = nullptr;
    String mMarkedTitle;
    Mnemonic mMnemonic;
    std::optional<OwnedNode<qelui::controls::UI_StaticText>> mTitleNode;
};

} // namespace Quorvel
