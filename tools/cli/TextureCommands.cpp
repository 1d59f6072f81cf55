// "ace2png" and "png2ace": ACE textures through the ACE codec, PNG through
// Qt's image classes.
#include "tools/cli/CommandLine.h"
#include "tools/cli/Commands.h"
#include "tools/cli/OutputFile.h"

#include "support/ACE.h"
#include "support/Bitmap.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

namespace cli {

int RunAceToPng(const QStringList& arguments)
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
    int fit = 0;
    if (line.IsSet("size")) {
        bool number = false;
        fit = QString::fromStdString(line.Value("size")).toInt(&number);
        if (!number || fit <= 0)
            throw EUsageError("--size needs a whole number of pixels above 0, not \"" + line.Value("size") + "\"");
    }

    std::unique_ptr<TBitmap> bitmap;
    std::unique_ptr<TBitmap> mask;
    TACESize size;
    std::string problem;
    const uint32_t result = ACEToBitmap(in, bitmap, mask, size, problem);
    if (ACEFailed(result)) {
        ReportFile(in, "error", problem.empty() ? CodecProblem(result) : problem);
        return ecFatal;
    }
    QImage image(size.Width, size.Height, mask ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) {
        ReportFile(in, "error", "the picture is too large");
        return ecFatal;
    }
    for (int y = 0; y < size.Height; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.Width; ++x) {
            const uint32_t texel = bitmap->Texel(x, y);
            const int alpha = mask && mask->Bit(x, y) ? 0 : 255;
            row[x] = qRgba(static_cast<int>((texel >> 16) & 0xFF), static_cast<int>((texel >> 8) & 0xFF),
                           static_cast<int>(texel & 0xFF), alpha);
        }
    }
    // Previews never enlarge: a file manager shows a small texture at its own size.
    if (fit > 0 && (image.width() > fit || image.height() > fit))
        image = image.scaled(fit, fit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Encoded in memory first: the file itself is written only whole.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) {
        ReportFile(out, "error", writer.errorString().toStdString());
        return ecFatal;
    }
    try {
        WriteOutputFile(out, png.constData(), static_cast<size_t>(png.size()));
    } catch (const std::exception& error) {
        ReportException({out}, error);
        return ecFatal;
    }
    return ecOk;
}

int RunPngToAce(const QStringList& arguments)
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

    QImageReader reader(QString::fromStdString(in));
    QImage image = reader.read();
    if (image.isNull()) {
        ReportFile(in, "error", reader.errorString().toStdString());
        return ecFatal;
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    bool transparent = false;
    TBitmap bitmap(image.width(), image.height(), 24);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uint8_t* texels = bitmap.ScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            texels[3 * x] = static_cast<uint8_t>(qBlue(row[x]));
            texels[3 * x + 1] = static_cast<uint8_t>(qGreen(row[x]));
            texels[3 * x + 2] = static_cast<uint8_t>(qRed(row[x]));
            transparent = transparent || qAlpha(row[x]) != 255;
        }
    }
    std::vector<uint8_t> data;
    const uint32_t result = BitmapToACE(bitmap, data, line.IsSet("compress"));
    if (ACEFailed(result)) {
        ReportFile(in, "error", CodecProblem(result));
        return ecFatal;
    }
    try {
        WriteOutputFile(out, data.data(), data.size());
    } catch (const std::exception& error) {
        ReportException({out}, error);
        return ecFatal;
    }
    if (transparent) {
        ReportFile(in, "warning", "transparency dropped: the texture has no mask or alpha channel");
        return ecFindings;
    }
    return ecOk;
}

}  // namespace cli
