// The program's own options and each command's --help.
#include "tools/CliTestSupport.h"

#include "CorvaneVersion.h"

#include <gtest/gtest.h>

using clitest::RunCli;

TEST(Runner, VersionAndHelp)
{
    const auto version = RunCli({"--version"});
    EXPECT_EQ(version.ExitCode, 0);
    EXPECT_EQ(version.Out, std::string("corvane-cli ") + CORVANE_VERSION + "\n");

    const auto help = RunCli({"--help"});
    EXPECT_EQ(help.ExitCode, 0);
    for (const char* command : {"check", "print", "resave", "ace2png", "png2ace", "unpack", "pack"}) {
        // The spaces around the name look for it as an entry in the list of commands. Without them
        // "pack" would already be found inside "unpack".
        EXPECT_NE(help.Out.find(std::string("  ") + command + " "), std::string::npos) << command;
        const auto own = RunCli({command, "--help"});
        EXPECT_EQ(own.ExitCode, 0) << command;
        // The usage line has to be the very first output, hence the search at position 0 only.
        EXPECT_EQ(own.Out.rfind(std::string("Usage: corvane-cli ") + command + " [options] ", 0), 0u) << own.Out;
        EXPECT_NE(own.Out.find("-h, --help"), std::string::npos) << command;
    }
}

TEST(Runner, BadUsageNamesTheCommandAndPointsToItsHelp)
{
    const auto run = RunCli({"pack", "--fast", "a", "b"});
    // 64 is EX_USAGE of sysexits.h, the code for a wrong command line.
    EXPECT_EQ(run.ExitCode, 64);
    EXPECT_EQ(run.Err, "corvane-cli pack: Unknown option 'fast'.\nTry 'corvane-cli pack --help'.\n");
    // Usage errors go to standard error only, so a program reading the output gets nothing it
    // could take for a result.
    EXPECT_TRUE(run.Out.empty());
}
