/*
 * Starts a program as a child process, waits for it and returns its exit code and captured output.
 * The public functions differ only in what they pass to Run: the program, the environment
 * variables and where standard output goes. Run redirects the three standard streams, with the
 * captured ones going to files in a temporary folder that are read after the child has ended, so
 * no pipe can fill up and block it.
 */
#include "tools/CliTestSupport.h"

#include "common/TestSupport.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace clitest {

namespace {

// Splits at '\n'. A final newline adds no empty line, an unfinished last line is kept, and empty
// lines in between stay: "a\n\nb" gives "a", "" and "b". Empty text gives no lines at all.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace

std::vector<std::string> TRunResult::OutLines() const { return Lines(Out); }
std::vector<std::string> TRunResult::ErrLines() const { return Lines(Err); }

namespace {

// Declared ahead of the callers, and the only place for the default program, since a default
// argument may not be repeated at the definition.
TRunResult Run(const std::vector<std::string>& arguments, const std::string& stdoutPath,
               const std::vector<std::string>& variables,
               const std::string& program = std::string(CORVANE_BIN_DIR) + "/corvane-cli");

}  // namespace

TRunResult RunCli(const std::vector<std::string>& arguments)
{
    return Run(arguments, std::string(), {"CORVANE_LANG=builtin"});
}

TRunResult RunCliWithOutput(const std::vector<std::string>& arguments, const std::string& stdoutPath)
{
    return Run(arguments, stdoutPath, {"CORVANE_LANG=builtin"});
}

TRunResult RunCliWithEnvironment(const std::vector<std::string>& arguments, const std::vector<std::string>& variables)
{
    return Run(arguments, std::string(), variables);
}

TRunResult RunProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    return Run(arguments, std::string(), {"CORVANE_LANG=builtin"}, program);
}

namespace {

TRunResult Run(const std::vector<std::string>& arguments, const std::string& stdoutPath,
               const std::vector<std::string>& variables, const std::string& program)
{
    testsupport::TempDir capture;
    const std::string outFile = stdoutPath.empty() ? capture.File("stdout") : stdoutPath;
    const std::string errFile = capture.File("stderr");

    // posix_spawn wants char* but does not change the strings. The pointers refer to the caller's
    // strings, and a null pointer must end the list.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    // The language follows these variables only.
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        const std::string name = variable.substr(0, variable.find('='));
        if (name != "CORVANE_LANG" && name != "LANGUAGE" && name != "LC_ALL" && name != "LC_MESSAGES" && name != "LANG")
            environment.push_back(variable);
    }
    // Added after the filtering, so a variable given by the caller has no older entry beside it.
    environment.insert(environment.end(), variables.begin(), variables.end());
    // Pointers are taken only once the list is complete; growing the vector could move the
    // strings.
    std::vector<char*> envp;
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // A path from the caller is not truncated; only the capture file is.
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | (stdoutPath.empty() ? O_TRUNC : 0),
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    // The result is an error number, not -1 with errno. The path is used as given, without a
    // search in PATH.
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + program);
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid)
        throw std::runtime_error("lost " + program);

    TRunResult result;
    // A child ended by a signal gives 128 plus its number, as in shells: signal 11 becomes 139.
    result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (stdoutPath.empty())
        result.Out = testsupport::ReadFile(outFile);
    result.Err = testsupport::ReadFile(errFile);
    return result;
}

}  // namespace

// Only builds the path, so it also serves for files that are meant to be missing.
std::string Fixture(const std::string& name) { return std::string(CORVANE_TEST_DATA) + "/cli/" + name; }

}  // namespace clitest
