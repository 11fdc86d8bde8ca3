/*
 * Combines a row of tabs with an area that holds the pages, and shows the page in front. The order
 * of mPages matches the tabs in the well, so an index means the same in both, and adding or
 * removing a page has to change both. A click on a tab is only reported to the client from here;
 * BringTabToFront is what switches pages.
 */
#include "qelui/controls/containers/UI_TabContainer.h"

#include "qelui/controls/containers/UI_TabWell.h"
#include "qelui/events/CallbackScope.h"

#include <QPainter>
#include <QWidget>

namespace qelui::controls {

namespace {

constexpr Point kPageOrigin{6, 28};
constexpr double kHalfLine = 0.5;

// Qt's tab widget would own the pages, and lay them out.
class Pane : public QWidget {
    void paintEvent(QPaintEvent*) override
    {
        // The frame begins on the last pixel row of the well, so the two overlap by one.
        const QRectF frame = rect().adjusted(0, UI_TabWell::kHeight - 1, 0, 0);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(frame.adjusted(kHalfLine, kHalfLine, -kHalfLine, -kHalfLine));
    }
};

} // namespace

UI_TabContainer::UI_TabContainer()
    : UI_ControlView(std::make_unique<Pane>())
    , mWell(MakeRef<UI_TabWell>())
    , mPageArea(MakeRef<ui::UI_SubView>())
{
    // A click on the empty part of a page leaves the focus where it is.
    GetWidget().setFocusPolicy(Qt::TabFocus);
    ChildPushBack(mWell);
    ChildPushBack(mPageArea);
    mWell->UI_Show(true);
    mPageArea->UI_Show(true);
    mWell->SetClickedFunction([this](int index) { OnTabClicked(index); });
}

UI_TabContainer::~UI_TabContainer()
{
    // The well and the pages can outlive the container if others hold them, so neither may keep a
    // pointer to it.
    mWell->UI_RemoveCallbacks();
    for (const PagePtr& page : mPages)
        page->mContainer = nullptr;
}

void UI_TabContainer::SetRequestTabClickedNotify(ui::CallbackFunction<void(UI_TabView&)> function)
{
    mTabClicked.Set(std::move(function));
}

void UI_TabContainer::AddTab(UI_TabView& page)
{
    page.mContainer = this;
    page.UI_Show(false);
    mPages.emplace_back(&page);
    mPageArea->ChildPushBack(&page);
    mWell->AppendTab();
    // UpdateTab looks the page up in mPages, so it comes after the page is listed and has its tab.
    UpdateTab(page);
}

void UI_TabContainer::RemoveTab(UI_TabView& page)
{
    if (page.mContainer != this)
        return;

    // Taken while the page is still listed; after the erase it would be kNoTab.
    const int index = IndexOf(&page);
    if (mFront == &page)
        mFront = nullptr;
    page.mContainer = nullptr;
    mWell->RemoveTab(index);
    mPages.erase(mPages.begin() + index);
    mPageArea->ChildRemove(page);
}

void UI_TabContainer::BringTabToFront(UI_TabView* page)
{
    const ui::CallbackScope scope(*this);
    const PagePtr previous = std::exchange(mFront, page);
    // A null page is not in the list, so it gives kNoTab.
    mWell->SetFrontmost(IndexOf(page));
    if (page)
        page->UI_Show(true);
    // Bringing the front page forward again must not hide it.
    if (previous && previous != mFront)
        previous->UI_Show(false);
}

int UI_TabContainer::GetTabsWidth() const
{
    return mWell->GetTabsWidth();
}

void UI_TabContainer::UI_SetLocalRectF(const RectF& frame)
{
    // The base class sets the size that the lines below read back.
    UI_ControlView::UI_SetLocalRectF(frame);
    const Rect own = UI_GetLocalRect();
    mWell->UI_SetLocalRect({0, 0, own.width, UI_TabWell::kHeight});
    mPageArea->UI_SetLocalRect(
        {kPageOrigin.x, kPageOrigin.y, own.width - kFrameWidth, own.height - kFrameHeight});
}

void UI_TabContainer::UI_SetFont(const penrake::FontInterface& font)
{
    mWell->UI_SetFont(font);
}

int UI_TabContainer::IndexOf(const UI_TabView* page) const
{
    const auto found = std::ranges::find(mPages, page, &PagePtr::get);
    return found == mPages.end() ? UI_TabWell::kNoTab : static_cast<int>(found - mPages.begin());
}

void UI_TabContainer::UpdateTab(const UI_TabView& page)
{
    mWell->UpdateTab(IndexOf(&page), page.GetName(), page.IsTabEnabled(), page.IsTabVisible());
}

void UI_TabContainer::OnTabClicked(int index)
{
    const ui::CallbackScope scope(*this);
    const PagePtr page = mPages.at(index);
    UI_GainKeyboardFocus(ui::FocusChangeReason::User);
    // Moving the focus can run other code, so the page may have left the container by now.
    if (page->mContainer == this)
        mTabClicked(*page);
}

} // namespace qelui::controls
