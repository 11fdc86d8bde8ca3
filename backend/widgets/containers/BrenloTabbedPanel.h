#pragma once

#include "backend/widgets/titles/BrenloTitledControl.h"
#include "qelui/controls/containers/UI_TabContainer.h"
#include "quorvel/interfaces/UIWidgetSelectionInterface.h"

namespace Quorvel {

class BrenloTabView;

/// A row of tabs above the page that is selected. While it has the focus, the left and right arrow keys
/// switch pages when they are released.
class BrenloTabbedPanel : public BrenloTitledControl<qelui::controls::UI_TabContainer>,
                          public UIWidgetSelectionInterface {
public:
    explicit BrenloTabbedPanel(ElementBase& element);
    ~BrenloTabbedPanel() override;

    void* getInterface(UIWidgetInterfaceID id) override;
    Size getMinimumSize() const override;
    Size getPreferredSize() const override { return {}; }
    Size getFrameSize(Size inner) override;
    String getText() const override { return {}; }
    void setText(const String&) override {}
    void doNotifyWithDetails(const String& eventName, const Array& arguments) override;

    LiveObject* getSelection() const override;
    /// Notifies "onChange" unless the element has this selection already.
    bool setSelection(LiveObject* child) override;

    /// Pages join and leave by themselves. Removing tells whether the page was selected, and selects no
    /// other.
    void addTab(BrenloTabView& page);
    bool removeTab(BrenloTabView& page);
    bool isSelected(const BrenloTabView& page) const { return mSelected == &page; }
    /// Selects none when no page is both enabled and visible.
    void selectFirstEnabledTab();
    Size getPageAreaSize() const;

private:
    Size getControlSize() const override;
    void placeNode() override;
    bool onNodeKeyboardEvent(UI_Node& target, const KeyboardEvent& event) override;
    void onTabClicked(qelui::controls::UI_TabView& view);
    bool moveSelection(bool forward);
    void select(BrenloTabView* page);
    bool hasGivenWidth() const;

    std::vector<BrenloTabView*> mTabs;
    BrenloTabView* mSelected = nullptr;
    /// The size that the pages are measured against: the control's own, or the one that a layout is working
    /// out. A layout asks for the minimum size first, which lets the pages shrink.
    mutable Size mMeasuredSize;
};

} // namespace Quorvel
