// Saving that keeps the file's text against the rewrite, on the same open
// documents: without an edit, and with one value changed in every file.
// Prints files/s and the ratio keeping / rewrite (below 1: keeping is faster).
// The files are the wagon and engine files of the corpus that open
// (CORVANE_CORPUS_DIR, default ../shared/corpus).
#include "documents/DocManager.h"
#include "documents/EngDocument.h"
#include "documents/ParameterPath.h"
#include "support/ExceptionDisplay.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The static lambda creates the folder on the first call. The process id in its name keeps two
// runs at the same time from writing into one folder; main removes it at the end.
const fs::path& ScratchDir()
{
    static const fs::path dir = [] {
        const fs::path path = fs::temp_directory_path() / ("crv-bench-save-" + std::to_string(::getpid()));
        fs::create_directories(path);
        return path;
    }();
    return dir;
}

// The documents stay open for the whole run; saving renames them into the scratch folder.
struct TOpenDocuments {
    TDocManager Manager;
    std::vector<TEngDocument*> Documents;
};

TOpenDocuments& Open()
{
    // Allocated once and not deleted, so no destructor runs for it at exit; main clears the
    // manager itself instead.
    static TOpenDocuments* open = [] {
        auto* result = new TOpenDocuments;
        const char* env = std::getenv("CORVANE_CORPUS_DIR");
        const fs::path corpus = env && *env ? fs::path(env) : fs::path(CORVANE_CORPUS);
        std::vector<std::string> files;
        // With the error_code overloads a missing folder gives an empty list, not an exception;
        // SaveAll then reports "no corpus".
        std::error_code error;
        if (fs::is_directory(corpus, error))
            for (const auto& entry : fs::recursive_directory_iterator(corpus, error)) {
                std::string extension = entry.path().extension().string();
                std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
                if (entry.is_regular_file() && (extension == ".eng" || extension == ".wag"))
                    files.push_back(entry.path().string());
            }
        // Directory iteration has no fixed order. Sorting opens the files in the same order on
        // each run, and SaveAll builds its file names from that order.
        std::sort(files.begin(), files.end());
        for (const std::string& file : files)
            if (auto* document = dynamic_cast<TEngDocument*>(
                    result->Manager.OpenDocument(TEngDocument::HeadlessTemplate(), file)))
                result->Documents.push_back(document);
        return result;
    }();
    return *open;
}

// One iteration saves the whole corpus, so the reported time is per pass and the item rate is
// files per second: 10 iterations over 300 documents count 3000 items.
void SaveAll(benchmark::State& state, TSaveStyle style)
{
    if (Open().Documents.empty()) {
        state.SkipWithError("no corpus");
        return;
    }
    for (auto _ : state)
        for (size_t i = 0; i < Open().Documents.size(); ++i) {
            TEngDocument* document = Open().Documents[i];
            // The benchmarks share these documents, so the style is set before each save;
            // otherwise the one of the previous benchmark would stay.
            document->SetSaveStyle(style);
            // The index keeps files of the same name from different folders apart. Later
            // iterations and benchmarks write to the same paths again.
            document->Save((ScratchDir() / (std::to_string(i) + (document->IsEngineFile() ? ".eng" : ".wag"))).string());
        }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Open().Documents.size()));
}

// The edit is not undone, so the benchmarks without an edit have to be registered, and thus run,
// before the edited ones. A document without Wagon.Mass stays as it is.
void EditAll()
{
    for (TEngDocument* document : Open().Documents) {
        std::string error;
        if (TSimObjBase* mass = FindParameter(*document, "Wagon.Mass", error))
            SetParameterText(mass, "12.5t");
    }
}

void BM_RewriteSave(benchmark::State& state) { SaveAll(state, ssRewrite); }
BENCHMARK(BM_RewriteSave)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_KeepingSave(benchmark::State& state) { SaveAll(state, ssKeepText); }
BENCHMARK(BM_KeepingSave)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RewriteSaveEdited(benchmark::State& state)
{
    EditAll();
    SaveAll(state, ssRewrite);
}
BENCHMARK(BM_RewriteSaveEdited)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_KeepingSaveEdited(benchmark::State& state)
{
    EditAll();
    SaveAll(state, ssKeepText);
}
BENCHMARK(BM_KeepingSaveEdited)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    SetExceptionHandler([](const std::exception&) {});
    std::printf("%zu corpus files open\n", Open().Documents.size());
    benchsupport::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Time gives 0 for a benchmark that did not run, for example one left out by a filter; the
    // test then avoids a division by zero. 30 ms against 120 ms prints 0.25.
    if (const double rewrite = reporter.Time("BM_RewriteSave"); rewrite > 0)
        std::printf("ratio keeping save / rewrite: %.2f\n", reporter.Time("BM_KeepingSave") / rewrite);
    if (const double rewrite = reporter.Time("BM_RewriteSaveEdited"); rewrite > 0)
        std::printf("ratio keeping save / rewrite, one value edited: %.2f\n",
                    reporter.Time("BM_KeepingSaveEdited") / rewrite);
    Open().Manager.Clear();
    SetExitCode(0);
    std::error_code ignored;
    fs::remove_all(ScratchDir(), ignored);
    benchmark::Shutdown();
    return 0;
}
