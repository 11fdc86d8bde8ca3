// BrenloListBox: the sizes of cells, columns and the frame.

#include "backend/drawing/Brenlo_UIFont.h"
#include "backend/widgets/lists/BrenloListBox.h"
#include "backend/widgets/lists/BrenloTreeItem.h"
#include "elements/lists/ListBoxColumns.h"
#include "elements/lists/ListBoxElement.h"
#include "ztcore/values/Numbers.h"

#include <cmath>

namespace Quorvel {

namespace {

constexpr Size kMinimumSize{4, 4};
constexpr Size kTextMargins{2 * qelui::controls::UI_MultiColumnTree::kTextMargin, 4};
/// For the border and for a scroll bar below the rows.
constexpr Size kFrameAllowance{4, 15};
/// Between two rows, and between two titles.
constexpr int kDivider = 1;

constexpr int kEmptyColumnWidth = 5;
constexpr int kEmptyTitledColumnWidth = 9;
constexpr int kEmptyLastTitledColumnWidth = 7;

Size atLeast(Size size, Size minimum)
{
    return {std::max(size.width, minimum.width), std::max(size.height, minimum.height)};
}

} // namespace

void BrenloListBox::setUpColumns(ListBoxElement& listBox)
{
    const Ref<ListBoxColumns> columns = listBox.getColumns();
    std::vector<qelui::WideString> titles;
    Size header;
    for (int column = 0; column < listBox.getColumnCount(); ++column) {
        std::optional<int> width = getPreferredWidth(column);
        if (listBox.showsHeaders()) {
            const String title = columns->getTitles().getByIndex(column).toString();
            titles.push_back(stringToHostString(title));
            mTitleSizes.push_back(title.isEmpty() ? Size() : measureText(title));
            width = width.value_or(measureText(title).width);
            header = enlarged(enlarged(header, {*width, 0}), {kDivider, 0});
        }
        if (width)
            setColumnWidth(column, *width);
    }
    mHeaderWidth = header.width;
    if (listBox.showsHeaders())
        getNode().ShowHeaderRow(titles);
}

std::optional<int> BrenloListBox::getPreferredWidth(int column) const
{
    auto* listBox = getElement().as<ListBoxElement>();
    const Variant width =
        listBox ? listBox->getColumns()->getPreferredWidths().getByIndex(column) : Variant();
    // Converting an object would run a script in the midst of measuring.
    if ((width.isNumber() || width.isString()) && width.getInteger() >= 0)
        return width.getInteger();
    return {};
}

void BrenloListBox::setColumnWidth(int column, int width)
{
    if (column >= 0 && column < getNode().GetNumberOfColumns())
        getNode().SetColumnWidth(column, width);
}

void BrenloListBox::setItemSize(Size size)
{
    getNode().SetRowHeight(size.height);
}

Size BrenloListBox::measureText(const String& text) const
{
    // The graphics state would take an ampersand for a mnemonic marker, but here it is shown.
    return enlarged(getGState().getFont()->measureString(this, text), kTextMargins);
}

Size BrenloListBox::estimateText(const String& text) const
{
    const float width = Brenlo_UIFont::hostFontOf(getGState().getFont())->EstimateWidth(text.view());
    return enlarged(mEmptyTextSize, {ZtCore::truncateTo(std::ceil(width)), 0});
}

Size BrenloListBox::measureCell(const BrenloTreeItem& item, int column, TextMeasure measure) const
{
    const ListCell& cell = item.getCell(column);
    if (column > 0 && cell.text.isEmpty() && !cell.image)
        return {};
    const int indent = column == 0 ? getNode().GetRowHierarchyIndent(item) : 0;
    return enlarged(cell.measure((this->*measure)(cell.text), item.getColumnCheckMark(column)), {indent, 0});
}

Size BrenloListBox::measureColumns(const BrenloTreeItem& item) const
{
    const int last = getNode().GetNumberOfColumns() - 1;
    const bool hasTitles = !mTitleSizes.empty();
    Size row;
    for (int column = 0; column <= last; ++column) {
        Size cell = measureCell(item, column, &BrenloListBox::measureText);
        if (const std::optional<int> width = getPreferredWidth(column))
            cell.width = *width;
        else if (hasTitles && mTitleSizes[column].width > cell.width)
            cell = atLeast(cell, mTitleSizes[column]);
        else if (cell.width == 0 && hasTitles)
            cell.width = column == last ? kEmptyLastTitledColumnWidth : kEmptyTitledColumnWidth;
        else if (cell.width == 0)
            cell.width = kEmptyColumnWidth;
        row = atLeast(enlarged(row, {cell.width, 0}), cell);
    }
    return row;
}

void BrenloListBox::growCell(const BrenloTreeItem& item, int column)
{
    auto& tree = getNode();
    const Size size = atLeast(measureCell(item, column, &BrenloListBox::estimateText),
        {tree.GetColumnWidth(column), tree.GetRowHeight()});
    tree.SetColumnWidth(column, size.width);
    tree.SetRowHeight(size.height);
    tree.InvalidateCells();
}

void BrenloListBox::growRows(const Row::ChildRows& rows)
{
    for (const Row* row : rows) {
        for (int column = 0; column < getNode().GetNumberOfColumns(); ++column)
            growCell(static_cast<const BrenloTreeItem&>(*row), column);
        growRows(row->GetChildRows());
    }
}

void BrenloListBox::applyFont(const UIFont& font)
{
    BrenloWidget::applyFont(font);
    mEmptyTextSize = measureText({});
    growRows(getNode().GetRows());
}

Size BrenloListBox::getMinimumSize() const
{
    return kMinimumSize;
}

Size BrenloListBox::getFrameAllowance() const
{
    return enlarged(kFrameAllowance, {0, std::max(length() - 1, 0) * kDivider});
}

Size BrenloListBox::getFrameSize(Size inner)
{
    Size frame = enlarged(inner, getFrameAllowance());
    if (!mTitleSizes.empty())
        frame = enlarged(atLeast(frame, {mHeaderWidth, 0}), {0, getNode().GetHeaderRowHeight() - kDivider});
    return atLeast(frame, getMinimumSize());
}

} // namespace Quorvel
