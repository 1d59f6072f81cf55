#include "model/Catalogue.h"

#include "format/CfgFile.h"
#include "support/Exception.h"
#include "support/Strings.h"

#include <algorithm>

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

void TCatalogue::Build(TSimObjBase* parent, std::span<const TCatalogueRow> rows, const TCatalogueOptions& options)
{
    // Tables with slots are built a row at a time: grow geometrically.
    if (const size_t need = FEntries.size() + rows.size(); need > FEntries.capacity()) {
        FEntries.reserve(std::max(need, 2 * FEntries.capacity()));
        if (parent && rows.size() > 1)
            parent->ReserveChildren(rows.size());
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        const TCatalogueRow& row = rows[i];
        int simId = row.simId;
        if (!options.simIds.empty())
            simId = i < options.simIds.size() ? options.simIds[i] : 0;
        else if (simId != 0)
            simId += options.simIdOffset;
        FEntries.push_back({&row, BuildCatalogueNode(parent, row, simId), simId});
    }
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
    for (const TCatalogueEntry& entry : FEntries)
        if (entry.node && SameText(entry.row->token, token))
            return entry.node;
    return nullptr;
}

TSimObjBase* TCatalogue::FindById(int simId) const
{
    for (const TCatalogueEntry& entry : FEntries)
        if (entry.node && entry.simId == simId)
            return entry.node;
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
        if (flags & cfNotWritten)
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
