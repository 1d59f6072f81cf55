/*
 * Checks how a token's node type and attribute bits become a drawing style of font face, flag and
 * colour. One test gives each attribute alone, the other combines them to fix the precedence:
 * erroneous, unused, comment, keyword, number, measure.
 */
#include "editor/navigation/TokenStyle.h"

#include <gtest/gtest.h>

namespace {

TEST(TokenStyle, EachAttributeAlone)
{
    struct Case {
        TNodeType Type;
        TNodeAttributes Attributes;
        TTokenStyle Expected;
    };
    // Text without attributes looks like a string, and so does a blank. In these rows the flag is
    // true just where the colour is 0.
    const Case cases[] = {
        {ntText, naErroneous, {tfNormal, false, tcRed}},
        {ntText, naUnused, {tfNormal, false, tcGrey}},
        {ntText, naComment, {tfItalic, false, tcMagenta}},
        {ntText, naKeyword, {tfBold, true, 0}},
        {ntText, naEnumOrSet, {tfItalic, false, tcGreen}},
        {ntText, naNumber, {tfNormal, false, tcTeal}},
        {ntText, naMeasure, {tfNormal, false, tcPurple}},
        {ntText, naString, {tfNormal, false, tcBlue}},
        {ntText, 0, {tfNormal, false, tcBlue}},
        {ntSymbol, 0, {tfNormal, true, 0}},
        {ntSymbol, naString, {tfNormal, true, 0}},
        {ntBlank, 0, {tfNormal, false, tcBlue}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TokenStyle(c.Type, c.Attributes), c.Expected)
            << "type " << int(c.Type) << ", attributes " << int(c.Attributes);
}

TEST(TokenStyle, FirstApplicableAttributeWins)
{
    // An erroneous keyword is drawn red, not bold.
    EXPECT_EQ(TokenStyle(ntText, naKeyword | naErroneous), (TTokenStyle{tfNormal, false, tcRed}));
    // A symbol ignores naString in the table above, but an error still turns it red.
    EXPECT_EQ(TokenStyle(ntSymbol, naErroneous), (TTokenStyle{tfNormal, false, tcRed}));
    EXPECT_EQ(TokenStyle(ntText, naUnused | naComment | naKeyword), (TTokenStyle{tfNormal, false, tcGrey}));
    EXPECT_EQ(TokenStyle(ntText, naComment | naKeyword), (TTokenStyle{tfItalic, false, tcMagenta}));
    EXPECT_EQ(TokenStyle(ntText, naKeyword | naNumber), (TTokenStyle{tfBold, true, 0}));
    EXPECT_EQ(TokenStyle(ntText, naNumber | naMeasure), (TTokenStyle{tfNormal, false, tcTeal}));

    // The overload for a node must give the same answer from its NodeType and Attributes fields.
    TTextNode node;
    node.NodeType = ntText;
    node.Attributes = naKeyword | naErroneous;
    EXPECT_EQ(TokenStyle(node).Colour, tcRed);
}

}  // namespace
