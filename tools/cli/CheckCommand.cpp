/*
 * Lists the vehicle files under the given paths and reads them on several workers while the
 * listing still goes on. The producer appends each file to a shared list and then publishes the
 * new count; workers take entries by index and turn each into a report. Delivery adds the report
 * to the totals, prints its text to standard output and keeps the progress bar out of the way. The
 * summary and the exit status come from those totals once the run has ended.
 */
#include "tools/cli/CommandLine.h"
#include "tools/cli/Commands.h"
#include "tools/cli/FileCollector.h"
#include "tools/cli/GrowingList.h"
#include "tools/cli/ParallelRun.h"
#include "tools/cli/ProgressBar.h"
#include "tools/cli/Report.h"
#include "tools/cli/VehicleFile.h"

#include "documents/DocManager.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>

namespace cli {

int RunCheck(std::span<const std::string> arguments)
{
    TCommandLine line("check",
                      QT_TRANSLATE_NOOP("cli", "Reads wagon and engine files as the editor does and reports every problem found.\n"
                      "Folders are searched for .eng and .wag files, the OpenRails/ folders of vehicles\n"
                      "included. An include file is read with the files it includes, each named as\n"
                      "FILE: includes: PATH; problems in them name the included file. Each problem is printed as\n"
                      "FILE:LINE: error|warning: TEXT; a file that cannot be read as FILE: fatal: MESSAGE.\n"
                      "The summary goes to standard error. Exit status: 0 nothing reported,\n"
                      "1 warnings or errors, 2 a file could not be read, 64 bad usage."),
                      "PATH...");
    line.AddPositional("PATH", QT_TRANSLATE_NOOP("cli", "A vehicle file or a folder."));
    line.AddFlag("json", QT_TRANSLATE_NOOP("cli", "Print one JSON object per file instead of lines."));
    line.AddFlag("notes", QT_TRANSLATE_NOOP("cli", "Also print a note for each recognised Open Rails parameter (JSON always has them)."));
    AddJobsOption(line);
    // At least one path is needed and there is no upper limit. False means that the help was
    // printed, which counts as success; bad usage leaves as an EUsageError instead.
    if (!line.Parse(arguments, 1, SIZE_MAX))
        return ecOk;
    const bool json = line.IsSet("json");
    const bool notes = line.IsSet("notes");
    const unsigned jobs = JobCount(line);

    // Files are read as soon as they are listed; the list is complete, and
    // the bar's total known, before the first report is delivered.
    TGrowingList<TListedFile> files;
    TReportTotals totals;
    TProgressBar progress;

    TParallelJobs parallel;
    parallel.MakeContext = [&files]() -> TParallelJobs::Context {
        // Each worker reads with a document manager of its own.
        auto manager = std::make_shared<TDocManager>();
        // The closure shares ownership of the manager, which therefore lives as long as the
        // worker's function does.
        return [manager, &files](size_t index) {
            const TListedFile& file = files[index];
            // A path that failed while being listed becomes a fatal report without being opened,
            // so it is counted and printed like any other file.
            if (file.Unreadable) {
                TFileReport report;
                report.FileName = file.Path;
                report.Fatal = *file.Unreadable;
                return report;
            }
            return CheckVehicle(*manager, file.Path);
        };
    };
    parallel.Deliver = [&](size_t, TFileReport& report) {
        // Counted before the empty-text return below, so a file with nothing to print still
        // appears in the summary.
        totals.Add(report);
        const std::string text = json ? FormatJson(report) : FormatText(report, notes);
        if (text.empty())
            return;
        // The bar is taken away before the text is written and the text flushed before the bar
        // returns, so that the two do not mix on a terminal.
        progress.Hide();
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
        progress.Show();
    };
    // Without a bar to draw, finishing a file out of turn need not wake this thread.
    if (progress.MayShow())
        parallel.Progress = [&](size_t finished) { progress.Update(finished); };
    RunAsProduced(
        [&](const std::function<void(size_t)>& publish) {
            ListVehicleFiles(line.Positional(), [&](TListedFile&& file) {
                files.Append(std::move(file));
                // Published only after the append, because the count releases indexes to the
                // workers: a count of 3 means that entries 0 to 2 can be read.
                publish(files.Size());
            });
            progress.SetTotal(files.Size());
            return files.Size();
        },
        jobs, parallel);

    // Clears the bar and flushes the reports first, so that the summary follows them on a line of
    // its own.
    progress.Hide();
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", totals.Summary().c_str());
    return totals.ExitCode();
}

}  // namespace cli
