#pragma once

#include "quorvel/interfaces/Delegation.h"

namespace Quorvel {

/// A tab that is docked in a host's workspace.
class QUORVEL_API UIWidgetTabInterface : public DelegatingInterface<UIWidgetTabInterface> {
public:
    static constexpr auto kInterfaceID = UIWidget::kTabInterfaceID;

    explicit UIWidgetTabInterface(ElementBase& element)
        : DelegatingInterface(element)
    {
    }

    void initTabInterfaceDelegation(UIWidget& widget) { delegateToWidget(widget); }
    UIWidgetTabInterface* getDelegateTabInterface() const { return findDelegateInterface(); }
    UIWidgetTabInterface& delegateToTabInterface() const { return requireDelegateInterface(); }
    ElementBase& getTabElement() const { return getOwner(); }

    /// Takes a pop-up menu element, or null.
    virtual void setMenu(LiveObject* menu);
    virtual bool getMinimized() const;
    virtual void setMinimized(bool minimized);
    virtual void close();
};

} // namespace Quorvel
