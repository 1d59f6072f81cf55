#include "model/Catalogue.h"

#include "format/CfgFile.h"
#include "support/Exception.h"
#include "support/Strings.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>

std::unique_ptr<TSimValue> NewCatalogueValue(const TValueSpec& valueSpec)
{
    std::unique_ptr<TSimValue> value;
    if (valueSpec.type == vttEnum || valueSpec.type == vttSet)
        value = std::make_unique<TSimValue>(valueSpec.type, TNames(valueSpec.names));
    else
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
        node = new TSimObjArray(parent, row.token, simId, isInline, 0, {}, row.separator);
        AddCatalogueValues(node, row.values);
    } else if (row.type == vttObject) {
        node = new TSimObj(parent, row.token, row.objClass, simId, isInline, row.family, row.unit, row.save);
    } else if (row.count == 1) {
        if (row.type == vttEnum || row.type == vttSet) {
            node = new TSimObj(parent, row.token, simId, row.type, TNames(row.names));
            node->SetInline(isInline);
        } else
            node = new TSimObj(parent, row.token, simId, isInline, row.type, row.family, row.unit, row.save);
    } else if (row.type == vttEnum || row.type == vttSet) {
        auto* array = new TSimObjArray(parent, row.token, simId, 0, TNames(), isInline, row.separator);
        for (int i = 0; i < row.count; ++i)
            array->AddValue(std::make_unique<TSimValue>(row.type, TNames(row.names)));
        node = array;
    } else {
        const TSimValType types[] = {row.type};
        const TConvFamily families[] = {row.family};
        const TConvType units[] = {row.unit};
        const TSaveMeasure rules[] = {row.save};
        node = new TSimObjArray(parent, row.token, simId, isInline, row.count,
                                {.types = types, .families = families, .units = units, .rules = rules},
                                row.separator);
    }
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
        uint32_t row;  // row + 1; 0 for a free slot
    };
    std::vector<TSlot> slots;  // open addressing
    size_t mask = 0;

    static uint32_t Hash(std::string_view token)
    {
        uint32_t hash = 2166136261u;
        for (const char c : token)
            hash = (hash ^ static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c)) * 16777619u;
        return hash;
    }

    explicit TRowIndex(std::span<const TCatalogueRow> rows)
    {
        size_t size = 8;
        while (size < 2 * rows.size())
            size *= 2;
        slots.assign(size, TSlot{0, 0});
        mask = size - 1;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].flags & (cfSlot | cfEmptyLine))
                continue;
            const uint32_t hash = Hash(rows[i].token);
            size_t at = hash & mask;
            while (slots[at].row != 0)
                at = (at + 1) & mask;
            slots[at] = {hash, static_cast<uint32_t>(i + 1)};
        }
    }

    // Calls found with each row of that token, whose Hash is hash.
    template <class F>
    void ForEach(std::span<const TCatalogueRow> rows, std::string_view token, uint32_t hash, F found) const
    {
        for (size_t at = hash & mask; slots[at].row != 0; at = (at + 1) & mask)
            if (slots[at].hash == hash && SameText(rows[slots[at].row - 1].token, token))
                found(slots[at].row - 1);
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
        if (!index)
            index = std::make_unique<TRowIndex>(rows);
        return index.get();
    }
};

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
    if (waiting == 0)
        return;
    FSegments.push_back({rows, TRowIndex::Of(rows), FEntries.size() - rows.size()});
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
    if (name.size() <= prefix.size() || !SameText(name.substr(0, prefix.size()), prefix))
        return;
    const std::string_view token = name.substr(prefix.size());
    const uint32_t hash = TRowIndex::Hash(token);
    for (const TCatalogue* catalogue = parent->FPending; catalogue;) {
        // Building the last waiting row takes the catalogue off the chain.
        const TCatalogue* next = catalogue->FNextPending;
        for (const TSegment& segment : catalogue->FSegments) {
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

const std::vector<TCatalogueEntry>& TCatalogue::Entries() const
{
    if (FWaiting > 0)
        BuildAll();
    return FEntries;
}

void TCatalogue::Attach(std::string_view token, TSimObjBase* node)
{
    for (TCatalogueEntry& entry : FEntries) {
        if ((entry.row->flags & cfSlot) && !entry.node && SameText(entry.row->token, token)) {
            entry.node = node;
            return;
        }
    }
    throw Exception(Format("No free catalogue slot \"%.*s\".", static_cast<int>(token.size()), token.data()));
}

TSimObjBase* TCatalogue::Find(std::string_view token) const
{
    for (TCatalogueEntry& entry : FEntries)
        if (SameText(entry.row->token, token)) {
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
