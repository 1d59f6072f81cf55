/*
 * Finds a token's style by going through a table of attributes from the top, and falls back on the
 * node's type when no row applies.
 */
#include "editor/navigation/TokenStyle.h"

namespace {

struct TAttributeStyle {
    TNodeAttribute Attribute;
    TTokenStyle Style;
};

// The order of the rows is the precedence: an unused keyword comes out grey, not bold.
const TAttributeStyle Precedence[] = {
    {naErroneous, {tfNormal, false, tcRed}},
    {naUnused, {tfNormal, false, tcGrey}},
    {naComment, {tfItalic, false, tcMagenta}},
    {naKeyword, {tfBold, true, 0}},
    {naEnumOrSet, {tfItalic, false, tcGreen}},
    {naNumber, {tfNormal, false, tcTeal}},
    {naMeasure, {tfNormal, false, tcPurple}},
};

}  // namespace

TTokenStyle TokenStyle(TNodeType type, TNodeAttributes attributes)
{
    for (const TAttributeStyle& entry : Precedence)
        if ((attributes & entry.Attribute) != 0)
            return entry.Style;
    if (type == ntSymbol)
        return {tfNormal, true, 0};
    return {tfNormal, false, tcBlue};
}
