// Arguments keep their bytes: what is not UTF-8 survives the trip through
// the command-line parser's text and back.
#include "tools/cli/CommandLine.h"

#include <gtest/gtest.h>

#include <string>

TEST(CommandLine, ArgumentsComeBackAsTheBytesTheyWere)
{
    const std::string cases[] = {
        "",
        "plain/path/file.wag",
        "Lokomotiva \xc4\x8d.eng",         // UTF-8
        "\xff",                            // only a byte that is not UTF-8
        "\x80start and end\xfe",           // such bytes first and last
        "a\x80\x81z/\xc3",                 // two together, and a sequence cut short
        "card \xf0\x9f\x82\xa0 /x\xe9.wag",  // a character whose low surrogate looks escaped, then Latin-1
    };
    for (const std::string& bytes : cases)
        EXPECT_EQ(cli::ArgumentToBytes(cli::ArgumentFromBytes(bytes.c_str())), bytes) << bytes;
}
