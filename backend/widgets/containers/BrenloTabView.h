#pragma once

#include "backend/widgets/BrenloWidgetCommons.h"
#include "qelui/controls/containers/UI_TabView.h"

namespace Quorvel {

class BrenloTabbedPanel;

/// A page of a tabbed panel. Its text, and whether it is enabled and visible, are those of its tab; the page
/// itself shows while it is the selected one.
class BrenloTabView : public BrenloWidgetCommons<qelui::controls::UI_TabView> {
public:
    BrenloTabView(ElementBase& element, BrenloTabbedPanel& tabbedPanel);
    ~BrenloTabView() override;

    void invalidate() override;
    /// The tabbed panel's page area.
    Size getMinimumSize() const override;
    Size getPreferredSize() const override { return {}; }
    bool getEnabled() const override { return getNode().IsTabEnabled(); }
    void setEnabled(bool enabled) override;
    bool getVisible() const override { return getNode().IsTabVisible(); }
    void show(bool visible) override;
    String getText() const override;
    void setText(const String& text) override;
    void addChildNode(UI_Node& child) override;
    void applyFont(const UIFont&) override {}

    using BrenloWidgetCommons::getNode;
    bool isSelectable() const { return getEnabled() && getVisible(); }
    /// The tabbed panel's widget is going before this one.
    void forgetTabbedPanel() { mTabbedPanel = nullptr; }

private:
    BrenloTabbedPanel* mTabbedPanel;
};

} // namespace Quorvel
