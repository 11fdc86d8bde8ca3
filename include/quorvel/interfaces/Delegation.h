#pragma once

#include "quorvel/RuntimeError.h"
#include "quorvel/UIWidget.h"

namespace Quorvel {

/// What an operation does that neither an override nor a delegate answers.
[[noreturn]] inline void throwNotSupported()
{
    throw RuntimeError(kQvError_NotSupported);
}

/// Whom to forward an operation to that has no default: `answering(mDelegate).close()`.
template <class Pointer>
auto& answering(const Pointer& delegate)
{
    if (!delegate)
        throwNotSupported();
    return *delegate;
}

/// Base of the sub-interfaces that may leave their operations to the same `Interface` of another widget. An
/// operation without an override, a delegate or a default of its own throws kQvError_NotSupported.
template <class Interface, class Element = ElementBase>
class DelegatingInterface : private boost::noncopyable {
public:
    virtual ~DelegatingInterface() = default;

protected:
    explicit DelegatingInterface(Element& element)
        : mOwner(element)
    {
    }

    Element& getOwner() const { return mOwner; }
    /// `widget` must outlive this one. If it lacks the interface, there is no delegate from now on.
    void delegateToWidget(UIWidget& widget) { mDelegateInterface = widget.findInterface<Interface>(); }
    Interface* findDelegateInterface() const { return mDelegateInterface; }
    Interface& requireDelegateInterface() const { return answering(mDelegateInterface); }

private:
    Element& mOwner;
    Interface* mDelegateInterface = nullptr;
};

} // namespace Quorvel
