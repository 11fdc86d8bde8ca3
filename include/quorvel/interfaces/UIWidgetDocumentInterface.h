#pragma once

#include "quorvel/interfaces/Delegation.h"

namespace Quorvel {

/// A document in a host's workspace.
class QUORVEL_API UIWidgetDocumentInterface : public DelegatingInterface<UIWidgetDocumentInterface> {
public:
    static constexpr auto kInterfaceID = UIWidget::kDocumentInterfaceID;

    explicit UIWidgetDocumentInterface(ElementBase& element)
        : DelegatingInterface(element)
    {
    }

    void initDocumentInterfaceDelegation(UIWidget& widget) { delegateToWidget(widget); }
    UIWidgetDocumentInterface* getDelegateDocumentInterface() const { return findDelegateInterface(); }
    UIWidgetDocumentInterface& delegateToDocumentInterface() const { return requireDelegateInterface(); }
    ElementBase& getDocumentUIElement() const { return getOwner(); }

    virtual String getExtendedTitle();
    virtual void setExtendedTitle(const String& title);
    virtual String getFilePath();
    virtual void setFilePath(const String& path);
    virtual bool getModified() const;
    virtual void setModified(bool modified);
    /// The file that stands for the document, or null. The widget keeps a copy of its own.
    virtual const ZtCore::FileSpec* getProxy() const;
    virtual void setProxy(const ZtCore::FileSpec* file);
    virtual ElementBase* getStatusbarElement() const;
};

} // namespace Quorvel
