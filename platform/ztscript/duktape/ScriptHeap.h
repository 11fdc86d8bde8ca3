#pragma once

#include "ztscript/duktape/Attachment.h"
#include "ztscript/duktape/BlockCache.h"
#include "ztscript/duktape/Watchdog.h"

#include <duktape.h>

namespace ZtScript {

class DuktapeEngine;

/// A Duktape heap with its one context, over an allocator that counts bytes and carries attachments.
class ScriptHeap : private boost::noncopyable {
public:
    ScriptHeap(DuktapeEngine& engine, Watchdog::Clock::duration timeBudget);
    ~ScriptHeap() { destroy(); }

    static ScriptHeap& of(duk_context* context);

    /// Frees every script value; the context is null from then on.
    void destroy();

    duk_context* getContext() const { return mContext; }
    DuktapeEngine& getEngine() const { return mEngine; }
    Watchdog& getWatchdog() { return mWatchdog; }
    std::size_t getBytesInUse() const { return mBytesInUse; }

    /// Pops an object and keeps it for as long as the heap exists.
    HeapValue keepTop();

private:
    static void* allocate(void* heap, duk_size_t size);
    static void* reallocate(void* heap, void* memory, duk_size_t size);
    static void deallocate(void* heap, void* memory);

    DuktapeEngine& mEngine;
    Watchdog mWatchdog;
    /// Outlives the context, whose end gives it every block.
    BlockCache mBlocks;
    std::size_t mBytesInUse = 0;
    duk_uarridx_t mKeptValues = 0;
    duk_context* mContext;
};

} // namespace ZtScript
