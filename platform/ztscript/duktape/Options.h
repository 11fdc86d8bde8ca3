#pragma once

// Our changes to Duktape's default configuration; the generated duk_config.h includes them.

#define DUK_USE_CPP_EXCEPTIONS
#define DUK_USE_FASTINT

// A character code has 16 bits, as the standard says.
#undef DUK_USE_NONSTD_STRING_FROMCHARCODE_32BIT

namespace ZtScript {
bool isOutOfTime(void* scriptHeap);
bool isOutOfTimeOrStack(void* scriptHeap);
} // namespace ZtScript

#define DUK_USE_INTERRUPT_COUNTER
#define DUK_USE_EXEC_TIMEOUT_CHECK(udata) ZtScript::isOutOfTime(udata)
// This hook is given no argument, but it is expanded where the running thread is in scope. Failing again
// while the first failure is being thrown would lose its message and position.
#define DUK_USE_NATIVE_STACK_CHECK()                                                                         \
    (!thr->heap->augmenting_error && ZtScript::isOutOfTimeOrStack(thr->heap->heap_udata))

// The default string hash multiplies by 33 and adds the first character last, so that names which differ only
// there, such as a script's one-letter variables, fall on neighbouring slots and lengthen every search of a
// property table. This one spreads them, and still samples a long string rather than reading all of it.
// Scripts cannot tell: hashes decide where a property is kept, never the order in which it is listed.
#define DUK_USE_STRHASH_DENSE
