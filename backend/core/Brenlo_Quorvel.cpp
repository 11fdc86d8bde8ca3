#include "quorvel/Brenlo_Quorvel.h"

#include "backend/core/Brenlo_QuorvelFactory.h"
#include "backend/core/toolkit/HostToolkit.h"
#include "backend/core/toolkit/MessageBoxProvider.h"
#include "elements/drawing/UIBrush.h"
#include "elements/drawing/UIPen.h"
#include "objectmodel/support/InvokeCallback.h"
#include "quorvel/RuntimeError.h"

namespace Quorvel {

/// What exists while Quorvel is started. It goes in the reverse order.
class Brenlo_QuorvelImpl {
public:
    std::unique_ptr<HostToolkit> toolkit = initHostToolkit();
    MessageBoxProvider messageBoxes;
    std::optional<Brenlo_ResourceNameService> resourceNameService;
    std::optional<Brenlo_QuorvelFactory> factory;
    bool initialized = false;
};

namespace {

using qelui::ui::ThemeColor;

constexpr ResourceEntry kSystemIcons[] = {
    {"SystemErrorIcon", win32::IDI_ERROR},
    {"SystemWarningIcon", win32::IDI_WARNING},
    {"SystemInformationIcon", win32::IDI_INFORMATION},
    {},
};
constexpr ResourceDictionary kSystemIconDictionary{.resources = kSystemIcons};

struct NamedThemeColor {
    const char* kind;
    const char* name;
    ThemeColor id;
};

constexpr NamedThemeColor kNamedThemeColors[] = {
    {UIBrush::kThemeKind, "background", ThemeColor::Background},
    {UIBrush::kThemeKind, "disabledBackground", ThemeColor::Background},
    {UIBrush::kThemeKind, "selection", ThemeColor::SelectionBackground},
    {UIBrush::kThemeKind, "focusRing", ThemeColor::FocusRing},
    {UIPen::kThemeKind, "foreground", ThemeColor::Foreground},
    {UIPen::kThemeKind, "disabledForeground", ThemeColor::DisabledForeground},
    {UIPen::kThemeKind, "selection", ThemeColor::SelectionText},
};

Brenlo_Quorvel* sStarted = nullptr;

/// Lets no exception reach the host. A failure's code is the last entry of `error`.
template <class Body>
int runForHost(Error* error, Body body)
{
    int code = kQvOK;
    try {
        code = guarded(error, body);
    } catch (const std::bad_alloc&) {
        code = kQvError_OutOfMemory;
    } catch (...) {
        code = kQvError_StartOrExitFailed;
    }
    if (code != kQvOK && error)
        error->push(code);
    return code;
}

} // namespace

Brenlo_Quorvel::Brenlo_Quorvel(
    const ApplicationEnvironment& environment, const ApplicationCallbackFunctions& callbacks)
    : mEnvironment(environment)
    , mCallbacks(callbacks)
{
}

Brenlo_Quorvel::~Brenlo_Quorvel() = default;

Brenlo_Quorvel* Brenlo_Quorvel::findStarted()
{
    return sStarted;
}

int Brenlo_Quorvel::start(Error* error)
{
    if (sStarted || !isValid())
        return runForHost(error, [] { return kQvError_StartOrExitFailed; });

    const int code = runForHost(error, [this] { bringUp(); });
    if (code != kQvOK && mImpl)
        runForHost(nullptr, [this] { return takeDown(); });
    return code;
}

void Brenlo_Quorvel::bringUp()
{
    if (!mCallbacks.invokeScriptObjMethodFunction)
        throw RuntimeError(kQvError_Undefined, "invokeScriptObjMethodFunction");

    mImpl = std::make_unique<Brenlo_QuorvelImpl>();
    sStarted = this;
    throwIfFailed(init(mCallbacks.modalDepthCallback, mCallbacks.clientData, nullptr));
    setInvokeScriptObjMethod(mCallbacks.invokeScriptObjMethodFunction, mCallbacks.clientData);

    auto& resources = mImpl->resourceNameService.emplace(getDefaultResourceDictionary());
    mImpl->factory.emplace(resources);
    registerResourceNameService(resources);
    throwIfFailed(resources.addResources(kSystemIconDictionary), "registering Quorvel resources");

    mImpl->initialized = true;
    registerThemeColors();
}

int Brenlo_Quorvel::exit(Error* error)
{
    return isInitialized() ? runForHost(error, [this] { return takeDown(); }) : kQvError_NotInitialized;
}

int Brenlo_Quorvel::takeDown()
{
    const Ref<Brenlo_Quorvel> self = this;
    const int code = QuorvelBase::exit(nullptr);
    mProxyWindows.clear();
    setInvokeScriptObjMethod(nullptr, nullptr);
    mImpl.reset();
    sStarted = nullptr;
    return code;
}

void Brenlo_Quorvel::lastReferenceGoing()
{
    exit(nullptr);
}

bool Brenlo_Quorvel::isInitialized() const
{
    return mImpl && mImpl->initialized;
}

void Brenlo_Quorvel::registerAppMainWindow(void* mainWindow)
{
    if (isInitialized())
        mEnvironment.mainWindow = mainWindow;
}

int Brenlo_Quorvel::registerTheme(const String&, const String&, const Variant&)
{
    return kQvOK;
}

void Brenlo_Quorvel::registerThemeColors()
{
    for (const auto& [kind, name, id] : kNamedThemeColors) {
        const auto [red, green, blue, alpha] = qelui::ui::Theme::Get().GetColor(id);
        const int code = QuorvelBase::registerTheme(kind, name, Array{red, green, blue, alpha});
        throwIfFailed(code, String::print("registering theme %s", kind));
    }
}

} // namespace Quorvel
