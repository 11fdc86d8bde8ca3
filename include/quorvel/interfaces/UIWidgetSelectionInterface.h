#pragma once

#include "quorvel/interfaces/Delegation.h"

namespace Quorvel {

/// A container that shows one of its children at a time.
class QUORVEL_API UIWidgetSelectionInterface : public DelegatingInterface<UIWidgetSelectionInterface> {
public:
    static constexpr auto kInterfaceID = UIWidget::kSelectionInterfaceID;

    explicit UIWidgetSelectionInterface(ElementBase& element)
        : DelegatingInterface(element)
    {
    }

    void initSelectionInterfaceDelegation(UIWidget& widget) { delegateToWidget(widget); }
    UIWidgetSelectionInterface* getDelegateSelectionInterface() const { return findDelegateInterface(); }
    UIWidgetSelectionInterface& delegateToSelectionInterface() const { return requireDelegateInterface(); }
    ElementBase& getSelectionUIElement() const { return getOwner(); }

    /// The selected child element, or null.
    virtual LiveObject* getSelection() const;
    /// Returns whether the selection changed.
    virtual bool setSelection(LiveObject* child);
};

} // namespace Quorvel
