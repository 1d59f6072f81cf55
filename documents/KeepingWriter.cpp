#include "documents/KeepingWriter.h"

#include "documents/SourceMap.h"
#include "format/SourceText.h"
#include "format/CfgFile.h"
#include "model/SimObj.h"
#include "model/SimValue.h"
#include "model/Wagon.h"
#include "support/Strings.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

namespace {

constexpr unsigned TAB = 9;
constexpr unsigned LF = 10;
constexpr unsigned CR = 13;
constexpr unsigned SPACE = 32;

std::string WithoutLastLineEnd(std::string text)
{
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
        text.resize(text.size() - 2);
    return text;
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find("\r\n")); }

std::vector<std::string_view> SplitAtCommas(std::string_view text)
{
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos)
            return parts;
        start = comma + 1;
    }
}

std::string_view WithoutBlanks(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The members a name the author wrote stands for, as reading takes it: a
// member's name or an alias of one or more members; none for a name the set
// does not know.
unsigned MembersOfName(TSimValue& scratch, std::string_view name)
{
    try {
        scratch.SetSetString(std::string(name));
    } catch (const std::exception&) {
        return 0;
    }
    return scratch.GetSetVal();
}

// A set written anew: the members its author wrote stay as they were spelled
// (aliases too), in their order and with the author's separator; members
// added follow in the model's spelling. The token is the set as the file has it.
std::string KeptSetText(const TSimValue& value, const TTextNode* token)
{
    const std::string members = value.GetSetString();
    std::string_view written = token ? token->TextView() : std::string_view();
    if (!written.empty() && written.front() == '"')
        written.remove_prefix(1);
    if (!written.empty() && written.back() == '"')
        written.remove_suffix(1);
    // Escapes or quotes inside would have to be read as the reader reads them.
    if (!token || token->NodeType != ntText || written.find_first_of("\\\"") != std::string_view::npos)
        return "\"" + members + "\"";
    // The model writes the members in the order of their bits.
    const std::vector<std::string_view> wanted = members.empty() ? std::vector<std::string_view>() : SplitAtCommas(members);
    std::vector<unsigned> bits;
    for (unsigned mask = value.GetSetVal(); mask != 0; mask &= mask - 1)
        bits.push_back(mask & ~(mask - 1));
    if (bits.size() != wanted.size())
        return "\"" + members + "\"";
    unsigned open = value.GetSetVal();
    TSimValue scratch;
    scratch.Assign(&value);
    const std::vector<std::string_view> items = SplitAtCommas(written);
    // The blanks after the author's first comma, and around the members.
    std::string separator = ",";
    if (items.size() > 1)
        separator += items[1].substr(0, std::min(items[1].find_first_not_of(" \t"), items[1].size()));
    const std::string_view lead = written.substr(0, std::min(written.find_first_not_of(" \t"), written.size()));
    const size_t last = written.find_last_not_of(" \t");
    const std::string_view trail = last == std::string_view::npos ? std::string_view() : written.substr(last + 1);
    std::string text;
    const auto add = [&](std::string_view member) {
        if (!text.empty())
            text += separator;
        text += member;
    };
    for (const std::string_view item : items) {
        const std::string_view name = WithoutBlanks(item);
        const unsigned stands = name.empty() ? 0 : MembersOfName(scratch, name);
        if (stands != 0 && (stands & ~open) == 0) {
            open &= ~stands;
            add(name);
        }
    }
    for (size_t i = 0; i < wanted.size(); ++i)
        if (open & bits[i])
            add(wanted[i]);
    return "\"" + std::string(lead) + text + std::string(trail) + "\"";
}

// The text that replaces the tokens of a changed value: a set keeps what its
// author wrote of it, any other value is written as the model writes it.
std::string ChangedValueText(const TSimObjBase* node, size_t index, const TTextNode* from, const TTextNode* to,
                             const std::string& text)
{
    if (from != to || index >= static_cast<size_t>(node->ValueCount()))
        return text;
    const TSimValue* value = node->GetValue(static_cast<int>(index));
    return value->GetValueType() == vttSet ? KeptSetText(*value, from) : text;
}

}  // namespace

TKeepingWriter::TKeepingWriter(const TSourceMap& map, std::string_view source, size_t bodyOffset,
                               const TTextNode* first)
    : FMap(map), FSource(source), FBodyOffset(std::min(bodyOffset, source.size())), FFirst(first), FLineEnd("\r\n")
{
    // The file's own line ends: those of its first line break.
    for (size_t p = FBodyOffset; p + 1 < FSource.size(); p += 2) {
        if (UnitAt(p) == LF) {
            const bool afterCR = p >= FBodyOffset + 2 && UnitAt(p - 2) == CR;
            FLineEnd = afterCR ? "\r\n" : "\n";
            break;
        }
    }
}

std::string TKeepingWriter::Text(const std::vector<const TSimObjBase*>& roots)
{
    FEdits.clear();
    std::string added;
    for (const TSimObjBase* root : roots) {
        if (!root)
            continue;
        if (const TSourceSpan* span = FMap.Find(root); span && span->nameToken) {
            Present(root, *span);
            if (const auto* wagon = dynamic_cast<const TWagon*>(root))
                PresentCopyright(*wagon, *span);
        } else {
            added += AddedSection(root);
        }
    }
    std::string text = FEdits.empty() ? std::string(FSource) : Apply();
    if (added.empty())
        return text;
    // After the last line; a file that ends without a line end still does.
    const size_t end = text.size();
    const unsigned lastUnit = end < 2 ? 0 : static_cast<unsigned char>(text[end - 2]) | static_cast<unsigned char>(text[end - 1]) << 8;
    if (lastUnit != LF && lastUnit != CR)
        added = "\r\n" + WithoutLastLineEnd(added);
    return text + Encode(added, std::string());
}

std::string TKeepingWriter::AddedSection(const TSimObjBase* root) const
{
    // The edited items of a section the file does not have, as a section of
    // their own that adds them (the way include files give a few values).
    std::vector<std::string> items;
    std::function<void(const TSimObjBase*)> collect = [&](const TSimObjBase* node) {
        for (int i = 0; i < node->ChildCount(); ++i) {
            const TSimObjBase* child = node->GetChild(i);
            if (child->Name().empty()) {
                collect(child);
                continue;
            }
            const std::string text = TSourceMap::SaveText(child);
            if (!text.empty() && text != FMap.AbsentText(child))
                items.push_back(WithoutLastLineEnd(text));
        }
    };
    collect(root);
    if (items.empty())
        return {};
    if (items.size() == 1 && items[0].find("\r\n") == std::string::npos)
        return root->GetName() + " ( " + items[0] + " )\r\n";
    std::string section = root->GetName() + " (\r\n";
    for (const std::string& item : items) {
        size_t start = 0;
        for (size_t end = item.find("\r\n"); ; end = item.find("\r\n", start)) {
            section += "\t" + item.substr(start, end == std::string::npos ? std::string::npos : end - start) + "\r\n";
            if (end == std::string::npos)
                break;
            start = end + 2;
        }
    }
    return section + ")\r\n";
}

void TKeepingWriter::PresentCopyright(const TWagon& wagon, const TSourceSpan& span)
{
    if (wagon.GetCopyright() == FMap.WatermarkLines())
        return;
    const std::string text = TCfgFile::WatermarkText(&wagon.GetCopyright(), 0);
    if (FMap.WatermarkFirst())
        FEdits.push_back({ekReindent, FMap.WatermarkFirst(), FMap.WatermarkLast(), nullptr, WithoutLastLineEnd(text)});
    else if (span.open)
        // Where the rewrite puts it: right after the wagon's opening line.
        FEdits.push_back({ekInsertAfter, span.lastValue ? span.lastValue : span.open, span.close, span.nameToken, text,
                          true});
}

void TKeepingWriter::Present(const TSimObjBase* node, const TSourceSpan& span)
{
    // An item the file does not close (a damaged file ends inside it) can
    // only have its values replaced and items added; it is never written whole.
    const bool closed = span.close != nullptr;
    if (closed && node->GetParent() && ItemsRearranged(node, span)) {
        // The whole block as the rewrite writes it.
        const std::string text = TSourceMap::SaveText(node);
        if (text.empty())
            FEdits.push_back({ekRemove, span.nameToken, span.close, nullptr, std::string()});
        else
            FEdits.push_back({ekReindent, span.nameToken, span.close, nullptr, WithoutLastLineEnd(text)});
        return;
    }
    if (closed && node->ChildCount() > 0 && TSourceMap::IsItem(node)) {
        // An item writes more than its children (a light its name as a
        // comment): when that changed, it is written whole; otherwise only
        // what changed inside it is written, as in any other block.
        const std::string now = TSourceMap::SaveText(node);
        if (now == span.text)
            return;
        if (now.empty()) {
            FEdits.push_back({ekRemove, span.nameToken, span.close, nullptr, std::string()});
            return;
        }
        if (TSourceMap::OwnText(node) != span.own) {
            FEdits.push_back({ekReindent, span.nameToken, span.close, nullptr, WithoutLastLineEnd(now)});
            return;
        }
    }
    if (node->ChildCount() == 0 && span.items.empty()) {
        const std::string now = TSourceMap::SaveText(node);
        if (now == span.text)
            return;
        if (now.empty()) {
            if (closed)
                FEdits.push_back({ekRemove, span.nameToken, span.close, nullptr, std::string()});
            return;
        }
        if (ReplaceChangedValues(node, span))
            return;
        // Only the values change when the item is written in the plain form;
        // anything else is written whole.
        const std::string values = TSourceMap::LeafValuesText(node);
        if (now == node->GetName() + " ( " + values + " )\r\n") {
            if (span.firstValue)
                FEdits.push_back({ekReplace, span.firstValue, span.lastValue, nullptr,
                                  node->ValueCount() == 1
                                      ? ChangedValueText(node, 0, span.firstValue, span.lastValue, values)
                                      : values});
            else
                FEdits.push_back({ekInsertAt, span.open, span.open, nullptr, " " + values});
        } else if (closed) {
            FEdits.push_back({ekReindent, span.nameToken, span.close, nullptr, WithoutLastLineEnd(now)});
        }
        return;
    }
    if (!TSourceMap::IsCollection(node) && node->ValueCount() > 0 && span.firstValue) {
        const std::string values = TSourceMap::ValuesText(node);
        if (values != span.values && !ReplaceChangedValues(node, span))
            FEdits.push_back({ekReplace, span.firstValue, span.lastValue, nullptr, values});
    }
    const TSourceSpan* last = nullptr;
    Walk(node, node, &span, last);
}

bool TKeepingWriter::ReplaceChangedValues(const TSimObjBase* node, const TSourceSpan& span)
{
    // Each value read must be one the node still has, so that the tokens of
    // the others can stay with their spacing and with the units their author
    // wrote or left out.
    if (span.pieces.empty() || span.pieces.size() != span.valueTokens.size())
        return false;
    const std::vector<std::string> now = TSourceMap::ValuePieces(node);
    if (now.size() != span.pieces.size())
        return false;
    std::vector<TEdit> edits;
    for (size_t i = 0; i < now.size(); ++i) {
        if (now[i] == span.pieces[i])
            continue;
        // A value that writes nothing (a set flag) or several lines changes
        // the row's layout: the row is written as a whole then.
        if (now[i].empty() || now[i].find_first_of("\r\n") != std::string::npos)
            return false;
        const auto [from, to] = span.valueTokens[i];
        edits.push_back({ekReplace, from, to, nullptr, ChangedValueText(node, i, from, to, now[i])});
    }
    if (edits.empty())
        return false;
    FEdits.insert(FEdits.end(), edits.begin(), edits.end());
    return true;
}

void TKeepingWriter::Walk(const TSimObjBase* node, const TSimObjBase* blockNode, const TSourceSpan* block,
                          const TSourceSpan*& last)
{
    for (int i = 0; i < node->ChildCount(); ++i) {
        const TSimObjBase* child = node->GetChild(i);
        const TSourceSpan* span = FMap.Find(child);
        if (span && span->nameToken) {
            Present(child, *span);
            if (span->close)
                last = span;
            continue;
        }
        if (span && TSourceMap::ItemsOf(child) != span->items) {
            // A collection whose items stand directly in the block: its items
            // go, and the collection is written where the first of them stood.
            for (int k = 0; k < child->ChildCount(); ++k)
                if (const TSourceSpan* item = FMap.Find(child->GetChild(k)); item && item->nameToken && item->close)
                    FEdits.push_back({ekRemove, item->nameToken, item->close, nullptr, std::string()});
            const std::string text = TSourceMap::SaveText(child);
            if (!text.empty())
                Insert(text, blockNode, block, last);
            continue;
        }
        if (child->Name().empty() || HasRecordedBelow(child)) {
            Walk(child, blockNode, block, last);
            continue;
        }
        if (!child->IsUsed() || !node->WritesChild(child))
            continue;
        const std::string text = TSourceMap::SaveText(child);
        if (!text.empty() && text != FMap.AbsentText(child))
            Insert(text, blockNode, block, last);
    }
}

bool TKeepingWriter::ItemsRearranged(const TSimObjBase* node, const TSourceSpan& span)
{
    const std::vector<const void*> items = TSourceMap::ItemsOf(node);
    if (items == span.items)
        return false;
    // Any change of a collection's items; of another block only items gone
    // or moved: an item added there is inserted like a new parameter.
    if (TSourceMap::IsCollection(node))
        return true;
    std::vector<const void*> kept;
    for (const void* item : items)
        if (std::find(span.items.begin(), span.items.end(), item) != span.items.end())
            kept.push_back(item);
    return kept != span.items;
}

bool TKeepingWriter::HasRecordedBelow(const TSimObjBase* node) const
{
    for (int i = 0; i < node->ChildCount(); ++i) {
        const TSimObjBase* child = node->GetChild(i);
        if (const TSourceSpan* span = FMap.Find(child); span && span->nameToken)
            return true;
        if (HasRecordedBelow(child))
            return true;
    }
    return false;
}

const TSourceSpan* TKeepingWriter::FirstPresent(const TSimObjBase* node) const
{
    for (int i = 0; i < node->ChildCount(); ++i) {
        const TSimObjBase* child = node->GetChild(i);
        if (const TSourceSpan* span = FMap.Find(child); span && span->nameToken)
            return span;
        if (const TSourceSpan* below = FirstPresent(child))
            return below;
    }
    return nullptr;
}

void TKeepingWriter::Insert(const std::string& text, const TSimObjBase* blockNode, const TSourceSpan* block,
                            const TSourceSpan* last)
{
    if (!block || !block->open)
        return;
    if (last) {
        FEdits.push_back({ekInsertAfter, last->close, block->close, last->nameToken, text});
        return;
    }
    // After the block's opening line (its values stand on it), indented like
    // the block's first item, or one level deeper than the block.
    const TTextNode* after = block->lastValue ? block->lastValue : block->open;
    if (const TSourceSpan* first = FirstPresent(blockNode))
        FEdits.push_back({ekInsertAfter, after, block->close, first->nameToken, text});
    else
        FEdits.push_back({ekInsertAfter, after, block->close, block->nameToken, text, true});
}

unsigned TKeepingWriter::UnitAt(size_t position) const
{
    return static_cast<unsigned char>(FSource[position]) | static_cast<unsigned char>(FSource[position + 1]) << 8;
}

size_t TKeepingWriter::LineStart(size_t position) const
{
    while (position >= FBodyOffset + 2 && UnitAt(position - 2) != LF)
        position -= 2;
    return position;
}

size_t TKeepingWriter::LineBreak(size_t position, size_t& length) const
{
    for (; position + 1 < FSource.size(); position += 2) {
        const unsigned unit = UnitAt(position);
        if (unit == LF) {
            length = 2;
            return position;
        }
        if (unit == CR && position + 3 < FSource.size() && UnitAt(position + 2) == LF) {
            length = 4;
            return position;
        }
    }
    length = 0;
    return FSource.size();
}

std::string TKeepingWriter::IndentAt(size_t position) const
{
    std::string indent;
    for (size_t p = LineStart(position); p + 1 < FSource.size() && p < position; p += 2) {
        const unsigned unit = UnitAt(p);
        if (unit != TAB && unit != SPACE)
            break;
        indent.push_back(static_cast<char>(unit));
    }
    return indent;
}

bool TKeepingWriter::BlankBetween(size_t from, size_t to) const
{
    for (size_t p = from; p < to && p + 1 < FSource.size(); p += 2) {
        const unsigned unit = UnitAt(p);
        if (unit != TAB && unit != SPACE)
            return false;
    }
    return true;
}

std::string TKeepingWriter::Encode(const std::string& text, const std::string& indent) const
{
    // The writer's lines, each after the first indented like the item they
    // belong to, with the file's own line ends.
    std::string result;
    size_t start = 0;
    for (bool firstLine = true;; firstLine = false) {
        const size_t end = text.find("\r\n", start);
        const std::string_view line = std::string_view(text).substr(start, end == std::string::npos ? end : end - start);
        if (!firstLine && !line.empty())
            result += indent;
        result += line;
        if (end == std::string::npos)
            break;
        result += FLineEnd;
        start = end + 2;
        if (start == text.size())
            break;
    }
    return Utf16LeBytes(result);
}

std::string TKeepingWriter::Apply() const
{
    std::unordered_set<const TTextNode*> wanted;
    for (const TEdit& edit : FEdits)
        for (const TTextNode* node : {edit.from, edit.to, edit.indentFrom})
            if (node)
                wanted.insert(node);
    const auto offsets = LocateNodes(FFirst, FBodyOffset, wanted);
    const auto start = [&](const TTextNode* node) { return std::min(offsets.at(node), FSource.size()); };
    const auto end = [&](const TTextNode* node) { return std::min(offsets.at(node) + NodeSourceSize(node), FSource.size()); };

    std::vector<TByteEdit> edits;
    edits.reserve(FEdits.size());
    for (const TEdit& edit : FEdits) {
        switch (edit.kind) {
        case ekReplace:
            edits.push_back({start(edit.from), end(edit.to), Encode(edit.text, std::string())});
            break;
        case ekReindent:
            edits.push_back({start(edit.from), end(edit.to), Encode(edit.text, IndentAt(start(edit.from)))});
            break;
        case ekInsertAt:
            edits.push_back({end(edit.from), end(edit.from), Encode(edit.text, std::string())});
            break;
        case ekRemove: {
            size_t first = start(edit.from);
            size_t last = end(edit.to);
            size_t breakLength = 0;
            const size_t lineStart = LineStart(first);
            const size_t lineBreak = LineBreak(last, breakLength);
            // A line that held only the item goes with it.
            if (BlankBetween(lineStart, first) && BlankBetween(last, lineBreak)) {
                first = lineStart;
                last = lineBreak + breakLength;
            }
            edits.push_back({first, last, std::string()});
            break;
        }
        case ekInsertAfter: {
            const size_t after = end(edit.from);
            size_t breakLength = 0;
            const size_t lineBreak = LineBreak(after, breakLength);
            std::string indent = IndentAt(start(edit.indentFrom));
            if (edit.extraTab)
                indent += '\t';
            if (edit.to && start(edit.to) < lineBreak) {
                // The block closes on this line: the item joins it there.
                edits.push_back({after, after, Encode(" " + FirstLine(edit.text), std::string())});
            } else if (breakLength == 0) {
                edits.push_back({lineBreak, lineBreak, Encode("\r\n" + WithoutLastLineEnd(edit.text), indent)});
            } else {
                const size_t at = lineBreak + breakLength;
                edits.push_back({at, at, Encode(indent + edit.text, indent)});
            }
            break;
        }
        }
    }
    std::stable_sort(edits.begin(), edits.end(), [](const TByteEdit& a, const TByteEdit& b) {
        return a.start != b.start ? a.start < b.start : a.end < b.end;
    });

    std::string result;
    result.reserve(FSource.size() + 256);
    size_t cursor = 0;
    for (const TByteEdit& edit : edits) {
        const size_t from = std::max(edit.start, cursor);
        result.append(FSource.substr(cursor, from - cursor));
        result += edit.bytes;
        cursor = std::max(cursor, edit.end);
    }
    result.append(FSource.substr(cursor));
    return result;
}
