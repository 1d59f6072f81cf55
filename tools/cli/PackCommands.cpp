// "pack" and "unpack": the compressed form of simulator files through simpack,
// one file into another, or many files into a folder or in place, saved as
// batches made durable together.
#include "tools/cli/BatchSave.h"
#include "tools/cli/CommandLine.h"
#include "tools/cli/Commands.h"
#include "tools/cli/OutputFile.h"
#include "tools/cli/ParallelRun.h"
#include "tools/cli/Report.h"

#include "compression/Simpack.h"
#include "support/DiskPath.h"
#include "support/MappedFile.h"
#include "support/SimpackError.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace fs = std::filesystem;

namespace cli {

namespace {

struct TBufferRelease {
    void operator()(void* buffer) const { TSDestroyBuffer(buffer); }
};
using TSimpackBuffer = std::unique_ptr<void, TBufferRelease>;

bool StartsWith(const TMappedFile& file, const char* prefix, size_t length)
{
    return file.Size() >= length && std::memcmp(file.Data(), prefix, length) == 0;
}

using TCodec = uint32_t (*)(const void* data, uint32_t length, void** outBuffer, uint32_t* outLength);

enum class TDirection { Pack, Unpack };

// Where a file goes: into another file, or into a save batch (in place or
// into a folder).
struct TDestination {
    std::string FileName;
    TOutputSave Save;
    // The file is its own input: when it would not change, it stays as it is.
    bool InPlace = false;
};

// Converts the file `in` and writes the result to its destination. Raises an
// exception whose message begins with the name of the file concerned.
void ConvertFile(TDirection direction, const std::string& in, const TDestination& out)
{
    TMappedFile input(in);
    if (direction == TDirection::Pack) {
        // The codec replaces the first 16 bytes by its own header: anything
        // but a plain image (a text file with byte-order mark, a file already
        // compressed) would lose data.
        if (!StartsWith(input, "SIMIS", 5) || input.Size() < 16 || input.Data()[7] != '@')
            throw Exception(in + ": not a plain simulator file");
    } else if (StartsWith(input, "\xFF\xFE", 2)) {
        // The codec hands a text file back without its byte-order mark; here
        // such a file is not compressed and stays as it is.
        if (out.InPlace)
            return;
        const std::string copy(input.Data(), input.Size());  // OUT may be IN itself
        input.Close();
        WriteOutputFile(out.FileName, copy.data(), copy.size(), out.Save);
        return;
    }
    if (input.Size() > std::numeric_limits<uint32_t>::max())
        throw Exception(in + ": the file is too large");
    const TCodec codec = direction == TDirection::Pack ? TSMemDeflate : TSMemInflate;
    void* buffer = nullptr;
    uint32_t length = 0;
    const uint32_t result = codec(input.Data() ? input.Data() : "", static_cast<uint32_t>(input.Size()), &buffer, &length);
    TSimpackBuffer owned(buffer);
    if (SIMPACK_FAILED(result))
        throw Exception(in + ": " + CodecProblem(result));
    // A plain file unpacked comes back as it was: in place there is nothing to save.
    if (out.InPlace && length == input.Size() && std::memcmp(buffer, input.Data(), length) == 0)
        return;
    WriteOutputFile(out.FileName, buffer, length, out.Save);
}

struct TCommandTexts {
    const char* Name;
    const char* Description;
    const char* In;
    const char* Out;
};

int RunCodecCommand(TDirection direction, const TCommandTexts& texts, std::span<const std::string> arguments)
{
    TCommandLine line(texts.Name, texts.Description, "IN OUT | -o DIR FILE... | --in-place FILE...");
    line.AddPositional("IN", texts.In);
    line.AddPositional("OUT", texts.Out);
    line.AddPositional("FILE", QT_TRANSLATE_NOOP("cli", "With -o or --in-place: the files, any number."));
    line.AddValueOption({"o", "output"}, QT_TRANSLATE_NOOP("cli", "Write each FILE into DIR under its own name, without backups."),
                        "DIR");
    line.AddFlag("in-place", QT_TRANSLATE_NOOP("cli", "Replace each FILE, keeping the version first replaced as FILE.org."));
    line.AddFlag("force", QT_TRANSLATE_NOOP("cli", "With --in-place: also replace read-only files."));
    AddJobsOption(line);
    if (!line.Parse(arguments, 1, SIZE_MAX))
        return ecOk;
    const bool intoFolder = line.IsSet("output");
    const bool inPlace = line.IsSet("in-place");
    const bool force = line.IsSet("force");
    const std::vector<std::string>& files = line.Positional();
    const unsigned jobs = JobCount(line);

    if (!intoFolder && !inPlace) {
        if (files.size() != 2)
            throw EUsageError(std::string(files.size() < 2 ? "too few" : "too many")
                              + " arguments: IN OUT, or FILE... with -o DIR or --in-place");
        try {
            ConvertFile(direction, files[0], {files[1], {}, false});
            return ecOk;
        } catch (const std::exception& error) {
            ReportException({files[0], files[1]}, error);
            return ecFatal;
        }
    }
    if (intoFolder && inPlace)
        throw EUsageError("-o and --in-place exclude each other");
    const std::string folder = line.Value("output");
    if (intoFolder && !MakeOutputFolder(folder))
        return ecFatal;

    int result = ecOk;
    // Each file's output name, and why it failed; said once its save is in place.
    std::vector<std::string> outputs(files.size());
    std::vector<std::optional<std::string>> problems(files.size());
    // Output files claimed so far, in input order.
    std::set<std::string> claimed;
    TBatchSaver saver([&](size_t index, const std::string& error) {
        if (!error.empty() && !problems[index])
            problems[index] = error;
        if (problems[index]) {
            ReportException({files[index], outputs[index]}, Exception(*problems[index]));
            result = ecFatal;
        }
    });

    TParallelJobs parallel;
    parallel.MakeContext = [&]() -> TParallelJobs::Context {
        return [&](size_t index) {
            saver.WaitForTurn(index);
            const std::string& in = files[index];
            // A worker that failed would leave the others waiting for their turn.
            try {
                TDestination out;
                // The file's own folder as the output folder is converting in place.
                out.InPlace = !intoFolder || IsOwnFolder(folder, in);
                out.FileName = out.InPlace ? in : (fs::path(folder) / fs::path(in).filename()).string();
                out.Save = {&saver.Batch(), index, out.InPlace};
                outputs[index] = out.FileName;
                // A file made read-only is not replaced, as the editor and
                // the other commands do not save over it.
                if (out.InPlace && !force && IsReadOnlyFile(in))
                    problems[index] = in + ": read-only, not saved";
                else
                    ConvertFile(direction, in, out);
            } catch (const std::exception& error) {
                problems[index] = error.what();
            } catch (...) {
                problems[index] = in + ": unexpected error";
            }
            return TFileReport();
        };
    };
    parallel.Deliver = [&](size_t index, TFileReport&) {
        try {
            // Of two inputs of one output, the first that is converted stays.
            std::error_code error;
            const fs::path output = fs::weakly_canonical(outputs[index], error);
            if (!problems[index] && !claimed.insert(error ? outputs[index] : output.string()).second) {
                saver.Batch().Withdraw(index);
                problems[index] = files[index] + ": not saved: "
                                  + (inPlace ? std::string("the file is given more than once")
                                             : "another file of this name has been saved into " + folder);
            }
            saver.Deliver(index);
        } catch (...) {
            // Workers waiting for their turn must not keep the run from ending.
            saver.StopWaiting();
            throw;
        }
    };
    RunInOrder(files.size(), jobs, parallel);
    saver.Flush();
    return result;
}

}  // namespace

int RunPack(std::span<const std::string> arguments)
{
    return RunCodecCommand(
        TDirection::Pack,
        {"pack",
         QT_TRANSLATE_NOOP("cli", "Compresses plain simulator files (ones that start with \"SIMISA@@@@@@@@@@\") into\n"
                                  "the simulator's compressed form: IN into OUT, or each FILE into DIR under its own\n"
                                  "name, or each FILE in place. A file that cannot be compressed is left as it was.\n"
                                  "Exit status: 0, 2 a file could not be compressed or saved, 64 bad usage."),
         QT_TRANSLATE_NOOP("cli", "The plain file."), QT_TRANSLATE_NOOP("cli", "The compressed file to write.")},
        arguments);
}

int RunUnpack(std::span<const std::string> arguments)
{
    return RunCodecCommand(
        TDirection::Unpack,
        {"unpack",
         QT_TRANSLATE_NOOP("cli", "Decompresses compressed simulator files into their plain form: IN into OUT, or\n"
                                  "each FILE into DIR under its own name, or each FILE in place. A file that is not\n"
                                  "compressed is written unchanged (in place: left as it is).\n"
                                  "Exit status: 0, 2 a file could not be decompressed or saved, 64 bad usage."),
         QT_TRANSLATE_NOOP("cli", "The compressed file."), QT_TRANSLATE_NOOP("cli", "The plain file to write.")},
        arguments);
}

}  // namespace cli
