/*
 * Carries pictures between TBitmap and Qt's QImage: one function encodes texels as PNG bytes in
 * memory, the other decodes a picture file into a new 24-bit bitmap. Both work row by row on
 * 32-bit QRgb pixels. On failure they return a code with a text in `problem` and leave the result
 * arguments untouched. C linkage keeps the exported names unmangled, so they can be looked up by
 * the strings in the header.
 */
#include "tools/cli/pictures/Pictures.h"

#include "support/Bitmap.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <type_traits>

using cli::TPictureResult;

extern "C" {

Q_DECL_EXPORT TPictureResult CorvaneBitmapToPng(const TBitmap& texels, const TBitmap* mask, int fit, std::string& png,
                                                std::string& problem);
Q_DECL_EXPORT TPictureResult CorvaneReadPicture(const std::string& fileName, std::unique_ptr<TBitmap>& bitmap,
                                                bool& transparent, std::string& problem);

// The mask is applied before scaling, so smooth scaling blends transparency along its edges. With
// fit 128, 512 x 256 becomes 128 x 64, while 100 x 50 stays as it is.
TPictureResult CorvaneBitmapToPng(const TBitmap& texels, const TBitmap* mask, int fit, std::string& png,
                                  std::string& problem)
{
    QImage image(texels.Width(), texels.Height(), mask ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) {
        problem = "the picture is too large";
        return TPictureResult::TooLarge;
    }
    for (int y = 0; y < texels.Height(); ++y) {
        // Both formats chosen above use 32 bits per pixel, which makes the cast to QRgb valid.
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < texels.Width(); ++x) {
            const uint32_t texel = texels.Texel(x, y);
            // The mask is read at the texel's own position, so it must cover the whole picture.
            const int alpha = mask && mask->Bit(x, y) ? 0 : 255;
            // Texel 0xFF8000 gives red 255, green 128, blue 0.
            row[x] = qRgba(static_cast<int>((texel >> 16) & 0xFF), static_cast<int>((texel >> 8) & 0xFF),
                           static_cast<int>(texel & 0xFF), alpha);
        }
    }
    // Previews never enlarge: a file manager shows a small texture at its own size.
    if (fit > 0 && (image.width() > fit || image.height() > fit))
        image = image.scaled(fit, fit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) {
        problem = writer.errorString().toStdString();
        return TPictureResult::EncodeFailed;
    }
    // PNG data contains zero bytes, so the length is passed explicitly.
    png.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
    return TPictureResult::Ok;
}

TPictureResult CorvaneReadPicture(const std::string& fileName, std::unique_ptr<TBitmap>& bitmap, bool& transparent,
                                  std::string& problem)
{
    QImageReader reader(QString::fromStdString(fileName));
    QImage image = reader.read();
    if (image.isNull()) {
        problem = reader.errorString().toStdString();
        return TPictureResult::ReadFailed;
    }
    // One known format lets the loop read any source as QRgb; pictures without alpha come out
    // fully opaque.
    image = image.convertToFormat(QImage::Format_ARGB32);
    transparent = false;
    bitmap = std::make_unique<TBitmap>(image.width(), image.height(), 24);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // Asking for each row's address avoids assuming how the bitmap orders or pads its rows.
        uint8_t* texels = bitmap->ScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            // Bytes go blue, green, red: pixel 2 fills bytes 6, 7 and 8. Alpha is not stored, only
            // noted in `transparent`.
            texels[3 * x] = static_cast<uint8_t>(qBlue(row[x]));
            texels[3 * x + 1] = static_cast<uint8_t>(qGreen(row[x]));
            texels[3 * x + 2] = static_cast<uint8_t>(qRed(row[x]));
            transparent = transparent || qAlpha(row[x]) != 255;
        }
    }
    return TPictureResult::Ok;
}

}  // extern "C"

// The program calls these through the types of the header.
static_assert(std::is_same_v<decltype(&CorvaneBitmapToPng), cli::TBitmapToPngProc>);
// A lookup by name carries no types, so a signature that drifted from the header would otherwise
// go unnoticed until the call.
static_assert(std::is_same_v<decltype(&CorvaneReadPicture), cli::TReadPictureProc>);
