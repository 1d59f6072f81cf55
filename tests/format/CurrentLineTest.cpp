// The line of the node last read, which the reader puts into every warning:
// it must agree with walking back to the previous line break, also after
// values split numbers from units, after Reset and on files with LF line ends.
#include "format/EngParser.h"
#include "format/TokenizerTestSupport.h"

#include <gtest/gtest.h>

namespace {

void ExpectLinesAgree(TEngParser& parser)
{
    int count = 0;
    while (TTextNode* node = parser.GetNextNode()) {
        ASSERT_EQ(parser.GetCurrentLine(), TBaseParser::GetLineNum(node)) << "token " << count;
        if (IsTextNode(node) && node->TextView() == "20t") {
            TTextNode* errorNode = nullptr;
            TConvType unit = 0;
            double value = 0;
            ASSERT_TRUE(parser.QueryNumericValue(node, vttDouble, errorNode, unit, value, cbMass));
            EXPECT_EQ(parser.GetCurrentLine(), TBaseParser::GetLineNum(node));
        }
        ++count;
    }
    EXPECT_EQ(parser.GetCurrentLine(), 0);
}

TEST(CurrentLine, AgreesWithTheLineBreaksWhileReadingOnAndAfterReset)
{
    testsupport::TempDir dir;
    const auto parser = tokentest::ParseBody(
        dir, "\r\nWagon ( W\r\n\tMass ( 20t )\r\n\r\n\tComment ( a\r\nb ) Size ( 1m 2m 3m )\r\n)\r\n");
    ExpectLinesAgree(*parser);
    parser->Reset();
    parser->GetNextNode();
    EXPECT_EQ(parser->GetCurrentLine(), 2);
    ExpectLinesAgree(*parser);
}

TEST(CurrentLine, LfLineEndsMakeOneLongLine)
{
    testsupport::TempDir dir;
    std::string body = "Wagon ( W\n";
    for (int i = 0; i < 2000; ++i)
        body += "\tx" + std::to_string(i) + " ( 20t )\n";
    const auto parser = tokentest::ParseBody(dir, body + ")\n");
    ExpectLinesAgree(*parser);
}

}  // namespace
