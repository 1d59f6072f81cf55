#include "format/BaseParser.h"

#include <algorithm>

namespace {
constexpr size_t FirstBlockSize = 16;
constexpr size_t MaxBlockSize = 4096;
}  // namespace

TBaseParser::TBaseParser() = default;

TBaseParser::~TBaseParser() { TBaseParser::Clear(); }

TTextNode* TBaseParser::NewNode()
{
    if (FBlocks.empty() || FBlockUsed == FBlockSize) {
        FBlockSize = FBlocks.empty() ? FirstBlockSize : std::min(FBlockSize * 2, MaxBlockSize);
        FBlocks.push_back(std::make_unique<TTextNode[]>(FBlockSize));
        FBlockUsed = 0;
    }
    return &FBlocks.back()[FBlockUsed++];
}

void TBaseParser::AppendNode(TTextNode* node)
{
    node->Next = nullptr;
    node->Prior = FLast;
    if (FLast)
        FLast->Next = node;
    else
        FFirst = node;
    FLast = node;
    ++FCount;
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

int TBaseParser::GetLineNum(const TTextNode* node)
{
    if (!node)
        return 0;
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
    FBlockUsed = 0;
    FFirst = nullptr;
    FLast = nullptr;
    FCount = 0;
    FLineCount = 0;
}
