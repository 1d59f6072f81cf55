// The program corvane-cli: picks the command named by the first argument and
// runs it; --help and --version for the program itself.
#pragma once

#include <string>
#include <vector>

namespace cli {

// `arguments` without the program name, as the system gave them. Returns the exit code.
int Run(const std::vector<std::string>& arguments);
// Flushes standard output and error before the program ends; a failure to
// write them turns `exitCode` into 2 (with a message while standard error works).
int FinishOutput(int exitCode);

}  // namespace cli
