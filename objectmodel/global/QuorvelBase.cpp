#include "quorvel/QuorvelBase.h"

#include "elements/layout/LayoutManagerBase.h"
#include "elements/menus/MenuElement.h"
#include "elements/windows/WindowElement.h"
#include "objectmodel/events/EventsProperties.h"
#include "objectmodel/global/CompatibilityDict.h"
#include "objectmodel/global/Environment.h"
#include "objectmodel/global/Log.h"
#include "objectmodel/support/InvokeCallback.h"
#include "quorvel/Factory.h"
#include "quorvel/UIFont.h"
#include "quorvel/UIImage.h"
#include "ztscript/Engine.h"

namespace Quorvel {

namespace {

constexpr char kClassName[] = "Quorvel";
constexpr char kDefaultWorkspace[] = "default";
constexpr char kFallbackFont[] = "Courier New:14";

int report(int code, Error* error)
{
    if (code != kQvOK && error)
        error->push(code);
    return code;
}

String toThemeKey(const String& kind, const String& name)
{
    return String::print("%ls:%ls", kind, name);
}

Variant toFontDescription(const String& text)
{
    if (!text.contains("{"))
        return text;
    const auto description = makeRef<LiveObject>("ApplicationFont");
    runOrThrow([&](Error* error) { return description->parse(text, error); });
    return description;
}

} // namespace

QuorvelBase* QuorvelBase::mInstance = nullptr;

QuorvelBase::QuorvelBase()
    : WithProperties(kClassName)
    , mLog(std::make_unique<Log>())
{
    // Scripts may still hold one that has exited.
    if (!mInstance || !mInstance->isValid())
        mInstance = this;
    publishWrittenCategories();
}

QuorvelBase::~QuorvelBase()
{
    // A start that failed half way has shown the object to scripts all the same.
    QuorvelBase::exit(nullptr);
    if (mInstance == this) {
        mInstance = nullptr;
        mWrittenCategories = 0;
    }
}

int QuorvelBase::init(ModalDepthCallback callback, void* data, Error* error)
{
    if (mCompatibility)
        return kQvOK;

    mInstance = this;
    publishWrittenCategories();
    mCompatibility = makeRef<CompatibilityDict>();
    addFactory(*this);
    mModalDepthCallback = callback;
    mModalDepthData = data;
    mLog->restartClock();

    UIFont::registerQuorvelProperties(*this);
    UIImage::registerQuorvelProperties(*this);
    LayoutManagerBase::registerQuorvelProperties(*this);
    Environment::registerQuorvelProperties(*this);
    EventsProperties::registerQuorvelProperties(*this);

    const auto workspace = makeRef<UIWorkspace>(kDefaultWorkspace);
    registerWorkspace(workspace.get(), kDefaultWorkspace, error);
    return setCurrentWorkspace(workspace.get(), error);
}

int QuorvelBase::exit(Error*)
{
    // Taken first, so that nothing that runs below can start a second exit.
    const Ref<LiveObject> compatibility = std::exchange(mCompatibility, nullptr);
    if (!compatibility)
        return kQvOK;

    const Ref<QuorvelBase> self = this;
    mApplicationFonts.clear();
    mThemes.clear();
    mWorkspaces.clear();
    mCurrentWorkspace.reset();
    // Even without access, the table holds the menu bar and the scripts' pop-up menus.
    MenuElement::revokeMenuAccess();
    if (const Ref<ElementBase> root = WindowElementBase::getWindowRoot())
        root->invalidate();

    removeFactory(kClassName);
    ZtScript::Engine::invalidateClassAll(kClassName);
    broadcast(kQvMsgExit);
    invalidate();
    setComponents(nullptr);
    mResourceNameService = nullptr;
    return kQvOK;
}

unsigned QuorvelBase::getVersion(bool core) const
{
    return isInitialized() ? Factory::getCurrent().getVersion(core) : 0;
}

int QuorvelBase::registerResources(const ResourceDictionary& dictionary, Error* error)
{
    const bool ready = isInitialized() && mResourceNameService;
    return report(ready ? mResourceNameService->addResources(dictionary) : kQvError_NotInitialized, error);
}

const ResourceDictionary& QuorvelBase::getDefaultResourceDictionary() const
{
    static constexpr ResourceDictionary kEmpty;
    return kEmpty;
}

int QuorvelBase::registerInvokeScriptObjMethod(InvokeScriptObjMethod function, void* data)
{
    if (!isInitialized())
        return kQvError_NotInitialized;
    setInvokeScriptObjMethod(function, data);
    return kQvOK;
}

int QuorvelBase::allowMenuAccess(const char* commandPrefix, const char*, const char*, Error* error)
{
    if (!isInitialized())
        return report(kQvError_NotInitialized, error);
    if (!std::exchange(mMenuAccessGranted, true))
        MenuElement::grantMenuAccess(commandPrefix ? commandPrefix : "");
    return kQvOK;
}

int QuorvelBase::setCompatibilityMode(const char* key, Error* error)
{
    const bool ready = isInitialized() && mCompatibility && WindowElementBase::getWindowRoot();
    if (!ready || mCompatibility->getIDForName(key))
        return report(kQvError_NotInitialized, error);
    return mCompatibility->putByName(key, true, error);
}

int QuorvelBase::registerApplicationFont(const String& windowType, const String& font, Error* error)
{
    const auto registerFont = [&](const String& text) {
        const Ref<UIFont> made = newFont(toFontDescription(text));
        mApplicationFonts.set(windowType.toLower(), made);
    };
    const int code = guarded(error, [&] { registerFont(font); });
    if (code != kQvOK)
        guarded(nullptr, [&] { registerFont(kFallbackFont); });
    return code;
}

Ref<UIFont> QuorvelBase::newFont(const Variant& description)
{
    Variant font;
    runOrThrow([&](Error* error) { return callByName("newFont", {description}, font, error); });
    if (!font.as<UIFont>())
        throw RuntimeError(kQvError_BadFontName, description);
    return font.as<UIFont>();
}

UIFont* QuorvelBase::getApplicationFont(const String& windowType) const
{
    static const String kDialog = kQvWinTypeDialog;
    const Ref<UIFont>* font = mApplicationFonts.find(windowType, ZtCore::LetterCase::Ignored);
    return font ? font->get() : mApplicationFonts.get(kDialog).get();
}

int QuorvelBase::registerTheme(const String& kind, const String& name, const Variant& value)
{
    mThemes.set(toThemeKey(kind, name), value);
    return kQvOK;
}

std::optional<Variant> QuorvelBase::getTheme(const String& kind, const String& name) const
{
    const Variant* value = mThemes.find(toThemeKey(kind, name));
    return value ? std::optional(*value) : std::nullopt;
}

int QuorvelBase::registerWorkspace(UIWorkspace* workspace, const String& name, Error*)
{
    const Ref<UIWorkspace> replaced = mWorkspaces.get(name);
    mWorkspaces.remove(name);
    if (workspace)
        mWorkspaces.set(name, workspace);
    if (replaced == mCurrentWorkspace)
        mCurrentWorkspace.reset();
    return kQvOK;
}

int QuorvelBase::setCurrentWorkspace(UIWorkspace* workspace, Error*)
{
    mCurrentWorkspace = workspace;
    return kQvOK;
}

void QuorvelBase::changeModalDepth(int delta)
{
    if (delta == 0)
        return;

    mModalDepth += delta;
    if (delta > 0)
        WindowElement::beginModalSession();
    else
        WindowElement::endModalSession();
    if (mModalDepthCallback)
        mModalDepthCallback(static_cast<unsigned>(mModalDepth), mModalDepthData);
}

} // namespace Quorvel
