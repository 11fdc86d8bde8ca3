#include "objectmodel/WindowElementBase.h"

#include "elements/layout/LayoutCalls.h"
#include "objectmodel/element/ElementRegistry.h"
#include "objectmodel/element/ResourceErrors.h"
#include "objectmodel/global/WindowGlobalProperties.h"
#include "objectmodel/support/Texts.h"
#include "objectmodel/values/Dimension.h"
#include "ztcore/objects/LiveArray.h"

namespace Quorvel {

namespace {

/// The living windows but the root, oldest first. Never destroyed, as a window may outlive the static
/// destructors.
std::vector<WindowElementBase*>& livingWindows()
{
    static auto* const windows = new std::vector<WindowElementBase*>;
    return *windows;
}

/// A dialog's button gets its role by its name, or else by its text.
ElementBase* findButton(ElementBase& window, const String& name)
{
    ElementBase* named = window.findElementOfClass(kQvButtonClassName, name, true);
    return named ? named : window.findElementOfClass(kQvButtonClassName, name, false);
}

} // namespace

WindowElementBase* WindowElementBase::mWindowPrototype = nullptr;

WindowElementBase::WindowElementBase(const String& type, unsigned flags)
    : ElementBase(kQvWindowClassName, type, flags, nullptr)
{
    livingWindows().push_back(this);
}

WindowElementBase::~WindowElementBase() = default;

void WindowElementBase::becomeWindowRoot()
{
    std::erase(livingWindows(), this);
    mWindowPrototype = this;
    attachOwnComponent(makeRef<WindowGlobalProperties>());
}

std::vector<Ref<WindowElementBase>> WindowElementBase::getWindows()
{
    return {livingWindows().begin(), livingWindows().end()};
}

void* WindowElementBase::getAs(int interfaceID)
{
    return interfaceID == kQvInterface_Window ? this : ElementBase::getAs(interfaceID);
}

void WindowElementBase::invalidate()
{
    const Ref<WindowElementBase> self = this;
    std::erase(livingWindows(), this);
    if (mWindowPrototype == this) {
        while (!livingWindows().empty())
            livingWindows().back()->invalidate();
        mWindowPrototype = nullptr;
        ElementRegistry::get().clear();
    }
    ElementBase::invalidate();
}

Variant WindowElementBase::getChildrenValue()
{
    if (mWindowPrototype != this)
        return ElementBase::getChildrenValue();

    Array windows;
    for (WindowElementBase* window : livingWindows())
        windows.append(window);
    return makeRef<ZtCore::LiveArray>("Collection", std::move(windows));
}

bool WindowElementBase::isValidChildType(const String& type) const
{
    // The root's children are the open windows, and it takes no others.
    return mWindowPrototype != this && ElementBase::isValidChildType(type);
}

Ref<ElementBase> WindowElementBase::newInstance(ElementBase*, const String&)
{
    throw RuntimeError(kQvError_BadObject);
}

void WindowElementBase::typeChanged(const String& type)
{
    setType(type);
    mDialog = type.endsWith(kQvWinTypeDialog);
}

int WindowElementBase::initialize(const Array& arguments, Error* error)
{
    enum Argument { kSpecification, kTitle, kBounds, kProperties };

    const int code = guarded(error, [&] {
        if (arguments[kSpecification].isUndefined())
            throw RuntimeError(kQvError_MissingArgument);
        applySpecification(arguments[kSpecification].toString());
        throwIfFailed(
            putCreationArgument(kQvProperty_Text, kTitle, arguments).value_or(kQvOK), arguments[kTitle]);
        throwIfFailed(
            putCreationArgument(kQvProperty_Bounds, kBounds, arguments).value_or(kQvOK), arguments[kBounds]);
        putCreationProperties(kProperties, arguments);
    });
    if (code != kQvOK)
        invalidate();
    return code;
}

void WindowElementBase::applySpecification(const String& specification)
{
    const auto [type, resource] = splitTypeSpec(specification);
    const auto* registered = ElementRegistry::get().findType(kQvNoParentClass, type);
    if (!registered)
        throw RuntimeError(
            kQvError_BadArgument, String::print(": Invalid Window type specification (%ls)", specification));

    typeChanged(registered->word);
    tellTypeNotifier(kQvMsgCreateElement);

    if (resource.contains("{")) {
        parseResource(resource);
    } else if (!resource.isEmpty()) {
        if (const int code = loadResource(resource))
            throw makeResourceError(code, resource);
        processCreationProperties();
    }
}

int WindowElementBase::prepareShow(Error* error)
{
    return guarded(error, [&] {
        findDefaultAndCancelElements();
        if (const int code = layoutWindow(error))
            return code;
        pushPropertiesToView(false);
        return applyPendingCenter(error);
    });
}

void WindowElementBase::findDefaultAndCancelElements()
{
    constexpr std::pair<int, const char*> kRoles[] = {
        {kQvProperty_DefaultElement, "ok"},
        {kQvProperty_CancelElement, "cancel"},
    };
    // A dialog's role that finds no button is left without a value, so that it is looked for again at the
    // next showing.
    for (const auto& [id, buttonName] : kRoles) {
        if (hasPropertyValue(id))
            continue;
        if (!mDialog)
            put(id, nullptr);
        else if (ElementBase* button = findButton(*this, buttonName))
            put(id, button);
    }
}

int WindowElementBase::layoutWindow(Error* error)
{
    if (const int code = callDefaultLayout(*this, error))
        return code;
    if (hasPropertyValue(kQvProperty_Bounds))
        return kQvOK;

    if (!hasPropertyValue(kQvProperty_Location) && !hasPropertyValue(kQvProperty_FrameLocation))
        mCenterPending = true;
    return put(kQvProperty_Size, read(kQvProperty_PreferredSize), error);
}

void WindowElementBase::setPendingCenter(const Variant& target)
{
    mCenterPending = true;
    mCenterTarget = target.as<ElementBase>();
}

int WindowElementBase::applyPendingCenter(Error* error)
{
    if (!std::exchange(mCenterPending, false))
        return kQvOK;
    Variant result;
    return call(kQvProperty_Center, {std::exchange(mCenterTarget, {}).get()}, result, error);
}

bool WindowElementBase::hasDefaultAndCancelElements()
{
    return mDialog && read(kQvProperty_DefaultElement).isObject()
        && read(kQvProperty_CancelElement).isObject();
}

void WindowElementBase::forgetElement(ElementBase& element)
{
    const auto isLeaving = [&](const ElementBase* other) {
        return other && (other == &element || element.containsElement(*other));
    };

    // Left without a value, so that a button added in its place is found at the next showing.
    if (isLeaving(getProperty(kQvProperty_DefaultElement).as<ElementBase>())) {
        forgetPropertyValue(kQvProperty_DefaultElement);
        setDefaultElement(nullptr);
    }
    if (isLeaving(getProperty(kQvProperty_CancelElement).as<ElementBase>())) {
        forgetPropertyValue(kQvProperty_CancelElement);
        setCancelElement(nullptr);
    }
    if (isLeaving(getActiveElement()))
        setActiveElement(nullptr);
}

} // namespace Quorvel
