// "get" and "set": single parameters of vehicle files addressed by path, the
// batch edit that would otherwise be a search-and-replace over many files.
#include "tools/cli/BatchSave.h"
#include "tools/cli/CommandLine.h"
#include "tools/cli/Commands.h"
#include "tools/cli/ParallelRun.h"
#include "tools/cli/Report.h"
#include "tools/cli/VehicleFile.h"

#include "documents/DocManager.h"
#include "documents/EngDocument.h"
#include "documents/ParameterPath.h"
#include "model/SimObj.h"
#include "support/Strings.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

namespace cli {

namespace {

// An argument of the form Section.Name...=VALUE.
bool IsAssignment(const std::string& argument)
{
    // The path ends at the first '=', so a value may hold further ones: Wagon.Name="a=b" has the
    // path Wagon.Name. RunSet cuts at the same place, and the two must stay in step.
    const size_t equals = argument.find('=');
    if (equals == std::string::npos)
        return false;
    const std::string path = argument.substr(0, equals);
    // The section ends at the first dot or bracket: "Engine[1].X" gives "Engine". With neither,
    // find_first_of returns npos and the whole path is the section, so "Wagon=5" still counts as
    // an assignment and it is left to FindParameter to accept or refuse the path. A file named
    // "a=b.eng" yields the section "a" and stays a file.
    const std::string section = path.substr(0, path.find_first_of(".["));
    return SameText(section, "Wagon") || SameText(section, "Engine");
}

// Returns null only after the reason has been reported, so a caller just has to return its exit
// code. A file that did not open is reported with the message from OpenVehicle, one that opened as
// another kind of document as "not a vehicle file".
TEngDocument* OpenForParameters(TDocManager& manager, const std::string& fileName)
{
    std::string fatal;
    TDocument* document = OpenVehicle(manager, fileName, fatal);
    auto* vehicle = dynamic_cast<TEngDocument*>(document);
    if (!vehicle)
        ReportFile(fileName, "error", document ? "not a vehicle file" : fatal);
    return vehicle;
}

}  // namespace

// Looks up one path after another in a single opened document and prints each value as soon as it
// is found.
int RunGet(std::span<const std::string> arguments)
{
    TCommandLine line("get",
                      QT_TRANSLATE_NOOP("cli", "Prints the value of each parameter, one line each, as saving writes it (an\n"
                      "empty line when the file does not set it). PATH is the file's own block and\n"
                      "parameter names from the section down, such as Wagon.Mass,\n"
                      "Wagon.Coupling[2].Spring.Stiffness or Engine.EngineControllers.Throttle;\n"
                      "case does not matter, [N] counts repeated blocks from 1.\n"
                      "Exit status: 0, 1 a path that names no parameter, 2 the file could not be read, 64."),
                      "FILE PATH...");
    line.AddPositional("FILE", QT_TRANSLATE_NOOP("cli", "A wagon or engine file."));
    line.AddPositional("PATH", QT_TRANSLATE_NOOP("cli", "A parameter."));
    if (!line.Parse(arguments, 2, SIZE_MAX))
        return ecOk;
    const std::string& fileName = line.Positional().front();
    TDocManager manager;
    TEngDocument* document = OpenForParameters(manager, fileName);
    if (!document)
        return ecFatal;
    int result = ecOk;
    // Position 0 is the file, so the paths start at 1. A bad path does not end the loop: the later
    // ones are still printed, and the result stays ecFindings.
    for (size_t i = 1; i < line.Positional().size(); ++i) {
        std::string error;
        const TSimObjBase* node = FindParameter(*document, line.Positional()[i], error);
        // A block is turned into a null node with its own message, so that the branch below
        // handles it like a path that was not found.
        if (node && !IsParameter(node)) {
            error = Format("%s: «%s» is a block, not a parameter", line.Positional()[i].c_str(), node->GetName().c_str());
            node = nullptr;
        }
        if (!node) {
            ReportFile(fileName, "error", error);
            result = ecFindings;
            continue;
        }
        // A parameter the file does not set prints as a bare line feed, while a failed path prints
        // nothing here. Output lines therefore match the paths one to one only when the exit
        // status is 0.
        const std::string text = ParameterText(node) + "\n";
        std::fwrite(text.data(), 1, text.size(), stdout);
    }
    // Output may still sit in the buffer, so a write error can first show at this flush. It
    // outranks an earlier ecFindings.
    if (std::fflush(stdout) != 0) {
        ReportFile(fileName, "error", "standard output cannot be written");
        return ecFatal;
    }
    return result;
}

// Applies the same list of assignments to each file, in parallel jobs. A job changes its document
// in memory, saves it within the batch and leaves its message and exit code in the slots for its
// index; the saver's callback prints them and works out the overall result.
int RunSet(std::span<const std::string> arguments)
{
    TCommandLine line("set",
                      QT_TRANSLATE_NOOP("cli", "Sets parameters in each file and saves it with the editor's backups, keeping\n"
                      "the file's text: only the values set change. VALUE is written as in the file\n"
                      "(180t, 2.5*176.1t, a quoted formula, a name); PATH as for get. A file where a\n"
                      "path names no parameter or a value is refused is left as it was.\n"
                      "Exit status: 0, 1 a path or value was refused, 2 a file could not be read or\n"
                      "saved, 64."),
                      "FILE... PATH=VALUE...");
    line.AddPositional("FILE", QT_TRANSLATE_NOOP("cli", "A wagon or engine file."));
    line.AddPositional("PATH=VALUE", QT_TRANSLATE_NOOP("cli", "A parameter and its new value."));
    line.AddFlag("canonical", QT_TRANSLATE_NOOP("cli", "Rewrite the whole file in the simulator's order instead."));
    line.AddFlag("force", QT_TRANSLATE_NOOP("cli", "Also save read-only files, and rewrite files that could not be read completely."));
    AddJobsOption(line);
    if (!line.Parse(arguments, 2, SIZE_MAX))
        return ecOk;
    std::vector<std::string> files;
    std::vector<std::pair<std::string, std::string>> assignments;
    // Once an assignment has been seen, anything that is not one is a usage error: "a.eng
    // Wagon.Mass=40t b.eng" stops at b.eng, before any file is opened.
    for (const std::string& argument : line.Positional()) {
        if (IsAssignment(argument)) {
            // "Wagon.Mass=180t" becomes the pair "Wagon.Mass" and "180t". Nothing after the '='
            // gives an empty value, which is passed on to SetParameterText.
            const size_t equals = argument.find('=');
            assignments.emplace_back(argument.substr(0, equals), argument.substr(equals + 1));
        } else if (!assignments.empty()) {
            throw EUsageError("files come before the assignments: " + argument);
        } else {
            files.push_back(argument);
        }
    }
    // The minimum of two arguments given to Parse is not enough, since two files or two
    // assignments would meet it.
    if (files.empty() || assignments.empty())
        throw EUsageError(files.empty() ? "no file given" : "no PATH=VALUE given");

    const unsigned jobs = JobCount(line);
    const bool canonical = line.IsSet("canonical");
    const bool force = line.IsSet("force");
    int result = ecOk;
    // What is said about each file waits until its save is in place.
    std::vector<std::string> messages(files.size());
    // Both vectors have their full size before the jobs start, and a job writes only at its own
    // index, so no element moves while others are being written.
    std::vector<int> results(files.size(), ecOk);
    TBatchSaver saver([&](size_t index, const std::string& error) {
        std::fputs(messages[index].c_str(), stderr);
        if (!error.empty())
            ReportFile(files[index], "error", error);
        // The maximum keeps the worst outcome whatever the order: after a file with ecFindings,
        // one with ecOk leaves the result at ecFindings. This relies on the exit codes growing
        // with severity.
        result = std::max({result, results[index], error.empty() ? int(ecOk) : int(ecFatal)});
    });
    TParallelJobs parallel;
    parallel.MakeContext = [&]() -> TParallelJobs::Context {
        return [&](size_t index) {
            const std::string& fileName = files[index];
            // Only stores the message, since several jobs may be running; printing is left to the
            // saver's callback.
            const auto refuse = [&](const std::string& message, int code) {
                messages[index] = fileName + ": error: " + message + "\n";
                results[index] = code;
            };
            TDocManager manager;
            std::string fatal;
            TDocument* opened = OpenForSaving(manager, fileName, fatal, !canonical, true);
            auto* document = dynamic_cast<TEngDocument*>(opened);
            if (document)
                document->SetSaveStyle(canonical ? ssRewrite : ssKeepText);
            if (!document) {
                refuse(opened ? "not a vehicle file" : fatal, ecFatal);
            } else if (const std::string refusal = SaveRefusal(*document, force, true); !refusal.empty()) {
                refuse(refusal, ecFatal);
            } else {
                std::string error;
                // The first failure ends the loop and the save is skipped. Assignments already
                // made to this document exist only in memory, so the file gets all of them or
                // none.
                for (const auto& [path, value] : assignments) {
                    TSimObjBase* node = FindParameter(*document, path, error);
                    if (node)
                        error = SetParameterText(node, value);
                    if (!error.empty())
                        break;
                }
                if (!error.empty()) {
                    refuse(error, ecFindings);
                } else {
                    try {
                        // The scope ties this save to the file's index, the one later passed to
                        // saver.Deliver, and ends with the try block.
                        TSaveBatch::TScope scope(saver.Batch(), index);
                        document->Save(document->GetFileName());
                    } catch (const std::exception& failure) {
                        refuse(failure.what(), ecFatal);
                    }
                }
            }
            return TFileReport();
        };
    };
    // The report is empty because the outcome travels through messages and results.
    parallel.Deliver = [&](size_t index, TFileReport&) { saver.Deliver(index); };
    RunInOrder(files.size(), jobs, parallel);
    // The callback is what raises result, so the saver has to be flushed before result is
    // returned.
    saver.Flush();
    return result;
}

}  // namespace cli
