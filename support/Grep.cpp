#include "support/Grep.h"

#include <cstring>
#include <string>

namespace {

std::string Upper(const char* text)
{
    std::string result(text);
    for (char& c : result)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return result;
}

// Matches the set that starts after "[" against `c`; `p` ends after "]".
// False when `c` matches no item or the set is malformed.
bool MatchSet(const unsigned char*& p, unsigned char c)
{
    bool hit = false;
    for (;;) {
        if (*p == 0)
            return false;
        if (*p == ']')
            break;
        if (p[1] == '-' && p[2] != 0) {
            const unsigned char low = p[0], high = p[2];
            if (low <= high ? (c >= low && c <= high) : c == low)
                hit = true;
            p += 3;
            if (*p == ',') {
                ++p;
                continue;
            }
            if (*p == ']')
                break;
            return false;  // after a range only a comma may continue the set
        }
        while (*p != ',' && *p != ']') {
            if (*p == 0)
                return false;
            if (*p == c)
                hit = true;
            ++p;
        }
        if (*p == ',')
            ++p;
    }
    ++p;
    return hit;
}

// Both strings are NUL-terminated; the text's NUL counts as a character.
bool Match(const unsigned char* t, const unsigned char* p)
{
    for (;;) {
        switch (*p) {
        case '*': {
            if (*t == 0)
                return false;
            ++t;  // the star takes at least this character
            const unsigned char d = p[1];
            if (d == 0)
                return true;
            for (const unsigned char* q = t; *q != 0; ++q)
                if (*q == d && Match(q + 1, p + 2))
                    return true;
            return false;
        }
        case '?':
            if (*t == 0)
                return true;
            ++t;
            ++p;
            break;
        case '[':
            ++p;
            if (!MatchSet(p, *t))
                return false;
            ++t;
            break;
        default:
            if (*p != *t)
                return false;
            if (*p == 0)
                return true;
            ++p;
            ++t;
        }
    }
}

}  // namespace

bool CompareRep(const char* text, const char* pattern)
{
    if (!text || !pattern)
        return !text && !pattern;
    const std::string t = Upper(text);
    const std::string p = Upper(pattern);
    if (t.empty() || p.empty())
        return false;
    return Match(reinterpret_cast<const unsigned char*>(t.c_str()), reinterpret_cast<const unsigned char*>(p.c_str()));
}
