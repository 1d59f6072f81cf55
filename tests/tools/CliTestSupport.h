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
// standard error is not a terminal.
TRunResult RunCli(const std::vector<std::string>& arguments);
// The same with standard output going to `stdoutPath` (such as /dev/full); Out stays empty.
TRunResult RunCliWithOutput(const std::vector<std::string>& arguments, const std::string& stdoutPath);

// Path of a fixture below tests/data/cli.
std::string Fixture(const std::string& name);

}  // namespace clitest
