// BrenloDropDownList: its items and sizes.

#include "backend/widgets/dropdown/BrenloDropDownList.h"

#include "backend/drawing/Brenlo_UIImage.h"
#include "backend/widgets/dropdown/BrenloListItem.h"
#include "elements/lists/ListItemElement.h"
#include "qelui/windows/Desktop.h"
#include "quorvel/UIFont.h"
#include "quorvel/UIWidgetListItemGState.h"
#include "ztcore/values/Numbers.h"

namespace Quorvel {

namespace {

constexpr Size kInitialItemSize{30, 17};
constexpr Size kSeparatorSize{0, 10};
constexpr Size kTextMargins{2 * qelui::controls::UI_PopupListBox::kTextMargin, 4};

constexpr Size kBorder{4, 4};
constexpr int kArrowWidth = 23;
/// What the lowest content has beyond the size of its font.
constexpr int kFontAllowance = 6;
constexpr int kScrollBarWidth = 17;

} // namespace

BrenloDropDownList::BrenloDropDownList(ElementBase& element)
    : BrenloTitledControl(element)
{
    initFrameworkControl();
    auto& popup = getNode();
    popup.SetWantsKeyboardFocus(true);
    popup.SetPopupWidth(kInitialItemSize.width);
    popup.SetRowHeight(kInitialItemSize.height);
    if (const auto monitors = qelui::ui::GetMonitors(); !monitors.empty())
        popup.SetPopupHeight(monitors.front().bounds.height);
    popup.NotifyWhenChanged(callback<&BrenloDropDownList::onItemSelected>());
    popup.SetItemSupplyFunction(callback<&BrenloDropDownList::supplyEntry>());
}

void* BrenloDropDownList::getInterface(UIWidgetInterfaceID id)
{
    if (id == kListInterfaceID)
        return static_cast<UIWidgetListInterface*>(this);
    return BrenloTitledWidget::getInterface(id);
}

Size BrenloDropDownList::computeMinimumSize() const
{
    if (!mMinHeight)
        mMinHeight = ZtCore::truncateTo(getGState().getFontSize() + kFontAllowance);
    return {kArrowWidth, *mMinHeight};
}

Size BrenloDropDownList::getMinimumSize() const
{
    return enlarged(computeMinimumSize(), kBorder);
}

Size BrenloDropDownList::getControlSize() const
{
    const Size minimum = computeMinimumSize();
    const Size content{mContentSize.width, std::max(mContentSize.height, minimum.height)};
    return enlarged(enlarged(content, {minimum.width, 0}), kBorder);
}

Size BrenloDropDownList::getFrameSize(Size inner)
{
    mContentSize = inner;
    return withTitle(getControlSize());
}

Rect BrenloDropDownList::getBounds() const
{
    return getTitleManager().hasTitle() ? BrenloTitledWidget::getBounds() : getNodeBounds();
}

void BrenloDropDownList::setBounds(const Rect& bounds)
{
    if (bounds.left != bounds.right)
        BrenloTitledWidget::setBounds(bounds);
}

void BrenloDropDownList::applyFont(const UIFont& font)
{
    BrenloTitledWidget::applyFont(font);
    for (int index = 0; index < length(); ++index)
        updatePopupWidth(static_cast<BrenloListItem&>(*getNode().GetItem(index)));
}

Size BrenloDropDownList::getItemSize() const
{
    return {getNode().GetPopupWidth(), getNode().GetRowHeight()};
}

void BrenloDropDownList::setItemSize(Size size)
{
    getNode().SetRowHeight(size.height);
    if (length() > 0)
        getNode().SetPopupWidth(enlarged(size, {kArrowWidth + kBorder.width, 0}).width);
}

Size BrenloDropDownList::measure(const BrenloListItem& item) const
{
    if (item.IsDivider())
        return kSeparatorSize;

    // The graphics state would take an ampersand for a mnemonic marker, but here it is shown.
    const Size text = getGState().getFont()->measureString(this, item.getCell().text);
    return item.getCell().measure(
        enlarged(text, {text.width > 0 ? kTextMargins.width : 0, kTextMargins.height}), item.getCheckMark());
}

void BrenloDropDownList::updatePopupWidth(const BrenloListItem& item)
{
    auto& popup = getNode();
    const Size row = enlarged(measure(item), {kScrollBarWidth, 0});
    if (popup.GetPopupWidth() < row.width)
        popup.SetPopupWidth(enlarged(row, kBorder).width);
    if (popup.GetRowHeight() < row.height)
        popup.SetRowHeight(row.height);
    popup.InvalidateItems();
}

BrenloListItem& BrenloDropDownList::entryOf(LiveObject& item)
{
    BrenloListItem* entry = BrenloListItem::find(item);
    if (!entry)
        throw RuntimeError(kQvError_BadObject);
    return *entry;
}

std::unique_ptr<UIWidgetGState> BrenloDropDownList::newItemGState(UIWidget& itemWidget)
{
    return std::make_unique<UIWidgetListItemGState>(itemWidget);
}

UIWidget* BrenloDropDownList::getChild(int position) const
{
    return static_cast<BrenloListItem*>(getNode().GetItem(position));
}

void BrenloDropDownList::addItem(UIWidget& itemWidget, int index)
{
    auto* entry = dynamic_cast<BrenloListItem*>(&itemWidget);
    if (!entry)
        throw RuntimeError(kQvError_BadObject);
    getNode().InsertItem(*entry, index);
    updatePopupWidth(*entry);
}

void BrenloDropDownList::removeItem(UIWidget& itemWidget, bool)
{
    const auto* entry = dynamic_cast<BrenloListItem*>(&itemWidget);
    if (getNode().GetIndexOf(entry) < 0)
        return;

    const bool wasSelected = getNode().GetSelectedItem() == entry;
    itemWidget.invalidate();
    if (wasSelected && isValid())
        onItemSelected();
}

Size BrenloDropDownList::itemGetPreferredSize(ListItemElement& item) const
{
    return measure(entryOf(item));
}

bool BrenloDropDownList::itemGetChecked(ListItemElement& item) const
{
    return entryOf(item).getCheckMark().value_or(false);
}

void BrenloDropDownList::itemSetChecked(ListItemElement& item, bool checked)
{
    if (BrenloListItem& entry = entryOf(item); !entry.IsDivider()) {
        entry.setCheckMark(checked);
        updatePopupWidth(entry);
    }
}

void BrenloDropDownList::itemSetImage(ListItemElement& item, UIImage&)
{
    updatePopupWidth(entryOf(item));
}

void BrenloDropDownList::itemSetText(ListItemElement& item, const String&)
{
    if (const BrenloListItem* entry = BrenloListItem::find(item))
        updatePopupWidth(*entry);
}

void BrenloDropDownList::supplyEntry(
    const Entry& entry, qelui::controls::PictureStates states, qelui::controls::CellContent& content)
{
    const auto& item = static_cast<const BrenloListItem&>(entry);
    content = item.getCell().toHostContent(imageStateFor(states), item.getCheckMark());
}

std::unique_ptr<UIWidget> createBrenloDropDownList(ElementBase& element, void* hostNode)
{
    return createControl<BrenloDropDownList>(element, hostNode);
}

} // namespace Quorvel
