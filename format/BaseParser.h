// The node list of a tokenized text: owns its nodes and their texts, links
// them and tells the line of a node. Descendants know how characters are
// classified and read.
#pragma once

#include "corvane1_export.h"
#include "format/TextNode.h"

#include <cstddef>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

class CORVANE1_EXPORT TBaseParser {
public:
    TBaseParser();
    virtual ~TBaseParser();

    TBaseParser(const TBaseParser&) = delete;
    TBaseParser& operator=(const TBaseParser&) = delete;

    // Make a text node from the token at position; return the position after it.
    virtual const char* DoMakeTextNodeAnsi(TTextNode* node, const char* position) = 0;
    virtual const char* DoMakeTextNodeUnicode(TTextNode* node, const char* position) = 0;
    // An ASCII letter or digit is never a blank nor a symbol: the tokenizer
    // relies on that to end a word without asking about every character.
    virtual bool IsBlank(const char* position) const = 0;
    virtual bool IsSymbol(const char* position) const = 0;
    virtual void Parse() = 0;

    // A zero-filled node owned by this parser, valid until Clear. Only such
    // nodes may be linked into the list. Both are inline: the tokenizer asks
    // for every token.
    TTextNode* NewNode()
    {
        if (FNodeNext == FNodeEnd)
            AddNodeBlock();
        return new (FNodeNext++) TTextNode();
    }
    void AppendNode(TTextNode* node)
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
    // after = none inserts at the head.
    void InsertNode(TTextNode* after, TTextNode* node);
    // Gives a blank or text node a copy of the text (owned by this parser).
    void SetNodeText(TTextNode* node, std::string_view text);
    // Splits a number with its unit: when `unitText` is not empty, a node
    // marked naMeasure holding it is inserted after `node` (and returned) and
    // `node` keeps its first `numberLength` bytes. Without unit: none.
    TTextNode* SplitOffMeasure(TTextNode* node, size_t numberLength, std::string_view unitText);

    bool BoB(const char* position) const { return position == FBufStart; }
    bool EoB(const char* position) const { return position >= FBufEnd; }

    // Number of the nearest line break before or at the node (1 without
    // one, 0 for none).
    static int GetLineNum(const TTextNode* node);

    virtual void SetBuffer(const char* address, size_t size);
    // Frees all nodes and their texts; the buffer stays.
    virtual void Clear();

    TTextNode* First() const { return FFirst; }
    TTextNode* Last() const { return FLast; }
    int Count() const { return FCount; }
    int LineCount() const { return FLineCount; }
    const char* BufStart() const { return FBufStart; }
    const char* BufEnd() const { return FBufEnd; }

protected:
    // Room for a text of up to maxLength bytes and its terminator; the text
    // is then finished with CommitText, before any other text is stored.
    char* TextSpace(size_t maxLength)
    {
        if (maxLength < FTextLeft) {
            FTextAlone = false;
            return FTextPos;
        }
        return NewTextSpace(maxLength);
    }
    void CommitText(TTextNode* node, char* text, size_t length)
    {
        text[length] = '\0';
        node->Text = text;
        node->Number = static_cast<int32_t>(length);
        if (!FTextAlone) {
            FTextPos += length + 1;
            FTextLeft -= length + 1;
        }
    }

    TTextNode* FFirst = nullptr;
    TTextNode* FLast = nullptr;
    int FCount = 0;
    int FLineCount = 0;
    const char* FBufStart = nullptr;
    const char* FBufEnd = nullptr;

private:
    // Nodes and texts come from blocks of growing size: a file has hundreds
    // of thousands of them, a formula a handful. Nodes are constructed in a
    // block only when handed out.
    // Nodes need no destruction (they own nothing), so a block is freed whole.
    struct TNodeBlock {
        explicit TNodeBlock(size_t size);
        ~TNodeBlock();
        TNodeBlock(const TNodeBlock&) = delete;
        TNodeBlock& operator=(const TNodeBlock&) = delete;
        TTextNode* nodes;
    };
    void AddNodeBlock();
    // TextSpace when the current text block is full.
    char* NewTextSpace(size_t maxLength);

    std::vector<std::unique_ptr<TNodeBlock>> FBlocks;
    size_t FBlockSize = 0;
    TTextNode* FNodeNext = nullptr;  // the next free node of the last block
    TTextNode* FNodeEnd = nullptr;

    std::vector<std::unique_ptr<char[]>> FTextBlocks;
    size_t FTextBlockSize = 0;
    char* FTextPos = nullptr;
    size_t FTextLeft = 0;
    bool FTextAlone = false;  // the space handed out is a block of its own
};
