// Memory for the nodes and values of parameter trees. Every document builds
// and frees thousands of them; the general heap answers that churn slowly
// (most are too large for its quick per-thread caches), so freed blocks are
// kept per thread, by size, for the next tree. Builds with a sanitizer take
// every block from the general heap, so that it still sees each misuse.
#pragma once

#include "corvane1_export.h"

#include <cstddef>

namespace treememory {

CORVANE1_EXPORT void* Allocate(std::size_t size);
// size must be the one the block was allocated with.
CORVANE1_EXPORT void Release(void* block, std::size_t size) noexcept;

// For the lists inside the trees (children, catalogue entries, further
// values), which every document makes by the thousand as well.
template <class T>
struct Allocator {
    using value_type = T;
    Allocator() noexcept = default;
    template <class U>
    Allocator(const Allocator<U>&) noexcept
    {
    }
    T* allocate(std::size_t count) { return static_cast<T*>(Allocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { Release(block, count * sizeof(T)); }
    friend bool operator==(const Allocator&, const Allocator&) noexcept { return true; }
};

}  // namespace treememory
