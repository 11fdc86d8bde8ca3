#pragma once

#include "backend/widgets/BrenloWidget.h"
#include "backend/widgets/titles/Brenlo_TitleLayoutManager.h"

namespace Quorvel {

/// A control with a title. The widget's bounds hold both, and the title follows the control in being shown,
/// enabled and removed. Derive through BrenloTitledControl.
class BrenloTitledWidget : public BrenloWidget {
public:
    void invalidate() override;
    /// By default the control's size with the title's room.
    Size getPreferredSize() const override { return withTitle(getControlSize()); }
    Rect getWindowBounds() const override;
    Rect getBounds() const override { return mBounds.value_or(Rect()); }
    void setBounds(const Rect& bounds) override;
    void setEnabled(bool enabled) override;
    void show(bool visible) override;
    void setLayoutDirection(bool leftToRight) override;
    void setTitle(const String& title) override;
    void setTitleLayout(LiveObject& layout) override;
    void applyFont(const UIFont& font) override;
    /// Colours the title.
    void applyForegroundColor(const OptionalColor& color, bool enabled) override;

protected:
    using Mode = TitleLayoutManager::Mode;

    BrenloTitledWidget(ElementBase& element, qelui::ui::NodePtr node, Mode mode);

    /// Takes the place of the base's, and also puts the title into the parent.
    void initFrameworkControl();

    /// The size that the control prefers without its title. It is asked for whenever the two are arranged.
    virtual Size getControlSize() const = 0;
    /// Gives the node its part of the bounds, through setNodeBounds().
    virtual void placeNode();

    /// The size of the title and a control of that size together.
    Size withTitle(Size control) const;
    /// Shares out the bounds again; for when getControlSize() has changed.
    void arrange();
    /// Measures the title again, and arranges.
    void refreshTitle();

    Brenlo_TitleLayoutManager& getTitleManager() { return mTitle; }
    const Brenlo_TitleLayoutManager& getTitleManager() const { return mTitle; }

private:
    std::optional<Rect> mBounds;
    Brenlo_TitleLayoutManager mTitle;
};

} // namespace Quorvel
