#pragma once

#include "quorvel/IFrameWidget.h"
#include "quorvel/interfaces/UIWidgetListItemInterface.h"

namespace Quorvel {

class ListItemElement;
class UIWidgetListInterface;

/// What the widget of an item in a list box, a tree view or a drop-down list does the same way whatever its
/// list: it asks its list for its size and for its graphics state, which it makes on first use.
class BrenloItemWidget : public IFrameWidget, public UIWidgetListItemInterface {
public:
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

private:
    mutable std::unique_ptr<UIWidgetGState> mItemGState;
};

} // namespace Quorvel
