// "pack" and "unpack": the compressed form of simulator files through simpack.
#include "tools/cli/CommandLine.h"
#include "tools/cli/Commands.h"
#include "tools/cli/OutputFile.h"

#include "compression/Simpack.h"
#include "support/MappedFile.h"
#include "support/SimpackError.h"
#include "support/WinLastErr.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <unistd.h>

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

// Runs the codec over the whole input and writes what it hands back to `out`.
int Convert(const std::string& in, const std::string& out, const TMappedFile& input, TCodec codec)
{
    if (input.Size() > std::numeric_limits<uint32_t>::max()) {
        ReportFile(in, "error", "the file is too large");
        return ecFatal;
    }
    void* buffer = nullptr;
    uint32_t length = 0;
    const uint32_t result = codec(input.Data() ? input.Data() : "", static_cast<uint32_t>(input.Size()), &buffer, &length);
    TSimpackBuffer owned(buffer);
    if (SIMPACK_FAILED(result)) {
        ReportFile(in, "error", CodecProblem(result));
        return ecFatal;
    }
    WriteOutputFile(out, buffer, length);
    return ecOk;
}

}  // namespace

int RunPack(const QStringList& arguments)
{
    TCommandLine line("pack",
                      QT_TRANSLATE_NOOP("cli", "Compresses a plain simulator file (one that starts with \"SIMISA@@@@@@@@@@\") into\n"
                      "the simulator's compressed form.\n"
                      "Exit status: 0, 2 the file could not be compressed, 64 bad usage."),
                      "IN OUT");
    line.AddPositional("IN", QT_TRANSLATE_NOOP("cli", "The plain file."));
    line.AddPositional("OUT", QT_TRANSLATE_NOOP("cli", "The compressed file to write."));
    if (!line.Parse(arguments, 2, 2))
        return ecOk;
    const std::string& in = line.Positional()[0];
    const std::string& out = line.Positional()[1];
    try {
        TMappedFile input(in);
        // The codec replaces the first 16 bytes by its own header: anything but
        // a plain image (a text file with byte-order mark, a file already
        // compressed) would lose data.
        if (!StartsWith(input, "SIMIS", 5) || input.Size() < 16 || input.Data()[7] != '@') {
            ReportFile(in, "error", "not a plain simulator file");
            return ecFatal;
        }
        return Convert(in, out, input, TSMemDeflate);
    } catch (const std::exception& error) {
        ReportException({in, out}, error);
        return ecFatal;
    }
}

int RunUnpack(const QStringList& arguments)
{
    TCommandLine line("unpack",
                      QT_TRANSLATE_NOOP("cli", "Decompresses a compressed simulator file into its plain form. A file that is\n"
                      "not compressed is written unchanged.\n"
                      "Exit status: 0, 2 the file could not be decompressed, 64 bad usage."),
                      "IN OUT");
    line.AddPositional("IN", QT_TRANSLATE_NOOP("cli", "The compressed file."));
    line.AddPositional("OUT", QT_TRANSLATE_NOOP("cli", "The plain file to write."));
    if (!line.Parse(arguments, 2, 2))
        return ecOk;
    const std::string& in = line.Positional()[0];
    const std::string& out = line.Positional()[1];
    try {
        TMappedFile input(in);
        // The codec hands a text file back without its byte-order mark; here
        // such a file is not compressed and stays as it is.
        if (StartsWith(input, "\xFF\xFE", 2)) {
            const std::string copy(input.Data(), input.Size());  // OUT may be IN itself
            input.Close();
            WriteOutputFile(out, copy.data(), copy.size());
            return ecOk;
        }
        return Convert(in, out, input, TSMemInflate);
    } catch (const std::exception& error) {
        ReportException({in, out}, error);
        return ecFatal;
    }
}

}  // namespace cli
