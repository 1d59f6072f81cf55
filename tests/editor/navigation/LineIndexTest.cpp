/*
 * Checks the index that maps line numbers, counted from 1, to the first token of each line. A
 * parser turns a short text into a linked token list, the index is built from its first node, and
 * the tests walk from a line's start to the next break. Numbers outside the lines give null.
 */
#include "editor/navigation/LineIndex.h"

#include "ParensParser.h"

#include <gtest/gtest.h>

#include <string>

using navtest::TParens;

namespace {

// Symbols carry their character code in Number, so they are spelled from it; other tokens give
// their own text. Null gives an empty string.
std::string LineText(const TTextNode* node)
{
    std::string text;
    for (; node && node->NodeType != ntCRLF; node = node->Next)
        text += node->NodeType == ntSymbol ? std::string(1, static_cast<char>(node->Number)) : std::string(node->TextView());
    return text;
}

TEST(LineIndex, StartsOfEveryLine)
{
    // Four breaks make five lines: the second is empty, and the fifth is empty with no token to
    // start it.
    const std::string text = "Wagon ( a\r\n\r\n  Mass ( 10t )\r\n)\r\n";
    TParens parser;
    parser.SetBuffer(text.data(), text.size());
    parser.Parse();

    TLineIndex index;
    index.Build(parser.First());
    ASSERT_EQ(index.LineCount(), parser.LineCount());
    ASSERT_EQ(index.LineCount(), 5);
    EXPECT_EQ(LineText(index.LineStart(1)), "Wagon ( a");
    EXPECT_EQ(index.LineStart(2)->NodeType, ntCRLF);  // an empty line starts with its own break
    EXPECT_EQ(LineText(index.LineStart(3)), "  Mass ( 10t )");
    EXPECT_EQ(LineText(index.LineStart(4)), ")");
    EXPECT_EQ(index.LineStart(5), nullptr);  // the empty line after the last break
    EXPECT_EQ(index.LineStart(0), nullptr);
    EXPECT_EQ(index.LineStart(6), nullptr);
    // Each line after the first starts right after the break carrying its number.
    for (int line = 2; line <= 4; ++line)
        EXPECT_EQ(index.LineStart(line)->Prior->Number, line);
}

TEST(LineIndex, EmptyListAndRebuild)
{
    TLineIndex index;
    index.Build(nullptr);
    EXPECT_EQ(index.LineCount(), 0);

    const std::string text = "one";
    TParens parser;
    parser.SetBuffer(text.data(), text.size());
    parser.Parse();
    index.Build(parser.First());
    // Building again must start afresh; lines added to the earlier ones would give a count of 2.
    index.Build(parser.First());
    EXPECT_EQ(index.LineCount(), 1);
    EXPECT_EQ(LineText(index.LineStart(1)), "one");
}

}  // namespace
