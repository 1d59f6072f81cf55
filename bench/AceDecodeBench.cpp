// Decoding a compressed 1024 x 1024 ACE texture against the floor of zlib
// inflating the same payload alone: the decoder should add little to it.
#include "support/ACE.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kSize = 1024;

// A picture that compresses about as well as a vehicle texture: smooth
// gradients with panels and some noise.
TBitmap MakePicture()
{
    // 24 bits means three bytes per pixel, which is why the writes below index the line at 3 * x
    // to 3 * x + 2.
    TBitmap picture(kSize, kSize, 24);
    // The fixed seed gives every run the same noise, so the compressed size and the ratio can be
    // compared between runs.
    std::mt19937 rng(7);
    for (int y = 0; y < kSize; ++y) {
        uint8_t* line = picture.ScanLine(y);
        for (int x = 0; x < kSize; ++x) {
            const int panel = ((x / 64) + (y / 96)) % 5;
            // The cast wraps modulo 256. At x = 1023, y = 0 the panel is 15 % 5 = 0 and the sum is
            // 255 plus noise, so noise of 7 gives 262, stored as 6.
            line[3 * x + 0] = static_cast<uint8_t>(x / 4 + panel * 20 + (rng() & 7));
            line[3 * x + 1] = static_cast<uint8_t>(y / 4 + panel * 10 + (rng() & 7));
            line[3 * x + 2] = static_cast<uint8_t>((x + y) / 8 + (rng() & 3));
        }
    }
    return picture;
}

const std::string& CompressedTexture()
{
    // Built on the first call and then shared. Both benchmarks fetch it before their loops, so
    // drawing and encoding are not timed.
    static const std::string bytes = [] {
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("crv-bench-" + std::to_string(getpid()) + ".ace");
        const uint32_t result = BitmapToACE(MakePicture(), path.string(), true);
        if (ACEFailed(result)) {
            std::fprintf(stderr, "BitmapToACE failed: %s\n", ACEErrorText(result).c_str());
            std::exit(1);
        }
        std::ifstream in(path, std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::filesystem::remove(path);
        return data;
    }();
    return bytes;
}

void BM_ZlibInflate(benchmark::State& state)
{
    const std::string& file = CompressedTexture();
    // Bytes 8 to 11 hold the inflated size, lowest byte first: 00 00 40 00 gives 4194304. Each
    // goes through uint8_t because a signed char of 0x80 would otherwise extend to 0xFFFFFF80 and
    // spoil the higher bytes.
    const uint32_t payload = uint32_t(uint8_t(file[8])) | uint32_t(uint8_t(file[9])) << 8
        | uint32_t(uint8_t(file[10])) << 16 | uint32_t(uint8_t(file[11])) << 24;
    std::vector<Bytef> out(payload);
    for (auto _ : state) {
        // uncompress reads this as the buffer's capacity and overwrites it with the length
        // written, so it is set again on each pass.
        uLongf length = out.size();
        // The zlib stream starts after the first 16 bytes, so both pointer and length skip them.
        const int rc = uncompress(out.data(), &length, reinterpret_cast<const Bytef*>(file.data()) + 16,
                                  file.size() - 16);
        if (rc != Z_OK)
            state.SkipWithError("zlib failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * payload);
}
BENCHMARK(BM_ZlibInflate)->Unit(benchmark::kMillisecond);

void BM_ACEToBitmap(benchmark::State& state)
{
    const std::string& file = CompressedTexture();
    for (auto _ : state) {
        // Declared inside the loop, so freeing the decoded bitmaps counts towards the decoding
        // time.
        std::unique_ptr<TBitmap> bitmap, mask;
        TACESize size;
        if (ACEFailed(ACEToBitmap(file.data(), file.size(), bitmap, mask, size)))
            state.SkipWithError("decoding failed");
        benchmark::DoNotOptimize(bitmap.get());
    }
}
BENCHMARK(BM_ACEToBitmap)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchsupport::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double floor = reporter.Time("BM_ZlibInflate");
    const double decode = reporter.Time("BM_ACEToBitmap");
    if (floor > 0 && decode > 0)
        std::printf("ACE decode / zlib inflate alone (%dx%d, compressed %zu bytes): %.2f\n", kSize, kSize,
                    CompressedTexture().size(), decode / floor);
    benchmark::Shutdown();
    return 0;
}
