// "ace2png" and "png2ace": ACE textures through the ACE codec, PNG through
// Qt's image classes in the picture module.
#include "tools/cli/CommandLine.h"
#include "tools/cli/Commands.h"
#include "tools/cli/OutputFile.h"
#include "tools/cli/PictureModule.h"

#include "support/ACE.h"
#include "support/Bitmap.h"

namespace cli {

// Decodes the texture into a bitmap and a mask, has the picture module encode both as PNG in
// memory, and writes the file last. A failure in an earlier step thus returns before the output is
// touched.
int RunAceToPng(std::span<const std::string> arguments)
{
    TCommandLine line("ace2png",
                      QT_TRANSLATE_NOOP("cli", "Converts an ACE texture, plain or compressed, into a PNG picture. Transparent\n"
                      "texels of textures with a mask become transparent pixels. With --size the\n"
                      "picture is shrunk to fit a square of N pixels, keeping its aspect (a preview).\n"
                      "Exit status: 0, 2 the texture could not be converted, 64 bad usage."),
                      "IN.ace OUT.png");
    line.AddPositional("IN.ace", QT_TRANSLATE_NOOP("cli", "The texture to read."));
    line.AddPositional("OUT.png", QT_TRANSLATE_NOOP("cli", "The picture to write."));
    line.AddValueOption({"size"}, QT_TRANSLATE_NOOP("cli", "Fit the picture into N x N pixels; smaller pictures stay as they are."), "N");
    if (!line.Parse(arguments, 2, 2))
        return ecOk;
    const std::string& in = line.Positional()[0];
    const std::string& out = line.Positional()[1];
    // 0 means that no size was asked for, which is why a 0 given by the user is refused below.
    int fit = 0;
    if (line.IsSet("size")) {
        bool number = false;
        fit = QString::fromStdString(line.Value("size")).toInt(&number);
        // "abc" and "12.5" fail the conversion; "0" and "-5" convert but fail the second test.
        if (!number || fit <= 0)
            throw EUsageError("--size needs a whole number of pixels above 0, not \"" + line.Value("size") + "\"");
    }

    std::unique_ptr<TBitmap> bitmap;
    std::unique_ptr<TBitmap> mask;
    TACESize size;
    std::string problem;
    const uint32_t result = ACEToBitmap(in, bitmap, mask, size, problem);
    if (ACEFailed(result)) {
        // The decoder's own message is preferred; without one, the text is derived from the result
        // code.
        ReportFile(in, "error", problem.empty() ? CodecProblem(result) : problem);
        return ecFatal;
    }
    // Encoded in memory first: the file itself is written only whole.
    std::string png;
    std::string picture;
    // On failure, picture holds the message to report, and the result decides which file is named:
    // the output when encoding failed, the input when it was too large or could not be read. If
    // the module itself cannot be loaded, PictureModule throws and Run ends the command with
    // ecFatal.
    switch (PictureModule().BitmapToPng(*bitmap, mask.get(), fit, png, picture)) {
    case TPictureResult::Ok:
        break;
    case TPictureResult::EncodeFailed:
        ReportFile(out, "error", picture);
        return ecFatal;
    case TPictureResult::TooLarge:
    case TPictureResult::ReadFailed:
        ReportFile(in, "error", picture);
        return ecFatal;
    }
    // Caught here so that the report names the output file; the handler in Run knows only the
    // command.
    try {
        WriteOutputFile(out, png.data(), png.size());
    } catch (const std::exception& error) {
        ReportException({out}, error);
        return ecFatal;
    }
    return ecOk;
}

// Works the other way round: the picture module reads the picture, the codec encodes it in memory,
// and the file is written last. Lost transparency is only remembered at first, because it does not
// stop the conversion.
int RunPngToAce(std::span<const std::string> arguments)
{
    TCommandLine line("png2ace",
                      QT_TRANSLATE_NOOP("cli", "Converts a picture (PNG or another format Qt reads) into a 24-bit planar ACE\n"
                      "texture. Transparency is dropped with a warning.\n"
                      "Exit status: 0, 1 transparency dropped, 2 the picture could not be converted, 64."),
                      "IN.png OUT.ace");
    line.AddPositional("IN.png", QT_TRANSLATE_NOOP("cli", "The picture to read."));
    line.AddPositional("OUT.ace", QT_TRANSLATE_NOOP("cli", "The texture to write."));
    line.AddFlag("compress", QT_TRANSLATE_NOOP("cli", "Write the compressed form of the texture."));
    if (!line.Parse(arguments, 2, 2))
        return ecOk;
    const std::string& in = line.Positional()[0];
    const std::string& out = line.Positional()[1];

    std::unique_ptr<TBitmap> bitmap;
    bool transparent = false;
    std::string picture;
    // Whatever the failure, the input is named, since nothing has been done with the output yet.
    if (PictureModule().ReadPicture(in, bitmap, transparent, picture) != TPictureResult::Ok) {
        ReportFile(in, "error", picture);
        return ecFatal;
    }
    std::vector<uint8_t> data;
    const uint32_t result = BitmapToACE(*bitmap, data, line.IsSet("compress"));
    if (ACEFailed(result)) {
        // Encoding works on the picture's data alone, so the input is named here too.
        ReportFile(in, "error", CodecProblem(result));
        return ecFatal;
    }
    try {
        WriteOutputFile(out, data.data(), data.size());
    } catch (const std::exception& error) {
        ReportException({out}, error);
        return ecFatal;
    }
    // Comes after the write, so the warning and ecFindings mean that the texture exists. A failed
    // write has already returned ecFatal without it.
    if (transparent) {
        ReportFile(in, "warning", "transparency dropped: the texture has no mask or alpha channel");
        return ecFindings;
    }
    return ecOk;
}

}  // namespace cli
