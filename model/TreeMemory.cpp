#include "model/TreeMemory.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define CORVANE_TREE_MEMORY_POOLED 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define CORVANE_TREE_MEMORY_POOLED 0
#endif
#endif
#ifndef CORVANE_TREE_MEMORY_POOLED
#define CORVANE_TREE_MEMORY_POOLED 1
#endif

namespace treememory {

#if CORVANE_TREE_MEMORY_POOLED

namespace {

constexpr std::size_t Granule = 16;
constexpr std::size_t Classes = 32;             // blocks up to 512 bytes are kept
constexpr std::size_t MaxKeptPerClass = 16384;  // bounds what a thread holds after a huge tree

struct TFreeBlock {
    TFreeBlock* next;
};

// Plain data, so that reaching it costs no check whether it was made yet.
// The library is loaded with the program, so its thread data can sit in the
// initial block, which is found without a call.
struct TPool {
    TFreeBlock* heads[Classes];
    std::size_t counts[Classes];
    bool armed;  // the thread's drain is set up
    // Set when the drain ran at the thread's end: a tree freed after that (by
    // another thread-local object) goes back to the general heap.
    bool gone;
};

[[gnu::tls_model("initial-exec")]] thread_local TPool Pool;

// Gives the kept blocks back when the thread ends.
struct TDrain {
    bool armed = false;
    ~TDrain()
    {
        for (TFreeBlock*& head : Pool.heads)
            while (head) {
                TFreeBlock* block = head;
                head = block->next;
                ::operator delete(block);
            }
        Pool.gone = true;
    }
};

thread_local TDrain Drain;

// The class of a size, or Classes for a size that is not kept.
std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / Granule; }

}  // namespace

void* Allocate(std::size_t size)
{
    const std::size_t cls = ClassOf(size);
    if (cls >= Classes)
        return ::operator new(size);
    // Every block of a class has the class's full size, so that any block of
    // it can serve any size of the class later, on whatever thread frees it.
    TPool& pool = Pool;
    if (pool.gone)
        return ::operator new((cls + 1) * Granule);
    if (TFreeBlock* block = pool.heads[cls]) {
        pool.heads[cls] = block->next;
        --pool.counts[cls];
        return block;
    }
    return ::operator new((cls + 1) * Granule);
}

void Release(void* block, std::size_t size) noexcept
{
    if (!block)
        return;
    const std::size_t cls = ClassOf(size);
    if (cls >= Classes) {
        ::operator delete(block);
        return;
    }
    TPool& pool = Pool;
    if (pool.gone || pool.counts[cls] >= MaxKeptPerClass) {
        ::operator delete(block);
        return;
    }
    if (!pool.armed) {
        Drain.armed = true;
        pool.armed = true;
    }
    auto* free = static_cast<TFreeBlock*>(block);
    free->next = pool.heads[cls];
    pool.heads[cls] = free;
    ++pool.counts[cls];
}

#else

void* Allocate(std::size_t size) { return ::operator new(size); }
void Release(void* block, std::size_t) noexcept { ::operator delete(block); }

#endif

}  // namespace treememory
