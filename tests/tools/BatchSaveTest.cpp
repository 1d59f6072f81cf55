// Saving many files in one run: reading and saving on many threads gives the
// files and the report of one thread, in input order, and a run killed at
// any moment leaves every file as its old or its new complete version.
#include "tools/CliTestSupport.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <random>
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

    constexpr int FileCount = 60;
    const fs::path dir = work.Path() / "batch";
    std::vector<std::string> files;
    for (int i = 0; i < FileCount; ++i)
        files.push_back((dir / (i % 2 ? "a" : "b") / ("v" + std::to_string(i) + extension)).string());
    const auto reset = [&] {
        fs::remove_all(dir);
        fs::create_directories(dir / "a");
        fs::create_directories(dir / "b");
        for (const std::string& file : files)
            fs::copy_file(sample, file);
    };
    const std::string program = std::string(CORVANE_BIN_DIR) + "/corvane-cli";
    std::vector<std::string> arguments = Arguments({program, "resave", "--force", "-j", "3"}, files);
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
        for (const std::string& file : files) {
            const std::string now = ReadFile(file);
            EXPECT_TRUE(now == original || now == saved) << file;
            replaced += now == saved;
            if (fs::exists(file + ".org")) {
                EXPECT_EQ(ReadFile(file + ".org"), original) << file;
            }
        }
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            const bool vehicle = entry.path().extension() == extension;
            const bool backup = name.size() > 4 && name.substr(name.size() - 4) == ".org";
            const bool temporary = name.rfind("crv", 0) == 0 && entry.path().extension().empty();
            EXPECT_TRUE(entry.is_directory() || vehicle || backup || temporary) << entry.path();
        }
    }
    RecordProperty("replaced", replaced);
}
