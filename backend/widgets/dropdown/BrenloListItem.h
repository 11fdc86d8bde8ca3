#pragma once

#include "backend/widgets/lists/BrenloItemWidget.h"
#include "qelui/controls/popup/UI_ListBoxItem.h"

namespace Quorvel {

/// The widget of an item in a drop-down list: an entry of the list's control, and what that shows. The entry
/// is in the control for as long as the widget is valid. A separator shows nothing but its line.
class BrenloListItem : public BrenloItemWidget, public qelui::controls::UI_ListBoxItem {
public:
    /// Throws kQvError_BadObject unless the widget of the item's parent is a list.
    explicit BrenloListItem(ElementBase& element);
    ~BrenloListItem() override;

    /// Null when the element has no valid widget of this kind.
    static BrenloListItem* find(LiveObject& element);

    const ListCell& getCell() const { return mCell; }

    void invalidate() override;
    bool getEnabled() const override;
    void setEnabled(bool enabled) override;
    String getText() const override { return mCell.text; }
    void setText(const String& text) override;
    void setImage(UIImage& image) override;
    void visitReferences(ZtCore::ReferenceVisitor& visitor) const override;

private:
    UIWidgetListInterface& getList() const override;

    ListCell mCell;
};

} // namespace Quorvel
