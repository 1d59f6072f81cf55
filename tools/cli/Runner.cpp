/*
 * Dispatches the command line. Run looks up the first word in the Commands table, passes the
 * remaining words to that command's function and turns exceptions into a message and an exit code.
 * ProgramHelp lists the same table, so one new entry makes a command both callable and visible.
 * FinishOutput belongs after Run, because buffered output can still fail once a command has
 * returned.
 */
#include "tools/cli/Runner.h"

#include "tools/cli/CommandLine.h"
#include "tools/cli/Commands.h"

#include "CorvaneVersion.h"

#include "support/WinLastErr.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <span>
#include <string>

namespace cli {

namespace {

struct TCommand {
    const char* Name;
    const char* Summary;
    int (*Run)(std::span<const std::string> arguments);
};

// QT_TRANSLATE_NOOP only marks a summary for translation and leaves it unchanged; ProgramHelp
// translates it when the help is asked for.
const TCommand Commands[] = {
    {"check", QT_TRANSLATE_NOOP("cli", "report the problems of wagon and engine files (files or folders)"), &RunCheck},
    {"print", QT_TRANSLATE_NOOP("cli", "write the text that saving a vehicle file would write"), &RunPrint},
    {"resave", QT_TRANSLATE_NOOP("cli", "read and save vehicle files through the model"), &RunResave},
    {"get", QT_TRANSLATE_NOOP("cli", "print parameters of a vehicle file"), &RunGet},
    {"set", QT_TRANSLATE_NOOP("cli", "set parameters in vehicle files, keeping their text"), &RunSet},
    {"ace2png", QT_TRANSLATE_NOOP("cli", "convert an ACE texture into a PNG picture"), &RunAceToPng},
    {"png2ace", QT_TRANSLATE_NOOP("cli", "convert a picture into a 24-bit ACE texture"), &RunPngToAce},
    {"unpack", QT_TRANSLATE_NOOP("cli", "decompress compressed simulator files"), &RunUnpack},
    {"pack", QT_TRANSLATE_NOOP("cli", "compress plain simulator files"), &RunPack},
};

std::string ProgramHelp()
{
    std::string text = "Usage: corvane-cli COMMAND [options] [arguments]\n"
                       "       corvane-cli --help | --version\n\n" +
                       QCoreApplication::translate("cli", "Wagon and engine files, ACE textures and compressed simulator files from the\n"
                                                          "command line.\n\nCommands:\n")
                           .toStdString();
    for (const TCommand& command : Commands) {
        std::string name = command.Name;
        // Pads the name to ten columns, so "get" is followed by seven spaces. A name longer than
        // ten characters would be cut.
        name.resize(10, ' ');
        text += "  " + name + QCoreApplication::translate("cli", command.Summary).toStdString() + "\n";
    }
    text += QCoreApplication::translate("cli", "\n'corvane-cli COMMAND --help' describes a command.\n").toStdString();
    return text;
}

void Print(std::FILE* stream, const std::string& text) { std::fwrite(text.data(), 1, text.size(), stream); }

}  // namespace

int Run(const std::vector<std::string>& arguments)
{
    if (arguments.empty()) {
        Print(stderr, ProgramHelp());
        return ecUsage;
    }
    // "help COMMAND" is "COMMAND --help".
    const std::vector<std::string> helpWords = {arguments.size() >= 2 ? arguments[1] : std::string(), "--help"};
    // "help set" is read as "set --help", while "help" alone keeps its one word and is caught
    // below. A span owns nothing, so helpWords has to be a variable that lives until the command
    // has returned.
    const std::span<const std::string> words = arguments.size() >= 2 && arguments.front() == "help"
                                                   ? std::span<const std::string>(helpWords)
                                                   : std::span<const std::string>(arguments);
    const std::string& first = words.front();
    if (first == "--help" || first == "-h" || first == "help") {
        Print(stdout, ProgramHelp());
        return ecOk;
    }
    if (first == "--version") {
        Print(stdout, std::string("corvane-cli ") + CORVANE_VERSION + "\n");
        return ecOk;
    }
    for (const TCommand& command : Commands) {
        if (first != command.Name)
            continue;
        try {
            // The command sees only what follows its name. The usage handler comes before the
            // general one, which would otherwise take any usage error derived from std::exception
            // and lose the hint and ecUsage.
            return command.Run(words.subspan(1));
        } catch (const EUsageError& error) {
            std::fprintf(stderr, "corvane-cli %s: %s\nTry 'corvane-cli %s --help'.\n", command.Name, error.what(),
                         command.Name);
            return ecUsage;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "corvane-cli %s: %s\n", command.Name, error.what());
            return ecFatal;
        }
    }
    std::fprintf(stderr, "corvane-cli: unknown command '%s'\nTry 'corvane-cli --help'.\n", first.c_str());
    return ecUsage;
}

int FinishOutput(int exitCode)
{
    // A full disk or a closed pipe behind standard output must not pass for success.
    const bool failed = std::fflush(stdout) != 0 || std::ferror(stdout);
    if (failed) {
        // ferror also reports a write that failed earlier, when the flush just now succeeded;
        // errno may then be 0, and EIO stands in so that the message still names an error.
        const int code = errno != 0 ? errno : EIO;
        std::fprintf(stderr, "corvane-cli: error: cannot write standard output: %s\n", SystemErrorText(code).c_str());
        exitCode = WorseExit(exitCode, ecFatal);
    }
    // There is no message here, since the stream that would carry it is the one that failed.
    if (std::fflush(stderr) != 0 || std::ferror(stderr))
        exitCode = WorseExit(exitCode, ecFatal);
    return exitCode;
}

}  // namespace cli
