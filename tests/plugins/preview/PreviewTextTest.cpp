#include "plugins/preview/PreviewText.h"
#include "support/StringList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TextCase {
    std::vector<const char*> lines;
    const char* expected;
};

class DescriptionTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(DescriptionTextTest, LaysLinesOut)
{
    TStrings lines;
    for (const char* line : GetParam().lines)
        lines.Add(line);
    EXPECT_EQ(DescriptionText(&lines), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DescriptionTextTest,
    ::testing::Values(
        TextCase{{}, ""},
        TextCase{{"Only line"}, "Only line"},
        TextCase{{"First line", "Second line"}, "First line\r\nSecond line"},
        // Each empty line after a line adds one break of its own.
        TextCase{{"First line", "", "", "Second line"}, "First line\r\n\r\n\r\nSecond line"},
        TextCase{{"A", "", "B", "", "", "", "C"}, "A\r\n\r\nB\r\n\r\n\r\n\r\nC"},
        // The last line is never skipped nor followed by a break.
        TextCase{{"A", ""}, "A\r\n"},
        TextCase{{"A", "", ""}, "A\r\n\r\n"},
        TextCase{{"", "B"}, "\r\nB"},
        TextCase{{""}, ""}));

TEST(DescriptionText, NoListGivesAnEmptyText) { EXPECT_EQ(DescriptionText(nullptr), ""); }

}  // namespace
