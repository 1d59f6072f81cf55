// Reading and saving whole vehicle documents through the document manager,
// against the floor of tokenizing the same files alone; prints files/s, MB/s
// and the ratios. The files are the wagon and engine files of the corpus that
// open (CORVANE_CORPUS_DIR, default ../shared/corpus), or a generated set. A
// damaged file of one long line with a warning per parameter shows that
// warnings cost no walk back over the line.
#include "documents/DocManager.h"
#include "documents/EngDocument.h"
#include "format/EngParser.h"
#include "support/ExceptionDisplay.h"
#include "support/Messages.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Makes the folder and its two subfolders on the first call and returns the same path afterwards.
// The process id keeps runs at the same time apart. Whatever the benchmarks write goes below it,
// so main can remove it all in one call at the end.
const fs::path& ScratchDir()
{
    static const fs::path dir = [] {
        const fs::path path = fs::temp_directory_path() / ("crv-bench-doc-" + std::to_string(::getpid()));
        fs::create_directories(path / "generated");
        fs::create_directories(path / "saved");
        return path;
    }();
    return dir;
}

// Writes the byte order mark FF FE and then each UTF-16 unit with its low byte first, so "S"
// (U+0053) becomes 53 00. A character outside the basic plane gives two units, written in order.
// utf8to16 throws on malformed UTF-8; the callers here pass plain ASCII.
std::string Utf16File(const std::string& utf8)
{
    const std::u16string wide = utf8::utf8to16(utf8);
    std::string bytes("\xFF\xFE", 2);
    for (const char16_t c : wide) {
        bytes.push_back(static_cast<char>(c & 0xFF));
        bytes.push_back(static_cast<char>(c >> 8));
    }
    return bytes;
}

// Forty engine files of some 20 KB each, when there is no corpus.
std::vector<std::string> GeneratedFiles()
{
    std::vector<std::string> files;
    for (int n = 0; n < 40; ++n) {
        // The 40 after Lights states how many Light blocks the loop below adds, so the two numbers
        // have to change together.
        std::string body = "SIMISA@@@@@@@@@@JINX0D0t______\r\n\r\nWagon ( Loco" + std::to_string(n)
            + "\r\n\tType ( Engine )\r\n\tMass ( 80t )\r\n\tSize ( 3m 4.2m 19m )\r\n\tLights ( 40\r\n";
        for (int i = 0; i < 40; ++i)
            body += "\t\tLight (\r\n\t\t\tType ( 0 )\r\n\t\t\tConditions ( Headlight ( 2 ) )\r\n\t\t\tStates ( 1\r\n"
                    "\t\t\t\tState ( Duration ( 0 ) LightColour ( ff00ff00 ) Position ( 0 2 "
                + std::to_string(i) + " ) Radius ( 0.3 ) )\r\n\t\t\t)\r\n\t\t)\r\n";
        // The first two parentheses close the Lights and Wagon blocks left open above; the Engine
        // block then follows at the top level.
        body += "\t)\r\n)\r\nEngine ( Loco" + std::to_string(n)
            + "\r\n\tWagon ( Loco )\r\n\tType ( Diesel )\r\n\tMaxPower ( 2200kW )\r\n\tMaxForce ( 340kN )\r\n"
              "\tMaxVelocity ( 120kmh )\r\n\tEngineControllers (\r\n\t\tThrottle ( 0 1 0.125 0\r\n"
              "\t\t\tNumNotches ( 2 Notch ( 0 0 Dummy ) Notch ( 1 0 Dummy ) )\r\n\t\t)\r\n\t)\r\n)\r\n";
        const fs::path path = ScratchDir() / "generated" / ("Loco" + std::to_string(n) + ".eng");
        const std::string bytes = Utf16File(body);
        // The stream is a temporary, so it is flushed and closed at the end of this statement. The
        // file is therefore complete before its size is taken or a parser reads it.
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        files.push_back(path.string());
    }
    return files;
}

struct TFileSet {
    std::vector<std::string> Files;
    // Sum of the sizes on disk. For the generated set that is two bytes per character, so MB/s
    // refers to UTF-16 bytes and not to characters.
    int64_t Bytes = 0;
    bool FromCorpus = false;
};

// The vehicle files of the corpus that open as documents.
const TFileSet& Files()
{
    // Runs once. main asks for the set before it starts the benchmarks, so the folder scan and the
    // trial opens below stay out of the timings.
    static const TFileSet set = [] {
        TFileSet result;
        const char* env = std::getenv("CORVANE_CORPUS_DIR");
        // A variable that is set but empty counts as unset and falls back to the built-in path.
        const fs::path corpus = env && *env ? fs::path(env) : fs::path(CORVANE_CORPUS);
        std::vector<std::string> candidates;
        // With an error code, a missing corpus folder makes is_directory return false instead of
        // throwing, and the generated set takes over.
        std::error_code error;
        if (fs::is_directory(corpus, error))
            for (const auto& entry : fs::recursive_directory_iterator(corpus, error)) {
                std::string extension = entry.path().extension().string();
                std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
                if (entry.is_regular_file() && (extension == ".eng" || extension == ".wag"))
                    candidates.push_back(entry.path().string());
            }
        // Directory iteration has no specified order; sorting makes each run take the files in the
        // same sequence.
        std::sort(candidates.begin(), candidates.end());
        TDocManager manager;
        // Each candidate is opened once as a trial. Files that do not open are left out of the
        // list, and so out of the file and byte totals too.
        for (const std::string& file : candidates)
            if (manager.OpenDocument(TEngDocument::HeadlessTemplate(), file)) {
                result.Files.push_back(file);
                manager.Clear();
            }
        // Has to be set before the fallback fills the list, since afterwards the list no longer
        // tells where the files came from.
        result.FromCorpus = !result.Files.empty();
        if (!result.FromCorpus)
            result.Files = GeneratedFiles();
        for (const std::string& file : result.Files)
            result.Bytes += static_cast<int64_t>(fs::file_size(file));
        return result;
    }();
    return set;
}

// Turns passes into totals for files/s and MB/s: 10 passes over the 40 generated files count as
// 400 items. It fits only benchmarks that go through the whole set in each pass.
void Processed(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Files().Files.size()));
    state.SetBytesProcessed(state.iterations() * Files().Bytes);
}

void BM_TokenizeFiles(benchmark::State& state)
{
    for (auto _ : state)
        for (const std::string& file : Files().Files) {
            TEngParser parser(file);
            parser.Open();
            parser.Parse();
            benchmark::DoNotOptimize(parser.First());
        }
    Processed(state);
}
// Real time makes the rates follow the wall clock, which includes waiting for the disk; CPU time
// would leave that out.
BENCHMARK(BM_TokenizeFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadDocuments(benchmark::State& state)
{
    TDocManager manager;
    const TDocTemplate docTemplate = TEngDocument::HeadlessTemplate();
    for (auto _ : state) {
        // The documents of one pass stay open together until Clear, which is inside the loop, so
        // closing them is part of the measured time.
        for (const std::string& file : Files().Files)
            benchmark::DoNotOptimize(manager.OpenDocument(docTemplate, file));
        manager.Clear();
    }
    Processed(state);
}
BENCHMARK(BM_ReadDocuments)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadAndSaveDocuments(benchmark::State& state)
{
    TDocManager manager;
    const TDocTemplate docTemplate = TEngDocument::HeadlessTemplate();
    const fs::path saved = ScratchDir() / "saved";
    for (auto _ : state) {
        // The index names the saved copy, so files of the same name from different corpus folders
        // do not overwrite each other: the third file, if a .wag, becomes 2.wag. A document that
        // does not open is passed over.
        for (size_t i = 0; i < Files().Files.size(); ++i)
            if (TDocument* doc = manager.OpenDocument(docTemplate, Files().Files[i]))
                doc->Save((saved / (std::to_string(i) + fs::path(Files().Files[i]).extension().string())).string());
        manager.Clear();
    }
    Processed(state);
}
BENCHMARK(BM_ReadAndSaveDocuments)->Unit(benchmark::kMillisecond)->UseRealTime();

// A damaged file: LF line ends make it one line, and each of its 20000
// parameters is unknown, so every one gives a warning with its line.
const std::string& LongLineFile()
{
    static const std::string path = [] {
        // Only the header lines end in CR LF. From "Wagon" on there are bare LFs, so the long line
        // holds the whole block.
        std::string body = "SIMISA@@@@@@@@@@JINX0D0t______\r\n\r\nWagon ( W\n";
        for (int i = 0; i < 20000; ++i)
            body += "\tUnknown" + std::to_string(i) + " ( 20t )\n";
        body += ")\n";
        // This file lies beside the generated ones but is not in Files(), which lists only paths
        // that GeneratedFiles wrote itself or the corpus supplied.
        const fs::path file = ScratchDir() / "generated" / "LongLine.wag";
        const std::string bytes = Utf16File(body);
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file.string();
    }();
    return path;
}

void BM_TokenizeLongLine(benchmark::State& state)
{
    for (auto _ : state) {
        TEngParser parser(LongLineFile());
        parser.Open();
        parser.Parse();
        benchmark::DoNotOptimize(parser.First());
    }
}
BENCHMARK(BM_TokenizeLongLine)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadLongLineWithWarnings(benchmark::State& state)
{
    TDocManager manager;
    const TDocTemplate docTemplate = TEngDocument::HeadlessTemplate();
    // Clear closes the document on each pass, so every pass reads the file afresh and closing is
    // timed as well.
    for (auto _ : state) {
        benchmark::DoNotOptimize(manager.OpenDocument(docTemplate, LongLineFile()));
        manager.Clear();
    }
}
BENCHMARK(BM_ReadLongLineWithWarnings)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Files that open with warnings would otherwise print them; the rest is quiet too.
    SetExceptionHandler([](const std::exception&) {});
    // The first call to Files() opens the corpus candidates, so the handler has to be installed
    // before this line.
    std::printf("%zu %s files, %.1f MB\n", Files().Files.size(), Files().FromCorpus ? "corpus" : "generated",
                static_cast<double>(Files().Bytes) / 1e6);
    benchsupport::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double floor = reporter.Time("BM_TokenizeFiles");
    // Guards the divisions. With a floor of 50 ms and reading at 150 ms, the first ratio prints
    // 3.00.
    if (floor > 0) {
        std::printf("ratio read / tokenize alone: %.2f\n", reporter.Time("BM_ReadDocuments") / floor);
        std::printf("ratio read and save / tokenize alone: %.2f\n", reporter.Time("BM_ReadAndSaveDocuments") / floor);
    }
    if (const double line = reporter.Time("BM_TokenizeLongLine"); line > 0)
        std::printf("ratio read one long line with warnings / tokenize it: %.2f\n",
                    reporter.Time("BM_ReadLongLineWithWarnings") / line);
    SetExitCode(0);
    std::error_code ignored;
    // The error code overload keeps a failed clean-up from throwing at the end of a finished run.
    fs::remove_all(ScratchDir(), ignored);
    benchmark::Shutdown();
    return 0;
}
