#include "tools/cli/CommandLine.h"

#include <cstdio>
#include <limits>

namespace cli {

EUsageError::~EUsageError() = default;

void ReportFile(const std::string& fileName, const char* kind, const std::string& message)
{
    std::fprintf(stderr, "%s: %s: %s\n", fileName.c_str(), kind, message.c_str());
}

TCommandLine::TCommandLine(const std::string& command, const std::string& description, const std::string& syntax)
    : FCommand(command), FSyntax(syntax)
{
    FParser.setApplicationDescription(QString::fromStdString(description));
    FParser.addOption(QCommandLineOption({"h", "help"}, "Show this help."));
}

void TCommandLine::AddFlag(const QString& name, const QString& description)
{
    FParser.addOption(QCommandLineOption(name, description));
}

void TCommandLine::AddPositional(const QString& name, const QString& description)
{
    FParser.addPositionalArgument(name, description);
}

void TCommandLine::AddValueOption(const QStringList& names, const QString& description, const QString& valueName)
{
    FParser.addOption(QCommandLineOption(names, description, valueName));
}

bool TCommandLine::Parse(const QStringList& arguments, size_t minPositional, size_t maxPositional)
{
    // QCommandLineParser takes the first entry as the program name.
    QStringList all = arguments;
    all.prepend(QString::fromStdString("corvane-cli " + FCommand));
    if (!FParser.parse(all))
        throw EUsageError(FParser.errorText().toStdString());
    if (FParser.isSet("help")) {
        const std::string text = HelpText();
        std::fwrite(text.data(), 1, text.size(), stdout);
        return false;
    }
    FPositional.clear();
    for (const QString& argument : FParser.positionalArguments())
        FPositional.push_back(argument.toStdString());
    if (FPositional.size() < minPositional)
        throw EUsageError(FPositional.empty() ? "missing arguments" : "too few arguments");
    if (FPositional.size() > maxPositional)
        throw EUsageError("too many arguments");
    return true;
}

std::string TCommandLine::HelpText() const
{
    // The parser's own usage line names the program by its path; ours names the command.
    std::string text = FParser.helpText().toStdString();
    const size_t lineEnd = text.find('\n');
    text.erase(0, lineEnd == std::string::npos ? text.size() : lineEnd + 1);
    return "Usage: corvane-cli " + FCommand + " [options] " + FSyntax + "\n" + text;
}

}  // namespace cli
