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

}  // namespace treememory
