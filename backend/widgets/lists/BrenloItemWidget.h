#pragma once

#include "backend/widgets/lists/ListCell.h"
#include "quorvel/IFrameWidget.h"
#include "quorvel/interfaces/UIWidgetListItemInterface.h"

namespace Quorvel {

class ListItemElement;
class UIWidgetListInterface;

/// What the widget of an item in a list box, a tree view or a drop-down list does the same way whatever its
/// list: it asks its list for its size and for its graphics state, which it makes on first use, and it keeps
/// its check mark.
class BrenloItemWidget : public IFrameWidget, public UIWidgetListItemInterface {
public:
    /// None until the item is given one.
    std::optional<bool> getCheckMark() const { return mCheckMark; }
    void setCheckMark(bool checked) { mCheckMark = checked; }

    UIWidgetGState& getGState() const override;
    void* getInterface(UIWidgetInterfaceID id) override;
    Size getPreferredSize() const override;
    int getIndex() const override;

protected:
    explicit BrenloItemWidget(ElementBase& element);
    ~BrenloItemWidget() override;

    ListItemElement& getItem() const;
    /// Throws kQvError_BadObject when the item is in no list that has a widget of the right kind.
    virtual UIWidgetListInterface& getList() const = 0;

    /// The cells of the columns after the first, which only a list box's items have; null before the first.
    std::vector<ListCell>* findFurtherCells() const;
    std::vector<ListCell>& getFurtherCells();

private:
    /// What few items of a long list use, in one record made on first use.
    struct Extras;
    Extras& getExtras() const;

    // The check mark first, where it fits into the room at the end of the bases.
    std::optional<bool> mCheckMark;
    mutable std::unique_ptr<Extras> mExtras;
};

} // namespace Quorvel
