// Damaged and unreadable files given to "corvane-cli check": each ends the
// program normally with the status for an unreadable file (2) or for
// problems found (1), the message names the reason, and nothing is written.
#include "common/BadInputFiles.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace {

struct TCheckRun {
    bool Exited = false;
    int Status = -1;
    std::string Output;  // standard output and standard error together
};

// Runs "corvane-cli check PATH"; asNobody gives up root first, so that file
// permissions apply. registryDir is the settings folder the program may use.
TCheckRun RunCheck(const std::string& path, bool asNobody, const std::string& registryDir)
{
    const std::string program = std::string(CORVANE_BIN_DIR) + "/corvane-cli";
    int channel[2];
    if (::pipe(channel) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        ::dup2(channel[1], 1);
        ::dup2(channel[1], 2);
        ::close(channel[1]);
        ::setenv("CORVANE_REGISTRY_DIR", registryDir.c_str(), 1);
        ::setenv("CORVANE_LANG", "builtin", 1);
        if (asNobody && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(125);
        // A build inside a folder only root may enter (a mktemp clone, say)
        // cannot be run by nobody at all; that says nothing about the program.
        if (asNobody && ::access(program.c_str(), X_OK) != 0)
            ::_exit(124);
        const char* argv[] = {program.c_str(), "check", "-j", "1", path.c_str(), nullptr};
        ::execv(program.c_str(), const_cast<char* const*>(argv));
        ::_exit(126);
    }
    ::close(channel[1]);
    TCheckRun run;
    char buffer[4096];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        run.Output.append(buffer, static_cast<size_t>(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    run.Exited = WIFEXITED(status);
    run.Status = run.Exited ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

class BadInputCheck : public testing::TestWithParam<badinput::TCase> {};

TEST_P(BadInputCheck, EndsNormallyWithTheReasonAndWritesNothing)
{
    const badinput::TCase& c = GetParam();
    if (!std::filesystem::exists(std::string(CORVANE_BIN_DIR) + "/corvane-cli"))
        GTEST_SKIP() << "corvane-cli is not built";
    if (std::string(c.Name) == "FolderGivenAsFile")
        GTEST_SKIP() << "check searches a folder for vehicle files";
    testsupport::TempDir dir;
    testsupport::TempDir registry;
    const std::string path = c.Make(dir.Path());
    const std::vector<std::string> before = badinput::Snapshot(dir.Path());

    const bool asNobody = c.NeedsPermissions && ::geteuid() == 0;
    if (asNobody) {
        std::filesystem::permissions(dir.Path(), std::filesystem::perms::all, std::filesystem::perm_options::add);
        std::filesystem::permissions(registry.Path(), std::filesystem::perms::all,
                                     std::filesystem::perm_options::add);
    }
    const TCheckRun run = RunCheck(path, asNobody, registry.Path().string());
    if (run.Status == 125)
        GTEST_SKIP() << "running as root and cannot give up root";
    if (run.Status == 124)
        GTEST_SKIP() << "the build folder cannot be reached without root";

    ASSERT_TRUE(run.Exited) << "ended by signal " << run.Status - 128 << "\n" << run.Output;
    EXPECT_EQ(run.Status, c.Refused ? 2 : 1) << run.Output;
    EXPECT_NE(run.Output.find(c.Message), std::string::npos) << run.Output;
    if (c.Refused) {
        EXPECT_NE(run.Output.find(": fatal: "), std::string::npos) << run.Output;
    }
    EXPECT_EQ(badinput::Snapshot(dir.Path()), before) << "checking must not write";
}

INSTANTIATE_TEST_SUITE_P(Files, BadInputCheck, testing::ValuesIn(badinput::Cases()),
                         [](const testing::TestParamInfo<badinput::TCase>& info) { return info.param.Name; });

}  // namespace
