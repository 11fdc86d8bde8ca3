#pragma once

#include "quorvel/interfaces/Delegation.h"

namespace Quorvel {

/// An item of a list. Without a delegate it keeps its index and leaves all else to the list interface of its
/// list's widget, however many nodes lie between them.
class QUORVEL_API UIWidgetListItemInterface : public DelegatingInterface<UIWidgetListItemInterface> {
public:
    static constexpr auto kInterfaceID = UIWidget::kListItemInterfaceID;

    explicit UIWidgetListItemInterface(ElementBase& element)
        : DelegatingInterface(element)
    {
    }

    void initListItemInterfaceDelegation(UIWidget& widget) { delegateToWidget(widget); }
    UIWidgetListItemInterface* getDelegateListItemInterface() const { return findDelegateInterface(); }
    UIWidgetListItemInterface& delegateToListItemInterface() const { return requireDelegateInterface(); }

    /// Has the list redraw the item.
    virtual void setInvalid();
    /// The item's place in its list; -1 until it is set.
    virtual int getIndex() const;
    virtual void setIndex(int index);
    virtual bool getChecked() const;
    virtual void setChecked(bool checked);
    virtual bool getExpanded() const;
    virtual void setExpanded(bool expanded);
    virtual bool getSelected() const;
    virtual void setSelected(bool selected);
    /// By default these only call setInvalid().
    virtual void subItemSetImage(ElementBase& subItem, UIImage& image);
    virtual void subItemSetText(ElementBase& subItem, const String& text);

private:
    int mIndex = -1;
};

} // namespace Quorvel
