// Every output of the tool is all or nothing; standard output is checked;
// textures and compressed files are refused for what is wrong with them
// before anything large is allocated; odd inputs (FIFOs, unreadable folders,
// names that are not UTF-8, files reached twice) are handled; one message format.
#include "tools/CliTestSupport.h"

#include "common/TestSupport.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using clitest::Fixture;
using clitest::RunCli;
using clitest::RunCliWithOutput;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

// Files larger than `bytes` cannot be written while alive (by this process and
// the programs it starts): a full disk for the outputs of the tool.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &FSaved);
        // By default SIGXFSZ ends the process. Ignored, it makes a write past the limit fail with
        // EFBIG instead, an error that a program can report. The ignored state survives exec, so
        // it holds for a program started meanwhile too.
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = FSaved;
        // Only the soft limit is lowered. The hard limit keeps its saved value, because an
        // unprivileged process could not raise it again and the destructor could not undo the
        // change.
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~TFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &FSaved);
        std::signal(SIGXFSZ, SIG_DFL);
    }

private:
    // Both limits as the constructor found them; the destructor puts them back.
    struct rlimit FSaved;
};

// Lists one folder without descending into it. The names are sorted because directory_iterator
// promises no order, and two listings are compared with ==.
std::vector<std::string> Names(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Overwrites four bytes in place, lowest byte first: 16384 (0x4000) becomes 00 40 00 00. The
// string does not grow, so at + 4 must not exceed its size.
void PutLE32(std::string& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

TEST(OutputSafety, FailedOutputsLeaveTheTargetAsItWas)
{
    TempDir dir;
    // Inputs whose outputs are all larger than the limit below: a plain image
    // of incompressible bytes, its compressed form, a noisy picture and its texture.
    std::mt19937 random(21);
    std::string plain = "SIMISA@@@@@@@@@@";
    // With the 16 characters above this makes 20016 bytes, almost five times the limit of 4096.
    // Random bytes hardly compress, so the packed form stays above the limit as well. The fixed
    // seed gives the same bytes in every run.
    for (int i = 0; i < 20000; ++i)
        plain.push_back(static_cast<char>(random() & 0xFF));
    WriteFile(dir.File("plain.s"), plain);
    // The inputs of the later cases are made here, before any limit is in force. ASSERT ends the
    // test at once if one is missing, as the cases could then fail for another reason.
    ASSERT_EQ(RunCli({"pack", dir.File("plain.s"), dir.File("packed.s")}).ExitCode, 0);
    QImage noise(64, 64, QImage::Format_RGB32);
    // A random colour for each pixel leaves PNG compression nothing to work with, so 64 × 64
    // pixels are enough to pass the limit.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            noise.setPixel(x, y, random() & 0xFFFFFF);
    ASSERT_TRUE(noise.save(QString::fromStdString(dir.File("noise.png"))));
    ASSERT_EQ(RunCli({"png2ace", dir.File("noise.png"), dir.File("noise.ace")}).ExitCode, 0);

    struct TCase {
        const char* Name;
        std::vector<std::string> Arguments;
        // The file that has to survive the failed run. In the first case it is the input as well,
        // so a tool that truncated its output on opening would destroy its own source.
        std::string Target;
    };
    const TCase cases[] = {
        {"unpack over its own input", {"unpack", dir.File("packed.s"), dir.File("packed.s")}, dir.File("packed.s")},
        {"unpack over another file", {"unpack", dir.File("packed.s"), dir.File("existing")}, dir.File("existing")},
        {"pack", {"pack", dir.File("plain.s"), dir.File("existing")}, dir.File("existing")},
        {"png2ace", {"png2ace", dir.File("noise.png"), dir.File("existing")}, dir.File("existing")},
        {"ace2png", {"ace2png", dir.File("noise.ace"), dir.File("existing")}, dir.File("existing")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Written anew for each case and before the listing, so that "existing" belongs to the
        // names expected afterwards, also in the case that does not touch it.
        WriteFile(dir.File("existing"), "the old content");
        const std::vector<std::string> before = Names(dir.Path());
        const std::string old = ReadFile(c.Target);
        clitest::TRunResult run;
        {
            // The inner scope ends the limit right after the run, so that WriteFile in the next
            // round and the test program's own output are not subject to it.
            TFileSizeLimit full(4096);
            run = RunCli(c.Arguments);
        }
        EXPECT_EQ(run.ExitCode, 2);
        // "File too large" is the system's text for EFBIG. The whole error output is compared, so
        // a second message would fail the test too.
        EXPECT_EQ(run.Err, c.Target + ": error: File too large\n");
        EXPECT_EQ(ReadFile(c.Target), old);
        EXPECT_EQ(Names(dir.Path()), before) << "no temporary file is left";
    }
}

TEST(OutputSafety, OutputThroughALinkReplacesTheLinkedFile)
{
    TempDir dir;
    WriteFile(dir.File("real.s"), "old");
    // The link's target is relative and is resolved from the folder of the link, not from the
    // working directory of the tool.
    fs::create_symlink("real.s", dir.File("link.s"));
    ASSERT_EQ(RunCli({"unpack", Fixture("planar.ace"), dir.File("link.s")}).ExitCode, 0);
    // Renaming a finished temporary file onto link.s would turn the link into a regular file and
    // leave "old" in real.s. The two checks together rule that out. Unpacking this fixture is
    // expected to give back its own bytes, so it serves as the expected content.
    EXPECT_TRUE(fs::is_symlink(dir.File("link.s")));
    EXPECT_EQ(ReadFile(dir.File("real.s")), ReadFile(Fixture("planar.ace")));
}

TEST(OutputSafety, StandardOutputThatCannotBeWrittenIsAFailure)
{
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"check", "--json", Fixture("clean.wag")}, {"print", Fixture("clean.wag")},
          {"check", "--help"}}) {
        SCOPED_TRACE(arguments.front());
        // /dev/full can be opened like any other file, but each write to it fails with ENOSPC. The
        // failure therefore shows only when the buffered output is really written, which the tool
        // has to check before it picks its exit code.
        const auto run = RunCliWithOutput(arguments, "/dev/full");
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_NE(run.Err.find("corvane-cli: error: cannot write standard output: No space left on device"),
                  std::string::npos)
            << run.Err;
    }
}

TEST(OutputSafety, TexturesAreCheckedAgainstTheirDataBeforeAllocating)
{
    TempDir dir;
    const std::string planar = ReadFile(Fixture("planar.ace"));
    std::string huge = planar;
    // Two fields behind the first 16 bytes hold the declared dimensions. Only these are changed,
    // so the file claims 16384 × 16384 while its data stays as small as before; the message names
    // both the claim and the real size.
    PutLE32(huge, 16 + 8, 16384);
    PutLE32(huge, 16 + 12, 16384);
    WriteFile(dir.File("huge.ace"), huge);
    std::string badRow = planar;
    // Byte 220 (16 + 152 + 48 + 4) belongs to what the file says about row 1. The value 0x7FFFFFF0
    // lies far beyond the end of the file and close to the top of a signed 32-bit number, where
    // adding a length could overflow.
    PutLE32(badRow, 16 + 152 + 3 * 16 + 4, 0x7FFFFFF0);
    WriteFile(dir.File("row.ace"), badRow);
    WriteFile(dir.File("empty.ace"), "");
    // Thirty bytes end in the middle of the second dimension, which takes bytes 28 to 31.
    WriteFile(dir.File("short.ace"), planar.substr(0, 30));
    fs::create_directory(dir.File("folder.ace"));
    ASSERT_EQ(RunCli({"pack", Fixture("planar.ace"), dir.File("packed.ace")}).ExitCode, 0);
    std::string lying = ReadFile(dir.File("packed.ace"));
    // The length a compressed file declares is stored at byte 8. The compressed data itself stays
    // intact, so the mismatch shows only when the inflated length is compared with the declared
    // one.
    PutLE32(lying, 8, 100000);
    WriteFile(dir.File("lying.ace"), lying);

    const struct {
        const char* File;
        std::string Message;
    } cases[] = {
        {"huge.ace", "declared 16384 \u00d7 16384 but the data holds " + std::to_string(planar.size()) + " bytes"},
        {"row.ace", "row 1 lies outside the file"},
        {"empty.ace", "the file is empty"},
        {"short.ace", "the file ends inside the texture's header (30 bytes)"},
        {"folder.ace", "is a folder, not a texture"},
        {"lying.ace", "the compressed data does not inflate to the length the file declares"},
    };
    for (const auto& c : cases) {
        const auto run = RunCli({"ace2png", dir.File(c.File), dir.File("out.png")});
        EXPECT_EQ(run.ExitCode, 2) << c.File;
        EXPECT_EQ(run.Err, dir.File(c.File) + ": error: " + c.Message + "\n");
    }
    // The cases share one output name, so a single check after the loop shows that none of them
    // left a picture behind.
    EXPECT_FALSE(fs::exists(dir.File("out.png")));
}

TEST(OutputSafety, FifoIsRefusedInsteadOfWaitedFor)
{
    TempDir dir;
    // Opening a FIFO for reading normally blocks until someone opens it for writing. Nobody does
    // here, so a tool that simply opened the file would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(dir.File("f.eng").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(dir.File("f.ace").c_str(), 0600), 0);
    auto run = RunCli({"check", dir.File("f.eng")});
    EXPECT_EQ(run.ExitCode, 2);
    // "check" lists a fatal file among its results on standard output, whereas the conversion
    // below reports the same reason as an error on standard error.
    EXPECT_EQ(run.OutLines(), std::vector<std::string>{dir.File("f.eng") + ": fatal: not a regular file"});
    run = RunCli({"ace2png", dir.File("f.ace"), dir.File("out.png")});
    EXPECT_EQ(run.Err, dir.File("f.ace") + ": error: not a regular file\n");
}

TEST(OutputSafety, UnreadableFoldersAreFatalEntries)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every folder";
    TempDir dir;
    fs::create_directories(dir.Path() / "top/locked");
    fs::copy_file(Fixture("clean.wag"), dir.Path() / "top/a.wag");
    fs::permissions(dir.Path() / "top/locked", fs::perms::none);
    const std::string locked = (dir.Path() / "top/locked").string();
    auto run = RunCli({"check", (dir.Path() / "top").string()});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.OutLines(), std::vector<std::string>{locked + ": fatal: cannot read the folder: Permission denied"});
    // The locked folder counts as an entry of its own: a.wag and top/locked make 2 files, and the
    // folder is the 1 fatal. The readable file beside it is still checked.
    EXPECT_EQ(run.ErrLines().back(), "2 files, 0 errors, 0 warnings, 1 fatal");
    run = RunCli({"check", locked});
    EXPECT_EQ(run.ErrLines().back(), "1 files, 0 errors, 0 warnings, 1 fatal");
    // With its permissions back, the folder can be listed and removed again when the test is over.
    fs::permissions(dir.Path() / "top/locked", fs::perms::owner_all);
}

TEST(OutputSafety, FileNamesThatAreNotUtf8AreTakenAsTheyAre)
{
    TempDir dir;
    // The byte FF does not occur in UTF-8, and E9 would need two continuation bytes after it. A
    // conversion to Unicode and back could therefore change the name, and the file would not be
    // found.
    const std::string name = dir.File("Wagon\xFF\xE9.wag");
    fs::copy_file(Fixture("clean.wag"), name);
    auto run = RunCli({"check", name});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    run = RunCli({"resave", "-o", dir.File("out"), name});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    // The output name has to match byte for byte; a replacement character in it would make a
    // different file.
    EXPECT_TRUE(fs::exists(dir.File("out/Wagon\xFF\xE9.wag")));
    run = RunCli({"check", dir.File("missing\xFF.wag")});
    EXPECT_EQ(run.OutLines(), std::vector<std::string>{dir.File("missing\xFF.wag") + ": fatal: No such file or directory"});
}

TEST(OutputSafety, AFileReachedTwiceIsReportedOnce)
{
    // z.wag is reached three times: through its folder, by its own path and by a path with ".." in
    // it. The last two differ as text, so comparing the paths as given would not find the
    // repetition.
    const auto run = RunCli({"check", Fixture("tree"), Fixture("tree/z.wag"), Fixture("tree/../tree/z.wag")});
    const auto alone = RunCli({"check", Fixture("tree")});
    // Compared with a run on the folder alone, so the test does not depend on what the fixtures
    // report.
    EXPECT_EQ(run.Out, alone.Out);
    EXPECT_EQ(run.ErrLines().back(), alone.ErrLines().back());
}

TEST(OutputSafety, HelpForACommandAndFileNamesThatLookLikeOptions)
{
    EXPECT_EQ(RunCli({"help", "resave"}).Out, RunCli({"resave", "--help"}).Out);
    EXPECT_NE(RunCli({"help", "resave"}).Out.find("Usage: corvane-cli resave"), std::string::npos);
    auto run = RunCli({"check", "-dash.eng"});
    // 64 is EX_USAGE of sysexits.h, which keeps a wrong command line apart from the 2 of a failed
    // file.
    EXPECT_EQ(run.ExitCode, 64);
    EXPECT_EQ(run.ErrLines().front(),
              "corvane-cli check: unknown option -dash.eng (use -- before file names that begin with -)");
    // No such file exists, and that is the point: the message about a missing file shows that the
    // name was taken as a file and not as an option. -j8 before the -- still counts as an option.
    run = RunCli({"check", "-j8", "--", "-dash.eng"});
    EXPECT_EQ(run.OutLines(), std::vector<std::string>{"-dash.eng: fatal: No such file or directory"});
}
