/*
 * Runs layout passes over a container and turns their failures into error codes. layout(),
 * layoutV2() and resize() each hand runPass() a strong reference, the LayoutPass method to run and
 * a mode. A new LayoutPass is made for the run, and mStrict is what stays behind for a later
 * layoutV2(). Between passes the container is held weakly, so a manager does not keep it alive.
 */
#include "elements/layout/LayoutManagerBase.h"

#include "elements/layout/QuorvelLayoutProperties.h"
#include "elements/layout/passes/LayoutPass.h"

#include <exception>

namespace Quorvel {

namespace {

/// Passes nest as containers do, but a script can also give a child the layout object of its parent.
class PassNesting : private boost::noncopyable {
public:
    PassNesting()
    {
        // Checked before counting: when a constructor throws, its destructor does not run, and the
        // depth would stay one too high.
        if (mDepth >= kLimit)
            throw RuntimeError(ZtCore::kErrTooDeep);
        ++mDepth;
    }
    ~PassNesting() { --mDepth; }

private:
    static constexpr int kLimit = 2 * ElementBase::kMaximumDepth;
    static inline int mDepth = 0;
};

void appendErrorChain(const RuntimeError& failure, const String& message, Error& error)
{
    error.push(failure);
    error.push(kQvError_General, message);
}

int runPass(const Ref<ElementBase>& container, void (LayoutPass::*operation)(), LayoutMode mode, bool strict,
    Error* error)
{
    if (!container)
        return kQvError_BadObject;
    // Bounds that were set win over an automatic pass. A resize has a mode of its own and is not
    // skipped here.
    if (mode == LayoutMode::Automatic && container->hasPropertyValue(kQvProperty_Bounds))
        return kQvOK;

    try {
        // Stands inside the try block so that nesting too deep is answered with an error code,
        // like a failure of the pass itself.
        const PassNesting nesting;
        (LayoutPass(*container, mode, strict).*operation)();
        return kQvOK;
    } catch (const RuntimeError& failure) {
        const char* format = mode == LayoutMode::Resize ? "%ls resize failed" : "%ls layout failed";
        if (error)
            appendErrorChain(failure, String::print(format, container->getClassName()), *error);
        return failure.getError();
    } catch (const std::exception&) {
        // Nothing is pushed to `error` on this path; the caller has the code alone.
        return kQvError_BadObject;
    }
}

} // namespace

void LayoutManagerBase::registerQuorvelProperties(LiveObject& global)
{
    global.addComponent(makeRef<QuorvelLayoutProperties>());
}

LayoutManagerBase::LayoutManagerBase(String className, ElementBase& container)
    : LiveObject(std::move(className))
    , mContainer(&container)
{
}

ElementBase* LayoutManagerBase::getContainer() const
{
    return mContainer.get();
}

int LayoutManagerBase::layout(LayoutMode mode, bool strict, Error* error)
{
    mStrict = strict;
    return runPass(mContainer.lock(), &LayoutPass::layout, mode, strict, error);
}

int LayoutManagerBase::layoutV2(LayoutMode mode, Error* error)
{
    return runPass(mContainer.lock(), &LayoutPass::layoutV2, mode, mStrict, error);
}

int LayoutManagerBase::resize(bool strict, Error* error)
{
    mStrict = strict;
    return runPass(mContainer.lock(), &LayoutPass::resize, LayoutMode::Resize, strict, error);
}

void LayoutManagerBase::visitReferences(ZtCore::ReferenceVisitor& visitor)
{
    LiveObject::visitReferences(visitor);
    // The container is reported although the reference to it is weak, and left out once it is
    // gone.
    if (ElementBase* container = getContainer())
        visitor.needs(*container);
}

} // namespace Quorvel
