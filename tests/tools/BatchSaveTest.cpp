// Saving many files in one run: reading and saving on many threads gives the
// files and the report of one thread, in input order, and a run killed at
// any moment leaves every file as its old or its new complete version.
#include "tools/CliTestSupport.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;
using clitest::Fixture;
using clitest::RunCli;
using testsupport::ReadFile;
using testsupport::TempDir;

namespace {

// Copies of the fixtures (readable, with problems, unreadable, incomplete)
// under `dir`, spread over two folders, in a fixed order.
std::vector<std::string> MixedFiles(const fs::path& dir, int copies)
{
    const char* fixtures[] = {"clean.wag", "problems.wag", "fatal.wag", "truncated.eng"};
    fs::create_directories(dir / "a");
    fs::create_directories(dir / "b");
    std::vector<std::string> files;
    for (int copy = 0; copy < copies; ++copy)
        for (const char* fixture : fixtures) {
            const fs::path target = dir / (copy % 2 ? "a" : "b") / (std::to_string(copy) + "_" + fixture);
            fs::copy_file(Fixture(fixture), target);
            files.push_back(target.string());
        }
    return files;
}

std::vector<std::string> Arguments(std::vector<std::string> front, const std::vector<std::string>& files)
{
    front.insert(front.end(), files.begin(), files.end());
    return front;
}

// Every file below `dir` by its path from there, with its bytes.
std::map<std::string, std::string> Tree(const fs::path& dir)
{
    std::map<std::string, std::string> tree;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file())
            tree[fs::relative(entry.path(), dir).string()] = ReadFile(entry.path());
    return tree;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// A plain simulator file of `size` bytes whose body compresses well but not
// to nothing, different for each seed.
std::string PlainFile(size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes = "SIMISA@@@@@@@@@@";
    while (bytes.size() < size)
        bytes.push_back(random() % 4 ? static_cast<char>('a' + bytes.size() % 7) : static_cast<char>(random()));
    return bytes;
}

}  // namespace

TEST(BatchSave, ManyJobsGiveTheFilesAndTheReportOfOne)
{
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place" : "into a folder");
        TempDir one;
        TempDir many;
        const auto oneFiles = MixedFiles(one.Path() / "in", 12);
        const auto manyFiles = MixedFiles(many.Path() / "in", 12);
        const auto options = [&](const TempDir& dir, const char* jobs) {
            std::vector<std::string> front{"resave", "-j", jobs};
            if (!inPlace)
                front.insert(front.end(), {"-o", dir.File("out")});
            return front;
        };
        const auto first = RunCli(Arguments(options(one, "1"), oneFiles));
        const auto second = RunCli(Arguments(options(many, "6"), manyFiles));
        EXPECT_EQ(first.ExitCode, 2) << first.Err;  // the unreadable copies
        EXPECT_EQ(second.ExitCode, first.ExitCode);
        EXPECT_EQ(Replaced(second.Err, many.Path().string(), one.Path().string()), first.Err);
        EXPECT_EQ(Tree(many.Path()), Tree(one.Path()));
        // The 48 inputs, and the 24 readable ones saved or (in place) backed up.
        EXPECT_EQ(Tree(one.Path()).size(), 72u);
    }
}

TEST(BatchSave, SetReportsEachFileInInputOrderAndSavesTheRest)
{
    TempDir dir;
    const auto files = MixedFiles(dir.Path(), 3);
    const auto run = RunCli(Arguments({"set"}, files));
    EXPECT_EQ(run.ExitCode, 64);
    const auto set = RunCli(Arguments({"set"}, Arguments(files, {"Wagon.Mass=31t"})));
    EXPECT_EQ(set.ExitCode, 2) << set.Err;
    // One line per file that cannot be read, in the order given.
    std::vector<std::string> named;
    for (const std::string& line : set.ErrLines())
        named.push_back(line.substr(0, line.find(": ")));
    std::vector<std::string> expected;
    for (const std::string& file : files)
        if (file.find("fatal") != std::string::npos)
            expected.push_back(file);
    EXPECT_EQ(named, expected) << set.Err;
    for (const std::string& file : files) {
        // Keeping the text saves even the incomplete file: it loses nothing.
        const bool saved = file.find("fatal") == std::string::npos;
        EXPECT_EQ(fs::exists(file + ".org"), saved) << file;
        if (saved) {
            EXPECT_EQ(RunCli({"get", file, "Wagon.Mass"}).Out, "31t\n") << file;
        }
    }
}

TEST(BatchSave, SetOnManyJobsGivesTheFilesAndTheReportOfOne)
{
    TempDir one;
    TempDir many;
    const auto oneFiles = MixedFiles(one.Path(), 12);
    const auto manyFiles = MixedFiles(many.Path(), 12);
    const auto first = RunCli(Arguments({"set", "-j", "1"}, Arguments(oneFiles, {"Wagon.Mass=31t"})));
    const auto second = RunCli(Arguments({"set", "-j", "6"}, Arguments(manyFiles, {"Wagon.Mass=31t"})));
    EXPECT_EQ(first.ExitCode, 2) << first.Err;
    EXPECT_EQ(second.ExitCode, first.ExitCode);
    EXPECT_EQ(Replaced(second.Err, many.Path().string(), one.Path().string()), first.Err);
    EXPECT_EQ(Tree(many.Path()), Tree(one.Path()));
    EXPECT_EQ(RunCli(Arguments({"set", "-j", "0"}, Arguments(oneFiles, {"Wagon.Mass=31t"}))).ExitCode, 64);
}

namespace {

// Inputs for pack and unpack under `dir`, spread over two folders under names
// of their own: plain files, compressed ones, a text file, a damaged
// compressed file and a missing one.
std::vector<std::string> CodecFiles(const fs::path& dir, int copies)
{
    TempDir scratch;
    testsupport::WriteFile(scratch.File("plain.s"), PlainFile(200000, 7));
    EXPECT_EQ(RunCli({"pack", scratch.File("plain.s"), scratch.File("packed.s")}).ExitCode, 0);
    std::string damaged = ReadFile(scratch.File("packed.s"));
    damaged.back() = static_cast<char>(damaged.back() ^ 1);
    fs::create_directories(dir / "a");
    fs::create_directories(dir / "b");
    std::vector<std::string> files;
    for (int copy = 0; copy < copies; ++copy) {
        const fs::path folder = dir / (copy % 2 ? "a" : "b");
        const std::string prefix = std::to_string(copy) + "_";
        const std::pair<std::string, std::string> contents[] = {
            {"plain.s", PlainFile(20000 + 5000 * copy, copy)},
            {"planar.ace", ReadFile(Fixture("planar.ace"))},
            {"packed.s", ReadFile(scratch.File("packed.s"))},
            {"clean.wag", ReadFile(Fixture("clean.wag"))},
            {"damaged.s", damaged},
        };
        for (const auto& [name, bytes] : contents) {
            files.push_back((folder / (prefix + name)).string());
            testsupport::WriteFile(files.back(), bytes);
        }
        files.push_back((folder / (prefix + "missing.s")).string());
    }
    return files;
}

}  // namespace

// Converting many files at once gives each file the bytes and the messages
// of converting it alone, whatever the number of jobs: a file that cannot be
// converted fails alone and stays as it was. In place, the first version
// replaced is kept, and a file that would not change is not saved at all.
TEST(BatchSave, ManyFilePackAndUnpackGiveTheBytesOfOneFileRuns)
{
    for (const char* command : {"pack", "unpack"}) {
        TempDir dir;
        std::vector<std::string> files = CodecFiles(dir.Path() / "in", 4);
        // Each file converted alone, and what was said about it.
        std::map<std::string, std::string> before;
        std::map<std::string, std::string> alone;
        std::string expectedErr;
        for (size_t i = 0; i < files.size(); ++i) {
            if (fs::exists(files[i]))
                before[files[i]] = ReadFile(files[i]);
            const std::string out = dir.File("alone" + std::to_string(i));
            const auto run = RunCli({command, files[i], out});
            expectedErr += run.Err;
            if (run.ExitCode == 0)
                alone[files[i]] = ReadFile(out);
            else
                EXPECT_FALSE(fs::exists(out)) << files[i];
        }
        // Of each copy's six, pack converts the two plain files, unpack all but
        // the damaged and the missing one.
        ASSERT_EQ(alone.size(), std::string(command) == "pack" ? 8u : 16u) << expectedErr;

        for (const bool inPlace : {false, true})
            for (const char* jobs : {"1", "6"}) {
                SCOPED_TRACE(std::string(command) + (inPlace ? " in place" : " into a folder") + ", -j " + jobs);
                fs::remove_all(dir.Path() / "in");
                fs::remove_all(dir.Path() / "out");
                ASSERT_EQ(CodecFiles(dir.Path() / "in", 4), files);
                const std::string folder = dir.File("out");
                const auto run = RunCli(Arguments(inPlace ? std::vector<std::string>{command, "--in-place", "-j", jobs}
                                                          : std::vector<std::string>{command, "-o", folder, "-j", jobs},
                                                  files));
                EXPECT_EQ(run.ExitCode, 2);
                EXPECT_EQ(run.Err, expectedErr);
                for (const std::string& file : files) {
                    const std::string name = fs::path(file).filename().string();
                    const bool converted = alone.count(file) > 0;
                    const std::string result = inPlace ? file : folder + "/" + name;
                    EXPECT_EQ(fs::exists(result), converted || (inPlace && before.count(file))) << result;
                    if (converted) {
                        EXPECT_EQ(ReadFile(result), alone[file]) << result;
                    } else if (inPlace && before.count(file)) {
                        EXPECT_EQ(ReadFile(file), before[file]) << file;
                    }
                    const bool changed = inPlace && converted && alone[file] != before[file];
                    EXPECT_EQ(fs::exists(file + ".org"), changed) << file;
                    if (changed) {
                        EXPECT_EQ(ReadFile(file + ".org"), before[file]) << file;
                    }
                }
                if (!inPlace) {
                    EXPECT_EQ(Tree(folder).size(), alone.size());
                }
            }
    }
}

// Two inputs of one output are refused after the first that is converted,
// in input order, and the first version stays the backup of a file
// converted in place again.
TEST(BatchSave, PackAndUnpackRefuseASecondInputOfTheSameOutput)
{
    TempDir dir;
    for (const char* folder : {"a", "b", "c", "d"})
        fs::create_directories(dir.Path() / folder);
    fs::copy_file(Fixture("clean.wag"), dir.File("a/x.s"));
    testsupport::WriteFile(dir.File("b/x.s"), PlainFile(30000, 1));
    testsupport::WriteFile(dir.File("c/x.s"), PlainFile(30000, 2));
    testsupport::WriteFile(dir.File("d/y.s"), PlainFile(30000, 3));
    const std::string out = dir.File("out");
    auto run = RunCli({"pack", "-o", out, dir.File("a/x.s"), dir.File("b/x.s"), dir.File("c/x.s"), dir.File("d/y.s")});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.ErrLines(), (std::vector<std::string>{
                                  dir.File("a/x.s") + ": error: not a plain simulator file",
                                  dir.File("c/x.s") + ": error: not saved: another file of this name has been saved into " + out,
                              }));
    for (const auto& [input, output] : {std::pair{"b/x.s", "x.s"}, std::pair{"d/y.s", "y.s"}}) {
        ASSERT_EQ(RunCli({"pack", dir.File(input), dir.File("alone")}).ExitCode, 0);
        EXPECT_EQ(ReadFile(out + "/" + output), ReadFile(dir.File("alone"))) << input;
    }
    EXPECT_EQ(Tree(out).size(), 2u);

    // In place, a file named twice (or through a link) is the same output.
    fs::create_symlink("x.s", dir.File("c/link.s"));
    const std::string plain = ReadFile(dir.File("c/x.s"));
    run = RunCli({"pack", "--in-place", dir.File("c/x.s"), dir.File("c/./x.s"), dir.File("c/link.s")});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.ErrLines(), (std::vector<std::string>{
                                  dir.File("c/./x.s") + ": error: not saved: the file is given more than once",
                                  dir.File("c/link.s") + ": error: not saved: the file is given more than once",
                              }));
    const std::string packed = ReadFile(dir.File("c/x.s"));
    EXPECT_EQ(packed.substr(0, 8), "SIMISA@F");
    EXPECT_EQ(ReadFile(dir.File("c/x.s.org")), plain);
    EXPECT_TRUE(fs::is_symlink(dir.File("c/link.s")));

    // Unpacked and packed in place again, the file keeps its first version as
    // the only backup.
    for (const char* again : {"unpack", "pack", "unpack"}) {
        run = RunCli({again, "--in-place", dir.File("c/link.s")});
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
    }
    EXPECT_EQ(ReadFile(dir.File("c/x.s")), plain);
    EXPECT_EQ(ReadFile(dir.File("c/x.s.org")), plain);
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.Path() / "c"))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"link.s", "x.s", "x.s.org"}));

    // A read-only file is replaced in place only when forced.
    fs::permissions(dir.File("d/y.s"), fs::perms::owner_read);
    const std::string readOnly = ReadFile(dir.File("d/y.s"));
    run = RunCli({"pack", "--in-place", dir.File("d/y.s")});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Err, dir.File("d/y.s") + ": error: read-only, not saved\n");
    EXPECT_EQ(ReadFile(dir.File("d/y.s")), readOnly);
    EXPECT_FALSE(fs::exists(dir.File("d/y.s.org")));
    run = RunCli({"pack", "--in-place", "--force", dir.File("d/y.s")});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(ReadFile(dir.File("d/y.s")), ReadFile(out + "/y.s"));
    EXPECT_EQ(ReadFile(dir.File("d/y.s.org")), readOnly);

    for (const std::vector<std::string>& usage : std::vector<std::vector<std::string>>{
             {"pack", dir.File("d/y.s")},
             {"unpack", dir.File("d/y.s"), out, dir.File("b/x.s")},
             {"pack", "-o", out, "--in-place", dir.File("d/y.s")},
             {"unpack", "--in-place", "-j", "none", dir.File("d/y.s")},
         }) {
        EXPECT_EQ(RunCli(usage).ExitCode, 64) << usage.back();
    }
}

namespace {

// Runs the tool with `arguments` over `files` (each put back to `original`
// by `reset`) once to the end, then kills it with SIGKILL at random moments:
// each file must be whole, the old version or the new one (`saved`), its
// first backup the old one, and nothing left that could be taken for one of
// the files (named with `extension`).
// Files in `absent` have no old version: reset removes them, and a killed
// run may leave them missing.
void ExpectKilledRunsLeaveEveryFileOldOrNew(std::vector<std::string> arguments, const std::vector<std::string>& files,
                                            const std::function<void()>& reset, const std::string& original,
                                            const std::string& saved, const std::string& extension,
                                            const std::set<std::string>& absent = {})
{
    const std::string program = std::string(CORVANE_BIN_DIR) + "/corvane-cli";
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const auto start = [&] {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        EXPECT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    };

    reset();
    const auto begun = std::chrono::steady_clock::now();
    int status = 0;
    ::waitpid(start(), &status, 0);
    const auto window = std::chrono::steady_clock::now() - begun;
    ASSERT_TRUE(WIFEXITED(status));
    for (const std::string& file : files)
        ASSERT_EQ(ReadFile(file), saved) << file;

    std::mt19937 random(2512);
    int replaced = 0;
    for (int trial = 0; trial < 12; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        reset();
        const pid_t pid = start();
        std::this_thread::sleep_for(window * std::uniform_real_distribution<>(0.0, 1.0)(random));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        std::set<fs::path> folders;
        for (const std::string& file : files) {
            folders.insert(fs::path(file).parent_path());
            if (absent.count(file) && !fs::exists(file))
                continue;
            const std::string now = ReadFile(file);
            EXPECT_TRUE(now == original || now == saved) << file;
            replaced += now == saved;
            if (fs::exists(file + ".org")) {
                EXPECT_EQ(ReadFile(file + ".org"), original) << file;
            }
        }
        for (const fs::path& folder : folders)
            for (const auto& entry : fs::recursive_directory_iterator(folder)) {
                const std::string name = entry.path().filename().string();
                const bool own = entry.path().extension() == extension;
                const bool backup = name.size() > 4 && name.substr(name.size() - 4) == ".org";
                const bool temporary = name.rfind("crv", 0) == 0 && entry.path().extension().empty();
                EXPECT_TRUE(entry.is_directory() || own || backup || temporary) << entry.path();
            }
    }
    ::testing::Test::RecordProperty("replaced", replaced);
}

// Sixty paths of files below `dir`, spread over two folders.
std::vector<std::string> BatchTargets(const fs::path& dir, const std::string& extension)
{
    std::vector<std::string> files;
    for (int i = 0; i < 60; ++i)
        files.push_back((dir / (i % 2 ? "a" : "b") / ("v" + std::to_string(i) + extension)).string());
    return files;
}

// Puts `bytes` into every one of `files`, in fresh folders below `dir`.
void ResetBatch(const fs::path& dir, const std::vector<std::string>& files, const std::string& bytes)
{
    fs::remove_all(dir);
    fs::create_directories(dir / "a");
    fs::create_directories(dir / "b");
    for (const std::string& file : files)
        testsupport::WriteFile(file, bytes);
}

}  // namespace

// Killed at random moments while saving many files in place, the run leaves
// each file whole: the old version or the new one, the first backup the old
// one, and nothing that could be taken for a vehicle file.
TEST(BatchSave, KilledRunLeavesEveryFileOldOrNew)
{
    // A large engine makes saving the bulk of the run when the corpus is there.
    std::string sample = Fixture("clean.wag");
    // (One that includes no other file, which the copies would not find.)
    std::vector<fs::path> engines = testsupport::CorpusFiles({".eng"});
    std::sort(engines.begin(), engines.end());
    for (const fs::path& file : engines)
        if (fs::file_size(file) > 40000 && file.string().find("OpenRails") == std::string::npos) {
            sample = file.string();
            break;
        }
    const std::string extension = fs::path(sample).extension().string();
    const std::string original = ReadFile(sample);
    TempDir work;
    fs::copy_file(sample, work.File("sample" + extension));
    ASSERT_LE(RunCli({"resave", "--force", "-o", work.File("saved"), work.File("sample" + extension)}).ExitCode, 1);
    const std::string saved = ReadFile(work.File("saved/sample" + extension));
    ASSERT_NE(saved, original);

    const fs::path dir = work.Path() / "batch";
    const std::vector<std::string> files = BatchTargets(dir, extension);
    ExpectKilledRunsLeaveEveryFileOldOrNew(Arguments({"resave", "--force", "-j", "3"}, files), files,
                                           [&] { ResetBatch(dir, files, original); }, original, saved, extension);
}

// The same for many files saved into a folder: over the older copies of
// half of them, and as new files for the others, in several batches.
TEST(BatchSave, KilledResaveIntoAFolderLeavesEveryFileMissingOldOrNew)
{
    TempDir work;
    const std::string original = "an older copy";
    ASSERT_EQ(RunCli({"resave", "-o", work.File("saved"), Fixture("clean.wag")}).ExitCode, 0);
    const std::string saved = ReadFile(work.File("saved/clean.wag"));

    const fs::path in = work.Path() / "in";
    const fs::path out = work.Path() / "out";
    fs::create_directories(in);
    std::vector<std::string> inputs;
    std::vector<std::string> files;
    std::set<std::string> absent;
    for (int i = 0; i < 300; ++i) {
        const std::string name = "v" + std::to_string(i) + ".wag";
        inputs.push_back((in / name).string());
        fs::copy_file(Fixture("clean.wag"), inputs.back());
        files.push_back((out / name).string());
        if (i % 2)
            absent.insert(files.back());
    }
    const auto reset = [&] {
        fs::remove_all(out);
        fs::create_directories(out);
        for (const std::string& file : files)
            if (!absent.count(file))
                testsupport::WriteFile(file, original);
    };
    ExpectKilledRunsLeaveEveryFileOldOrNew(Arguments({"resave", "-j", "2", "-o", out.string()}, inputs), files, reset,
                                           original, saved, ".wag", absent);
}

// The same for compressed files unpacked in place.
TEST(BatchSave, KilledUnpackLeavesEveryFileOldOrNew)
{
    TempDir work;
    testsupport::WriteFile(work.File("plain.s"), PlainFile(512 << 10, 25));
    ASSERT_EQ(RunCli({"pack", work.File("plain.s"), work.File("packed.s")}).ExitCode, 0);
    const std::string original = ReadFile(work.File("packed.s"));
    const std::string saved = ReadFile(work.File("plain.s"));

    const fs::path dir = work.Path() / "batch";
    const std::vector<std::string> files = BatchTargets(dir, ".s");
    ExpectKilledRunsLeaveEveryFileOldOrNew(Arguments({"unpack", "--in-place", "-j", "3"}, files), files,
                                           [&] { ResetBatch(dir, files, original); }, original, saved, ".s");
}
