#pragma once

#include "ztcore/base/Export.h"

#include <cstddef>

namespace ZtCore {

/// Base of whatever is allocated on the core's heap, which keeps count of the bytes in use. A script engine
/// cannot see native memory, so it paces its collections by this count.
class ZTCORE_API Heap {
public:
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size);

    /// The bytes of all heap objects, texts and weights that are alive.
    static std::size_t getBytesInUse();

    /// Stands for memory that its owner holds elsewhere, such as a window's surface or an image's pixels.
    class ZTCORE_API Weight {
    public:
        explicit Weight(std::size_t bytes = 0);
        ~Weight();
        Weight(const Weight&) = delete;
        Weight& operator=(const Weight&) = delete;

        void set(std::size_t bytes);

    private:
        std::size_t mBytes;
    };
};

} // namespace ZtCore
