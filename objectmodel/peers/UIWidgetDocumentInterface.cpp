#include "quorvel/interfaces/UIWidgetDocumentInterface.h"

namespace Quorvel {

String UIWidgetDocumentInterface::getExtendedTitle()
{
    return requireDelegateInterface().getExtendedTitle();
}

void UIWidgetDocumentInterface::setExtendedTitle(const String& title)
{
    requireDelegateInterface().setExtendedTitle(title);
}

String UIWidgetDocumentInterface::getFilePath()
{
    return requireDelegateInterface().getFilePath();
}

void UIWidgetDocumentInterface::setFilePath(const String& path)
{
    requireDelegateInterface().setFilePath(path);
}

bool UIWidgetDocumentInterface::getModified() const
{
    return requireDelegateInterface().getModified();
}

void UIWidgetDocumentInterface::setModified(bool modified)
{
    requireDelegateInterface().setModified(modified);
}

const ZtCore::FileSpec* UIWidgetDocumentInterface::getProxy() const
{
    return requireDelegateInterface().getProxy();
}

void UIWidgetDocumentInterface::setProxy(const ZtCore::FileSpec* file)
{
    requireDelegateInterface().setProxy(file);
}

ElementBase* UIWidgetDocumentInterface::getStatusbarElement() const
{
    return requireDelegateInterface().getStatusbarElement();
}

} // namespace Quorvel
