/*
 * Box gives the engine tests a native object with properties, methods, children and ways to fail.
 * The engine reaches it by ID through get, put and call, and IDs that these don't handle go on to
 * LiveObject. A parent owns its children through counted references, while a child has a plain
 * pointer back, which the parent clears when it dies. The static counters let tests observe how
 * many boxes exist.
 */
#pragma once

#include "ztcore/objects/LiveArray.h"

#include <stdexcept>

namespace ZtScript::Testing {

using namespace ZtCore;

/// A live object shaped like a container element: it holds its children, and they only point back.
class Box : public WithProperties<Box, LiveObject> {
public:
    enum ID { kSize = 1, kParent, kChildren, kHidden, kFrame, kAdd, kFire, kFail, kKill };

    static inline const PropertyTable mPropertiesInfo = {
        {"size", kSize, kReadWrite},
        {"parent", kParent, kReadOnly},
        {"children", kChildren, kReadOnly | kUnlisted},
        {"hidden", kHidden, kReadOnly | kUnlisted},
        {"frame", kFrame, kReadOnly | kUnlisted},
        {"add", kAdd, kMethod},
        {"fire", kFire, kMethod},
        {"fail", kFail, kMethod},
        {"kill", kKill, kMethod},
    };
    // This counts the factory too. The peak beside it never falls by itself, so a test sets it to
    // 0 before measuring.
    static inline int alive = 0;
    static inline int mostAlive = 0;

    Box()
        : WithProperties("Box")
    {
        mostAlive = std::max(mostAlive, ++alive);
    }

    ~Box() override
    {
        // Children can outlive this box through other references, and their plain pointers would
        // then lead to freed memory.
        dropChildren();
        --alive;
    }

    int clone(Ref<LiveObject>& instance) override
    {
        // The new box starts out blank: size and children aren't taken along.
        instance = makeRef<Box>();
        return kErrOK;
    }

    int initialize(const Array& arguments, Error* error) override
    {
        // Going through put makes new Box(-1) fail with the same code and text as assigning -1.
        return arguments.isEmpty() ? kErrOK : put(kSize, arguments[0], error);
    }

    int get(int id, Variant& value, Error* error) override
    {
        switch (id) {
        case kSize:
            value = mSize;
            return kErrOK;
        case kParent:
            value = mParent;
            return kErrOK;
        case kChildren:
            value = makeRef<LiveArray>("Children", mChildren);
            return kErrOK;
        case kFrame:
            value = Rect{1, 2, 3, 4};
            return kErrOK;
        case kHidden:
            // The property is declared, but reading it reports that there is no value, which a
            // script sees as undefined.
            return kErrUndefined;
        }
        return LiveObject::get(id, value, error);
    }

    int put(int id, const Variant& value, Error* error) override
    {
        if (id != kSize)
            return LiveObject::put(id, value, error);
        // An array is first copied out, so that one that can't be converted is refused here. For
        // script objects getDouble() can run their valueOf, which may even assign to this box
        // again.
        Array entries;
        const int code = value.isArray() ? value.toArray(entries) : kErrOK;
        if (code != kErrOK || value.getDouble() < 0)
            return setError(kErrOutOfRange, id, error);
        mSize = value.getDouble();
        return kErrOK;
    }

    int call(int id, const Array& arguments, Variant& result, Error* error) override
    {
        switch (id) {
        case kAdd:
            result = addChild();
            return kErrOK;
        case kFire:
            return fire(arguments, result);
        case kFail:
            if (arguments[0].getBool())
                throw std::bad_alloc();
            throw std::logic_error("native");
        case kKill:
            invalidate();
            return kErrOK;
        }
        return LiveObject::call(id, arguments, result, error);
    }

    void visitReferences(ReferenceVisitor& visitor) override
    {
        // The base class reports first, then this class adds the references that only it knows.
        LiveObject::visitReferences(visitor);
        for (const Variant& child : mChildren)
            visitor.holds(child);
        // The parent isn't owned, but it must stay alive while a script can still reach it through
        // the child.
        if (mParent)
            visitor.needs(*mParent);
    }

private:
    Ref<Box> addChild()
    {
        auto child = makeRef<Box>();
        // A counted reference here would make a cycle with mChildren, and neither box would ever
        // be freed by counting.
        child->mParent = this;
        mChildren.append(child);
        return child;
    }

    void dropChildren()
    {
        // The cast holds because addChild alone fills the array, and it appends nothing but boxes.
        for (const Variant& child : mChildren)
            static_cast<Box*>(child.getLiveObject())->mParent = nullptr;
    }

    /// Has a frame so large that recursion through it meets the end of the stack before any other limit.
    [[gnu::noinline]] int fire(const Array& arguments, Variant& result)
    {
        // Volatile access before and after the call keeps the 128 KiB in the frame while the
        // handler runs.
        volatile char ballast[128 << 10];
        ballast[0] = 0;
        // The returned code is dropped, so a handler that is missing or throws doesn't make fire()
        // fail.
        invoke("onFire", arguments, result);
        return ballast[0];
    }

    double mSize = 0;
    Box* mParent = nullptr;
    Array mChildren;
};

} // namespace ZtScript::Testing
