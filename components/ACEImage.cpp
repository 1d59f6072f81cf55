/*
 * Turns ACE textures into Qt images and shows them. A load passes the file or the buffer's bytes
 * to ACEToBitmap, which yields a bitmap and an optional mask; AssignHandles converts both to one
 * QImage, and an exception on the way leaves the former picture in place. The control repaints
 * after a change made through its own methods and works out the target rectangle anew at each
 * paint. A change made directly on Picture() needs an update() from the caller.
 */
#include "components/ACEImage.h"

#include "support/ACE.h"
#include "support/Translate.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>

#include <cstring>

EInvalidGraphicOperation::EInvalidGraphicOperation(const std::string& message) : Exception(message) {}

EInvalidGraphicOperation::~EInvalidGraphicOperation() = default;

QImage ACEBitmapToImage(const TBitmap& bitmap, const TBitmap* mask)
{
    if (bitmap.BitsPerPixel() != 32 || bitmap.Width() <= 0 || bitmap.Height() <= 0)
        throw EInvalidGraphicOperation(ACEText(SACEStreamLoad));
    // A mask smaller than the bitmap is ignored, since Bit would be asked for positions outside
    // it; the image is then opaque.
    const bool transparent = mask && mask->Width() >= bitmap.Width() && mask->Height() >= bitmap.Height();
    QImage image(bitmap.Width(), bitmap.Height(), transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // QImage reports a failed allocation by being null.
    if (image.isNull())
        throw std::bad_alloc();
    for (int y = 0; y < bitmap.Height(); ++y) {
        const uint8_t* source = bitmap.ScanLine(y);
        auto* target = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < bitmap.Width(); ++x) {
            const uint8_t* texel = source + 4 * x;  // blue, green, red, unused
            const int alpha = transparent && mask->Bit(x, y) ? 0 : 255;
            // QRgb holds 0xAARRGGBB: the bytes 10 20 30 (hex) with a clear mask bit give FF302010.
            target[x] = qRgba(texel[2], texel[1], texel[0], alpha);
        }
    }
    return image;
}

// The context must match the one in QT_TRANSLATE_NOOP, or the lookup finds no translation.
std::string ACEText(const char* text) { return QCoreApplication::translate("TACEGraphic", text).toStdString(); }

TACEGraphic::TACEGraphic() = default;

TACEGraphic::~TACEGraphic() = default;

void TACEGraphic::AssignHandles(std::unique_ptr<TBitmap> bitmap, std::unique_ptr<TBitmap> mask)
{
    if (!bitmap) {
        FImage = QImage();
        FTransparent = false;
        return;
    }
    // Converted into a local first, so that a throw leaves FImage and FTransparent untouched. The
    // image's alpha channel, not the presence of a mask, decides transparency, and it is read
    // before the image is moved away.
    QImage image = ACEBitmapToImage(*bitmap, mask.get());
    FTransparent = image.hasAlphaChannel();
    FImage = std::move(image);
}

void TACEGraphic::LoadFromFile(const std::string& fileName)
{
    std::unique_ptr<TBitmap> bitmap;
    std::unique_ptr<TBitmap> mask;
    TACESize size;
    const uint32_t result = ACEToBitmap(fileName, bitmap, mask, size);
    // A success code without a bitmap counts as a failure too.
    if (ACEFailed(result) || !bitmap) {
        char message[256];
        ACEErrorMessage(message, sizeof message, result);
        throw EInvalidGraphicOperation(Filled(QCoreApplication::translate("TACEGraphic", SACEFileLoad), fileName, message));
    }
    AssignHandles(std::move(bitmap), std::move(mask));
}

void TACEGraphic::LoadFromStream(QIODevice& stream)
{
    auto* memory = qobject_cast<QBuffer*>(&stream);
    if (!memory)
        throw EInvalidGraphicOperation(ACEText(SACEStreamLoad));
    // The whole buffer is decoded whatever the stream's position, and the position does not move.
    const QByteArray& data = memory->data();
    std::unique_ptr<TBitmap> bitmap;
    std::unique_ptr<TBitmap> mask;
    TACESize size;
    const uint32_t result = ACEToBitmap(data.constData(), static_cast<size_t>(data.size()), bitmap, mask, size);
    if (ACEFailed(result) || !bitmap)
        throw EInvalidGraphicOperation(ACEText(SACEStreamLoad));
    AssignHandles(std::move(bitmap), std::move(mask));
}

void TACEGraphic::SaveToFile(const std::string&) const { throw EInvalidGraphicOperation(ACEText(SACESave)); }

void TACEGraphic::SaveToStream(QIODevice&) const { throw EInvalidGraphicOperation(ACEText(SACESave)); }

void TACEGraphic::LoadFromClipboardFormat() { throw EInvalidGraphicOperation(ACEText(SACEClipboard)); }

void TACEGraphic::SaveToClipboardFormat() const { throw EInvalidGraphicOperation(ACEText(SACEClipboard)); }

TACEImage::TACEImage(QWidget* parent) : QWidget(parent) {}

TACEImage::~TACEImage() = default;

void TACEImage::LoadFromFile(const std::string& fileName)
{
    FPicture.LoadFromFile(fileName);
    update();
}

void TACEImage::Clear()
{
    FPicture.AssignHandles(nullptr, nullptr);
    update();
}

void TACEImage::SetProportional(bool value)
{
    FProportional = value;
    update();
}

void TACEImage::SetStretch(bool value)
{
    FStretch = value;
    update();
}

void TACEImage::SetCenter(bool value)
{
    FCenter = value;
    update();
}

QRect TACEImage::DestRect() const
{
    if (FPicture.Empty())
        return {};
    QSize size(FPicture.Width(), FPicture.Height());
    const QSize area = this->size();
    const bool larger = size.width() > area.width() || size.height() > area.height();
    // Proportional alone only shrinks, Stretch also enlarges. A 400x200 picture in a 100x100
    // control becomes 100x50 when Proportional, and Center then puts it at (0, 25). A 50x50
    // picture keeps its size unless Stretch is set.
    if (FStretch || (FProportional && larger)) {
        if (FProportional)
            size.scale(area, Qt::KeepAspectRatio);
        else
            size = area;
    }
    QPoint origin(0, 0);
    // An unscaled picture wider than the control gets a negative origin, so its middle shows: 300
    // in 100 gives -100.
    if (FCenter)
        origin = QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
    return QRect(origin, size);
}

void TACEImage::paintEvent(QPaintEvent*)
{
    if (FPicture.Empty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(DestRect(), FPicture.Image());
}

TOpenACEDialog::TOpenACEDialog(QWidget* parent) : QFileDialog(parent)
{
    // The stored filter is "description (pattern)|pattern"; Qt wants the first half.
    const QString filter = QCoreApplication::translate("TACEGraphic", SACEFilter);
    // A translated filter without '|' is taken whole, as left(-1) returns the full string.
    setNameFilter(filter.left(filter.indexOf(QLatin1Char('|'))));
    setDefaultSuffix(QStringLiteral("ace"));
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    setSizeGripEnabled(true);
}

TOpenACEDialog::~TOpenACEDialog() = default;
