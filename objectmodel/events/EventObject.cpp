#include "objectmodel/events/EventObject.h"

#include "objectmodel/events/EventTarget.h"
#include "ztcore/system/Time.h"
#include "ztscript/Engine.h"

#include <list>

namespace ZtObjects {

using namespace ZtCore;

namespace {

Variant makeDate(double time)
{
    Variant date;
    if (ZtScript::Engine* engine = ZtScript::Engine::getCurrent())
        engine->evaluate(String::print("new Date(%f)", time), {}, {}, date);
    return date;
}

} // namespace

/// An object on the event's way that listens for its type.
struct EventObject::Stop {
    Stop(LiveObject& listening, HandlerList& list)
        : object(&listening)
        , listeners(list)
    {
    }

    Ref<LiveObject> object;
    HandlerList::Use listeners;
};

EventObject::EventObject(String className, String type, EventFlags flags)
    : LiveObject(std::move(className))
    , mType(std::move(type))
    , mFlags(flags)
    , mTimeStamp(Time::getUTCTime())
{
}

void* EventObject::getAs(int interfaceID)
{
    return interfaceID == getInterfaceID() ? this : LiveObject::getAs(interfaceID);
}

int EventObject::initialize(const Array& arguments, Error*)
{
    enum Argument { kTypeArgument, kBubblesArgument, kCancelableArgument };
    if (arguments.isEmpty())
        return kErrMissingArgument;

    mType = arguments[kTypeArgument].toString();
    if (arguments.length() > kBubblesArgument)
        mFlags.bubbles = arguments[kBubblesArgument].getBool();
    if (arguments.length() > kCancelableArgument)
        mFlags.cancelable = arguments[kCancelableArgument].getBool();
    mTimeStamp = Time::getUTCTime();
    return kErrOK;
}

void EventObject::unregisterClass()
{
    removeFactory(getClassName());
    ZtScript::Engine::invalidateClassAll(getClassName());
}

int EventObject::dispatchTo(LiveObject& target)
{
    if (!EventTarget::fromObject(target))
        return kErrNotAllowed;

    // A listener may dispatch the very event that it was given; the outer dispatch then goes on as it was.
    const Ref<LiveObject> held[] = {this, &target};
    const auto outer = std::tuple(mTarget, mCurrentTarget, mPhase);
    mTarget = &target;
    int code = kErrOK;
    try {
        propagateEvent(target);
    } catch (const std::bad_alloc&) {
        code = kErrOutOfMemory;
    } catch (const std::exception&) {
        code = kErrUnexpectedException;
    }
    std::tie(mTarget, mCurrentTarget, mPhase) = outer;
    return code;
}

void EventObject::propagateEvent(LiveObject& target)
{
    // From the target outwards.
    std::list<Stop> path;
    EventTarget::forEachListening(
        target, mType, mFlags.captures || mFlags.bubbles, [&](LiveObject& object, HandlerList& listeners) {
            path.emplace_back(object, listeners);
            return true;
        });

    for (auto stop = path.rbegin(); stop != path.rend() && mFlags.captures; ++stop) {
        if (stop->object != &target)
            visit(*stop, Phase::Capturing);
    }
    for (Stop& stop : path)
        stop.listeners.catchUp();
    for (Stop& stop : path) {
        if (stop.object == &target)
            visit(stop, Phase::AtTarget);
        else if (mFlags.bubbles)
            visit(stop, Phase::Bubbling);
    }
}

void EventObject::visit(Stop& stop, Phase phase)
{
    if (mStopped)
        return;
    mPhase = phase;
    mCurrentTarget = stop.object.get();
    stop.listeners.invokeHandlers(*stop.object, *this, mType, phase == Phase::Capturing);
}

Variant EventObject::readMember(int id)
{
    switch (id) {
    case kCaptures:
        return mFlags.captures;
    case kBubbles:
        return mFlags.bubbles;
    case kCancelable:
        return mFlags.cancelable;
    case kCurrentTarget:
        return mCurrentTarget;
    case kEventPhase:
        return static_cast<int>(mPhase);
    case kTarget:
        return mTarget;
    case kTimeStamp:
        return makeDate(mTimeStamp);
    case kType:
        return mType;
    default:
        return {};
    }
}

int EventObject::callMember(int id, const Array&, Variant&, Error*)
{
    if (id == kPreventDefault)
        mDefaultPrevented = mFlags.cancelable;
    else if (id == kStopPropagation)
        mStopped = true;
    else
        return kErrNoSuchMethod;
    return kErrOK;
}

} // namespace ZtObjects
