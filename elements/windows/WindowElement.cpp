#include "elements/windows/WindowElement.h"

#include "elements/windows/ModalSessions.h"
#include "elements/windows/WindowDisplayProperties.h"
#include "objectmodel/components/ChildnameProperties.h"
#include "objectmodel/components/CommonComponents.h"
#include "objectmodel/components/ContainerProperties.h"
#include "objectmodel/components/TextProperties.h"
#include "objectmodel/components/WindowGeometryProperties.h"
#include "objectmodel/components/WindowProperties.h"
#include "objectmodel/support/Units.h"
#include "objectmodel/values/Dimension.h"
#include "quorvel/Factory.h"
#include "quorvel/interfaces/UIWidgetWindowInterface.h"
#include "ztcore/base/ScopedValue.h"

namespace Quorvel {

namespace {

constexpr unsigned kWindowFlags = kQvElementFlag_Window | kQvElementFlag_Container | kQvElementFlag_Graphics
    | kQvElementFlag_Background | kQvElementFlag_FocusWrap;

/// What `show` returns for a dialog that was hidden, and for one that ended other than by its `close`.
constexpr int kHiddenResult = 0;
constexpr int kCancelledResult = 2;

UIWidget* widgetOf(const ElementBase* element)
{
    return element ? element->getWidget() : nullptr;
}

} // namespace

WindowElement::WindowElement()
    : WindowElementBase({}, kWindowFlags)
{
    attachComponents<ChildnameProperties, ComponentProperties, ContainerProperties, WindowProperties,
        ControlProperties, TextProperties, WindowGeometryProperties, WindowDisplayProperties>();
}

void WindowElement::registerClass(UIWidgetCreator creator)
{
    const auto prototype = makeRef<WindowElement>();
    prototype->typeChanged(kQvWinTypeWindow);
    prototype->becomeWindowRoot();
    prototype->registerWidgetCreator({}, creator);
    prototype->registerPrototype();
    for (const char* type : {kQvWinTypeDialog, kQvWinTypePalette, kQvWinTypeWindow})
        registerType(type, kQvWindowClassName, nullptr, kQvNoParentClass);
}

void WindowElement::beginModalSession()
{
    ModalSessions::get().begin();
}

void WindowElement::endModalSession()
{
    ModalSessions::get().end();
}

WindowElement* WindowElement::getCurrentModal()
{
    return ModalSessions::get().getCurrent();
}

Ref<WindowElement> WindowElement::setCurrentModal(WindowElement* window)
{
    return ModalSessions::get().setCurrent(window);
}

int WindowElement::clone(Ref<LiveObject>& instance)
{
    instance = makeRef<WindowElement>();
    return kQvOK;
}

int WindowElement::initialize(const Array& arguments, Error* error)
{
    return guarded(error, [&] {
        ModalSessions::get().disable(*this);
        for (const int id : {kQvProperty_LayoutDirection, kQvProperty_TextDirection})
            put(id, getInheritedProperty(id, nullptr));

        const int code = WindowElementBase::initialize(arguments, error);
        if (code == kQvOK)
            createWindowWidgets();
        return code;
    });
}

void WindowElement::invalidate()
{
    if (mParkedWidget)
        setWidget(std::move(mParkedWidget));
    WindowElementBase::invalidate();
}

void WindowElement::processCreationProperties()
{
    WindowElementBase::processCreationProperties();
    flagIfTrue("borderless", kBorderless);
    flagIfGiven("closeButton", kCloseButton);
    flagIfGiven("closeOnKey", kCloseOnKey);
    flagIfTrue("independent", kIndependent);
    flagIfGiven("maximizeButton", kMaximizeButton);
    flagIfGiven("minimizeButton", kMinimizeButton);
    flagIfTrue("resizeable", kResizeable);
}

void WindowElement::createWidget()
{
    if (!mParkedWidget)
        return WindowElementBase::createWidget();

    setWidget(std::move(mParkedWidget));
    setDefaultElement(getProperty(kQvProperty_DefaultElement).as<ElementBase>());
    setCancelElement(getProperty(kQvProperty_CancelElement).as<ElementBase>());
}

void WindowElement::createWindowWidgets()
{
    Error cause;
    if (createWidgets(&cause) == kQvOK)
        return;
    RuntimeError failure(kQvError_General, "Unable to create Window");
    failure.push(cause);
    throw failure;
}

void WindowElement::releaseWindowWidget()
{
    if (isAlive() && hasWidget())
        mParkedWidget = takeWidget();
    mShowPrepared = false;
}

Variant WindowElement::getInheritedProperty(int id, const Variant& skipped)
{
    switch (id) {
    case kQvProperty_LayoutDirection:
        return Factory::getCurrent().getFrameworkInfo().getLayoutDirection();
    case kQvProperty_TextDirection:
        return Factory::getCurrent().getFrameworkInfo().getTextDirection();
    default:
        return WindowElementBase::getInheritedProperty(id, skipped);
    }
}

int WindowElement::prepareShow(Error* error)
{
    if (mShowPrepared)
        return kQvOK;

    // Set first: a script's layout may show the window.
    mShowPrepared = true;
    const int code = guarded(error, [&] {
        if (!hasWidget())
            createWindowWidgets();
        runOrThrow([&](Error* cause) { return WindowElementBase::prepareShow(cause); });
        clampToScreen();
    });
    if (code != kQvOK)
        mShowPrepared = false;
    return code;
}

void WindowElement::clampToScreen()
{
    const Variant stored = read(kQvProperty_Size);
    if (!stored.as<Dimension>())
        return;

    // Compared as unsigned, so that an extent that was never given becomes the limit.
    const auto clamp = [](int extent, int limit) {
        return static_cast<int>(std::min<unsigned>(extent, limit));
    };
    const Size size = stored.as<Dimension>()->getSize();
    const Size limit = toLogicalUnits(Factory::getCurrent().getFrameworkInfo().getLargestWindowSize());
    const Size clamped{clamp(size.width, limit.width), clamp(size.height, limit.height)};
    if (clamped != size)
        put(kQvProperty_Size, makeRef<Dimension>(clamped));
}

int WindowElement::show()
{
    if (mRunningModally)
        throw RuntimeError(kQvError_General, "It is illegal to hide a dialog window then show it again");
    // The class object is a window only in name.
    if (this == getWindowRoot())
        throw RuntimeError(kQvError_NotSupported);

    runOrThrow([&](Error* error) { return prepareShow(error); });
    if (isDialog())
        return runModal();

    if (!notifyShow())
        return 0;
    if (UIWidget* widget = getWidget())
        widget->show(true);
    return 0;
}

bool WindowElement::notifyShow()
{
    const ZtCore::ScopedValue showing(mNotifyingShow, true);
    mHiddenWhileShowing = false;
    notifyEvent(kQvEventOnShow);
    return !mHiddenWhileShowing;
}

int WindowElement::runModal()
{
    mRunningModally = true;
    // Set first, so that a dialog that its onShow handler closes or hides ends with what that gave.
    setModalResult(kCancelledResult);
    notifyEvent(kQvEventOnShow);

    const Ref<WindowElement> previous = setCurrentModal(this);
    Error failure;
    if (UIWidget* widget = getWidget())
        guarded(&failure, [&] { widget->show(true); });
    setCurrentModal(previous.get());
    mRunningModally = false;
    releaseWindowWidget();

    if (!failure.isEmpty())
        throw RuntimeError(failure);
    return getModalResult();
}

void WindowElement::hide()
{
    // A palette or window that its onShow handler hides or closes is not put on screen.
    if (mNotifyingShow && !isDialog())
        mHiddenWhileShowing = true;
    auto* window = findWidgetInterface<UIWidgetWindowInterface>();
    // A dialog is not on screen yet while its onShow handler runs, and must then not begin its loop.
    if (!window || !(getWidget()->getVisible() || mRunningModally))
        return;
    if (isDialog())
        window->exitModal(kHiddenResult);
    else
        getWidget()->show(false);
}

void WindowElement::setDefaultElement(ElementBase* element)
{
    WindowElementBase::setDefaultElement(element);
    if (auto* window = findWidgetInterface<UIWidgetWindowInterface>())
        window->setDefaultWidget(widgetOf(element));
}

void WindowElement::setCancelElement(ElementBase* element)
{
    WindowElementBase::setCancelElement(element);
    if (auto* window = findWidgetInterface<UIWidgetWindowInterface>())
        window->setCancelWidget(widgetOf(element));
}

void WindowElement::notifyActivate(bool activated)
{
    const Ref<WindowElement> self = this;
    refreshPropertyFromView(kQvProperty_Active);
    notifyEvent(activated ? kQvEventOnActivate : kQvEventOnDeactivate);
    if (UIWidget* focused = activated ? widgetOf(getActiveElement()) : nullptr)
        focused->setActive(true);
}

} // namespace Quorvel
