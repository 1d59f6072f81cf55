// What an undo step costs beside a save: recording the change of one
// parameter (the editor does this for every typed character), undoing it,
// and recording a whole tree, against writing the document once. Prints the
// ratios. The document is the bundled example engine with forty lights added,
// so that lists of items weigh in as they do in real files.
#include "RatioReporter.h"

#include "documents/DocManager.h"
#include "documents/EngDocument.h"
#include "documents/TreeState.h"
#include "model/Engine.h"
#include "model/Lights.h"
#include "model/Wagon.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Opens a private copy of the example, so the bundled file is not touched, and adds the lights in
// memory only. Manager opens and closes the document; Document just points to it and must not be
// used after Manager.Clear().
struct TBenchDocument {
    TBenchDocument()
    {
        const fs::path dir = fs::temp_directory_path() / ("crv-bench-history-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        Folder = dir;
        // Overwriting copes with a folder left behind by an earlier run that had the same process
        // id.
        fs::copy_file(CORVANE_EXAMPLE_ENGINE, dir / "example.eng", fs::copy_options::overwrite_existing);
        Document = static_cast<TEngDocument*>(Manager.OpenDocument(TEngDocument::HeadlessTemplate(), (dir / "example.eng").string()));
        for (int i = 0; i < 40; ++i) {
            TLight* light = Document->Wagon()->Lights()->Add();
            light->States()->Add();
            // Gives each light its own fade time, from 0.5 to 39.5.
            const double fade = 0.5 + i;
            light->Param("FadeIn")->ChangeValue(&fade, true, 0, 0);
        }
    }
    ~TBenchDocument()
    {
        // Closes the document while its folder still exists.
        Manager.Clear();
        std::error_code error;
        fs::remove_all(Folder, error);
    }
    TSimValue* Mass() const { return Document->Wagon()->Param("Mass")->GetValue(0); }

    TDocManager Manager;
    TEngDocument* Document = nullptr;
    fs::path Folder;
};

// Built on first use and destroyed after main returns, which removes the folder. All benchmarks
// share the one document, so an edit made in one is still there in the next.
TBenchDocument& Bench()
{
    static TBenchDocument bench;
    return bench;
}

void BM_SaveDocument(benchmark::State& state)
{
    const std::string target = (Bench().Folder / "saved.eng").string();
    for (auto _ : state)
        Bench().Document->Save(target);
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMicrosecond);

void BM_RecordOneEdit(benchmark::State& state)
{
    // Built before the first edit and outside the loop, so a pass pays for the change alone;
    // BM_RecordTheTrees times this construction.
    TTreeState history({Bench().Document->Wagon(), Bench().Document->Engine()});
    double mass = 80;
    for (auto _ : state) {
        // A new value on each pass, 81, then 82 and so on, so that there is a real change to
        // record.
        mass += 1;
        Bench().Mass()->ChangeValue(&mass, true, 0, 0);
        benchmark::DoNotOptimize(history.TakeChanges());
    }
}
BENCHMARK(BM_RecordOneEdit)->Unit(benchmark::kMicrosecond);

void BM_UndoAndRedoOneEdit(benchmark::State& state)
{
    TTreeState history({Bench().Document->Wagon(), Bench().Document->Engine()});
    // Starts from the current mass, which earlier benchmarks may have moved, so the new value
    // differs from it.
    const double mass = Bench().Mass()->GetDoubleVal() + 1;
    Bench().Mass()->ChangeValue(&mass, true, 0, 0);
    const TTreeChanges changes = history.TakeChanges();
    for (auto _ : state) {
        // The edit is already in place here, so true undoes it and false puts it back. Each pass
        // thus ends in the state it began with, and the same changes can be applied again.
        history.Apply(changes, true);
        history.Apply(changes, false);
    }
}
BENCHMARK(BM_UndoAndRedoOneEdit)->Unit(benchmark::kMicrosecond);

void BM_RecordTheTrees(benchmark::State& state)
{
    // The temporary dies at the end of the statement, so freeing the recorded state is timed too.
    for (auto _ : state)
        benchmark::DoNotOptimize(std::make_unique<TTreeState>(std::vector<TSimObjBase*>{Bench().Document->Wagon(), Bench().Document->Engine()}));
}
BENCHMARK(BM_RecordTheTrees)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (!Bench().Document) {
        std::fprintf(stderr, "the example engine %s did not open\n", CORVANE_EXAMPLE_ENGINE);
        return 1;
    }
    benchsupport::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double save = reporter.Time("BM_SaveDocument");
    // Guards the divisions. One edit is small beside a save, hence four decimals: 5 against 2000
    // microseconds prints 0.0025.
    if (save > 0) {
        std::printf("ratio record one edit / save: %.4f\n", reporter.Time("BM_RecordOneEdit") / save);
        std::printf("ratio undo and redo one edit / save: %.4f\n", reporter.Time("BM_UndoAndRedoOneEdit") / save);
        std::printf("ratio record the trees / save: %.3f\n", reporter.Time("BM_RecordTheTrees") / save);
    }
    benchmark::Shutdown();
    return 0;
}
