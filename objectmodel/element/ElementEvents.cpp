// ElementBase: handlers, events, the keyboard focus and shortcut keys.

#include "objectmodel/element/ElementExtras.h"
#include "objectmodel/events/QvEventTarget.h"
#include "objectmodel/events/QvUIEventObject.h"
#include "quorvel/QuorvelBase.h"
#include "quorvel/input/KeyState.h"

namespace Quorvel {

namespace {

bool isUsable(ElementBase& element)
{
    const UIWidget* widget = element.getWidget();
    return widget && widget->isUsable();
}

/// An event that no listener hears changes nothing, unless the log is to tell of it.
bool needsDispatch(ElementBase& element, const String& type)
{
    return QuorvelBase::isLogging(kQvLog_Events) || ZtObjects::EventTarget::isListenedTo(element, type);
}

bool isFocusableControl(const ElementBase& element)
{
    return element.hasFlag(kQvElementFlag_Control) && element.hasWidget() && element.getWidget()->canFocus();
}

} // namespace

ZtObjects::HandlerTable* ElementBase::findHandlerTable() const
{
    return mExtras ? mExtras->handlers.get() : nullptr;
}

ZtObjects::HandlerTable& ElementBase::getHandlerTable()
{
    if (!findHandlerTable())
        getExtras().handlers = makeRef<ZtObjects::HandlerTable>();
    return *mExtras->handlers;
}

int ElementBase::notifyEvent(const String& name)
{
    Variant result;
    return notifyEvent(name, {}, result, nullptr);
}

int ElementBase::notifyEvent(const String& name, const Array& arguments, Variant& result, Error* error)
{
    if (!isAlive())
        return ZtCore::kErrInvalidObject;

    const Ref<ElementBase> self = this;
    if (const auto type = QvEventTarget::lookupEventType(name); type && needsDispatch(*this, *type)) {
        const auto event = makeRef<QvUIEventObject>(*type, ZtObjects::kBubblingAndCancelable, this, 0);
        Variant notPrevented;
        const int code = dispatchEvent(*event, notPrevented, error);
        const bool prevented = event->isDefaultPrevented();
        event->invalidate();
        if (prevented)
            return code;
    }

    const String handlerName = name.isEmpty() ? getDefaultEventName() : name;
    logEventHandler(handlerName);
    const int code = invoke(handlerName, arguments, result, error);
    logEventHandler(handlerName, code == kQvOK ? "handled" : "not handled");
    return code;
}

int ElementBase::dispatchEvent(QvEventObject& event, Variant& result, Error* error)
{
    static const String methodName = "dispatchEvent";

    const Ref<ElementBase> self = this;
    logEvent(event);
    const int code = callByName(methodName, {&event}, result, error);
    if (event.isDefaultPrevented())
        logEvent(event, "default handling prevented by EventHandler");
    return code;
}

bool ElementBase::takeKeyboardFocus(bool forward)
{
    if (hasFlag(kQvElementFlag_Container))
        return moveKeyboardFocus(nullptr, forward, false);
    return isFocusableControl(*this) && put(kQvProperty_Active, true) == kQvOK;
}

bool ElementBase::moveKeyboardFocus(ElementBase* from, bool forward, bool passUp)
{
    if (!hasFlag(kQvElementFlag_Container) || !hasChildren())
        return false;

    const Ref<ElementBase> self = this;
    const bool wraps = hasFlag(kQvElementFlag_FocusWrap);
    const Children children = getChildren();
    Elements candidates(children.begin(), children.end());
    if (!forward)
        std::ranges::reverse(candidates);

    // After wrapping round, the walk comes back to `from` last.
    if (const auto start = std::ranges::find(candidates, Ref<ElementBase>(from)); start != candidates.end()) {
        if (wraps)
            std::rotate(candidates.begin(), start + 1, candidates.end());
        else
            candidates.erase(candidates.begin(), start + 1);
    }

    if (std::ranges::any_of(candidates, [&](const auto& child) { return child->takeKeyboardFocus(forward); }))
        return true;
    return passUp && !wraps && getParent() && hasWidget() && getWidget()->passFocusToParent(forward, passUp);
}

bool ElementBase::dispatchShortcutKey(const KeyState& key)
{
    const Ref<ElementBase> target = findElementByProperty(kQvProperty_ShortcutKey, key.getName(), isUsable);
    if (!target)
        return false;
    if (const int code = target->notifyEvent(kQvEventOnShortcutKey); code != kQvError_NoSuchMethod)
        return code == kQvOK;

    // What cannot take the focus, such as a label, hands it to the control that follows.
    ElementBase* parent = target->getParent();
    const bool activated = isFocusableControl(*target)
        ? target->put(kQvProperty_Active, true) == kQvOK
        : parent && parent->moveKeyboardFocus(target.get(), true, true);
    if (!activated || !target->hasFlag(kQvElementFlag_NotifyOnShortcut))
        return activated;
    return callElementMethod(*target, kQvProperty_Notify) == kQvOK;
}

int ElementBase::enableFocusWrap()
{
    if (!hasFlag(kQvElementFlag_Container))
        return ZtCore::kErrNotAllowed;
    mElementFlags |= kQvElementFlag_FocusWrap;
    return kQvOK;
}

} // namespace Quorvel
