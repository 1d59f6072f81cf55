// What every command of corvane-cli shares: exit codes, reporting to standard
// error, and argument parsing with a --help of its own.
#pragma once

#include "support/Exception.h"

#include <QCommandLineParser>
#include <QStringList>

#include <string>
#include <vector>

namespace cli {

enum TExitCode : int {
    ecOk = 0,        // nothing reported
    ecFindings = 1,  // warnings or errors, the work was done
    ecFatal = 2,     // a file could not be processed
    ecUsage = 64,    // bad command line
};

// A command line that cannot be carried out; the runner prints it with a hint
// to --help and exits with ecUsage.
class EUsageError : public Exception {
public:
    using Exception::Exception;
    ~EUsageError() override;
};

// Writes "FILE: KIND: MESSAGE" (KIND e.g. "error", "warning", "fatal") to standard error.
void ReportFile(const std::string& fileName, const char* kind, const std::string& message);

// One command's options and positional arguments over QCommandLineParser.
class TCommandLine {
public:
    // `syntax` is the positional part of the usage line, e.g. "PATH...".
    TCommandLine(const std::string& command, const std::string& description, const std::string& syntax);

    void AddPositional(const QString& name, const QString& description);
    void AddFlag(const QString& name, const QString& description);
    void AddValueOption(const QStringList& names, const QString& description, const QString& valueName);

    // Parses the arguments after the command word. False when --help was
    // given and the help text has been printed; raises EUsageError for
    // unknown options or a wrong number of positional arguments.
    bool Parse(const QStringList& arguments, size_t minPositional, size_t maxPositional);

    bool IsSet(const QString& name) const { return FParser.isSet(name); }
    std::string Value(const QString& name) const { return FParser.value(name).toStdString(); }
    const std::vector<std::string>& Positional() const { return FPositional; }

    std::string HelpText() const;

private:
    std::string FCommand;
    std::string FSyntax;
    QCommandLineParser FParser;
    std::vector<std::string> FPositional;
};

// Worst of two exit codes (fatal over findings over success).
inline int WorseExit(int a, int b) { return a > b ? a : b; }

}  // namespace cli
