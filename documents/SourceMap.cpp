/*
 * Keeps, for nodes read from a file, the tokens they came from and the text that saving would have
 * produced at that time. The reader calls Begin for a node, then AddValue and End; TakeSnapshot
 * later walks the trees and fills the same records with texts and items. After that, Find and
 * AbsentText give the recorded side of a comparison and the static text functions the present
 * side. Nodes and tokens are held as plain pointers that the map does not own.
 */
#include "documents/SourceMap.h"

#include "format/TextCfgFiles.h"
#include "model/Lights.h"
#include "model/SimObj.h"
#include "model/SimValue.h"
#include "model/WagonParts.h"

#include <algorithm>

void TSourceMap::Clear()
{
    FSpans.clear();
    FAbsent.clear();
    FHasSnapshot = false;
    FWatermarkFirst = FWatermarkLast = nullptr;
    FWatermarkLines.Clear();
}

void TSourceMap::SetWatermark(TTextNode* first, TTextNode* last, const TStrings& lines)
{
    FWatermarkFirst = first;
    FWatermarkLast = last;
    FWatermarkLines.Assign(lines);
}

void TSourceMap::Begin(const TSimObjBase* node, TTextNode* nameToken, TTextNode* open)
{
    TSourceSpan& span = FSpans[node];
    // Wipes the tokens and values of an earlier occurrence, so that AddValue starts collecting
    // from nothing.
    span = TSourceSpan();
    span.parent = node->GetParent();
    span.name = node->GetName();
    span.nameToken = nameToken;
    span.open = open;
}

void TSourceMap::AddValue(const TSimObjBase* node, TTextNode* first, TTextNode* last)
{
    // A value is dropped when Begin was not called for its node or when one of its tokens is
    // missing.
    const auto it = FSpans.find(node);
    if (it == FSpans.end() || !first || !last)
        return;
    // Values at tokens a, b and c leave firstValue at a, move lastValue on to c and give three
    // pairs.
    if (!it->second.firstValue)
        it->second.firstValue = first;
    it->second.lastValue = last;
    it->second.valueTokens.emplace_back(first, last);
}

void TSourceMap::End(const TSimObjBase* node, TTextNode* close)
{
    const auto it = FSpans.find(node);
    if (it != FSpans.end())
        it->second.close = close;
}

const TSourceSpan* TSourceMap::Find(const TSimObjBase* node) const
{
    // A node moved to another parent or renamed since it was read counts as not read.
    const auto it = FSpans.find(node);
    if (it == FSpans.end() || it->second.parent != node->GetParent() || it->second.name != node->GetName())
        return nullptr;
    return &it->second;
}

std::string TSourceMap::AbsentText(const TSimObjBase* node) const
{
    const auto it = FAbsent.find(node);
    return it == FAbsent.end() ? std::string() : it->second;
}

bool TSourceMap::IsItem(const TSimObjBase* node)
{
    return node->GetParent() && IsCollection(node->GetParent());
}

bool TSourceMap::IsCollection(const TSimObjBase* node)
{
    return node->IsKind(nkCollection) || node->IsKind(nkIntakePoint);
}

std::vector<const void*> TSourceMap::ItemsOf(const TSimObjBase* node)
{
    // The addresses serve to tell items apart. A recorded one may belong to an item deleted since,
    // so it must not be followed.
    std::vector<const void*> items;
    // Intake points keep their items in a list of their own.
    if (node->IsKind(nkIntakePoint)) {
        const auto* points = static_cast<const TIntakePoint*>(node);
        for (int i = 0; i < points->Count(); ++i)
            items.push_back(points->GetItem(i));
    } else {
        for (int i = 0; i < node->ChildCount(); ++i)
            items.push_back(node->GetChild(i));
    }
    return items;
}

std::string TSourceMap::SaveText(const TSimObjBase* node)
{
    TStringCfgFile file;
    node->Save(&file, 0, false);
    return file.Text();
}

std::string TSourceMap::ValuesText(const TSimObjBase* node, std::vector<std::string>* pieces)
{
    TStringCfgFile file;
    for (int i = 0; i < node->ValueCount(); ++i) {
        if (i > 0)
            file.WriteStr(0, std::string(1, node->Separator()));
        // Taken after the separator is written, so that a piece does not begin with it.
        const size_t start = file.Text().size();
        const TSimValue* value = node->GetValue(i);
        value->Save(&file, 0);
        if (!pieces)
            continue;
        const std::string_view text = std::string_view(file.Text()).substr(start);
        if (value->GetValueType() != vttObject) {
            pieces->emplace_back(text);
            continue;
        }
        // For "1 2 3" the first turn finds the space at 1, stores "1" and goes on from 2. The last
        // search finds no space, so min gives the length 5, "3" is stored and from becomes 6,
        // which ends the loop.
        for (size_t from = 0; from < text.size();) {
            const size_t to = std::min(text.find(' ', from), text.size());
            pieces->emplace_back(text.substr(from, to - from));
            from = to + 1;
        }
    }
    return file.Text();
}

std::string TSourceMap::OwnText(const TSimObjBase* node)
{
    return node->IsKind(nkLight) ? static_cast<const TLight*>(node)->GetLightName() : std::string();
}

std::vector<std::string> TSourceMap::ValuePieces(const TSimObjBase* node)
{
    std::vector<std::string> pieces;
    ValuesText(node, &pieces);
    return pieces;
}

std::string TSourceMap::LeafValuesText(const TSimObjBase* node)
{
    TStringCfgFile file;
    node->DoSave(&file, 0);
    return file.Text();
}

void TSourceMap::TakeSnapshot(const std::vector<const TSimObjBase*>& roots)
{
    // Only the absent texts start anew. The spans stay, because they hold the reader's tokens and
    // the walk completes them.
    FAbsent.clear();
    FHasSnapshot = true;
    for (const TSimObjBase* root : roots)
        if (root)
            Snapshot(root);
}

void TSourceMap::AddRoot(const TSimObjBase* root)
{
    if (FHasSnapshot && root)
        Snapshot(root);
}

void TSourceMap::Snapshot(const TSimObjBase* node)
{
    // A catalogue row not built yet is an unset parameter that writes
    // nothing, so its record would be empty: the walk leaves such rows
    // waiting rather than build and write every parameter a file could have.
    // Recording a node's items builds its rows; those are just as unset.
    std::vector<const TSimObjBase*> built(node->BuiltChildren().begin(), node->BuiltChildren().end());
    // Sorted by address for the binary search below. It is a copy because asking for the node's
    // items can build more children, which must be told apart from those already there.
    std::sort(built.begin(), built.end());
    const auto it = FSpans.find(node);
    if (it != FSpans.end()) {
        TSourceSpan& span = it->second;
        if (node->ChildCount() == 0 || IsItem(node))
            span.text = SaveText(node);
        if (IsItem(node))
            span.own = OwnText(node);
        // Only an item of several values can have one of them replaced alone.
        span.values = ValuesText(node, span.valueTokens.size() > 1 ? &span.pieces : nullptr);
        span.items = ItemsOf(node);
    } else if (!node->Name().empty()) {
        if (std::string text = SaveText(node); !text.empty())
            FAbsent[node] = std::move(text);
        // A section the file lacks (an include file gives only some): its
        // items are remembered too, so that saving can add the edited ones.
        if (node->GetParent())
            return;
    } else if (IsCollection(node)) {
        // A nameless collection without a span gets one here with its place and items only, so
        // Find can return a record whose token pointers are all null.
        std::vector<const void*> items = ItemsOf(node);
        if (!items.empty()) {
            TSourceSpan& span = FSpans[node];
            span.parent = node->GetParent();
            span.name = node->GetName();
            span.items = std::move(items);
        }
    }
    // Indexed and fetched anew on each turn, since the walk can lengthen the list. A named child
    // built meanwhile is skipped, a nameless one is walked in any case.
    for (size_t i = 0; i < node->BuiltChildren().size(); ++i) {
        const TSimObjBase* child = node->BuiltChildren()[i];
        if (child->Name().empty() || std::binary_search(built.begin(), built.end(), child))
            Snapshot(child);
    }
}
