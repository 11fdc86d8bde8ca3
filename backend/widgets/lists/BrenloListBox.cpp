// BrenloListBox: items, selection and events.

#include "backend/widgets/lists/BrenloListBox.h"

#include "backend/widgets/lists/BrenloTreeItem.h"
#include "elements/drawing/UIPen.h"
#include "elements/lists/ListBoxElement.h"
#include "elements/lists/ListItemElement.h"
#include "quorvel/UIWidgetListItemGState.h"

namespace Quorvel {

namespace {

constexpr int kHierarchyIndent = 10;
/// The width of columns and the height of rows before they show anything.
constexpr int kInitialExtent = 4;

BrenloTreeItem& rowOf(LiveObject& item)
{
    BrenloTreeItem* row = BrenloTreeItem::find(&item);
    if (!row)
        throw RuntimeError(kQvError_BadObject);
    return *row;
}

} // namespace

BrenloListBox::BrenloListBox(ElementBase& element)
    : BrenloWidgetCommons(element)
{
    auto* listBox = element.as<ListBoxElement>();
    auto& tree = getNode();
    tree.SetNumberOfColumns(listBox ? listBox->getColumnCount() : 1);
    for (int column = 0; column < tree.GetNumberOfColumns(); ++column)
        tree.SetColumnWidth(column, kInitialExtent);
    tree.SetRowHeight(kInitialExtent);
    if (listBox)
        setUpColumns(*listBox);
    else
        tree.SetDefaultHierarchyIndent(kHierarchyIndent);
    mMultiSelect = listBox && listBox->isMultiSelect();
    tree.SetSupportMultipleSelections(mMultiSelect);
    tree.SetWantsKeyboardFocus(true);

    initFrameworkControl();
    for (const bool enabled : {true, false})
        applyForegroundColor(colorOf(getGState().getForegroundColor(enabled)), enabled);
    tree.SetCellSupplyFunction(callback<&BrenloListBox::supplyCell>());
    tree.NotifyWhenChanged(callback<&BrenloListBox::onRowsSelectionChanged>());
    tree.SetRowDoubleClickedCallback(callback<&BrenloListBox::onRowDoubleClicked>());
    tree.SetRowOpenStateChangedCallback(callback<&BrenloListBox::onRowOpenStateChanged>());
}

void* BrenloListBox::getInterface(UIWidgetInterfaceID id)
{
    if (id == kListInterfaceID)
        return static_cast<UIWidgetListInterface*>(this);
    return BrenloWidget::getInterface(id);
}

void BrenloListBox::doNotifyWithDetails(const String& eventName, const Array& arguments)
{
    if (eventName == kQvEventOnChange)
        onRowsSelectionChanged();
    else
        BrenloWidget::doNotifyWithDetails(eventName, arguments);
}

void BrenloListBox::applyForegroundColor(const OptionalColor& color, bool enabled)
{
    replaceThemeColor(getNode(), enabled ? ThemeColor::ListText : ThemeColor::DisabledText, color);
}

void BrenloListBox::applyBackgroundColor(const OptionalColor& color, bool)
{
    replaceThemeColor(getNode(), ThemeColor::ListBackground, color);
}

UIWidgetListInterface::Selection BrenloListBox::getSelectedItems() const
{
    Selection selection{.items = {}, .multiple = mMultiSelect};
    for (const Row* row : getNode().GetSelectedRows())
        selection.items.push_back(&static_cast<const BrenloTreeItem*>(row)->getUIElement());
    return selection;
}

bool BrenloListBox::mayHaveSelection() const
{
    return getNode().HasSelectedRows();
}

bool BrenloListBox::setSelectedItems(const Items& items)
{
    if (items.empty())
        return getNode().DeselectAllRows();

    bool changed = false;
    for (const Ref<LiveObject>& item : std::span(items).first(mMultiSelect ? items.size() : 1)) {
        BrenloTreeItem* row = BrenloTreeItem::find(item.get());
        if (row && row->IsEnabled() && getNode().SelectRow(*row) && !std::exchange(changed, true))
            getNode().ScrollRowIntoView(*row);
    }
    return changed;
}

std::unique_ptr<UIWidgetGState> BrenloListBox::newItemGState(UIWidget& itemWidget)
{
    return std::make_unique<UIWidgetListItemGState>(itemWidget);
}

int BrenloListBox::length() const
{
    return static_cast<int>(getNode().GetRows().size());
}

UIWidget* BrenloListBox::getChild(int position) const
{
    return position >= 0 && position < length() ? static_cast<BrenloTreeItem*>(getNode().GetRows()[position])
                                                : nullptr;
}

void BrenloListBox::addItem(UIWidget& itemWidget, int index)
{
    auto* row = dynamic_cast<BrenloTreeItem*>(&itemWidget);
    if (!row)
        throw RuntimeError(kQvError_BadObject);
    addRow(*row, index);
}

void BrenloListBox::addRow(BrenloTreeItem& row, int index)
{
    BrenloTreeItem* node = BrenloTreeItem::find(row.uiElementGetParent());
    getNode().InsertRow(row, node, index);
    // The new item is only half made, so no script may run to hear of this.
    if (node && node->IsOpen()) {
        getNode().SetRowOpen(*node, false);
        node->uiElementUpdateProperty(kQvProperty_Expanded, false);
    }
}

void BrenloListBox::revealItem(UIWidget& itemWidget)
{
    getNode().ScrollRowIntoView(rowOf(itemWidget.getElement()));
}

Size BrenloListBox::itemGetPreferredSize(ListItemElement& item) const
{
    return measureColumns(rowOf(item));
}

bool BrenloListBox::itemGetChecked(ListItemElement& item) const
{
    return rowOf(item).getCheckMark().value_or(false);
}

void BrenloListBox::itemSetChecked(ListItemElement& item, bool checked)
{
    if (BrenloTreeItem& row = rowOf(item); row.IsEnabled()) {
        row.setCheckMark(checked);
        growCell(row, 0);
    }
}

bool BrenloListBox::itemGetExpanded(ListItemElement& item) const
{
    return rowOf(item).IsOpen();
}

void BrenloListBox::itemSetExpanded(ListItemElement& item, bool expanded)
{
    BrenloTreeItem& row = rowOf(item);
    if (!row.IsEnabled()) {
        row.uiElementUpdateProperty(kQvProperty_Expanded, row.IsOpen());
    } else if (row.IsOpen() != expanded) {
        getNode().SetRowOpen(row, expanded);
        onRowOpenStateChanged(row);
    }
}

bool BrenloListBox::itemGetSelected(ListItemElement& item) const
{
    return rowOf(item).IsSelected();
}

void BrenloListBox::itemSetSelected(ListItemElement& item, bool selected)
{
    if (!selected)
        getNode().DeselectRow(rowOf(item));
    else if (rowOf(item).IsEnabled())
        getNode().SelectRow(rowOf(item));
}

void BrenloListBox::itemSetEnabled(ListItemElement& item, bool enabled)
{
    BrenloTreeItem& row = rowOf(item);
    getNode().SetRowEnabled(row, enabled);
    // A disabled item took no notice of a new check mark.
    if (enabled && item.hasPropertyValue(kQvProperty_Checked))
        item.refreshViewProperty(kQvProperty_Checked);
    if (!enabled && getNode().DeselectRow(row))
        onRowsSelectionChanged();
}

void BrenloListBox::supplyCell(const Row& row, int column, qelui::controls::CellContent& content)
{
    const bool enabled = row.IsEnabled() && !getNode().UI_IsDisabled();
    const ImageState state = enabled ? ImageState::Normal : ImageState::Disabled;
    const auto& item = static_cast<const BrenloTreeItem&>(row);
    content = item.getCell(column).toHostContent(state, item.getColumnCheckMark(column));
}

void BrenloListBox::onRowsSelectionChanged()
{
    // The selection may be long, so it is collected only if a script asks for it.
    const Ref<ElementBase> list = &getElement();
    uiElementUpdateProperty(kQvProperty_Selection, {});
    uiElementInvalidateProperty(kQvProperty_Selection);
    uiElementNotifyEvent(kQvEventOnChange);
}

void BrenloListBox::onRowDoubleClicked()
{
    uiElementNotifyEvent(kQvEventOnDoubleClick);
}

void BrenloListBox::onRowOpenStateChanged(Row& row)
{
    const Ref<ElementBase> list = &getElement();
    const Ref<ElementBase> item = &static_cast<BrenloTreeItem&>(row).getElement();
    item->setProperty(kQvProperty_Expanded, row.IsOpen());

    // A handler that fills the node, which closes it, and then opens it again must not start itself anew.
    if (&row == mRowBeingReported)
        return;
    const Row* outer = std::exchange(mRowBeingReported, &row);
    Variant result;
    uiElementNotifyEvent(row.IsOpen() ? kQvEventOnExpand : kQvEventOnCollapse, {item}, result, nullptr);
    mRowBeingReported = outer;
}

std::unique_ptr<UIWidget> createBrenloListBox(ElementBase& element, void* hostNode)
{
    return createControl<BrenloListBox>(element, hostNode);
}

} // namespace Quorvel
