// "print" and "resave": reading a vehicle file through the model and writing
// it back as saving does, rewritten whole or keeping the file's text.
#include "tools/cli/BatchSave.h"
#include "tools/cli/CommandLine.h"
#include "tools/cli/Commands.h"
#include "tools/cli/OutputFile.h"
#include "tools/cli/ParallelRun.h"
#include "tools/cli/Report.h"
#include "tools/cli/VehicleFile.h"

#include "documents/DocManager.h"
#include "documents/EngDocument.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <vector>

namespace fs = std::filesystem;

namespace cli {

namespace {

// Warnings of a file that is printed or resaved go to standard error in the
// format of "check".
void ReportFindings(const TFileReport& report)
{
    // Notes are left out, because FormatText includes them only on request. The text goes out in
    // one call for the whole file.
    const std::string text = FormatText(report);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

// Reads one file, reports its findings, and only then produces the text. Findings and text use
// different streams, so standard output can be redirected without mixing them.
int RunPrint(std::span<const std::string> arguments)
{
    TCommandLine line("print",
                      QT_TRANSLATE_NOOP("cli", "Writes to standard output, as UTF-8 without byte-order mark, exactly the text\n"
                      "that saving the file would write. Problems found while reading go to standard\n"
                      "error. Exit status: 0, 1 problems reported, 2 the file could not be read, 64."),
                      "FILE");
    line.AddPositional("FILE", QT_TRANSLATE_NOOP("cli", "A wagon or engine file."));
    line.AddFlag("keep", QT_TRANSLATE_NOOP("cli", "Print what saving that keeps the file's text would write."));
    if (!line.Parse(arguments, 1, 1))
        return ecOk;

    TFileReport report;
    report.FileName = line.Positional().front();
    TDocManager manager;
    std::string fatal;
    TDocument* document = OpenVehicle(manager, report.FileName, fatal);
    if (!document) {
        report.Fatal = fatal;
        ReportFindings(report);
        return ecFatal;
    }
    // Reported before SavedText runs, so the problems found while reading are shown even if
    // producing the text throws.
    report.Findings = DocumentFindings(*document);
    ReportFindings(report);
    // The style exists only for vehicle documents; for any other kind, --keep changes nothing
    // here.
    if (line.IsSet("keep"))
        if (auto* vehicle = dynamic_cast<TEngDocument*>(document))
            vehicle->SetSaveStyle(ssKeepText);
    std::string text;
    try {
        text = SavedText(*document);
    } catch (const std::exception& error) {
        ReportFile(report.FileName, "fatal", error.what());
        return ecFatal;
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    // A write error may show only when the buffer is emptied, so the flush decides whether the
    // text got out.
    if (std::fflush(stdout) != 0) {
        ReportFile(report.FileName, "fatal", "standard output cannot be written");
        return ecFatal;
    }
    TReportTotals totals;
    // Failures have returned above and the report has no Fatal, so the exit code here is ecOk or
    // ecFindings.
    totals.Add(report);
    return totals.ExitCode();
}

// Each job reads one file, saves it within the batch and returns a report. Deliver settles name
// clashes and stores the report; the saver's callback then adds any save error, prints the report
// and counts it. Keeping these steps in this order makes the totals match what was printed.
int RunResave(std::span<const std::string> arguments)
{
    TCommandLine line("resave",
                      QT_TRANSLATE_NOOP("cli", "Reads each file through the model and saves it again: in place with the\n"
                      "editor's backups (.org for the first version saved over, .~eng or .~wag\n"
                      "for the previous one), or with --output into DIR under the same name without backups.\n"
                      "The file is rewritten whole in the simulator's order, or with --keep keeps its\n"
                      "text and changes only what reading it changed.\n"
                      "A file that cannot be read is left untouched. Problems go to standard error.\n"
                      "Exit status: 0, 1 problems reported, 2 a file could not be read or saved, 64."),
                      "FILE...");
    line.AddPositional("FILE", QT_TRANSLATE_NOOP("cli", "A wagon or engine file."));
    line.AddValueOption({"o", "output"}, QT_TRANSLATE_NOOP("cli", "Save into DIR instead of in place."), "DIR");
    line.AddFlag("keep", QT_TRANSLATE_NOOP("cli", "Keep the file's text."));
    line.AddFlag("force", QT_TRANSLATE_NOOP("cli", "Also save files that could not be read completely, and read-only files."));
    AddJobsOption(line);
    if (!line.Parse(arguments, 1, SIZE_MAX))
        return ecOk;
    const bool force = line.IsSet("force");
    const bool intoFolder = line.IsSet("output");
    const std::string folder = line.Value("output");
    // The folder is made once, before any file is read, so a bad one ends the command with no work
    // done.
    if (intoFolder && !MakeOutputFolder(folder))
        return ecFatal;

    const unsigned jobs = JobCount(line);
    const bool keep = line.IsSet("keep");
    const std::vector<std::string>& files = line.Positional();

    TReportTotals totals;
    std::vector<TFileReport> reports(files.size());
    // The name each file was saved under in the folder (empty: not saved
    // there), claimed in input order when the file is delivered.
    std::vector<std::string> folderNames(files.size());
    std::set<std::string> savedNames;
    // A save error has to enter the report before it is printed and added, or the file would count
    // as saved.
    TBatchSaver saver([&](size_t index, const std::string& error) {
        TFileReport& report = reports[index];
        if (!error.empty())
            report.Fatal = error;
        ReportFindings(report);
        totals.Add(report);
        // Frees the findings of a finished file, so that a long list of files does not keep them
        // all in memory.
        report = TFileReport();
    });

    TParallelJobs parallel;
    parallel.MakeContext = [&]() -> TParallelJobs::Context {
        // One test object serves all files of a context. The job holds it by value through the
        // shared pointer, since this variable is gone once MakeContext returns; the locals of
        // RunResave are captured by reference and outlive RunInOrder.
        auto ownFolder = std::make_shared<TOwnFolderTest>(folder);
        return [&, ownFolder](size_t index) {
            const std::string& fileName = files[index];
            TFileReport report;
            report.FileName = fileName;
            // The file's own folder as the output folder is saving in place,
            // which keeps backups of what it replaces.
            const bool inPlace = !intoFolder || ownFolder->IsOwnFolder(fileName);
            TDocManager manager;
            std::string fatal;
            TDocument* document = OpenForSaving(manager, fileName, fatal, keep, inPlace);
            if (!document) {
                report.Fatal = fatal;
                return report;
            }
            report.Findings = DocumentFindings(*document);
            if (keep)
                if (auto* vehicle = dynamic_cast<TEngDocument*>(document))
                    vehicle->SetSaveStyle(ssKeepText);
            // The findings are already in the report, so a refused file still shows its problems
            // along with the reason. The totals count a refusal like a fatal file.
            if (const std::string refusal = SaveRefusal(*document, force, inPlace); !refusal.empty()) {
                report.NotSaved = refusal;
                return report;
            }
            try {
                // The scope covers just the save and ties it to this index, by which Deliver can
                // still withdraw it.
                TSaveBatch::TScope scope(saver.Batch(), index);
                // A file of the output folder saved in place takes its name
                // there too: a later input of that name must not replace it.
                if (intoFolder)
                    folderNames[index] = document->GetDisplayName();
                if (inPlace)
                    document->Save(document->GetFileName());
                else
                    SaveIntoFolder(*document, folder);
            } catch (const std::exception& error) {
                report.Fatal = error.what();
            }
            return report;
        };
    };
    // If two inputs both have the display name x.eng, the first insert succeeds and the second
    // returns false, so the second save is withdrawn and reported as not saved. Files saved in
    // place without --output have an empty name and skip the test.
    parallel.Deliver = [&](size_t index, TFileReport& report) {
        // Of two inputs of one name, the first saved into the folder stays.
        if (!folderNames[index].empty() && !savedNames.insert(folderNames[index]).second) {
            saver.Batch().Withdraw(index);
            // With Fatal left set, FormatText would print two reasons for one file.
            report.Fatal.reset();
            report.NotSaved = "not saved: another file of this name has been saved into " + folder;
        }
        // The report must be in its slot before saver.Deliver, since the callback reads it from
        // there.
        reports[index] = std::move(report);
        saver.Deliver(index);
    };
    RunInOrder(files.size(), jobs, parallel);
    // The callback fills the totals, so the flush has to come before the summary and the exit
    // code.
    saver.Flush();
    std::fprintf(stderr, "%s\n", totals.Summary().c_str());
    return totals.ExitCode();
}

}  // namespace cli
