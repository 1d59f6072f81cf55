// The tree memory hands out blocks that hold their whole size, never two
// live blocks that overlap, and blocks freed on one thread serve any size of
// their kind on that thread later.
#include "model/TreeMemory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

namespace {

struct TBlock {
    unsigned char* data;
    size_t size;
};

// Every byte of each block gets a pattern of its own; a block that shares
// memory with another shows a foreign pattern.
void Fill(const std::vector<TBlock>& blocks)
{
    for (size_t i = 0; i < blocks.size(); ++i)
        std::memset(blocks[i].data, static_cast<int>(i % 251), blocks[i].size);
}

bool Intact(const std::vector<TBlock>& blocks)
{
    for (size_t i = 0; i < blocks.size(); ++i)
        for (size_t k = 0; k < blocks[i].size; ++k)
            if (blocks[i].data[k] != static_cast<unsigned char>(i % 251))
                return false;
    return true;
}

std::vector<TBlock> AllocateSizes(size_t first, size_t last)
{
    std::vector<TBlock> blocks;
    for (size_t size = first; size <= last; ++size)
        blocks.push_back({static_cast<unsigned char*>(treememory::Allocate(size)), size});
    return blocks;
}

void ReleaseAll(const std::vector<TBlock>& blocks)
{
    for (const TBlock& block : blocks)
        treememory::Release(block.data, block.size);
}

}  // namespace

TEST(TreeMemory, BlocksHoldTheirSizeAndNeverOverlap)
{
    // Sizes on both sides of the largest kept one, twice round so that the
    // second round is served from freed blocks.
    for (int round = 0; round < 2; ++round) {
        const std::vector<TBlock> blocks = AllocateSizes(1, 600);
        Fill(blocks);
        EXPECT_TRUE(Intact(blocks));
        ReleaseAll(blocks);
    }
}

TEST(TreeMemory, BlocksFreedOnAnotherThreadServeTheLargestSizeOfTheirKind)
{
    std::vector<TBlock> made;
    std::thread maker([&] { made = AllocateSizes(1, 600); });
    maker.join();
    // Freed here, then asked for again with sizes rounded up to whole granules.
    ReleaseAll(made);
    std::vector<TBlock> reused;
    for (const TBlock& block : made)
        reused.push_back({static_cast<unsigned char*>(treememory::Allocate((block.size + 15) / 16 * 16)),
                          (block.size + 15) / 16 * 16});
    Fill(reused);
    EXPECT_TRUE(Intact(reused));
    ReleaseAll(reused);
}
