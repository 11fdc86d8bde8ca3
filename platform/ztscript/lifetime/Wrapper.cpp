/*
 * Attaches to a proxy and its target as a pair, and drops both together.
 */
#include "ztscript/lifetime/Wrapper.h"

namespace ZtScript {

void Wrapper::setProxy(HeapValue proxy, HeapValue target)
{
    mProxy = attachTo(proxy);
    mTarget = attachTo(target);
}

void Wrapper::forgetProxy()
{
    detachFrom(mProxy);
    detachFrom(mTarget);
}

} // namespace ZtScript
