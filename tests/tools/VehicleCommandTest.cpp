// "print" and "resave": the text saving writes, backups in place, copies into a folder.
#include "tools/CliTestSupport.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using clitest::Fixture;
using clitest::RunCli;
using testsupport::ReadFile;
using testsupport::TempDir;

namespace {

// What a saved vehicle file says, as UTF-8 without its byte-order mark.
std::string DecodedVehicleFile(const std::string& path)
{
    const std::string bytes = ReadFile(path);
    // FF FE marks little-endian UTF-16, which the conversion below assumes. A wrong mark fails the
    // test but does not stop it, so the first two bytes are dropped either way; with fewer than
    // two bytes substr(2) throws, which fails the test as well.
    EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE") << path;
    return testsupport::FromUtf16le(bytes.substr(2));
}

}  // namespace

// Compares the two commands with each other instead of with a fixed text, over a file without
// problems, an engine in a subfolder and a file with problems, so that findings must not change
// what is written either.
TEST(VehicleCommands, PrintWritesWhatResaveWrites)
{
    for (const char* name : {"clean.wag", "tree/a.eng", "problems.wag"}) {
        // A new folder for each name, so that a file left by an earlier round cannot pass for this
        // round's output.
        TempDir out;
        const auto printed = RunCli({"print", Fixture(name)});
        const auto resaved = RunCli({"resave", "--output", out.Path().string(), Fixture(name)});
        EXPECT_EQ(printed.ExitCode, resaved.ExitCode) << name;
        // The output folder receives the bare file name: "tree/a.eng" is looked for as "a.eng",
        // without its subfolder.
        EXPECT_EQ(printed.Out, DecodedVehicleFile((out.Path() / fs::path(name).filename()).string())) << name;
    }
}

TEST(VehicleCommands, PrintGivesUtf8TextWithTheHeaderLine)
{
    const auto run = RunCli({"print", Fixture("clean.wag")});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_TRUE(run.Err.empty()) << run.Err;
    // rfind with position 0 matches only at the very start, so this also proves that no byte-order
    // mark or other text comes before the header.
    EXPECT_EQ(run.Out.rfind("SIMISA@@@@@@@@@@JINX0D0t______\r\n\r\nWagon ( Flatcar\r\n", 0), 0u) << run.Out;
    EXPECT_NE(run.Out.find("\tName ( \"Plošinový vůz Smmps\" )\r\n"), std::string::npos) << run.Out;
}

TEST(VehicleCommands, PrintReportsProblemsOnStandardError)
{
    const auto problems = RunCli({"print", Fixture("tree/z.wag")});
    EXPECT_EQ(problems.ExitCode, 1);
    // Comparing the whole list, not searching it, also fails when a second line is reported or a
    // summary is added.
    EXPECT_EQ(problems.ErrLines(),
              std::vector<std::string>{Fixture("tree/z.wag") +
                                       ":4: warning: Mass: Ungültige Maßeinheit «kN». Verwende Standard «kg» stattdessen."});
    // A warning changes the exit status but does not hold back the text.
    EXPECT_NE(problems.Out.find("Wagon ( Z"), std::string::npos);

    const auto fatal = RunCli({"print", Fixture("fatal.wag")});
    EXPECT_EQ(fatal.ExitCode, 2);
    // With a file that cannot be read, standard output stays empty, so a caller who redirects it
    // gets no half-written vehicle.
    EXPECT_TRUE(fatal.Out.empty());
    EXPECT_EQ(fatal.ErrLines().size(), 1u);

    // Both files are readable; it is the second argument alone that makes this a usage error.
    EXPECT_EQ(RunCli({"print", Fixture("clean.wag"), Fixture("clean.wag")}).ExitCode, 64);
}

TEST(VehicleCommands, ResaveInPlaceKeepsTheEditorsBackups)
{
    TempDir dir;
    const fs::path file = dir.Path() / "Wagon1.wag";
    fs::copy_file(Fixture("clean.wag"), file);
    // Taken before the first save, since afterwards these bytes are expected only in the .org
    // file.
    const std::string original = ReadFile(file);

    auto run = RunCli({"resave", file.string()});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.ErrLines().back(), "1 files, 0 errors, 0 warnings, 0 fatal");
    EXPECT_EQ(ReadFile(dir.Path() / "Wagon1.wag.org"), original);
    // The first save makes just the .org copy; the .~wag backup appears from the second save on.
    EXPECT_FALSE(fs::exists(dir.Path() / "Wagon1.~wag"));
    const std::string firstSave = ReadFile(file);

    run = RunCli({"resave", file.string()});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    // The second save must not replace .org with the text of the first: .org keeps the bytes from
    // before any save, .~wag those from before the latest one.
    EXPECT_EQ(ReadFile(dir.Path() / "Wagon1.wag.org"), original);
    EXPECT_EQ(ReadFile(dir.Path() / "Wagon1.~wag"), firstSave);
    // Saving an already saved file again changes nothing, so repeated runs are stable.
    EXPECT_EQ(ReadFile(file), firstSave);
}

// Rewriting an include file over itself would make a complete vehicle of
// it: in place it keeps its text, also when other files of the run are
// rewritten whole, and when set rewrites; saved elsewhere it becomes the
// complete vehicle.
TEST(VehicleCommands, ResaveInPlaceKeepsAnIncludeFileAnIncludeFile)
{
    TempDir dir;
    const fs::path base = dir.Path() / "loco.eng";
    // The base says 1000kW and the include file 1200kW, so the number found in an output tells
    // which of the two it came from.
    testsupport::WriteFile(base, testsupport::VehicleFile("Wagon ( L\r\n\tType ( Engine )\r\n\tMass ( 80t )\r\n)\r\n"
                                                          "Engine ( L\r\n\tMaxPower ( 1000kW )\r\n)\r\n"));
    fs::create_directory(dir.Path() / "OpenRails");
    const fs::path include = dir.Path() / "OpenRails" / "loco.eng";
    // The four backslashes in the literal become two in the file, and the path leads from
    // OpenRails up to the base beside it.
    const std::string includeText = std::string("\xFF\xFE", 2)
        + testsupport::Utf16le("include ( \"..\\\\loco.eng\" )\r\nEngine (\r\n\tMaxPower ( 1200kW )\r\n)\r\n");
    testsupport::WriteFile(include, includeText);
    const fs::path other = dir.Path() / "clean.wag";
    fs::copy_file(Fixture("clean.wag"), other);

    const TempDir out;
    // Both files are called loco.eng, so the copy goes to a separate folder where it cannot touch
    // the base.
    const auto copy = RunCli({"resave", "-o", out.Path().string(), include.string()});
    EXPECT_EQ(copy.ExitCode, 0) << copy.Err;
    const std::string copied = DecodedVehicleFile((out.Path() / "loco.eng").string());
    // The include line has been replaced by the content it stood for, and the including file's
    // 1200kW wins over the base's 1000kW.
    EXPECT_EQ(copied.find("include"), std::string::npos) << copied;
    EXPECT_NE(copied.find("MaxPower ( 1200kW )"), std::string::npos) << copied;

    const auto run = RunCli({"resave", other.string(), include.string(), base.string()});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    // Compared byte for byte, with the mark, although the files named before and after it in the
    // same run are rewritten.
    EXPECT_EQ(ReadFile(include), includeText);
    EXPECT_EQ(DecodedVehicleFile(other.string()), RunCli({"print", Fixture("clean.wag")}).Out);
    const std::string rewritten = DecodedVehicleFile(base.string());
    // The base keeps its own value; nothing of the include file that refers to it leaks in.
    EXPECT_NE(rewritten.find("MaxPower ( 1000kW )"), std::string::npos) << rewritten;

    // Setting a value with the rest rewritten whole keeps it an include file too.
    const auto set = RunCli({"set", "--canonical", include.string(), "Engine.MaxPower=1300kW"});
    EXPECT_EQ(set.ExitCode, 0) << set.Err;
    const std::string setText = DecodedVehicleFile(include.string());
    EXPECT_EQ(setText.rfind("include", 0), 0u) << setText;
    EXPECT_NE(setText.find("1300kW"), std::string::npos) << setText;
    // The Wagon block exists only in the base, so finding it here would mean that the included
    // text had been written into this file.
    EXPECT_EQ(setText.find("Wagon"), std::string::npos) << setText;
}

TEST(VehicleCommands, ResaveIntoAFolderMakesNoBackupsAndLeavesUnreadableFiles)
{
    TempDir work;
    const fs::path sources = work.Path() / "in";
    fs::create_directories(sources);
    for (const char* name : {"clean.wag", "fatal.wag", "problems.wag"})
        fs::copy_file(Fixture(name), sources / name);
    const fs::path out = work.Path() / "out";
    fs::create_directories(out);
    // Occupies the target name, to show that an existing file is replaced and gets no backup.
    testsupport::WriteFile(out / "clean.wag", "an older copy");

    // The unreadable file stands in the middle, so the run has to go on past it for problems.wag
    // to be written.
    const auto run = RunCli({"resave", "-o", out.string(), (sources / "clean.wag").string(),
                             (sources / "fatal.wag").string(), (sources / "problems.wag").string()});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.ErrLines().back(), "3 files, 2 errors, 1 warnings, 1 fatal");
    EXPECT_EQ(run.ErrLines().front().rfind((sources / "fatal.wag").string() + ": fatal: ", 0), 0u) << run.Err;

    std::vector<std::string> written;
    for (const auto& entry : fs::directory_iterator(out))
        written.push_back(entry.path().filename().string());
    // Directory iteration has no defined order, so the names are sorted before they are compared.
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, (std::vector<std::string>{"clean.wag", "problems.wag"}));
    EXPECT_EQ(DecodedVehicleFile((out / "clean.wag").string()), RunCli({"print", Fixture("clean.wag")}).Out);
    // The inputs stay as they were, without backups beside them.
    for (const char* name : {"clean.wag", "fatal.wag", "problems.wag"})
        EXPECT_EQ(ReadFile(sources / name), ReadFile(Fixture(name))) << name;
    // Counts every entry, so a backup under any name would raise it above the three inputs.
    EXPECT_EQ(std::distance(fs::directory_iterator(sources), fs::directory_iterator()), 3);
}
