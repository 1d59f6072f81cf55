#include "model/Catalogue.h"

#include "format/CfgFile.h"
#include "support/Exception.h"
#include "support/FoldedText.h"
#include "support/Strings.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>

std::unique_ptr<TSimValue> NewCatalogueValue(const TValueSpec& valueSpec)
{
    std::unique_ptr<TSimValue> value;
    if (valueSpec.type == vttEnum || valueSpec.type == vttSet) {
        value = std::make_unique<TSimValue>(valueSpec.type, TNames());
        value->SetTableNames(valueSpec.names);
    } else
        value = std::make_unique<TSimValue>(valueSpec.type, valueSpec.family, valueSpec.unit, valueSpec.save);
    if (!valueSpec.aliases.names.empty())
        value->SetAliasNames(valueSpec.aliases);
    return value;
}

void AddCatalogueValues(TSimObjBase* node, std::span<const TValueSpec> valueSpecs)
{
    for (const TValueSpec& valueSpec : valueSpecs)
        node->AddValue(NewCatalogueValue(valueSpec));
}

TSimObjBase* BuildCatalogueNode(TSimObjBase* parent, const TCatalogueRow& row, int simId)
{
    if (row.flags & (cfSlot | cfEmptyLine))
        return nullptr;
    const bool isInline = !(row.flags & cfBlock);
    TSimObjBase* node = nullptr;
    if (!row.values.empty()) {
        node = new TSimObjArray(parent, std::string_view(), simId, isInline, 0, {}, row.separator);
        AddCatalogueValues(node, row.values);
    } else if (row.type == vttObject) {
        node = new TSimObj(parent, std::string_view(), row.objClass, simId, isInline, row.family, row.unit, row.save);
    } else if (row.count == 1) {
        if (row.type == vttEnum || row.type == vttSet) {
            node = new TSimObj(parent, std::string_view(), simId, row.type, TNames());
            node->GetValue(0)->SetTableNames(row.names);
            node->SetInline(isInline);
        } else
            node = new TSimObj(parent, std::string_view(), simId, isInline, row.type, row.family, row.unit, row.save);
    } else if (row.type == vttEnum || row.type == vttSet) {
        auto* array = new TSimObjArray(parent, std::string_view(), simId, 0, TNames(), isInline, row.separator);
        for (int i = 0; i < row.count; ++i)
            array->AddValue(std::make_unique<TSimValue>(row.type, TNames()))->SetTableNames(row.names);
        node = array;
    } else {
        const TSimValType types[] = {row.type};
        const TConvFamily families[] = {row.family};
        const TConvType units[] = {row.unit};
        const TSaveMeasure rules[] = {row.save};
        node = new TSimObjArray(parent, std::string_view(), simId, isInline, row.count,
                                {.types = types, .families = families, .units = units, .rules = rules},
                                row.separator);
    }
    node->SetTableName(row.token);
    if (!row.aliases.names.empty())
        for (int i = 0; i < node->ValueCount(); ++i)
            node->GetValue(i)->SetAliasNames(row.aliases);
    return node;
}

// The rows of one table by folded token, for the reader, which asks a
// section about every token it reads. Built once per table and thread, so
// that no lock guards the look-ups.
struct TRowIndex {
    struct TSlot {
        uint32_t hash;
        uint16_t row;     // row + 1; 0 for a free slot
        uint16_t length;  // of the row's token
    };
    std::vector<TSlot> slots;  // open addressing
    size_t mask = 0;
    // The tokens indexed (none for slots and empty lines), to tell whether a
    // table met again at the same place is the same table: one built on the
    // stack or the heap may be another one by then.
    std::vector<const char*> tokens;

    static bool Indexed(const TCatalogueRow& row) { return !(row.flags & (cfSlot | cfEmptyLine)); }

    bool Matches(std::span<const TCatalogueRow> rows) const
    {
        if (rows.size() != tokens.size())
            return false;
        for (size_t i = 0; i < rows.size(); ++i)
            if (tokens[i] != (Indexed(rows[i]) ? rows[i].token : nullptr))
                return false;
        return true;
    }

    static char Folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

    // From the length and three letters only: the reader hashes every
    // token it meets, and the comparison after the hash decides anyway.
    static uint32_t Hash(std::string_view token)
    {
        if (token.empty())
            return 0;
        const auto letter = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(Folded(token[i]))); };
        const uint32_t mixed = letter(0) | letter(token.size() / 2) << 8 | letter(token.size() - 1) << 16;
        const uint32_t hash = (mixed ^ static_cast<uint32_t>(token.size()) << 24) * 2654435761u;
        // The table takes the low bits, which the product alone leaves to the first letter.
        return hash ^ hash >> 15;
    }

    explicit TRowIndex(std::span<const TCatalogueRow> rows)
    {
        if (rows.size() >= UINT16_MAX)
            throw Exception("Catalogue table too long.");
        size_t size = 8;
        while (size < 2 * rows.size())
            size *= 2;
        slots.assign(size, TSlot{0, 0, 0});
        mask = size - 1;
        tokens.reserve(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            tokens.push_back(Indexed(rows[i]) ? rows[i].token : nullptr);
            if (!Indexed(rows[i]))
                continue;
            const std::string_view token = rows[i].token;
            const uint32_t hash = Hash(token);
            size_t at = hash & mask;
            while (slots[at].row != 0)
                at = (at + 1) & mask;
            slots[at] = {hash, static_cast<uint16_t>(i + 1), static_cast<uint16_t>(token.size())};
        }
    }

    // Calls found with each row of that token, whose Hash is hash.
    template <class F>
    void ForEach(std::span<const TCatalogueRow> rows, std::string_view token, uint32_t hash, F found) const
    {
        for (size_t at = hash & mask; slots[at].row != 0; at = (at + 1) & mask) {
            const TSlot& slot = slots[at];
            if (slot.hash != hash || slot.length != token.size())
                continue;
            if (foldedtext::SameLetters(std::string_view(rows[slot.row - 1].token, slot.length), token))
                found(slot.row - 1u);
        }
    }

    static const TRowIndex* Of(std::span<const TCatalogueRow> rows)
    {
        struct TKeyHash {
            size_t operator()(const std::pair<const TCatalogueRow*, size_t>& key) const
            {
                return std::hash<const void*>()(key.first) ^ key.second;
            }
        };
        static thread_local std::unordered_map<std::pair<const TCatalogueRow*, size_t>, std::unique_ptr<TRowIndex>, TKeyHash>
            indexes;
        std::unique_ptr<TRowIndex>& index = indexes[{rows.data(), rows.size()}];
        if (!index || !index->Matches(rows))
            index = std::make_unique<TRowIndex>(rows);
        return index.get();
    }
};

namespace {

char FoldedLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether a table's token is the text, letters A-Z in any case: stops at the
// first letter that differs rather than measuring the token first, because a
// search by token compares it with every row before it.
bool TokenIs(const char* token, std::string_view text)
{
    for (const char c : text) {
        if (*token == '\0' || FoldedLetter(*token) != FoldedLetter(c))
            return false;
        ++token;
    }
    return *token == '\0';
}

}  // namespace

TCatalogue::~TCatalogue() { Unlink(); }

void TCatalogue::Build(TSimObjBase* parent, std::span<const TCatalogueRow> rows, const TCatalogueOptions& options)
{
    // Tables with slots are built a row at a time: grow geometrically.
    if (const size_t need = FEntries.size() + rows.size(); need > FEntries.capacity())
        FEntries.reserve(std::max(need, 2 * FEntries.capacity()));
    // Rows wait for their first use only below the one parent the catalogue
    // keeps them for.
    const bool later = parent && (!FParent || FParent == parent);
    size_t waiting = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const TCatalogueRow& row = rows[i];
        int simId = row.simId;
        if (!options.simIds.empty())
            simId = i < options.simIds.size() ? options.simIds[i] : 0;
        else if (simId != 0)
            simId += options.simIdOffset;
        if (later && !(row.flags & (cfSlot | cfEmptyLine))) {
            FEntries.push_back({&row, nullptr, simId, parent->ReserveRank()});
            ++waiting;
        } else
            FEntries.push_back({&row, BuildCatalogueNode(parent, row, simId), simId});
    }
    // A table built in runs (between the slots of its sub-objects) is one
    // segment, so that a name is looked up once in it.
    const size_t first = FEntries.size() - rows.size();
    if (later && !FSegments.empty() && FSegments.back().rows.data() + FSegments.back().rows.size() == rows.data()
        && FSegments.back().first + FSegments.back().rows.size() == first) {
        TSegment& last = FSegments.back();
        last.rows = {last.rows.data(), last.rows.size() + rows.size()};
        last.index = nullptr;
    } else if (waiting > 0)
        FSegments.push_back({rows, nullptr, first});
    if (waiting == 0)
        return;
    if (!FParent) {
        FParent = parent;
        FNextPending = parent->FPending;
        parent->FPending = this;
    } else if (FWaiting == 0) {
        FNextPending = FParent->FPending;
        FParent->FPending = this;
    }
    FWaiting += waiting;
}

void TCatalogue::Unlink() const
{
    if (!FParent)
        return;
    for (TCatalogue** link = &FParent->FPending; *link; link = &(*link)->FNextPending)
        if (*link == this) {
            *link = FNextPending;
            break;
        }
    FNextPending = nullptr;
}

void TCatalogue::BuildEntry(TCatalogueEntry& entry) const
{
    if (!FParent)
        return;
    // Room for the rest at once rather than growing a node at a time.
    if (FParent->FChildren.size() == FParent->FChildren.capacity())
        FParent->FChildren.reserve(FParent->FChildren.size() + FWaiting);
    entry.node = BuildCatalogueNode(nullptr, *entry.row, entry.simId);
    FParent->AdoptRanked(entry.node, entry.rank);
    if (--FWaiting == 0)
        Unlink();
}

void TCatalogue::BuildAll() const
{
    for (TCatalogueEntry& entry : FEntries)
        if (FWaiting > 0 && IsWaiting(entry))
            BuildEntry(entry);
    Unlink();
}

void TCatalogue::BuildNamed(const TSimObjBase* parent, std::string_view name)
{
    // A row's node takes its parent's prefix.
    const std::string& prefix = parent->Prefix();
    if (name.size() <= prefix.size() || (!prefix.empty() && !SameText(name.substr(0, prefix.size()), prefix)))
        return;
    const std::string_view token = name.substr(prefix.size());
    const uint32_t hash = TRowIndex::Hash(token);
    for (const TCatalogue* catalogue = parent->FPending; catalogue;) {
        // Building the last waiting row takes the catalogue off the chain.
        const TCatalogue* next = catalogue->FNextPending;
        for (TSegment& segment : catalogue->FSegments) {
            // Found when first asked for: most sub-sections a file lacks are never asked.
            if (!segment.index)
                segment.index = TRowIndex::Of(segment.rows);
            segment.index->ForEach(segment.rows, token, hash, [&](size_t row) {
                TCatalogueEntry& entry = catalogue->FEntries[segment.first + row];
                if (IsWaiting(entry))
                    catalogue->BuildEntry(entry);
            });
        }
        catalogue = next;
    }
}

const TCatalogueEntry& TCatalogue::Entry(int index) const
{
    if (FWaiting > 0)
        BuildAll();
    return FEntries.at(static_cast<size_t>(index));
}

const TCatalogueEntries& TCatalogue::Entries() const
{
    if (FWaiting > 0)
        BuildAll();
    return FEntries;
}

void TCatalogue::Attach(std::string_view token, TSimObjBase* node)
{
    for (TCatalogueEntry& entry : FEntries) {
        if ((entry.row->flags & cfSlot) && !entry.node && TokenIs(entry.row->token, token)) {
            entry.node = node;
            return;
        }
    }
    throw Exception(Format("No free catalogue slot \"%.*s\".", static_cast<int>(token.size()), token.data()));
}

void TCatalogue::AttachLast(TSimObjBase* node)
{
    if (FEntries.empty() || !(FEntries.back().row->flags & cfSlot) || FEntries.back().node)
        throw Exception("The last catalogue row is no free slot.");
    FEntries.back().node = node;
}

TSimObjBase* TCatalogue::Find(std::string_view token) const
{
    for (TCatalogueEntry& entry : FEntries)
        if (TokenIs(entry.row->token, token)) {
            if (IsWaiting(entry))
                BuildEntry(entry);
            if (entry.node)
                return entry.node;
        }
    return nullptr;
}

TSimObjBase* TCatalogue::FindById(int simId) const
{
    for (TCatalogueEntry& entry : FEntries)
        if (entry.simId == simId) {
            if (IsWaiting(entry))
                BuildEntry(entry);
            if (entry.node)
                return entry.node;
        }
    return nullptr;
}

TSimValue* TCatalogue::Value(std::string_view token, int index) const
{
    const TSimObjBase* node = Find(token);
    return node ? node->GetValue(index) : nullptr;
}

void TCatalogue::Save(TCfgFile* file, int indent, const TCatalogueSaveOptions& options) const
{
    for (const TCatalogueEntry& entry : FEntries) {
        const unsigned flags = entry.row->flags;
        if ((flags & cfNotWritten) || IsWaiting(entry))
            continue;
        if (options.engineType >= 0 && (flags & cfEngineTypes)
            && !(flags & EngineTypeFlag(static_cast<TEngineType>(options.engineType))))
            continue;
        if (options.include && !options.include(entry))
            continue;
        if (flags & cfEmptyLine)
            file->WriteLn(0);
        else if ((flags & cfSlot) && options.saveSlot)
            options.saveSlot(entry, file, indent);
        else if (entry.node)
            entry.node->Save(file, indent, (flags & cfBlankAfter) != 0);
    }
}
