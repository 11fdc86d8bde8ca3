#include "backend/widgets/containers/BrenloTabbedPanel.h"

#include "backend/widgets/containers/BrenloTabView.h"
#include "objectmodel/values/PlainSize.h"
#include "ztcore/values/Numbers.h"

#include <algorithm>
#include <ranges>

namespace Quorvel {

namespace {

using qelui::controls::UI_TabContainer;
using qelui::ui::VirtualKey;

constexpr Size kFrame{UI_TabContainer::kFrameWidth, UI_TabContainer::kFrameHeight};
constexpr Size kMinimumControlSize{63, 70};
constexpr int kMinimumFrameWidth = 54;
constexpr int kRoomBesideTabs = 42;

template <class Iterator>
BrenloTabView* findEnabledTab(Iterator begin, Iterator end)
{
    const Iterator found = std::ranges::find_if(begin, end, &BrenloTabView::isSelectable);
    return found == end ? nullptr : *found;
}

} // namespace

BrenloTabbedPanel::BrenloTabbedPanel(ElementBase& element)
    : BrenloTitledControl(element)
    , UIWidgetSelectionInterface(element)
    , mMeasuredSize(kMinimumControlSize)
{
    initFrameworkControl();
    getNode().SetRequestTabClickedNotify(callback<&BrenloTabbedPanel::onTabClicked>());
}

BrenloTabbedPanel::~BrenloTabbedPanel()
{
    std::ranges::for_each(mTabs, &BrenloTabView::forgetTabbedPanel);
}

void* BrenloTabbedPanel::getInterface(UIWidgetInterfaceID id)
{
    if (id == kSelectionInterfaceID)
        return static_cast<UIWidgetSelectionInterface*>(this);
    return BrenloWidget::getInterface(id);
}

Size BrenloTabbedPanel::getMinimumSize() const
{
    mMeasuredSize = kMinimumControlSize;
    return withTitle(kMinimumControlSize);
}

Size BrenloTabbedPanel::getFrameSize(Size inner)
{
    Size size = enlarged(inner, kFrame);
    if (!hasGivenWidth())
        size.width = std::max({size.width, getNode().GetTabsWidth() + kRoomBesideTabs, kMinimumFrameWidth});
    mMeasuredSize = haveCompleteBounds() ? getControlSize() : size;
    return withTitle(size);
}

bool BrenloTabbedPanel::hasGivenWidth() const
{
    const std::optional<Size> preferred = readStoredSize(getElement().getProperty(kQvProperty_PreferredSize));
    return getElement().hasPropertyValue(kQvProperty_Size) || (preferred && preferred->width > 0);
}

Size BrenloTabbedPanel::getPageAreaSize() const
{
    return {
        std::max(mMeasuredSize.width - kFrame.width, 0), std::max(mMeasuredSize.height - kFrame.height, 0)};
}

// The control has no size of its own to prefer: it takes all that the title leaves.
Size BrenloTabbedPanel::getControlSize() const
{
    const Rect bounds = getBounds();
    const Size whole{ZtCore::truncateTo(bounds.width()), ZtCore::truncateTo(bounds.height())};
    const Size larger = withTitle(whole);
    return {std::max(ZtCore::truncateTo(2 * bounds.width() - larger.width), kMinimumControlSize.width),
        std::max(ZtCore::truncateTo(2 * bounds.height() - larger.height), kMinimumControlSize.height)};
}

void BrenloTabbedPanel::placeNode()
{
    BrenloTitledWidget::placeNode();
    mMeasuredSize = getControlSize();
}

void BrenloTabbedPanel::doNotifyWithDetails(const String& eventName, const Array& arguments)
{
    if (eventName == kQvEventOnChange)
        uiElementNotifyEvent(kQvEventOnChange);
    else
        BrenloWidget::doNotifyWithDetails(eventName, arguments);
}

LiveObject* BrenloTabbedPanel::getSelection() const
{
    return mSelected ? &mSelected->getElement() : nullptr;
}

bool BrenloTabbedPanel::setSelection(LiveObject* child)
{
    const ElementBase* element = child ? child->as<ElementBase>() : nullptr;
    const auto page = std::ranges::find(mTabs, element ? element->getWidget() : nullptr);
    if (element && (page == mTabs.end() || *page == mSelected))
        return false;
    select(element ? *page : nullptr);
    return true;
}

void BrenloTabbedPanel::addTab(BrenloTabView& page)
{
    mTabs.push_back(&page);
    getNode().AddTab(page.getNode());
}

bool BrenloTabbedPanel::removeTab(BrenloTabView& page)
{
    const bool wasSelected = isSelected(page);
    if (wasSelected)
        mSelected = nullptr;
    std::erase(mTabs, &page);
    getNode().RemoveTab(page.getNode());
    return wasSelected;
}

void BrenloTabbedPanel::selectFirstEnabledTab()
{
    select(findEnabledTab(mTabs.begin(), mTabs.end()));
}

bool BrenloTabbedPanel::onNodeKeyboardEvent(UI_Node& target, const KeyboardEvent& event)
{
    if (!mSelected || &target != &getNode())
        return false;

    const VirtualKey key = event.GetOSCode();
    const bool isArrow = key == VirtualKey::Left || key == VirtualKey::Right;
    const bool moved = isArrow && event.IsActionKeyUp() && moveSelection(key == VirtualKey::Right);
    return (isValid() && BrenloWidget::onNodeKeyboardEvent(target, event)) || moved;
}

void BrenloTabbedPanel::onTabClicked(qelui::controls::UI_TabView& view)
{
    const auto page =
        std::ranges::find_if(mTabs, [&](BrenloTabView* tab) { return &tab->getNode() == &view; });
    if (page != mTabs.end())
        select(*page);
}

bool BrenloTabbedPanel::moveSelection(bool forward)
{
    const auto current = std::ranges::find(mTabs, mSelected);
    BrenloTabView* page = forward ? findEnabledTab(current + 1, mTabs.end())
                                  : findEnabledTab(std::reverse_iterator(current), mTabs.rend());
    if (page)
        select(page);
    return page != nullptr;
}

void BrenloTabbedPanel::select(BrenloTabView* page)
{
    const Ref<ElementBase> element = &getElement();
    mSelected = page;
    getNode().BringTabToFront(page ? &page->getNode() : nullptr);
    if (isValid() && uiElementUpdatePropertyFromWidget(kQvProperty_Selection))
        uiElementNotifyEvent(kQvEventOnChange);
}

} // namespace Quorvel
