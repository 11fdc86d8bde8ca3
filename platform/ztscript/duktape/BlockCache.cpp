/*
 * Recycles small blocks through one linked list per size class, refilled by deallocate() and
 * emptied by allocate().
 */
#include "ztscript/duktape/BlockCache.h"

#include <cstdlib>
#include <new>

namespace ZtScript {

BlockCache::~BlockCache()
{
    for (Kept& kept : mKept) {
        while (FreeBlock* block = kept.first) {
            kept.first = block->next;
            std::free(block);
        }
    }
}

void* BlockCache::allocate(std::size_t size)
{
    // Rounded up, so that the block is kept under the same size class when it is freed.
    const std::size_t sizeClass = (size + kGrain - 1) / kGrain;
    // A size of 20 gives class 2 and a block of 32 bytes; 257 gives class 17, which is not kept.
    if (sizeClass >= kSizes)
        return std::malloc(size);
    Kept& kept = mKept[sizeClass];
    FreeBlock* block = kept.first;
    if (!block)
        return std::malloc(sizeClass * kGrain);
    kept.first = block->next;
    --kept.count;
    return block;
}

void BlockCache::deallocate(void* block, std::size_t usableSize)
{
    // Rounded down, so 40 usable bytes count as class 2 and still satisfy any request for 32.
    const std::size_t sizeClass = usableSize / kGrain;
    if (sizeClass == 0 || sizeClass >= kSizes || mKept[sizeClass].count == kKeptOfEachSize) {
        std::free(block);
        return;
    }
    Kept& kept = mKept[sizeClass];
    kept.first = new (block) FreeBlock{kept.first};
    ++kept.count;
}

} // namespace ZtScript
