#pragma once

#include "qelui/controls/UI_ControlView.h"
#include "qelui/controls/containers/UI_TabView.h"

#include <vector>

namespace qelui::controls {

class UI_TabWell;

/// A row of tabs above a framed area, in which one page shows or none. The container takes the focus for its
/// tabs; which page is in front is up to its client alone.
class QELUI_API UI_TabContainer : public UI_ControlView {
public:
    /// How much larger the container is than the area of its pages, in which their frames count.
    static constexpr int kFrameWidth = 13;
    static constexpr int kFrameHeight = 34;

    UI_TabContainer();

    /// The function is given the page whose tab the user chose.
    void SetRequestTabClickedNotify(ui::CallbackFunction<void(UI_TabView&)> function);

    void AddTab(UI_TabView& page);
    void RemoveTab(UI_TabView& page);
    /// Null shows no page.
    void BringTabToFront(UI_TabView* page);

    /// What all tabs need side by side.
    int GetTabsWidth() const;

    void UI_SetLocalRectF(const RectF& frame) override;
    /// The font of the tabs; the pages do not inherit it.
    void UI_SetFont(const penrake::FontInterface& font) override;

private:
    friend class UI_TabView;
    using PagePtr = boost::intrusive_ptr<UI_TabView>;

    ~UI_TabContainer() override;

    int IndexOf(const UI_TabView* page) const;
    void UpdateTab(const UI_TabView& page);
    void OnTabClicked(int index);

    boost::intrusive_ptr<UI_TabWell> mWell;
    boost::intrusive_ptr<ui::UI_SubView> mPageArea;
    std::vector<PagePtr> mPages;
    PagePtr mFront;
    ui::Callback<void(UI_TabView&)> mTabClicked{*this};
};

} // namespace qelui::controls
