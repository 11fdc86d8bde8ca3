#pragma once

#include "ztcore/objects/LiveObject.h"

namespace ZtObjects {

struct EventFlags {
    bool captures = true;
    bool bubbles = false;
    bool cancelable = false;
};

inline constexpr EventFlags kBubblingAndCancelable{.captures = true, .bubbles = true, .cancelable = true};

/// An event in the manner of the W3C: it travels down from the outermost ancestor of its target, then up
/// again.
class EventObject : public ZtCore::LiveObject {
public:
    enum class Phase { NotDispatching, Capturing, AtTarget, Bubbling };

    enum MemberID {
        kCaptures = 1,
        kBubbles,
        kCancelable,
        kCurrentTarget,
        kEventPhase,
        kTarget,
        kTimeStamp,
        kType,
        kPreventDefault,
        kStopPropagation,
    };

    static constexpr int getInterfaceID() { return ZtCore::fourCC(" evu"); }

    const ZtCore::String& getType() const { return mType; }
    Phase getPhase() const { return mPhase; }
    bool isDefaultPrevented() const { return mDefaultPrevented; }

    /// Runs the listeners. kErrNotAllowed for an object that is no event target.
    int dispatchTo(ZtCore::LiveObject& target);
    /// Takes the class of which this object is the factory away from scripts.
    void unregisterClass();

    void* getAs(int interfaceID) override;
    /// Takes the type, and whether the event bubbles and can be cancelled.
    int initialize(const ZtCore::Array& arguments, ZtCore::Error* error) override;

    /// What the event's components forward to. An id that has no value reads as undefined.
    virtual ZtCore::Variant readMember(int id);
    virtual int callMember(
        int id, const ZtCore::Array& arguments, ZtCore::Variant& result, ZtCore::Error* error);

protected:
    EventObject(ZtCore::String className, ZtCore::String type, EventFlags flags);

private:
    struct Stop;

    void propagateEvent(ZtCore::LiveObject& target);
    void visit(Stop& stop, Phase phase);

    ZtCore::String mType;
    EventFlags mFlags;
    Phase mPhase = Phase::NotDispatching;
    double mTimeStamp;
    /// Set only during a dispatch, which holds them.
    ZtCore::LiveObject* mTarget = nullptr;
    ZtCore::LiveObject* mCurrentTarget = nullptr;
    bool mStopped = false;
    bool mDefaultPrevented = false;
};

} // namespace ZtObjects
