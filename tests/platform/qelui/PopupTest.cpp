/*
 * Checks where a list's popup lands, first by handing plain rectangles to PlacePopup and then by
 * clicking a real list box open. In the fixture the entries live in a deque beside the list:
 * append enters them, and destroying them takes them out again, so shrinking the deque is what
 * resizes or closes the popup.
 */
#include "qelui/controls/popup/PopupPlacement.h"
#include "qelui/controls/popup/UI_PopupListBox.h"
#include "tests/platform/qelui/ToolkitTest.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <deque>

namespace {

using namespace qelui;
using namespace qelui::controls;

TEST(PopupPlacement, KeepsThePopupOnItsMonitor)
{
    constexpr Rect kMain{0, 0, 1920, 1080};
    constexpr Rect kUpper{0, -1080, 1920, 1080};
    // The control is 22 high, so at y = 758 the popup ends exactly at 758 + 22 + 300 = 1080 and
    // still fits. At 900 it would not, and it moves up to 900 - 300 = 600. If neither side has
    // room, the larger one is used and the height cut, as in 1080 - 222 = 858.
    const struct {
        const char* name;
        Point control;
        int width;
        int height;
        Rect monitor;
        Rect expected;
    } rows[] = {
        {"below", {100, 100}, 150, 300, kMain, {100, 122, 150, 300}},
        {"just fits below", {100, 758}, 150, 300, kMain, {100, 780, 150, 300}},
        {"at the left edge", {-30, 100}, 150, 300, kMain, {0, 122, 150, 300}},
        {"at the right edge", {1850, 100}, 150, 300, kMain, {1770, 122, 150, 300}},
        {"too wide", {100, 100}, 2000, 300, kMain, {0, 122, 1920, 300}},
        {"above", {100, 900}, 150, 300, kMain, {100, 600, 150, 300}},
        {"shortened below", {100, 200}, 150, 1000, kMain, {100, 222, 150, 858}},
        {"shortened above", {100, -300}, 150, 900, kUpper, {100, -1080, 150, 780}},
    };
    for (const auto& [name, control, width, height, monitor, expected] : rows)
        EXPECT_EQ(PlacePopup({control.x, control.y, 120, 22}, width, height, monitor), expected) << name;
}

class PopupListBox : public ToolkitTest {
protected:
    static constexpr int kRowHeight = 20;
    static constexpr int kFrame = 2;

    PopupListBox()
    {
        list->SetRowHeight(kRowHeight);
        list->SetPopupWidth(150);
    }

    void append(int count)
    {
        for (int i = 0; i < count; ++i)
            list->InsertItem(items.emplace_back(false), list->CountItems());
    }

    // Declared before the items, so these are destroyed first, while the list still stands.
    boost::intrusive_ptr<UI_PopupListBox> list = add<UI_PopupListBox>({10, 10, 120, 22});
    // The list refers to the items by address, and a deque leaves the others where they are when
    // one is added or removed at either end.
    std::deque<UI_ListBoxItem> items;
};

TEST_F(PopupListBox, OpensBelowTheControlAndFollowsItsEntries)
{
    append(3);
    input::click(*list);
    const QWidget* popup = QApplication::activePopupWidget();
    ASSERT_TRUE(popup);
    const QPoint corner = list->GetWidget().mapToGlobal(QPoint(0, 22));
    EXPECT_EQ(popup->geometry(), QRect(corner, QSize(150, 3 * kRowHeight + kFrame)));

    items.pop_front();
    items.pop_back();
    // 50 is narrower than the control, so the popup takes the control's width of 120 instead.
    list->SetPopupWidth(50);
    input::settle();
    EXPECT_EQ(popup->geometry(), QRect(corner, QSize(120, kRowHeight + kFrame)));

    items.clear();
    input::settle();
    EXPECT_FALSE(QApplication::activePopupWidget());
}

TEST_F(PopupListBox, AsksOnlyForTheEntriesInSight)
{
    std::set<const UI_ListBoxItem*> asked;
    list->SetItemSupplyFunction([&](const UI_ListBoxItem& item, auto&&...) { asked.insert(&item); });
    append(100'000);
    list->SelectItem(&items[70'000]);
    input::click(*list);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_TRUE(popup);
    popup->grab();

    EXPECT_TRUE(popup->screen()->geometry().contains(popup->geometry()));
    // The selected entry may stand at either edge of the visible rows, so a neighbour ten rows
    // away need only be seen on one side.
    EXPECT_TRUE(asked.contains(&items[69'990]) || asked.contains(&items[70'010]));
    EXPECT_LT(asked.size(), 100u);
    // Removing from the end leaves the index of each remaining entry unchanged, and it happens
    // while the set that the supply function refers to still exists.
    while (!items.empty())
        items.pop_back();
}

} // namespace
