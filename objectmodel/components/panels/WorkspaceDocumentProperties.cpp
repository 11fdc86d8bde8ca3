#include "objectmodel/components/panels/WorkspaceDocumentProperties.h"

#include "objectmodel/ElementBase.h"
#include "quorvel/interfaces/UIWidgetDocumentInterface.h"
#include "ztcore/system/FileObject.h"

namespace Quorvel {

namespace {

/// A `File` that exists, from a path or a `File`; undefined for no proxy.
Variant toProxyFile(const Variant& value)
{
    if (value.isUndefined() || value.isNull())
        return {};

    ZtCore::FileSpec location;
    if (value.isString()) {
        location = ZtCore::FileSpec(value.toString());
        throwIfFailed(location.resolve(), value);
    } else if (value.getFileSpec()) {
        location = *value.getFileSpec();
    } else {
        throw RuntimeError(kQvError_BadArgument, value);
    }

    if (!location.exists())
        throw RuntimeError(kQvError_FileNotFound);
    if (!location.isFile())
        throw RuntimeError(kQvError_BadArgument, value);
    return makeRef<ZtCore::FileObject>(location);
}

} // namespace

const PropertyTable WorkspaceDocumentProperties::mPropertiesInfo = {
    {"extendedTitle", kQvProperty_ExtendedTitle, kReadWrite, "string"},
    {"filePath", kQvProperty_FilePath, kReadWrite, "string"},
    {"hide", kQvProperty_Hide, kReadOnly | ZtCore::kRevoked, ""},
    {"modified", kQvProperty_Modified, kReadWrite, "boolean;;;false"},
    {"proxy", kQvProperty_Proxy, kReadWrite, "File"},
    {"statusbar", kQvProperty_Statusbar, kReadOnly, "Object"},
    {"visible", kQvProperty_Visible, kReadWrite, "boolean;;;true"},
};

void WorkspaceDocumentProperties::initialize(ElementBase&)
{
    setDefaultValue(kQvProperty_Modified, false);
}

int WorkspaceDocumentProperties::put(LiveObject& object, int id, const Variant& value, Error* error)
{
    return guarded(id, error, [&] {
        switch (id) {
        case kQvProperty_ExtendedTitle:
        case kQvProperty_FilePath:
            return store(object, id, value.toString());
        case kQvProperty_Modified:
            return store(object, id, value.getBool());
        case kQvProperty_Proxy:
            return store(object, id, toProxyFile(value));
        case kQvProperty_Visible:
            return store(object, id, true);
        default:
            return kQvError_Undefined;
        }
    });
}

Variant WorkspaceDocumentProperties::getViewProperty(ElementBase& element, int id)
{
    UIWidget& widget = element.requireWidget();
    UIWidgetDocumentInterface& document = widget.getDocumentInterface();
    switch (id) {
    case kQvProperty_ExtendedTitle:
        return document.getExtendedTitle();
    case kQvProperty_FilePath:
        return document.getFilePath();
    case kQvProperty_Modified:
        return document.getModified();
    case kQvProperty_Visible:
        return widget.getVisible();
    default:
        return {};
    }
}

bool WorkspaceDocumentProperties::setViewProperty(ElementBase& element, int id, const Variant& value)
{
    auto* document = element.findWidgetInterface<UIWidgetDocumentInterface>();
    if (!document)
        return false;

    if (id == kQvProperty_ExtendedTitle)
        document->setExtendedTitle(value.toString());
    else if (id == kQvProperty_FilePath)
        document->setFilePath(value.toString());
    else if (id == kQvProperty_Modified)
        document->setModified(value.getBool());
    else if (id == kQvProperty_Proxy)
        document->setProxy(value.getFileSpec());
    else if (id == kQvProperty_Visible)
        element.getWidget()->setVisible(value.getBool());
    return true;
}

} // namespace Quorvel
