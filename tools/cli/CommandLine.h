// What every command of corvane-cli shares: exit codes, reporting to standard
// error, and argument parsing with a --help of its own.
#pragma once

#include "support/Exception.h"

#include <QCommandLineParser>
#include <QStringList>

#include <cstdint>
#include <exception>
#include <span>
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
// Reports an exception as an error of the one of `fileNames` that its message
// begins with (else the first), naming the file once.
void ReportException(const std::vector<std::string>& fileNames, const std::exception& error);
// What a failed result of the ACE or simpack codec means, said plainly.
std::string CodecProblem(uint32_t result);

// Arguments are the system's bytes; file names need not be valid UTF-8. A byte
// that is not part of valid UTF-8 travels through QString as an unpaired
// U+DC80..U+DCFF and comes back out as the same byte.
QString ArgumentFromBytes(const char* bytes);
std::string ArgumentToBytes(const QString& argument);

// One command's options and positional arguments over QCommandLineParser.
class TCommandLine {
public:
    // `syntax` is the positional part of the usage line, e.g. "PATH...".
    TCommandLine(const std::string& command, const std::string& description, const std::string& syntax);

    void AddPositional(const QString& name, const QString& description);
    void AddFlag(const QString& name, const QString& description);
    void AddValueOption(const QStringList& names, const QString& description, const QString& valueName);

    // Parses the arguments after the command word (the system's bytes).
    // False when --help was given and the help text has been printed; raises
    // EUsageError for unknown options or a wrong number of positional
    // arguments. Only options and what may be their values are made into
    // text for the parser: a check of thousands of files would otherwise
    // convert every path there and back on the thread that starts the work.
    bool Parse(std::span<const std::string> arguments, size_t minPositional, size_t maxPositional);

    bool IsSet(const QString& name) const { return FParser.isSet(name); }
    std::string Value(const QString& name) const { return ArgumentToBytes(FParser.value(name)); }
    const std::vector<std::string>& Positional() const { return FPositional; }

    std::string HelpText() const;

private:
    std::string FCommand;
    std::string FSyntax;
    QStringList FOptionNames;
    QCommandLineParser FParser;
    std::vector<std::string> FPositional;
};

// Worst of two exit codes (fatal over findings over success).
inline int WorseExit(int a, int b) { return a > b ? a : b; }

}  // namespace cli
