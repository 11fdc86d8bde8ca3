#pragma once

#include "backend/widgets/lists/BrenloItemWidget.h"
#include "qelui/controls/lists/UI_MultiColumnTreeRow.h"

namespace Quorvel {

class BrenloListBox;

/// The widget of an item in a list box or a tree view: a row of the list's control, and the cells that it
/// shows. The row is in the control for as long as the widget is valid.
class BrenloTreeItem : public BrenloItemWidget, public qelui::controls::UI_MultiColumnTreeRow {
public:
    /// Throws kQvError_BadObject unless the item's list has a BrenloListBox.
    explicit BrenloTreeItem(ElementBase& element);
    ~BrenloTreeItem() override;

    /// Null when the element has no valid widget of this kind.
    static BrenloTreeItem* find(LiveObject* element);

    /// An empty cell for a column that was never given anything.
    const ListCell& getCell(int column) const;
    /// Only the first column shows the item's check mark.
    std::optional<bool> getColumnCheckMark(int column) const
    {
        return column == 0 ? getCheckMark() : std::nullopt;
    }

    void invalidate() override;
    bool getEnabled() const override;
    void setEnabled(bool enabled) override;
    String getText() const override { return mFirstCell.text; }
    void setText(const String& text) override;
    void setImage(UIImage& image) override;
    void visitReferences(ZtCore::ReferenceVisitor& visitor) const override;

    void subItemSetText(ElementBase& subItem, const String& text) override;
    void subItemSetImage(ElementBase& subItem, UIImage& image) override;

private:
    UIWidgetListInterface& getList() const override;
    BrenloListBox& getListBox() const;
    /// Returns the sub-item's column.
    int makeCellFor(const ElementBase& subItem);

    ListCell mFirstCell;
};

} // namespace Quorvel
