/*
 * Stores the nodes and texts of a tokenized text and links the nodes into a doubly linked list.
 * Both are carved one after another from blocks that never move, so pointers to them hold until
 * Clear drops all blocks together. Storing a text takes two steps, reserving space and committing
 * it, and the position in the current block advances at the commit.
 */
#include "format/BaseParser.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

namespace {
constexpr size_t FirstBlockSize = 16;
constexpr size_t MaxBlockSize = 4096;
constexpr size_t FirstTextBlockSize = 256;
constexpr size_t MaxTextBlockSize = 64 * 1024;
}  // namespace

static_assert(sizeof(TTextNode) <= 32, "nodes are many; keep them small");
static_assert(std::is_trivially_destructible_v<TTextNode>, "a node block is freed without destroying its nodes");

TBaseParser::TNodeBlock::TNodeBlock(size_t size)
    : nodes(static_cast<TTextNode*>(::operator new(size * sizeof(TTextNode), std::align_val_t(alignof(TTextNode)))))
{
}

TBaseParser::TNodeBlock::~TNodeBlock() { ::operator delete(nodes, std::align_val_t(alignof(TTextNode))); }

TBaseParser::TBaseParser() = default;

// Named with its class because a descendant's override can no longer run at this point.
TBaseParser::~TBaseParser() { TBaseParser::Clear(); }

void TBaseParser::AddNodeBlock()
{
    // Blocks hold 16, 32, 64 and so on up to 4096 nodes.
    FBlockSize = FBlocks.empty() ? FirstBlockSize : std::min(FBlockSize * 2, MaxBlockSize);
    FBlocks.push_back(std::make_unique<TNodeBlock>(FBlockSize));
    FNodeNext = FBlocks.back()->nodes;
    FNodeEnd = FNodeNext + FBlockSize;
}

void TBaseParser::InsertNode(TTextNode* after, TTextNode* node)
{
    if (!after) {
        node->Prior = nullptr;
        node->Next = FFirst;
        if (FFirst)
            FFirst->Prior = node;
        else
            FLast = node;
        FFirst = node;
    } else {
        node->Prior = after;
        node->Next = after->Next;
        if (after->Next)
            after->Next->Prior = node;
        else
            FLast = node;
        after->Next = node;
    }
    ++FCount;
}

char* TBaseParser::NewTextSpace(size_t maxLength)
{
    const size_t need = maxLength + 1;
    FTextAlone = false;
    FTextBlockSize = FTextBlocks.empty() ? FirstTextBlockSize : std::min(FTextBlockSize * 2, MaxTextBlockSize);
    // With a block size of 256, a text needing more than 64 bytes goes alone. FTextPos and
    // FTextLeft are not touched, so shorter texts continue in the block before it.
    if (need > FTextBlockSize / 4) {
        // A long text gets a block of its own; the current block stays in use.
        FTextBlocks.push_back(std::make_unique_for_overwrite<char[]>(need));
        FTextAlone = true;
        return FTextBlocks.back().get();
    }
    FTextBlocks.push_back(std::make_unique_for_overwrite<char[]>(FTextBlockSize));
    FTextPos = FTextBlocks.back().get();
    FTextLeft = FTextBlockSize;
    return FTextPos;
}

void TBaseParser::SetNodeText(TTextNode* node, std::string_view text)
{
    char* space = TextSpace(text.size());
    std::memcpy(space, text.data(), text.size());
    CommitText(node, space, text.size());
}

TTextNode* TBaseParser::SplitOffMeasure(TTextNode* node, size_t numberLength, std::string_view unitText)
{
    if (unitText.empty())
        return nullptr;
    TTextNode* measure = NewNode();
    measure->NodeType = ntText;
    measure->Include(naMeasure);
    SetNodeText(measure, unitText);
    InsertNode(node, measure);
    // The shortened text is a new copy, and the old bytes stay in their block until Clear. "12.5m"
    // with a numberLength of 4 becomes "12.5" followed by a node "m".
    SetNodeText(node, node->TextView().substr(0, numberLength));
    return measure;
}

int TBaseParser::GetLineNum(const TTextNode* node)
{
    if (!node)
        return 0;
    // Walks back node by node, so the cost grows with the distance to the previous line break.
    for (; node; node = node->Prior)
        if (node->NodeType == ntCRLF)
            return node->Number;
    return 1;
}

void TBaseParser::SetBuffer(const char* address, size_t size)
{
    FBufStart = address;
    FBufEnd = address ? address + size : nullptr;
}

void TBaseParser::Clear()
{
    FBlocks.clear();
    FBlockSize = 0;
    // Equal pointers make the next NewNode ask for a block.
    FNodeNext = nullptr;
    FNodeEnd = nullptr;
    FTextBlocks.clear();
    FTextBlockSize = 0;
    FTextPos = nullptr;
    FTextLeft = 0;
    FFirst = nullptr;
    FLast = nullptr;
    FCount = 0;
    FLineCount = 0;
}
