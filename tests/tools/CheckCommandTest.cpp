// "check": output lines, JSON, exit codes, folder search and order with jobs.
#include "tools/CliTestSupport.h"

#include "common/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using clitest::Fixture;
using clitest::RunCli;

namespace fs = std::filesystem;

namespace {

// Parses one output line as a JSON object. The check is EXPECT because ASSERT cannot be used in a
// function that returns a value. A line that does not parse is therefore reported and gives an
// empty object, and the caller's own checks then fail on the absent keys.
QJsonObject JsonLine(const std::string& line)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << line;
    return document.object();
}

}  // namespace

// The clean file sits second among the inputs and leaves no line in the expected output; only the
// file count of the summary shows it. The exit code is 2 although most findings are plain errors,
// because one fatal file outweighs them.
TEST(CheckCommand, PrintsEachWarningInInputOrderAndTheSummaryLast)
{
    const std::string problems = Fixture("problems.wag");
    const std::string truncated = Fixture("truncated.eng");
    const std::string fatal = Fixture("fatal.wag");
    const auto run = RunCli({"check", "-j", "1", problems, Fixture("clean.wag"), fatal, truncated});
    EXPECT_EQ(run.ExitCode, 2);
    // The list has to match line for line: the three equal lines for truncated.eng show that
    // repeated messages are not merged, and the trailing blanks inside some texts are part of
    // them. Counted up, there are 2 errors and 1 warning from problems.wag, 5 errors from
    // truncated.eng and 1 fatal, which gives the 7, 1 and 1 of the summary.
    const std::vector<std::string> expected = {
        problems + ":4: error: Mass: «)» ocekavan, ale  «30t» nalezen. ",
        problems + ":5: error: «NoSuchThing» ist nicht zulässig innerhalb von «Wagon».",
        problems + ":7: warning: Nalezena prebytecn\u00a0 hodnota.  ",
        fatal + ": fatal: [Chyba]  (Radek 2): «(» ocekavan, ale  «Test» naleyeno.",
        truncated + ":5: error: Spring: «)» ocekavan, ale  «2» nalezen. ",
        truncated + ": error: Unerwartetes Dateiende.",
        truncated + ": error: Unerwartetes Dateiende.",
        truncated + ": error: Unerwartetes Dateiende.",
        truncated + ": error: Engine-Sekce ocekavana. ",
    };
    EXPECT_EQ(run.OutLines(), expected);
    // back() on an empty vector is undefined, so an empty standard error has to end the test here.
    ASSERT_FALSE(run.ErrLines().empty());
    EXPECT_EQ(run.ErrLines().back(), "4 files, 7 errors, 1 warnings, 1 fatal");
}

TEST(CheckCommand, ReportsALightWithoutStates)
{
    testsupport::TempDir dir;
    const std::string path = dir.File("empty-light.wag");
    testsupport::WriteFile(path, testsupport::VehicleFile("Wagon ( W\r\n\tType ( Freight )\r\n\tLights ( 1\r\n"
                                                          "\t\tLight (\r\n\t\t\tcomment ( Svetlo#30 )\r\n\t\t)\r\n"
                                                          "\t)\r\n)\r\n"));
    const auto run = RunCli({"check", path});
    const std::vector<std::string> expected = {path + ":5: warning: Světlo «Svetlo#30» nemá žádný stav, simulátor ho neukáže."};
    EXPECT_EQ(run.OutLines(), expected);
}

TEST(CheckCommand, ExitStatusSaysWhatWasFound)
{
    // 0 means nothing found, 1 warnings or errors, 2 at least one file that could not be read
    // through, and 64 a command line that was not understood. tree/z.wag holds a single warning
    // and no error, so a warning alone is enough for 1. The pair of clean.wag and fatal.wag shows
    // that the worst file decides, not the first.
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
    } cases[] = {
        {{"check", Fixture("clean.wag")}, 0},
        {{"check", Fixture("tree/z.wag")}, 1},
        {{"check", Fixture("problems.wag")}, 1},
        {{"check", Fixture("clean.wag"), Fixture("fatal.wag")}, 2},
        {{"check", Fixture("no-such-file.eng")}, 2},
        {{"check"}, 64},
        {{"check", "--no-such-option", Fixture("clean.wag")}, 64},
        {{"check", "-j", "0", Fixture("clean.wag")}, 64},
        {{"check", "-j", "many", Fixture("clean.wag")}, 64},
        {{"no-such-command"}, 64},
        {{}, 64},
    };
    for (const auto& c : cases) {
        const auto run = RunCli(c.arguments);
        // The arguments and the standard error text go into the failure message, since the line
        // number is the same for every case.
        EXPECT_EQ(run.ExitCode, c.exitCode) << testing::PrintToString(c.arguments) << "\n" << run.Err;
    }
}

TEST(CheckCommand, MissingFileIsFatalWithTheSystemsReason)
{
    // A path that does not exist is still counted as a file and gets its own output line instead
    // of stopping the run. The reason can be compared as fixed English text because RunCli removes
    // the locale variables.
    const std::string missing = Fixture("no-such-file.eng");
    const auto run = RunCli({"check", missing});
    EXPECT_EQ(run.OutLines(), std::vector<std::string>{missing + ": fatal: No such file or directory"});
    EXPECT_EQ(run.ErrLines().back(), "1 files, 0 errors, 0 warnings, 1 fatal");
}

TEST(CheckCommand, FoldersAreSearchedForVehicleFilesInSortedOrder)
{
    const std::string tree = Fixture("tree");
    // JSON is used because it has a line for clean files too; the plain output would show only the
    // file with the warning.
    const auto run = RunCli({"check", "--json", tree});
    EXPECT_EQ(run.ExitCode, 1);
    std::vector<std::string> files;
    for (const std::string& line : run.OutLines())
        files.push_back(JsonLine(line)["file"].toString().toStdString());
    // Extensions in any case; other files are left out.
    EXPECT_EQ(files, (std::vector<std::string>{tree + "/Sub/B.WAG", tree + "/a.eng", tree + "/z.wag"}));
    EXPECT_EQ(run.ErrLines().back(), "3 files, 0 errors, 1 warnings, 0 fatal");
}

TEST(CheckCommand, JsonHasOneObjectPerFile)
{
    const auto run = RunCli({"check", "--json", Fixture("problems.wag"), Fixture("fatal.wag"), Fixture("truncated.eng"),
                             Fixture("clean.wag")});
    EXPECT_EQ(run.ExitCode, 2);
    const auto lines = run.OutLines();
    // The lines are indexed below, so a wrong count must stop the test.
    ASSERT_EQ(lines.size(), 4u) << run.Out;

    const QJsonObject problems = JsonLine(lines[0]);
    EXPECT_EQ(problems["file"].toString().toStdString(), Fixture("problems.wag"));
    // isNull() is true only for a key that is present with the value null. An absent key gives an
    // undefined value and fails, so this also checks that "fatal" is written for files without a
    // fatal error.
    EXPECT_TRUE(problems["fatal"].isNull());
    const QJsonArray warnings = problems["warnings"].toArray();
    ASSERT_EQ(warnings.size(), 3);
    EXPECT_EQ(warnings[1].toObject()["line"].toInt(), 5);
    EXPECT_EQ(warnings[1].toObject()["severity"].toString(), "error");
    EXPECT_EQ(warnings[1].toObject()["text"].toString().toStdString(),
              "«NoSuchThing» ist nicht zulässig innerhalb von «Wagon».");
    EXPECT_EQ(warnings[2].toObject()["severity"].toString(), "warning");

    const QJsonObject fatal = JsonLine(lines[1]);
    EXPECT_EQ(fatal["fatal"].toString().toStdString(), "[Chyba]  (Radek 2): «(» ocekavan, ale  «Test» naleyeno.");
    // A fatal file keeps its "warnings" key, as an empty array, so a reader of the JSON need not
    // treat it differently.
    EXPECT_TRUE(fatal["warnings"].toArray().isEmpty());

    // A warning without a line has a null line.
    const QJsonObject truncated = JsonLine(lines[2]);
    EXPECT_TRUE(truncated["warnings"].toArray()[1].toObject()["line"].isNull());

    const QJsonObject clean = JsonLine(lines[3]);
    EXPECT_TRUE(clean["fatal"].isNull());
    EXPECT_TRUE(clean["warnings"].toArray().isEmpty());
    EXPECT_EQ(run.ErrLines().back(), "4 files, 7 errors, 1 warnings, 1 fatal");
}

TEST(CheckCommand, OutputIsInInputOrderWhateverTheNumberOfJobs)
{
    // Many files of different reading times: copies of the same ones (a file
    // given twice is read once).
    testsupport::TempDir copies;
    std::vector<std::string> files;
    for (int i = 0; i < 30; ++i) {
        const fs::path folder = copies.Path() / std::to_string(i);
        fs::create_directories(folder);
        for (const char* name : {"truncated.eng", "clean.wag", "tree", "fatal.wag", "problems.wag"}) {
            // The recursive option matters for "tree", which is a folder with three vehicle files;
            // the other names are single files.
            fs::copy(Fixture(name), folder / name, fs::copy_options::recursive);
            files.push_back((folder / name).string());
        }
    }
    for (const std::string format : {"--json", "--jobs=1"}) {
        // The second round gives the number of jobs twice; the last one counts.
        std::vector<std::string> one = {"check", format, "-j", "1"};
        std::vector<std::string> many = {"check", format, "--jobs", "8"};
        one.insert(one.end(), files.begin(), files.end());
        many.insert(many.end(), files.begin(), files.end());
        const auto first = RunCli(one);
        const auto second = RunCli(many);
        EXPECT_EQ(first.ExitCode, 2);
        // The run with one job is the reference. Files that take longer to read finish later with
        // eight jobs, so equal output shows that results are held back until their turn. Standard
        // error is compared as a whole too, so nothing that depends on timing may appear there.
        EXPECT_EQ(second.ExitCode, first.ExitCode);
        EXPECT_EQ(second.Out, first.Out);
        EXPECT_EQ(second.Err, first.Err);
        // Each of the 30 folders gives 7 files: four named directly and three in "tree". Each also
        // gives 7 errors, 2 warnings (problems.wag and tree/z.wag) and 1 fatal; times 30 that is
        // 210, 210, 60 and 30.
        EXPECT_EQ(first.ErrLines().back(), "210 files, 210 errors, 60 warnings, 30 fatal");
    }
}

TEST(CheckCommand, CorpusGivesTheSameOutputWithOneAndEightJobs)
{
    const auto corpus = testsupport::CorpusDir();
    if (corpus.empty())
        GTEST_SKIP() << "no corpus";
    const auto one = RunCli({"check", "-j", "1", corpus.string()});
    const auto eight = RunCli({"check", "-j", "8", corpus.string()});
    // What the corpus contains is not fixed, so any result is accepted except 64, which would mean
    // that no file was checked and would make the comparisons below pass for nothing.
    EXPECT_NE(one.ExitCode, 64) << one.Err;
    EXPECT_EQ(eight.ExitCode, one.ExitCode);
    EXPECT_EQ(eight.Out, one.Out);
    EXPECT_EQ(eight.Err, one.Err);
    const auto vehicles = testsupport::CorpusFiles({".eng", ".wag"});
    // rfind with position 0 tests for a prefix. The number of files must equal an independent
    // count of the .eng and .wag files.
    EXPECT_EQ(one.ErrLines().back().rfind(std::to_string(vehicles.size()) + " files, ", 0), 0u) << one.Err;
}

TEST(CheckCommand, IncludeFilesOfOpenRailsFoldersAreFollowed)
{
    testsupport::TempDir dir;
    const std::string base = dir.File("loco.eng");
    testsupport::WriteFile(base, testsupport::VehicleFile("Wagon ( L\r\n\tType ( Engine )\r\n\tBogus ( 1 )\r\n)\r\n"
                                                          "Engine ( L\r\n\tMaxPower ( 1000kW )\r\n)\r\n"));
    std::filesystem::create_directory(dir.Path() / "OpenRails");
    const std::string include = (dir.Path() / "OpenRails" / "loco.eng").string();
    // The including file is UTF-16 with a byte order mark and has no line from VehicleFile in
    // front, so its line numbers match the text directly. The path in it ends up with a doubled
    // backslash, an escaped one within the quoted string, and is relative to the OpenRails folder,
    // so it leads back to the base file.
    testsupport::WriteFile(include, std::string("\xFF\xFE", 2)
                                        + testsupport::Utf16le("include ( \"..\\\\loco.eng\" )\r\nEngine (\r\n"
                                                               "\tORTSTrainControlSystem ( \"tcs.cs\" )\r\n"
                                                               "\tORTSNoSuchParameter ( 1 )\r\n)\r\n"));

    // The folder's OpenRails/ file is found; what comes from the included
    // file names it, a catalogued parameter is no error, an unknown one is.
    const auto run = RunCli({"check", "-j", "1", dir.Path().string()});
    EXPECT_EQ(run.ExitCode, 1);
    // The OpenRails file comes first because 'O' sorts before 'l'. The error in the base file
    // appears twice, once through the include and once when the base file is checked for itself,
    // and both count: 2 files, 3 errors.
    const std::vector<std::string> expected = {
        include + ": includes: " + base,
        base + ":4: error: «Bogus» ist nicht zulässig innerhalb von «Wagon».",
        include + ":4: error: «ORTSNoSuchParameter» ist nicht zulässig innerhalb von «Engine».",
        base + ":4: error: «Bogus» ist nicht zulässig innerhalb von «Wagon».",
    };
    EXPECT_EQ(run.OutLines(), expected);
    EXPECT_EQ(run.ErrLines(), std::vector<std::string>{"2 files, 3 errors, 0 warnings, 0 fatal"});

    // Notes on request in lines, always in JSON.
    const auto notes = RunCli({"check", "--notes", include});
    const std::vector<std::string> noteLines = notes.OutLines();
    EXPECT_NE(std::find(noteLines.begin(), noteLines.end(), include + ":3: note: «ORTSTrainControlSystem» je parametr Open Rails."),
              noteLines.end());
    const auto json = RunCli({"check", "--json", include});
    const QJsonObject object = JsonLine(json.OutLines().at(0));
    EXPECT_EQ(object["includes"].toArray().at(0).toString().toStdString(), base);
    const QJsonArray warnings = object["warnings"].toArray();
    ASSERT_EQ(warnings.size(), 3);
    EXPECT_EQ(warnings.at(0).toObject()["file"].toString().toStdString(), base);
    EXPECT_EQ(warnings.at(2).toObject()["severity"].toString(), "note");
    EXPECT_EQ(json.ErrLines(), std::vector<std::string>{"1 files, 2 errors, 0 warnings, 0 fatal"});
}
