#pragma once

#include <duktape.h>

namespace ZtScript {

/// The attributes of a built-in: a script may replace or delete it, and for-in passes over it.
inline constexpr duk_uint_t kBuiltIn = DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_ATTR_WC;
/// The attributes that an assignment gives. Defining, unlike assigning, runs no setter of a prototype.
inline constexpr duk_uint_t kOrdinary = DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_ATTR_WEC;

/// Gives the object on top of the stack a built-in method.
inline void defineMethod(duk_context* context, const char* name, duk_c_function function, duk_idx_t arguments)
{
    duk_push_string(context, name);
    duk_push_c_function(context, function, arguments);
    duk_def_prop(context, -3, kBuiltIn);
}

/// Pushes an array without a prototype and fills it with `push(entry)` for each entry, so that no script code
/// can run meanwhile.
template <class Entries, class Push>
void pushBareArray(duk_context* context, const Entries& entries, Push push)
{
    duk_push_bare_array(context);
    duk_uarridx_t index = 0;
    for (const auto& entry : entries) {
        push(entry);
        duk_put_prop_index(context, -2, index++);
    }
}

} // namespace ZtScript
