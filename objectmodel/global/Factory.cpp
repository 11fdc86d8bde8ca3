#include "quorvel/Factory.h"

#include "elements/drawing/UIBrush.h"
#include "elements/drawing/UIPen.h"
#include "objectmodel/events/QvUIEventObject.h"
#include "quorvel/RuntimeError.h"
#include "ztcore/system/Dialogs.h"
#include "ztscript/Engine.h"

namespace Quorvel {

namespace {

constexpr char kAlertTitle[] = "Script Alert";
constexpr char kPromptTitle[] = "Script Prompt";

constexpr struct {
    int code;
    const char* text;
} kErrorTexts[] = {
    {kQvError_NotInitialized, "Quorvel is not initialized"},
    {kQvError_BadElementType, "UI element type '%1' is unknown or invalid in this context"},
    {kQvError_ElementTypeRequired, "UI element type is required"},
    {kQvError_ListItemTypeRequired, "List item type is required"},
    {kQvError_BadSelectionTarget, "selection target '%1' is not a list index or ListItem"},
    {kQvError_CreateControlFailed, "Error creating UI framework control for '%1'"},
    {kQvError_InitialBoundsFailed, "Error setting initial bounds for '%1'"},
    {kQvError_InitialTextFailed, "Error setting initial text for '%1'"},
    {kQvError_BadImageData, "Invalid image data"},
    {kQvError_BadFontName, "Invalid font name '%1'"},
    {kQvError_BadFontStyle, "Invalid font style '%1'"},
    {kQvError_ElementTypeNotSupported, "Element type '%1' is not supported by this application"},
    {kQvError_UnknownAlignment, "Unknown alignment '%1'"},
    {kQvError_BadAlignmentCombination, "Invalid alignment combination: offending value is '%1'"},
    {kQvError_CannotSetProperty, "Cannot set %1 property for this element type"},
    {kQvError_CannotChangeRegistration, "Cannot change registration of existing type '%1'"},
};

} // namespace

Factory* Factory::mCurrentFactory = nullptr;

Factory::Factory(ResourceNameService& resources, FrameworkInfo& framework, int apiVersion)
    : mResources(resources)
    , mFramework(framework)
    , mApiVersion(apiVersion)
{
    for (const auto& eventClass :
        {makeRef<QvEventObject>(), Ref<QvEventObject>(makeRef<QvUIEventObject>())}) {
        eventClass->registerClass();
        mEventClasses.push_back(eventClass);
    }
    for (const auto& [code, text] : kErrorTexts)
        Error::defineError(code, text);
    mCurrentFactory = this;
}

Factory::~Factory()
{
    mCurrentFactory = nullptr;
    for (const auto& row : kErrorTexts)
        Error::undefineError(row.code);
    for (const auto& eventClass : mEventClasses) {
        LiveObject::removeFactory(eventClass->getClassName());
        ZtScript::Engine::invalidateClassAll(eventClass->getClassName());
    }
}

Factory& Factory::getCurrent()
{
    if (!mCurrentFactory)
        throw RuntimeError(kQvError_NotInitialized);
    return *mCurrentFactory;
}

Ref<LiveObject> Factory::findWindow(const String& type, const String& title)
{
    return findHostWindow(type, title);
}

void Factory::alert(const String& text, const String& title, bool errorIcon)
{
    ZtCore::Dialogs::alert(title.isEmpty() ? kAlertTitle : title, text, errorIcon);
}

bool Factory::confirm(const String& text, const String& title, bool yesIsDefault)
{
    return ZtCore::Dialogs::confirm(title.isEmpty() ? kAlertTitle : title, text, !yesIsDefault);
}

std::optional<String> Factory::prompt(const String& text, const String& defaultText, const String& title)
{
    const Variant entered =
        ZtCore::Dialogs::prompt(title.isEmpty() ? kPromptTitle : title, text, defaultText);
    return entered.isNull() ? std::nullopt : std::optional(entered.toString());
}

Ref<UIBrush> Factory::createBrush(int)
{
    return nullptr;
}

Ref<UIPen> Factory::createPen(int, double)
{
    return nullptr;
}

} // namespace Quorvel
