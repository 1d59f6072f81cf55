// The grouping of the editor window's pages into the navigation tree: a flat
// table with group markers, and the tree it gives for a visible-pages mask.
#pragma once

#include "corvaneeditor_export.h"
#include "support/ResString.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Page entry markers of the table.
inline constexpr int32_t phGroupOpen = -1;   // opens a group titled by the entry
inline constexpr int32_t phGroupClose = -2;  // closes the innermost group; no title

struct TPageHierarchy {
    PResStringRec Title;  // none for phGroupClose
    int32_t Page;
};

CORVANEEDITOR_EXPORT std::span<const TPageHierarchy> PageHierarchy();

// One node of the tree: a group (Page < 0) or a page.
struct CORVANEEDITOR_EXPORT TNavNode {
    std::string Title;
    int32_t Page = phGroupOpen;
    std::vector<TNavNode> Children;
};

// The tree below a root titled `rootTitle` for the pages whose bit is set in
// `visibleMask`. A group appears when one of the pages up to its first close
// marker is visible; the entry right after a shown group's title is then
// taken without its own test.
CORVANEEDITOR_EXPORT TNavNode BuildPageTree(const std::string& rootTitle, uint32_t visibleMask,
                                            std::span<const TPageHierarchy> table = PageHierarchy());

// The page label for a chosen node: its title and those of its ancestors
// below the root, from the top down, joined by " - ".
CORVANEEDITOR_EXPORT std::string JoinPageTitle(const std::vector<std::string>& titlesFromTop);
