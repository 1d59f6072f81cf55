// What "resave" refuses to do: rewrite a file it could not read completely or
// a read-only file (unless forced), lose the backups when the output folder is
// the file's own, or let one input overwrite another of the same name.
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
using testsupport::Utf16le;
using testsupport::VehicleFile;
using testsupport::WriteFile;

namespace {

// Builds the expected line without a line break, as ErrLines gives it. The wording has no
// singular, so one error reads "(1 errors)".
std::string NotReadCompletely(const std::string& file, int errors)
{
    return file + ": error: not saved: the file could not be read completely (" + std::to_string(errors)
        + " errors); use --force to save what was read";
}

}  // namespace

TEST(SaveSafety, ResaveRefusesFilesReadIncompletelyUnlessForced)
{
    struct TCase {
        const char* Name;
        std::string Bytes;
        // The number of errors the refusal has to name. The nested case expects 1 as well,
        // although it leaves 100000 parentheses open.
        int Errors;
    };
    const std::string header = VehicleFile("");
    // The unreadable text gets the bytes 00 D8, in UTF-16LE the unit D800: half of a surrogate
    // pair, here without its other half. The length 2 has to be given because a string made from
    // the literal alone would end at its zero byte.
    const TCase cases[] = {
        {"garbage after a valid header", header + Utf16le("xx ( ) ) ( zz\r\n") + std::string(300, '\x7f'), 1},
        {"end of the file inside blocks", VehicleFile("Wagon ( W\r\n\tType ( Freight )\r\n\tMass ( 20t )\r\n"), 1},
        {"deeply nested parentheses", VehicleFile("Wagon ( W\r\n\tType ( Freight )\r\n\tx " + std::string(100000, '(')), 1},
        {"unreadable text", VehicleFile("Wagon ( W\r\n\tType ( Freight )\r\n\tName ( \"") + std::string("\x00\xD8", 2)
             + Utf16le("\" )\r\n)\r\n"),
         1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new folder for each case. Otherwise the .org file made by the forced run at the end
        // would still be there when the next case checks that there is none.
        TempDir dir;
        const std::string file = dir.File("w.wag");
        WriteFile(file, c.Bytes);

        auto run = RunCli({"resave", file});
        EXPECT_EQ(run.ExitCode, 2) << run.Err;
        // Guards the index below, which would wrap around with fewer than two lines.
        ASSERT_GE(run.ErrLines().size(), 2u);
        // The refusal is expected in the line before the last; the reader's own messages may come
        // before it.
        EXPECT_EQ(run.ErrLines()[run.ErrLines().size() - 2], NotReadCompletely(file, c.Errors)) << run.Err;
        EXPECT_EQ(ReadFile(file), c.Bytes);
        EXPECT_FALSE(fs::exists(dir.File("w.wag.org")));

        TempDir out;
        run = RunCli({"resave", "-o", out.Path().string(), file});
        EXPECT_EQ(run.ExitCode, 2) << "a copy of what was read is refused as well";
        EXPECT_TRUE(fs::is_empty(out.Path()));

        run = RunCli({"resave", "--force", file});
        // Forcing saves the file but does not hide its errors: the exit code is 1, neither the 2
        // of a refusal nor the 0 of a clean run.
        EXPECT_EQ(run.ExitCode, 1) << run.Err;
        EXPECT_EQ(ReadFile(dir.File("w.wag.org")), c.Bytes) << "forced, the original is kept as the backup";
    }
}

TEST(SaveSafety, Utf16FileWithoutByteOrderMarkIsResavedWhole)
{
    TempDir dir;
    const std::string file = dir.File("clean.wag");
    const std::string original = ReadFile(Fixture("clean.wag"));
    // Makes sure that the two bytes cut off below are the byte order mark FF FE and not text.
    ASSERT_EQ(original.substr(0, 2), "\xFF\xFE");
    WriteFile(file, original.substr(2));

    const auto run = RunCli({"resave", file});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    // Two bytes are skipped in the saved file as well, so resaving has to put the mark back. The
    // text must equal what the unchanged fixture prints.
    EXPECT_EQ(testsupport::FromUtf16le(ReadFile(file).substr(2)), RunCli({"print", Fixture("clean.wag")}).Out);
}

TEST(SaveSafety, ReadOnlyFileIsNotResavedUnlessForced)
{
    TempDir dir;
    const std::string file = dir.File("clean.wag");
    fs::copy_file(Fixture("clean.wag"), file);
    const std::string original = ReadFile(file);
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);

    auto run = RunCli({"resave", file});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.ErrLines().front(), file + ": error: read-only, not saved");
    EXPECT_EQ(ReadFile(file), original);

    run = RunCli({"resave", "--force", file});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_TRUE(fs::exists(dir.File("clean.wag.org")));
    struct stat st;
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The mask leaves the permission bits and drops the file type that st_mode holds as well.
    EXPECT_EQ(st.st_mode & 0777, 0444u) << "the saved file is as read-only as before";
}

TEST(SaveSafety, OutputFolderThatIsTheFilesOwnSavesInPlaceWithBackups)
{
    TempDir dir;
    const std::string file = dir.File("Wagon1.wag");
    fs::copy_file(Fixture("clean.wag"), file);
    const std::string original = ReadFile(file);
    // "." first: the first save in place is the one that makes the .org copy.
    for (const std::string& folder : {std::string("."), dir.Path().string(), dir.Path().string() + "/./"}) {
        SCOPED_TRACE(folder);
        // "." is the file's own folder only when the program runs there;
        // anywhere else it would save a copy into the test's folder.
        const fs::path before = fs::current_path();
        if (folder == ".")
            fs::current_path(dir.Path());
        // For "." the file is given by its bare name, so that input and output folder are both
        // relative to the changed working directory.
        const std::string given = folder == "." ? fs::path(file).filename().string() : file;
        const auto run = RunCli({"resave", "-o", folder, given});
        // The working directory belongs to the whole process, so it is put back right after the
        // run, before the checks and the next round.
        fs::current_path(before);
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_TRUE(fs::exists(dir.File("Wagon1.wag.org")));
    }
    // After three saves .org still holds the bytes from before the first one, so the later saves
    // did not replace it. The .~wag file is a further backup beside it.
    EXPECT_EQ(ReadFile(dir.File("Wagon1.wag.org")), original);
    EXPECT_TRUE(fs::exists(dir.File("Wagon1.~wag")));
}

TEST(SaveSafety, InputsOfTheSameNameAreNotSavedOverEachOther)
{
    TempDir work;
    fs::create_directories(work.Path() / "a");
    fs::create_directories(work.Path() / "b");
    fs::copy_file(Fixture("clean.wag"), work.Path() / "a/x.wag");
    // The two inputs share a name but not their content, so the saved file shows which of them was
    // written.
    fs::copy_file(Fixture("tree/z.wag"), work.Path() / "b/x.wag");
    const fs::path out = work.Path() / "out";

    const auto run = RunCli({"resave", "-o", out.string(), (work.Path() / "a/x.wag").string(),
                             (work.Path() / "b/x.wag").string()});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_NE(run.Err.find((work.Path() / "b/x.wag").string() + ": error: not saved: another file of this name has been saved into "
                           + out.string()),
              std::string::npos)
        << run.Err;
    // The first input keeps the place: the saved file reads like clean.wag, although the run as a
    // whole ends with 2 because of the second.
    EXPECT_EQ(testsupport::FromUtf16le(ReadFile(out / "x.wag").substr(2)), RunCli({"print", Fixture("clean.wag")}).Out);
}

TEST(SaveSafety, AFileOfTheOutputFolderIsNotReplacedByALaterInputOfItsName)
{
    TempDir work;
    fs::create_directories(work.Path() / "out");
    fs::create_directories(work.Path() / "b");
    const fs::path own = work.Path() / "out/x.wag";
    fs::copy_file(Fixture("clean.wag"), own);
    fs::copy_file(Fixture("tree/z.wag"), work.Path() / "b/x.wag");
    const std::string original = ReadFile(own.string());

    // The first input is saved in place (it lives in the output folder); the
    // second, of the same name, would otherwise be written over it.
    const auto run = RunCli({"resave", "-o", (work.Path() / "out").string(), own.string(),
                             (work.Path() / "b/x.wag").string()});
    EXPECT_EQ(run.ExitCode, 2) << run.Err;
    EXPECT_NE(run.Err.find((work.Path() / "b/x.wag").string() + ": error: not saved: another file of this name"),
              std::string::npos)
        << run.Err;
    // The saved text comes from clean.wag, the first input; had the second been written over it,
    // this would be the text of z.wag.
    EXPECT_EQ(testsupport::FromUtf16le(ReadFile(own.string()).substr(2)), RunCli({"print", Fixture("clean.wag")}).Out);
    // The backup holds the bytes from before the run. A second save in the same place could have
    // put the newly saved text there instead.
    EXPECT_EQ(ReadFile((work.Path() / "out/x.wag.org").string()), original);
}
