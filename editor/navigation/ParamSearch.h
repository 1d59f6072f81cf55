// The parameter search of the navigation bar: names of the parameter trees
// matched against a wildcard pattern, hits listed by their name paths.
#pragma once

#include "corvaneeditor_export.h"

#include <string>
#include <vector>

class TSimObjBase;

struct TSearchHit {
    std::string NamePath;
    int SimId = 0;
    bool operator==(const TSearchHit&) const = default;
};

// Hits sorted by name path without regard to case; a path already listed is
// not added again.
class CORVANEEDITOR_EXPORT TSearchHits {
public:
    void Add(const std::string& namePath, int simId);
    int Count() const { return static_cast<int>(FHits.size()); }
    bool Empty() const { return FHits.empty(); }
    const TSearchHit& operator[](int index) const { return FHits[static_cast<size_t>(index)]; }
    const std::vector<TSearchHit>& Items() const { return FHits; }
    void Clear() { FHits.clear(); }

private:
    std::vector<TSearchHit> FHits;
};

// Walks the tree depth first: a node with a sim id whose name matches is a
// hit (its sim id's low 16 bits) and its children are not searched; the
// children of every other node are. A pattern with wildcards ("*", "?" or a
// set) must match the whole name; a plain word matches anywhere in it, as a
// word typed into a search box is expected to. Letters match without case.
CORVANEEDITOR_EXPORT void SearchParameters(const TSimObjBase* root, const std::string& pattern, TSearchHits& hits);

// A pattern with "*" or "?" always shows its hits in the result window.
CORVANEEDITOR_EXPORT bool HasWildcards(const std::string& pattern);
