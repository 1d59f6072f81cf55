#include "tools/cli/CommandLine.h"

#include "compression/Simpack.h"
#include "support/ACE.h"
#include "support/SimpackError.h"

#include <QCoreApplication>

#include <utf8cpp/utf8.h>

#include <cstdio>
#include <string_view>
#include <limits>

namespace cli {

EUsageError::~EUsageError() = default;

void ReportFile(const std::string& fileName, const char* kind, const std::string& message)
{
    std::fprintf(stderr, "%s: %s: %s\n", fileName.c_str(), kind, message.c_str());
}

QString ArgumentFromBytes(const char* bytes)
{
    const std::string_view text(bytes);
    QString result;
    auto it = text.begin();
    while (it != text.end()) {
        const auto invalid = utf8::find_invalid(it, text.end());
        result += QString::fromUtf8(&*it, static_cast<qsizetype>(invalid - it));
        if (invalid == text.end())
            break;
        result += QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(*invalid)));
        it = invalid + 1;
    }
    return result;
}

std::string ArgumentToBytes(const QString& argument)
{
    // Runs between escaped bytes are converted whole: a check of thousands of
    // files converts every path back, on the thread that starts the workers.
    std::string bytes;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < argument.size(); ++i) {
        const char16_t c = argument[i].unicode();
        const bool escaped = c >= 0xDC80 && c <= 0xDCFF && (i == 0 || !argument[i - 1].isHighSurrogate());
        if (!escaped)
            continue;
        bytes += QStringView(argument).mid(runStart, i - runStart).toUtf8().toStdString();
        bytes += static_cast<char>(c - 0xDC00);
        runStart = i + 1;
    }
    if (runStart == 0)
        return argument.toStdString();
    return bytes + QStringView(argument).mid(runStart).toUtf8().toStdString();
}

void ReportException(const std::vector<std::string>& fileNames, const std::exception& error)
{
    std::string message = error.what();
    for (const std::string& fileName : fileNames) {
        const std::string prefix = fileName + ": ";
        if (message.rfind(prefix, 0) == 0) {
            ReportFile(fileName, "error", message.substr(prefix.size()));
            return;
        }
    }
    ReportFile(fileNames.empty() ? std::string("corvane-cli") : fileNames.front(), "error", message);
}

std::string CodecProblem(uint32_t result)
{
    const uint32_t facility = (result >> 16) & 0x0FFF;
    if (facility == SIMPACK_FACILITY) {
        switch (result & 0xFFFF) {
        case spcLengthMismatch:
            return "the compressed data does not inflate to the length the file declares";
        default:
            return SimpackErrorText(result);
        }
    }
    // ACE results, and system errors as their system text.
    return ACEErrorText(result);
}

namespace {

// Help texts are marked QT_TRANSLATE_NOOP("cli", ...) where they are written
// and shown in the user's language here.
QString Localized(const std::string& text) { return QCoreApplication::translate("cli", text.c_str()); }
QString Localized(const QString& text) { return Localized(text.toStdString()); }

}  // namespace

TCommandLine::TCommandLine(const std::string& command, const std::string& description, const std::string& syntax)
    : FCommand(command), FSyntax(syntax)
{
    FParser.setApplicationDescription(Localized(description));
    FParser.addOption(QCommandLineOption({"h", "help"}, QCoreApplication::translate("cli", "Show this help.")));
}

void TCommandLine::AddFlag(const QString& name, const QString& description)
{
    FParser.addOption(QCommandLineOption(name, Localized(description)));
    FOptionNames.append(name);
}

void TCommandLine::AddPositional(const QString& name, const QString& description)
{
    FParser.addPositionalArgument(name, Localized(description));
}

void TCommandLine::AddValueOption(const QStringList& names, const QString& description, const QString& valueName)
{
    FParser.addOption(QCommandLineOption(names, Localized(description), valueName));
    FOptionNames.append(names);
}

namespace {

// What the parser is given instead of an argument that can only be
// positional; no argument's bytes ever become this text, since escaped bytes
// are U+DC80..U+DCFF.
const QString& Placeholder()
{
    static const QString text(QChar(char16_t(0xDC00)));
    return text;
}

bool IsOptionLike(const std::string& argument) { return !argument.empty() && argument.front() == '-'; }

}  // namespace

bool TCommandLine::Parse(std::span<const std::string> arguments, size_t minPositional, size_t maxPositional)
{
    // Only an argument right after one that begins with "-" can be an
    // option's value; any other argument that does not begin with "-" is
    // positional whatever the options are, and the parser gets a shared
    // placeholder for it (no copy). The placeholders come back in the order
    // of these arguments.
    // QCommandLineParser takes the first entry as the program name.
    QStringList all;
    all.reserve(static_cast<qsizetype>(arguments.size()) + 1);
    all.append(QString::fromStdString("corvane-cli " + FCommand));
    std::vector<size_t> placeheld;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (!IsOptionLike(arguments[i]) && (i == 0 || !IsOptionLike(arguments[i - 1]))) {
            all.append(Placeholder());
            placeheld.push_back(i);
        } else {
            all.append(ArgumentFromBytes(arguments[i].c_str()));
        }
    }
    if (!FParser.parse(all)) {
        // The parser names only the first letter of "-dash.eng"; name the
        // argument as given, which is most often a file name.
        if (!FParser.unknownOptionNames().isEmpty())
            for (const std::string& bytes : arguments) {
                if (bytes == "--")
                    break;
                // A long option is reported well by the parser; "-dash.eng" is not.
                if (!IsOptionLike(bytes) || bytes == "-" || bytes.starts_with("--"))
                    continue;
                QString name = ArgumentFromBytes(bytes.c_str()).mid(1);
                name = name.left(name.indexOf('='));
                if (FOptionNames.contains(name.left(1)))
                    continue;  // "-j8": a short option with its value
                if (!FOptionNames.contains(name) && name != "h" && name != "help")
                    throw EUsageError("unknown option " + bytes + " (use -- before file names that begin with -)");
            }
        throw EUsageError(FParser.errorText().toStdString());
    }
    if (FParser.isSet("help")) {
        const std::string text = HelpText();
        std::fwrite(text.data(), 1, text.size(), stdout);
        return false;
    }
    FPositional.clear();
    const QStringList positional = FParser.positionalArguments();
    FPositional.reserve(static_cast<size_t>(positional.size()));
    size_t nextPlaceheld = 0;
    for (const QString& argument : positional) {
        if (nextPlaceheld < placeheld.size() && argument == Placeholder())
            FPositional.push_back(arguments[placeheld[nextPlaceheld++]]);
        else
            FPositional.push_back(ArgumentToBytes(argument));
    }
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
