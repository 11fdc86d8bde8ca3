#pragma once

#include "backend/widgets/lists/ListCell.h"
#include "qelui/controls/lists/UI_MultiColumnTreeRow.h"
#include "quorvel/IFrameWidget.h"
#include "quorvel/interfaces/UIWidgetListItemInterface.h"

namespace Quorvel {

class BrenloListBox;
class ListItemElement;

/// The widget of an item in a list box or a tree view: a row of the list's control, and the cells that it
/// shows. The row is in the control for as long as the widget is valid.
class BrenloTreeItem : public IFrameWidget,
                       public UIWidgetListItemInterface,
                       public qelui::controls::UI_MultiColumnTreeRow {
public:
    /// Throws kQvError_BadObject unless the item's list has a BrenloListBox.
    explicit BrenloTreeItem(ElementBase& element);
    ~BrenloTreeItem() override;

    /// Null when the element has no valid widget of this kind.
    static BrenloTreeItem* find(LiveObject* element);

    /// An empty cell for a column that was never given anything.
    const ListCell& getCell(int column) const;
    void setCheckMark(bool checked) { mFirstCell.checked = checked; }

    void invalidate() override;
    UIWidgetGState& getGState() const override;
    void* getInterface(UIWidgetInterfaceID id) override;
    Size getPreferredSize() const override;
    bool getEnabled() const override;
    void setEnabled(bool enabled) override;
    String getText() const override { return mFirstCell.text; }
    void setText(const String& text) override;
    void setImage(UIImage& image) override;

    int getIndex() const override;
    void subItemSetText(ElementBase& subItem, const String& text) override;
    void subItemSetImage(ElementBase& subItem, UIImage& image) override;

private:
    ListItemElement& getItem() const;
    BrenloListBox& getListBox() const;
    /// Returns the sub-item's column.
    int makeCellFor(const ElementBase& subItem);

    ListCell mFirstCell;
    std::vector<ListCell> mFurtherCells;
    /// Made on first use.
    mutable std::unique_ptr<UIWidgetGState> mItemGState;
};

} // namespace Quorvel
