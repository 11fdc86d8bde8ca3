/*
 * Owns a Duktape heap and supplies its memory, with an attachment slot hidden in front of each
 * allocation. Duktape sees only the address behind the slot, and blockOf() leads back to the real
 * block. Freeing a value tells its attachment first. The byte count follows usable block sizes
 * through every allocation, resize and release.
 */
#include "ztscript/duktape/ScriptHeap.h"

#include <cstdlib>
#include <malloc.h>
#include <new>
#include <utility>

namespace ZtScript {

namespace {

/// Stands in front of every allocation.
using Slot = Attachment*;
constexpr std::size_t kSlotSize = sizeof(Slot); // NOLINT(bugprone-sizeof-expression): the slot is a pointer
// Keeps the memory behind the slot as aligned as Duktape requires.
static_assert(kSlotSize % DUK_USE_ALIGN_BY == 0);

Slot* blockOf(void* memory)
{
    return static_cast<Slot*>(memory) - 1;
}

} // namespace

bool isOutOfTime(void* scriptHeap)
{
    return static_cast<ScriptHeap*>(scriptHeap)->getWatchdog().isOutOfTime();
}

bool isOutOfTimeOrStack(void* scriptHeap)
{
    const Watchdog& watchdog = static_cast<ScriptHeap*>(scriptHeap)->getWatchdog();
    return watchdog.isOutOfStack() || watchdog.isOutOfTime();
}

// Creating the heap already calls allocate() with this object, so the block cache and the byte
// count must be initialised before mContext.
ScriptHeap::ScriptHeap(DuktapeEngine& engine, Watchdog::Clock::duration timeBudget)
    : mEngine(engine)
    , mWatchdog(timeBudget)
    , mContext(duk_create_heap(allocate, reallocate, deallocate, this, nullptr))
{
    if (!mContext)
        throw std::bad_alloc();
}

ScriptHeap& ScriptHeap::of(duk_context* context)
{
    duk_memory_functions functions;
    duk_get_memory_functions(context, &functions);
    return *static_cast<ScriptHeap*>(functions.udata);
}

void ScriptHeap::destroy()
{
    // The context is cleared first, as attachments are still told of freed values during
    // destruction. A repeated call passes null, which Duktape ignores.
    duk_destroy_heap(std::exchange(mContext, nullptr));
}

// Pops the value and stores it in the heap stash under a fresh index, which keeps it from being
// collected.
HeapValue ScriptHeap::keepTop()
{
    const HeapValue value = duk_get_heapptr(mContext, -1);
    duk_push_heap_stash(mContext);
    duk_swap_top(mContext, -2);
    duk_put_prop_index(mContext, -2, mKeptValues++);
    duk_pop(mContext);
    return value;
}

void* ScriptHeap::allocate(void* heap, duk_size_t size)
{
    auto& self = *static_cast<ScriptHeap*>(heap);
    auto* block = static_cast<Slot*>(self.mBlocks.allocate(kSlotSize + size));
    if (!block)
        return nullptr;
    self.mBytesInUse += malloc_usable_size(block);
    *block = nullptr;
    return block + 1;
}

void* ScriptHeap::reallocate(void* heap, void* memory, duk_size_t size)
{
    if (!memory)
        return allocate(heap, size);
    if (size == 0) {
        deallocate(heap, memory);
        return nullptr;
    }
    // Read before realloc(), which may release the old block. The slot moves along with the
    // contents, and on failure block and count stay as they were.
    const std::size_t oldSize = malloc_usable_size(blockOf(memory));
    auto* block = static_cast<Slot*>(std::realloc(blockOf(memory), kSlotSize + size));
    if (!block)
        return nullptr;
    static_cast<ScriptHeap*>(heap)->mBytesInUse += malloc_usable_size(block) - oldSize;
    return block + 1;
}

void ScriptHeap::deallocate(void* heap, void* memory)
{
    if (!memory)
        return;
    Slot* block = blockOf(memory);
    // Must precede the release, since a kept block's link overwrites the slot.
    if (Attachment* attachment = *block)
        attachment->valueFreed(memory);
    auto& self = *static_cast<ScriptHeap*>(heap);
    const std::size_t size = malloc_usable_size(block);
    self.mBytesInUse -= size;
    self.mBlocks.deallocate(block, size);
}

} // namespace ZtScript
