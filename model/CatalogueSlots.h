// Builds a catalogue whose table names sub-sections (slot rows) between its
// parameters, creating each sub-section at its place so that the tree's child
// order is the written order as well.
#pragma once

#include "model/Catalogue.h"

#include <functional>
#include <span>

// makeSlot creates the node of a slot row below parent (or returns none).
inline void BuildWithSlots(TCatalogue& catalogue, TSimObjBase* parent, std::span<const TCatalogueRow> rows,
                           const std::function<TSimObjBase*(const TCatalogueRow&)>& makeSlot)
{
    catalogue.Reserve(rows.size());
    parent->ReserveChildren(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        catalogue.Build(parent, rows.subspan(i, 1));
        if (rows[i].flags & cfSlot)
            if (TSimObjBase* node = makeSlot(rows[i]))
                catalogue.Attach(rows[i].token, node);
    }
}
