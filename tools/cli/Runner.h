// The program corvane-cli: picks the command named by the first argument and
// runs it; --help and --version for the program itself.
#pragma once

#include <QStringList>

namespace cli {

// `arguments` without the program name. Returns the exit code.
int Run(const QStringList& arguments);

}  // namespace cli
