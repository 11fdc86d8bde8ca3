#pragma once

#include "quorvel/QuorvelBase.h"

namespace Quorvel {

/// Keeps, for the whole process, the host's function for calling a method of a script's object.
void setInvokeScriptObjMethod(QuorvelBase::InvokeScriptObjMethod function, void* data);

/// Calls the method through that function; kQvError_CannotInvoke when there is none.
int invokeScriptObjMethod(Variant target, const String& name, Array arguments, Variant& result, Error* error);

} // namespace Quorvel
