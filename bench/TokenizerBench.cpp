// Tokenizing and comment-marking a large engine file, against merely
// converting the same UTF-16 bytes to UTF-8; prints the ratio of the two.
// With --tokenize-files FILE... it only tokenizes those files as opening a
// document does, for scripts/bench-cli.sh to time against the same floor as
// a check.
#include "documents/EngDocument.h"
#include "format/EngParser.h"
#include "format/SimFormat.h"
#include "support/MappedFile.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <utf8cpp/utf8.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// In a raw string the \n inside the quotes stays two characters, while the real line ends are
// plain LF, which LargeFile widens to CRLF. Nested blocks, quoted parentheses and strings joined
// with + give the tokenizer varied input.
const char* const EngineSection = R"SECTION(Engine ( BR232_001
	Wagon ( BR232_001 )
	Type ( Diesel )
	MaxPower ( 2200kW )
	MaxForce ( 340kN )
	MaxContinuousForce ( 270kN )
	MaxVelocity ( 120kmh )
	MainResChargingRate ( 0.6psi/s )
	BrakesEngineBrakeType ( "Air_single_pipe" )
	MaxCurrent ( 4000A )
	WheelRadius ( 0.625m )
	NumWheels ( 6 )
	DieselEngineIdleRPM ( 400 )
	DieselEngineMaxRPM ( 1000 )
	DieselUsedPerHourAtIdle ( 20l/h )
	MaxDieselLevel ( 6000l )
	Sanding ( 20mph )
	Comment ( Tractive effort follows the manufacturer's sheet ( 1975 ) )
	CabView ( BR232.cvf )
	HeadOut ( 1.2m 3.4m 5.1m )
	DerailBufferForce ( "2.5*(176.1t)" )
	EngineControllers (
		Throttle ( 0 1 0.125 0
			NumNotches ( 9
				Notch ( 0 0 Dummy )
				Notch ( 0.125 0 Dummy )
				Notch ( 0.25 0 Dummy )
				Notch ( 0.375 0 Dummy )
				Notch ( 0.5 0 Dummy )
			)
		)
		Brake_Train ( 0 1 0.0125 0
			NumNotches ( 4
				Notch ( 0 0 TrainBrakesControllerReleaseStart )
				Notch ( 0.4 0 TrainBrakesControllerApplyStart )
				Notch ( 0.85 0 TrainBrakesControllerEmergencyStart )
				Notch ( 1 0 TrainBrakesControllerEmergencyStart )
			)
		)
		# Reverser ( 1 )
		DirControl ( -1 0 1 1 )
	)
	Description (
		"Six-axle diesel locomotive for heavy freight.\n" +
		"Built 1973 to 1975, 2200 kW.\n" +
		"Friction ( 1919.4N/m/s )"
	)
)
)SECTION";

// The path is built on the first call and kept, so both benchmarks read the same file; main
// deletes it.
std::string& LargeFile()
{
    static std::string path;
    if (path.empty()) {
        char pattern[] = "/tmp/corvane-bench-XXXXXX";
        const int fd = ::mkstemp(pattern);
        if (fd < 0)
            std::abort();
        ::close(fd);
        path = pattern;
        std::u16string text = u"SIMISA@@@@@@@@@@JINX0D0t______\r\n\r\n";
        const std::u16string section = utf8::utf8to16(std::string(EngineSection));
        // A unit takes 2 bytes, so the loop runs until 524,288 units are reached. Whole sections
        // are added, so the file ends after a closed block and slightly over 1 MiB.
        while (text.size() * 2 < 1024 * 1024)
            for (const char16_t c : section)
                if (c == u'\n')
                    text += u"\r\n";
                else
                    text += c;
        std::ofstream out(path, std::ios::binary);
        // The byte-order mark of little-endian UTF-16; the loop below writes the low byte first to
        // match, so 'S' becomes 53 00.
        out.write("\xFF\xFE", 2);
        for (const char16_t c : text) {
            out.put(static_cast<char>(c & 0xFF));
            out.put(static_cast<char>(c >> 8));
        }
    }
    return path;
}

void BM_ConvertUtf16ToUtf8(benchmark::State& state)
{
    // Mapped once before the loop, so opening the file is not timed here, unlike in the tokenizing
    // benchmark.
    const TMappedFile file(LargeFile());
    for (auto _ : state) {
        // The view is page-aligned, so the units after the byte-order mark
        // can be read in place.
        const auto* units = reinterpret_cast<const char16_t*>(file.Data() + 2);
        std::string text;
        // One byte per unit is enough because the text is ASCII, so the string does not grow. In a
        // file of 1,000,002 bytes, 500,000 units follow the mark and 500,001 bytes are reserved.
        text.reserve(file.Size() / 2);
        utf8::utf16to8(units, units + (file.Size() - 2) / 2, std::back_inserter(text));
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(file.Size()));
}
BENCHMARK(BM_ConvertUtf16ToUtf8)->Unit(benchmark::kMillisecond);

// Each iteration makes a new parser, so opening, parsing and destroying it are all timed. The byte
// rate uses the size of the parser's buffer, not of the file, so main compares the two benchmarks
// by time and not by rate.
void BM_TokenizeAndMarkComments(benchmark::State& state)
{
    int64_t size = 0;
    int nodes = 0;
    for (auto _ : state) {
        TEngParser parser(LargeFile());
        parser.Open();
        size = parser.BufEnd() - parser.BufStart();
        parser.Parse();
        nodes = parser.Count();
        benchmark::DoNotOptimize(parser.First());
    }
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["nodes"] = nodes;
}
BENCHMARK(BM_TokenizeAndMarkComments)->Unit(benchmark::kMillisecond);

// Each file read and tokenized exactly as a document does before it reads
// the tokens into its trees; the number of files that failed goes to stderr.
int TokenizeFiles(int count, char** files)
{
    const TDocTemplate docTemplate = TEngDocument::HeadlessTemplate();
    int failed = 0;
    size_t nodes = 0;
    for (int i = 0; i < count; ++i) {
        try {
            const auto parser = docTemplate.ParserClass(files[i], docTemplate.C22, SimFormat::PlainStorageMark, docTemplate.C21);
            parser->Open();
            parser->CheckHeader();
            parser->Parse();
            // Added only after Parse has returned, so a file that throws earlier adds no tokens.
            // The catch counts it and the loop goes on with the next file.
            nodes += static_cast<size_t>(parser->Count());
            parser->Close();
        } catch (const std::exception&) {
            ++failed;
        }
    }
    std::fprintf(stderr, "%d files, %zu tokens, %d failed\n", count, nodes, failed);
    return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    // Checked before the benchmark library sees the arguments, so file names are not parsed as its
    // options. With "--tokenize-files a b" argc is 4, which passes a count of 2 and the names from
    // argv + 2.
    if (argc > 1 && std::string(argv[1]) == "--tokenize-files")
        return TokenizeFiles(argc - 2, argv + 2);
    benchmark::Initialize(&argc, argv);
    benchsupport::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double floor = reporter.Time("BM_ConvertUtf16ToUtf8");
    const double tokenize = reporter.Time("BM_TokenizeAndMarkComments");
    // Either time is 0 when a filter left its benchmark out, and then no ratio is printed. 12 ms
    // against 3 ms gives 4.00.
    if (floor > 0 && tokenize > 0)
        std::printf("ratio tokenize+comments / UTF-16 to UTF-8: %.2f\n", tokenize / floor);
    ::unlink(LargeFile().c_str());
    benchmark::Shutdown();
    return 0;
}
