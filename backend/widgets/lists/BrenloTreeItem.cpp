#include "backend/widgets/lists/BrenloTreeItem.h"

#include "backend/widgets/lists/BrenloListBox.h"
#include "elements/lists/ListItemElement.h"
#include "elements/lists/ListItemSubItem.h"

#include <typeinfo>

namespace Quorvel {

namespace {

/// A dynamic_cast down these classes costs hundreds of instructions, and each item that is added looks for
/// its list box more than once; the widget is nearly always of the exact class, which is checked first.
template <class Widget>
Widget* castWidget(UIWidget* widget)
{
    if (widget && typeid(*widget) == typeid(Widget))
        return static_cast<Widget*>(widget);
    return dynamic_cast<Widget*>(widget);
}

} // namespace

BrenloTreeItem::BrenloTreeItem(ElementBase& element)
    : BrenloItemWidget(element)
{
    getListBox().addRow(*this, getItem().getIndex());
}

BrenloTreeItem::~BrenloTreeItem() = default;

BrenloTreeItem* BrenloTreeItem::find(LiveObject* element)
{
    const auto* item = element ? element->as<ListItemElement>() : nullptr;
    return item ? castWidget<BrenloTreeItem>(item->getWidget()) : nullptr;
}

UIWidgetListInterface& BrenloTreeItem::getList() const
{
    return getListBox();
}

BrenloListBox& BrenloTreeItem::getListBox() const
{
    const ElementBase* list = getItem().findList();
    auto* listBox = list ? castWidget<BrenloListBox>(list->getWidget()) : nullptr;
    if (!listBox)
        throw RuntimeError(kQvError_BadObject);
    return *listBox;
}

const ListCell& BrenloTreeItem::getCell(int column) const
{
    static const ListCell kEmpty;
    if (column == 0)
        return mFirstCell;
    const std::vector<ListCell>* further = findFurtherCells();
    return further && column <= std::ssize(*further) ? (*further)[column - 1] : kEmpty;
}

void BrenloTreeItem::invalidate()
{
    IFrameWidget::invalidate();
    if (auto* tree = GetTree())
        tree->RemoveRow(*this);
}

bool BrenloTreeItem::getEnabled() const
{
    return getItem().isEnabled();
}

void BrenloTreeItem::setEnabled(bool enabled)
{
    getListBox().itemSetEnabled(getItem(), enabled);
}

void BrenloTreeItem::setText(const String& text)
{
    mFirstCell.text = text;
    getListBox().growCell(*this, 0);
}

void BrenloTreeItem::setImage(UIImage& image)
{
    mFirstCell.image = &image;
    getListBox().growCell(*this, 0);
}

void BrenloTreeItem::visitReferences(ZtCore::ReferenceVisitor& visitor) const
{
    BrenloItemWidget::visitReferences(visitor);
    mFirstCell.visitReferences(visitor);
    if (const std::vector<ListCell>* further = findFurtherCells()) {
        for (const ListCell& cell : *further)
            cell.visitReferences(visitor);
    }
}

void BrenloTreeItem::subItemSetText(ElementBase& subItem, const String& text)
{
    const int column = makeCellFor(subItem);
    getFurtherCells()[column - 1].text = text;
    getListBox().growCell(*this, column);
}

void BrenloTreeItem::subItemSetImage(ElementBase& subItem, UIImage& image)
{
    const int column = makeCellFor(subItem);
    getFurtherCells()[column - 1].image = &image;
    getListBox().growCell(*this, column);
}

int BrenloTreeItem::makeCellFor(const ElementBase& subItem)
{
    const int column = static_cast<const ListItemSubItem&>(subItem).getColumn() + 1;
    std::vector<ListCell>& further = getFurtherCells();
    if (column > std::ssize(further))
        further.resize(column);
    return column;
}

} // namespace Quorvel
