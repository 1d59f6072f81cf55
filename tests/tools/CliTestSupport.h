// Runs the corvane-cli program of the build and captures what it writes.
#pragma once

#include <string>
#include <vector>

namespace clitest {

struct TRunResult {
    int ExitCode = -1;
    std::string Out;
    std::string Err;

    std::vector<std::string> OutLines() const;
    std::vector<std::string> ErrLines() const;
};

// Runs bin/corvane-cli with the arguments; standard input is empty and
// standard error is not a terminal. The tool speaks its built-in texts.
TRunResult RunCli(const std::vector<std::string>& arguments);
// The same with standard output going to `stdoutPath` (such as /dev/full); Out stays empty.
TRunResult RunCliWithOutput(const std::vector<std::string>& arguments, const std::string& stdoutPath);
// The same with the given locale variables (such as LANG=C.UTF-8) instead of
// the built-in texts; CORVANE_LANG and the process's locale variables are
// dropped first.
TRunResult RunCliWithEnvironment(const std::vector<std::string>& arguments, const std::vector<std::string>& variables);

// The same with another copy of the program (such as one moved into a test's folder).
TRunResult RunProgram(const std::string& program, const std::vector<std::string>& arguments);

// Path of a fixture below tests/data/cli.
std::string Fixture(const std::string& name);

}  // namespace clitest
