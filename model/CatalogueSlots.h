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
    // The rows up to and with each slot row go in at once, then the slot's node.
    size_t first = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!(rows[i].flags & cfSlot))
            continue;
        catalogue.Build(parent, rows.subspan(first, i + 1 - first));
        first = i + 1;
        if (TSimObjBase* node = makeSlot(rows[i]))
            catalogue.AttachLast(node);
    }
    if (first < rows.size())
        catalogue.Build(parent, rows.subspan(first));
}
