/*
 * Stores one start node per line for direct lookup; a closing line break adds a null start for the
 * empty last line.
 */
#include "editor/navigation/LineIndex.h"

void TLineIndex::Build(const TTextNode* first)
{
    FStarts.clear();
    if (!first)
        return;
    FStarts.push_back(first);
    for (const TTextNode* node = first; node; node = node->Next)
        if (node->NodeType == ntCRLF)
            FStarts.push_back(node->Next);
}

const TTextNode* TLineIndex::LineStart(int line) const
{
    if (line < 1 || line > LineCount())
        return nullptr;
    return FStarts[static_cast<size_t>(line - 1)];
}
