#include "objectmodel/support/InvokeCallback.h"

#include "quorvel/ErrorCodes.h"

namespace Quorvel {

namespace {

QuorvelBase::InvokeScriptObjMethod hostFunction = nullptr;
void* hostData = nullptr;

} // namespace

void setInvokeScriptObjMethod(QuorvelBase::InvokeScriptObjMethod function, void* data)
{
    hostFunction = function;
    hostData = data;
}

int invokeScriptObjMethod(Variant target, const String& name, Array arguments, Variant& result, Error* error)
{
    if (hostFunction)
        return hostFunction(hostData, &target, name.encode().c_str(), &arguments, &result, error);
    if (error)
        error->push(kQvError_CannotInvoke, name);
    return kQvError_CannotInvoke;
}

} // namespace Quorvel
