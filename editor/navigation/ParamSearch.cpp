/*
 * Searches a tree of parameters by name and gathers the matches in a sorted list. The public
 * function decides once whether the pattern is a plain word or a wildcard pattern, and the
 * recursion carries that choice down to the comparison of each name. Hits are added to the
 * caller's list without clearing it first, so several searches can be merged into one result.
 */
#include "editor/navigation/ParamSearch.h"

#include "model/SimObj.h"
#include "support/Grep.h"

#include <algorithm>

namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// <0, 0, >0 as a is before, equal to or after b, letters without regard to case.
int CompareTextAscii(const std::string& a, const std::string& b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Compared as unsigned, so that bytes from 0x80 up sort after ASCII whether or not plain
        // char is signed.
        const auto ca = static_cast<unsigned char>(LowerAscii(a[i]));
        const auto cb = static_cast<unsigned char>(LowerAscii(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool ContainsWithoutCase(const std::string& text, const std::string& word)
{
    const auto same = [](char a, char b) { return LowerAscii(a) == LowerAscii(b); };
    return std::search(text.begin(), text.end(), word.begin(), word.end(), same) != text.end();
}

bool Matches(const std::string& name, const std::string& pattern, bool word)
{
    return word ? ContainsWithoutCase(name, pattern) : CompareRep(name.c_str(), pattern.c_str());
}

void Search(const TSimObjBase* root, const std::string& pattern, bool word, TSearchHits& hits)
{
    if (!root)
        return;
    if (root->SimId() != 0 && Matches(root->GetName(), pattern, word)) {
        hits.Add(root->GetNamePath(), root->SimId() & 0xFFFF);
        return;
    }
    for (int i = 0; i < root->ChildCount(); ++i)
        Search(root->GetChild(i), pattern, word, hits);
}

}  // namespace

void TSearchHits::Add(const std::string& namePath, int simId)
{
    // The position found is the first one not before the path, so a duplicate can only stand
    // exactly there. On a duplicate the sim id listed first is kept.
    auto at = std::lower_bound(FHits.begin(), FHits.end(), namePath, [](const TSearchHit& hit, const std::string& path) {
        return CompareTextAscii(hit.NamePath, path) < 0;
    });
    if (at != FHits.end() && CompareTextAscii(at->NamePath, namePath) == 0)
        return;
    FHits.insert(at, TSearchHit{namePath, simId});
}

void SearchParameters(const TSimObjBase* root, const std::string& pattern, TSearchHits& hits)
{
    if (pattern.empty())
        return;
    // A "[" alone also selects the wildcard comparison.
    Search(root, pattern, pattern.find_first_of("*?[") == std::string::npos, hits);
}

bool HasWildcards(const std::string& pattern) { return pattern.find_first_of("*?") != std::string::npos; }
