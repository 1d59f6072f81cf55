// Where each parameter and block of a read file came from: its name, "("
// and ")" tokens and the tokens of its own values, recorded by the reader,
// and how the rewrite would have written it when the file was read. Saving
// that keeps the file's text compares that with how it would write it now.
#pragma once

#include "corvane1_export.h"
#include "support/StringList.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class TSimObjBase;
struct TTextNode;

struct TSourceSpan {
    // The node's place when read: a node made later at the same address
    // elsewhere in the tree is not taken for it.
    const TSimObjBase* parent = nullptr;
    std::string name;
    TTextNode* nameToken = nullptr;
    TTextNode* open = nullptr;
    TTextNode* close = nullptr;  // none when the file ended inside the item
    TTextNode* firstValue = nullptr;
    TTextNode* lastValue = nullptr;
    // The first and last token of each value as read, in reading order.
    std::vector<std::pair<TTextNode*, TTextNode*>> valueTokens;
    // As read: the rewrite's text of a parameter without children or of a
    // collection's item, the text
    // of the node's own values, and its items.
    std::string text;
    std::string values;
    std::vector<const void*> items;
    // As read, for an item of several values: the text of each (ValuePieces).
    std::vector<std::string> pieces;
    // As read, for an item of a collection: OwnText.
    std::string own;
};

class CORVANE1_EXPORT TSourceMap {
public:
    void Clear();
    // The reader met the item's name and "(" (a later occurrence replaces an
    // earlier one: the last one is the one whose values count).
    void Begin(const TSimObjBase* node, TTextNode* nameToken, TTextNode* open);
    void AddValue(const TSimObjBase* node, TTextNode* first, TTextNode* last);
    void End(const TSimObjBase* node, TTextNode* close);
    // Remembers how the rewrite writes every item of the trees now.
    void TakeSnapshot(const std::vector<const TSimObjBase*>& roots);
    // Adds a tree made after the snapshot, as it is now (nothing can have
    // changed a tree that did not exist); nothing before a snapshot.
    void AddRoot(const TSimObjBase* root);

    // The comment that saving writes into the wagon section, from its first
    // to its last token, and the copyright lines it held.
    void SetWatermark(TTextNode* first, TTextNode* last, const TStrings& lines);
    TTextNode* WatermarkFirst() const { return FWatermarkFirst; }
    TTextNode* WatermarkLast() const { return FWatermarkLast; }
    const TStrings& WatermarkLines() const { return FWatermarkLines; }

    bool Empty() const { return FSpans.empty(); }
    // Whether TakeSnapshot ran since the last Clear: without it saving cannot keep the text.
    bool HasSnapshot() const { return FHasSnapshot; }
    // The item's record, when it is still the node that was read.
    const TSourceSpan* Find(const TSimObjBase* node) const;
    // What the rewrite wrote when read for a node the file does not have (set
    // by reading others); empty when nothing.
    std::string AbsentText(const TSimObjBase* node) const;

    // The rewrite's text of a node, of its own values, and its items (the
    // children, the entries of a collection), as saving compares them.
    static std::string SaveText(const TSimObjBase* node);
    // pieces, when given, receives the text of each value on its own (ValuePieces).
    static std::string ValuesText(const TSimObjBase* node, std::vector<std::string>* pieces = nullptr);
    static std::string LeafValuesText(const TSimObjBase* node);
    // The text of each value on its own, in reading order; a compound value
    // (a position) gives one piece for each of its numbers, as a file has a
    // token for each.
    static std::vector<std::string> ValuePieces(const TSimObjBase* node);
    static std::vector<const void*> ItemsOf(const TSimObjBase* node);
    static bool IsCollection(const TSimObjBase* node);
    // An item of a collection (a light, a notch): it is compared and written whole.
    static bool IsItem(const TSimObjBase* node);
    // What an item writes besides its values and children: a light its name.
    static std::string OwnText(const TSimObjBase* node);

private:
    void Snapshot(const TSimObjBase* node);

    std::unordered_map<const TSimObjBase*, TSourceSpan> FSpans;
    std::unordered_map<const TSimObjBase*, std::string> FAbsent;
    bool FHasSnapshot = false;
    TTextNode* FWatermarkFirst = nullptr;
    TTextNode* FWatermarkLast = nullptr;
    TStrings FWatermarkLines;
};
