// "get" and "set": values by path, refused values that leave the file as it
// was, and saving that keeps the file's text or rewrites it.
#include "tools/CliTestSupport.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;
using clitest::Fixture;
using clitest::RunCli;
using testsupport::ReadFile;
using testsupport::TempDir;

namespace {

// Gives a test its own copy of a fixture, so that "set" does not change the original. The copy
// must not exist yet, as copy_file fails on an existing target.
std::string CopyOf(const std::string& fixture, const TempDir& dir, const std::string& name)
{
    const std::string target = dir.File(name);
    fs::copy_file(Fixture(fixture), target);
    // copy_file takes over the permissions of the source. A read-only fixture would give a
    // read-only copy, which "set" refuses to save.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    return target;
}

}  // namespace

TEST(ParameterCommands, GetPrintsValuesAsSavingWritesThem)
{
    const auto run = RunCli({"get", Fixture("clean.wag"), "Wagon.Mass", "wagon.NAME", "Wagon.WheelRadius"});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    // The paths are matched whatever their case, and each gives one line in the order asked for.
    // An empty value still gives its empty line, so a caller can pair lines with paths.
    EXPECT_EQ(run.OutLines(), (std::vector<std::string>{"20t", "\"Plošinový vůz Smmps\"", ""}));

    const auto unknown =
        RunCli({"get", Fixture("clean.wag"), "Wagon.Mass", "Wagon.Nonsense", "Wagon.Coupling[3]", "Wagon.Coupling"});
    // One good path and three refused ones: the value is still printed, and each refused path gets
    // its own error line. The exit code is 1 for paths that give no value and 2, as below, for a
    // file that cannot be used.
    EXPECT_EQ(unknown.ExitCode, 1);
    EXPECT_EQ(unknown.OutLines(), std::vector<std::string>{"20t"});
    EXPECT_EQ(unknown.ErrLines().size(), 3u) << unknown.Err;
    // rfind with position 0 can match only at the start, so a result of 0 means that the line
    // begins with this text.
    EXPECT_EQ(unknown.ErrLines().front().rfind(Fixture("clean.wag") + ": error: Wagon.Nonsense: ", 0), 0u) << unknown.Err;

    EXPECT_EQ(RunCli({"get", Fixture("fatal.wag"), "Wagon.Mass"}).ExitCode, 2);
}

TEST(ParameterCommands, SetKeepsTheTextAndMakesBackups)
{
    TempDir dir;
    const std::string first = CopyOf("clean.wag", dir, "a.wag");
    const std::string second = CopyOf("clean.wag", dir, "b.wag");
    const std::string original = ReadFile(first);
    // Both assignments are applied to each of the two files. The expression 2*12.5t is calculated
    // first, so the files hold 25t and not the expression.
    const auto run = RunCli({"set", first, second, "Wagon.Mass=2*12.5t", "Wagon.WheelRadius=0.5m"});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    for (const std::string& file : {first, second}) {
        EXPECT_EQ(ReadFile(file + ".org"), original);
        // The first two bytes are the byte order mark; the UTF-16 text begins behind it.
        const std::string text = testsupport::FromUtf16le(ReadFile(file).substr(2));
        EXPECT_NE(text.find("\tMass ( 25t )\r\n\tWheelRadius ( 0.5m )\r\n)"), std::string::npos) << text;
        EXPECT_EQ(text.find("Created with"), std::string::npos) << "keeping adds no creation comment";
        EXPECT_EQ(RunCli({"get", file, "Wagon.Mass", "Wagon.WheelRadius"}).OutLines(),
                  (std::vector<std::string>{"25t", "0.5m"}));
    }

    // The rewritten file has to equal what "print" shows for it, whereas the run above kept the
    // layout of the file.
    const auto canonical = RunCli({"set", "--canonical", first, "Wagon.Mass=30t"});
    EXPECT_EQ(canonical.ExitCode, 0) << canonical.Err;
    EXPECT_EQ(testsupport::FromUtf16le(ReadFile(first).substr(2)), RunCli({"print", first}).Out);
}

TEST(ParameterCommands, RefusedValuesLeaveTheFileAsItWas)
{
    struct TCase {
        const char* assignment;
        // A part of the expected message; the test searches for it anywhere in the error output.
        const char* reason;
    } const cases[] = {
        {"Wagon.Mass=20kW", "Ungültige Maßeinheit «kW»"},
        {"Wagon.Mass=heavy", "Ciselna hodnota ocekavana"},
        {"Wagon.Mass=1t 2t", "«)» ocekavan"},
        {"Wagon.Size=1m 2m", "3 values expected"},
        {"Wagon.Nonsense=1", "no parameter «Nonsense»"},
        {"Wagon.Coupling=1", "is a block"},
    };
    TempDir dir;
    const std::string file = CopyOf("clean.wag", dir, "a.wag");
    const std::string original = ReadFile(file);
    // The cases share one file, which works because each has to leave it unchanged. A case that
    // saved something would show in its own comparison with the original.
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.assignment);
        // A good assignment beside the refused one is not saved either.
        const auto run = RunCli({"set", file, "Wagon.WheelRadius=1m", test.assignment});
        EXPECT_EQ(run.ExitCode, 1);
        // Exactly one line: the good assignment beside the refused one is not mentioned.
        ASSERT_EQ(run.ErrLines().size(), 1u) << run.Err;
        EXPECT_EQ(run.ErrLines().front().rfind(file + ": error: ", 0), 0u) << run.Err;
        EXPECT_NE(run.Err.find(test.reason), std::string::npos) << run.Err;
        EXPECT_EQ(ReadFile(file), original);
        // A backup would mean that saving had begun, so its absence shows that the values were
        // checked first.
        EXPECT_FALSE(fs::exists(file + ".org"));
    }

    const auto fatal = RunCli({"set", Fixture("fatal.wag"), "Wagon.Mass=1t"});
    EXPECT_EQ(fatal.ExitCode, 2);
    // The value itself is valid here. The exit code is 2 and not 1 because the file cannot be
    // saved, not because a value was refused.
    fs::permissions(file, fs::perms::owner_read);
    const auto readOnly = RunCli({"set", file, "Wagon.Mass=1t"});
    EXPECT_EQ(readOnly.ExitCode, 2);
    EXPECT_EQ(ReadFile(file), original);
}

TEST(ParameterCommands, AnIncompleteFileIsKeptOrTheRewriteRefused)
{
    TempDir dir;
    // The file ends inside its section: a rewrite would lose what the reader could not place.
    const std::string file = dir.File("w.wag");
    // The parentheses of Type and Mass are closed, but the one opened after Wagon is not.
    testsupport::WriteFile(file, testsupport::VehicleFile("Wagon ( W\r\n\tType ( Freight )\r\n\tMass ( 20t )\r\n"));
    const std::string original = ReadFile(file);
    const auto rewrite = RunCli({"set", "--canonical", file, "Wagon.Mass=25t"});
    EXPECT_EQ(rewrite.ExitCode, 2);
    EXPECT_NE(rewrite.Err.find("could not be read completely"), std::string::npos) << rewrite.Err;
    EXPECT_EQ(ReadFile(file), original);

    const auto kept = RunCli({"set", file, "Wagon.Mass=25t"});
    EXPECT_EQ(kept.ExitCode, 0) << kept.Err;
    // Only 20t becomes 25t. The missing parenthesis is not added, so the rest of the file stays as
    // it was, byte for byte.
    EXPECT_EQ(ReadFile(file),
              testsupport::VehicleFile("Wagon ( W\r\n\tType ( Freight )\r\n\tMass ( 25t )\r\n"));
}

TEST(ParameterCommands, PrintKeepShowsTheKeptText)
{
    const auto kept = RunCli({"print", "--keep", Fixture("tree/z.wag")});
    EXPECT_EQ(kept.ExitCode, 1) << "the reader's warnings are still reported";
    // The output is the file's own text, decoded and without its byte order mark, not a newly
    // written form.
    EXPECT_EQ(kept.Out, testsupport::FromUtf16le(ReadFile(Fixture("tree/z.wag")).substr(2)));
}
