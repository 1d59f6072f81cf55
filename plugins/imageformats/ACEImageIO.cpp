/*
 * Converts between ACE file bytes and QImage, using TBitmap as the step in between. Reading merges
 * the colour bitmap and the optional mask into one image; writing passes on colour only. Failures
 * come back as an empty result, with the text stored in the optional error string, which is left
 * untouched on success.
 */
#include "plugins/imageformats/ACEImageIO.h"

#include "support/ACE.h"
#include "support/Bitmap.h"

#include <cstring>
#include <memory>
#include <vector>

namespace aceio {

namespace {

void SetError(QString* error, uint32_t result)
{
    if (error)
        *error = QString::fromStdString(ACEErrorText(result));
}

}  // namespace

bool LooksLikeACE(const QByteArray& head)
{
    // A plain texture's header starts with the number 1 after the signature.
    static const char plain[] = "SIMISA@@@@@@@@@@\x01\x00\x00\x00";
    // Compares 16 signature bytes and a 32-bit 1. memcmp is needed because the pattern contains
    // zero bytes, and the size test keeps it from reading past a short head.
    if (head.size() >= 20 && std::memcmp(head.constData(), plain, 20) == 0)
        return true;
    return head.startsWith("SIMISA@F");
}

QImage ReadACE(const QByteArray& file, QString* error)
{
    std::unique_ptr<TBitmap> bitmap;
    std::unique_ptr<TBitmap> mask;
    TACESize size;
    const uint32_t result = ACEToBitmap(file.constData(), static_cast<size_t>(file.size()), bitmap, mask, size);
    if (ACEFailed(result) || !bitmap) {
        SetError(error, result);
        return QImage();
    }
    // An alpha channel is used only when the texture came with a mask.
    QImage image(size.Width, size.Height, mask ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) {
        SetError(error, ACEResult(aceOutOfMemory));
        return QImage();
    }
    for (int y = 0; y < size.Height; ++y) {
        // QRgb is a number of the form 0xAARRGGBB, so the channels are reordered: bytes 10 20 30
        // (hex) become 0xFF302010. A set mask bit makes the pixel fully transparent.
        const uint8_t* texel = bitmap->ScanLine(y);  // blue, green, red, unused
        auto* pixel = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.Width; ++x, texel += 4)
            pixel[x] = qRgba(texel[2], texel[1], texel[0], mask && mask->Bit(x, y) ? 0 : 255);
    }
    return image;
}

QByteArray WriteACE(const QImage& image, bool compress, QString* error)
{
    if (image.isNull()) {
        SetError(error, ACEResult(aceCreateBitmap));
        return QByteArray();
    }
    // Gives one known 32-bit layout, so that scan lines can be read as QRgb; alpha is dropped.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    std::vector<uint8_t> file;
    uint32_t result;
    try {
        TBitmap bitmap(rgb.width(), rgb.height(), 32);
        for (int y = 0; y < rgb.height(); ++y) {
            const auto* pixel = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            uint8_t* texel = bitmap.ScanLine(y);
            for (int x = 0; x < rgb.width(); ++x, texel += 4) {
                texel[0] = static_cast<uint8_t>(qBlue(pixel[x]));
                texel[1] = static_cast<uint8_t>(qGreen(pixel[x]));
                texel[2] = static_cast<uint8_t>(qRed(pixel[x]));
            }
        }
        result = BitmapToACE(bitmap, file, compress);
    } catch (const std::bad_alloc&) {
        // Turns an allocation failure into an ordinary error result, so callers see an empty
        // array, not this exception.
        result = ACEResult(aceOutOfMemory);
    }
    if (ACEFailed(result)) {
        SetError(error, result);
        return QByteArray();
    }
    // This constructor copies the bytes, so the result outlives the local vector.
    return QByteArray(reinterpret_cast<const char*>(file.data()), static_cast<qsizetype>(file.size()));
}

}  // namespace aceio
