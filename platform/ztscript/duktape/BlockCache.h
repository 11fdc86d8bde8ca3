#pragma once

#include <array>
#include <boost/noncopyable.hpp>
#include <cstddef>

namespace ZtScript {

/// Keeps small freed blocks by size for the next allocation of that size. A script makes and drops a string
/// or two at nearly every step, and taking a block back from here costs a fraction of the allocator's own
/// bookkeeping. Blocks come from malloc() and go back to free(), so either side may be used on them.
class BlockCache : private boost::noncopyable {
public:
    BlockCache() = default;
    ~BlockCache();

    /// A block of at least `size` bytes, or null when malloc() fails.
    void* allocate(std::size_t size);
    /// Takes back a block of malloc(); `usableSize` is what malloc_usable_size() tells of it.
    void deallocate(void* block, std::size_t usableSize);

private:
    static constexpr std::size_t kGrain = 16;
    static constexpr std::size_t kLargestKept = 256;
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer can only tell a use after free of a block that was really freed.
    static constexpr std::size_t kKeptOfEachSize = 0;
#else
    static constexpr std::size_t kKeptOfEachSize = 32;
#endif
    static constexpr std::size_t kSizes = kLargestKept / kGrain + 1;

    /// A kept block holds the next one of its size.
    struct FreeBlock {
        FreeBlock* next;
    };
    struct Kept {
        FreeBlock* first = nullptr;
        std::size_t count = 0;
    };

    /// Kept blocks of size class `n` have at least `n * kGrain` usable bytes.
    std::array<Kept, kSizes> mKept;
};

} // namespace ZtScript
