// Arguments keep their bytes: what is not UTF-8 survives the trip through
// the command-line parser's text and back.
#include "tools/cli/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

namespace {

struct TParsed {
    bool Json = false;
    std::string Jobs;  // empty: not given
    std::vector<std::string> Positional;
    bool operator==(const TParsed&) const = default;
};

TParsed ParseCheckLike(const std::vector<std::string>& arguments)
{
    cli::TCommandLine line("check", "", "PATH...");
    line.AddPositional("PATH", "");
    line.AddFlag("json", "");
    line.AddValueOption({"j", "jobs"}, "", "N");
    EXPECT_TRUE(line.Parse(arguments, 0, SIZE_MAX));
    return {line.IsSet("json"), line.IsSet("jobs") ? line.Value("jobs") : std::string(), line.Positional()};
}

}  // namespace

// Arguments that can only be positional reach the parser as placeholders and
// come back as their own bytes, in order; whatever may be an option's value
// is parsed as given.
TEST(CommandLine, PositionalArgumentsKeepTheirBytesAndOrderAroundOptions)
{
    const std::string odd = "x\xff/\x80y.wag";
    const struct {
        const char* What;
        std::vector<std::string> Given;
        TParsed Expected;
    } cases[] = {
        {"only files", {"a.wag", "b.eng", odd}, {false, "", {"a.wag", "b.eng", odd}}},
        {"value as the next argument", {"-j", "8", "a.wag", "b.wag"}, {false, "8", {"a.wag", "b.wag"}}},
        {"value joined", {"-j8", "a.wag", "--json", "b.wag"}, {true, "8", {"a.wag", "b.wag"}}},
        {"long option with =", {"a.wag", "--jobs=3", "b.wag"}, {false, "3", {"a.wag", "b.wag"}}},
        {"long option, value next", {"a.wag", "--jobs", "3", "b.wag"}, {false, "3", {"a.wag", "b.wag"}}},
        {"a flag takes no value", {"--json", odd, "b.wag"}, {true, "", {odd, "b.wag"}}},
        {"value that is not UTF-8", {"-j", odd, "a.wag"}, {false, odd, {"a.wag"}}},
        {"after --", {"a.wag", "--", "-dash.eng", "--json", "b.wag"}, {false, "", {"a.wag", "-dash.eng", "--json", "b.wag"}}},
        {"a lone dash", {"-", "a.wag", "-", odd}, {false, "", {"-", "a.wag", "-", odd}}},
        {"the same file twice", {"a.wag", "-j", "2", "a.wag"}, {false, "2", {"a.wag", "a.wag"}}},
        {"empty argument", {"", "a.wag", ""}, {false, "", {"", "a.wag", ""}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseCheckLike(c.Given), c.Expected) << c.What;
}

TEST(CommandLine, UnknownOptionsAreNamedAsGiven)
{
    cli::TCommandLine line("check", "", "PATH...");
    line.AddPositional("PATH", "");
    line.AddValueOption({"j", "jobs"}, "", "N");
    const std::vector<std::string> arguments = {"a.wag", "-dash\xff.eng", "b.wag"};
    try {
        line.Parse(arguments, 0, SIZE_MAX);
        ADD_FAILURE() << "no error";
    } catch (const cli::EUsageError& error) {
        EXPECT_EQ(std::string(error.what()), "unknown option -dash\xff.eng (use -- before file names that begin with -)");
    }
}
