// The first node of every line of a token list, so that painting starts at
// the first visible line instead of walking the list from its head.
#pragma once

#include "corvaneeditor_export.h"
#include "format/TextNode.h"

#include <vector>

class CORVANEEDITOR_EXPORT TLineIndex {
public:
    // Walks the list once from `first`; a line break ends its line.
    void Build(const TTextNode* first);
    void Clear() { FStarts.clear(); }

    int LineCount() const { return static_cast<int>(FStarts.size()); }
    // The first node of line `line` (1-based); none for an empty last line
    // or a line out of range.
    const TTextNode* LineStart(int line) const;

private:
    std::vector<const TTextNode*> FStarts;
};
