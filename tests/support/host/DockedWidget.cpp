#include "tests/support/host/DockedWidget.h"

namespace Quorvel::Testing {

DockedWidget::DockedWidget(ElementBase& element)
    : UIWidget(element)
    , UIWidgetTabInterface(element)
    , UIWidgetDocumentInterface(element)
{
}

void* DockedWidget::getInterface(UIWidgetInterfaceID id)
{
    if (id == kTabInterfaceID)
        return static_cast<UIWidgetTabInterface*>(this);
    return id == kDocumentInterfaceID ? static_cast<UIWidgetDocumentInterface*>(this) : nullptr;
}

ElementBase* DockedWidget::getStatusbarElement() const
{
    // It knows the document as its parent, but is not among the children that the document lays out.
    if (!mStatusbar) {
        mStatusbar = getElement().createChild(kGroupElement, {});
        mStatusbar->setWidget(std::make_unique<DockedWidget>(*mStatusbar));
    }
    return mStatusbar.get();
}

} // namespace Quorvel::Testing
