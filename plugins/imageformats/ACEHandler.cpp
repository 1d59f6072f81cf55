/*
 * Connects the ACE codec to Qt's image plug-in interface. The plug-in decides from the format name
 * or the first bytes whether it is responsible and creates a handler bound to the device; the
 * handler then passes whole files between the device and the aceio functions. A compression option
 * set before write selects the compressed form.
 */
#include "plugins/imageformats/ACEHandler.h"

#include "plugins/imageformats/ACEImageIO.h"

#include <QIODevice>
#include <QImage>
#include <QVariant>

// Peeking leaves the read position alone, so a later read still starts at the signature.
// LooksLikeACE needs 20 bytes to recognise a plain texture.
bool TACEHandler::CanRead(QIODevice* device) { return device && aceio::LooksLikeACE(device->peek(20)); }

bool TACEHandler::canRead() const
{
    if (!CanRead(device()))
        return false;
    setFormat("ace");
    return true;
}

bool TACEHandler::read(QImage* image)
{
    // Takes everything up to the end of the device. The caller's image is assigned only after
    // decoding succeeded.
    const QImage decoded = aceio::ReadACE(device()->readAll());
    if (decoded.isNull())
        return false;
    *image = decoded;
    return true;
}

bool TACEHandler::write(const QImage& image)
{
    const QByteArray file = aceio::WriteACE(image, FCompression > 0);
    // A partial write counts as failure.
    return !file.isEmpty() && device()->write(file) == file.size();
}

QVariant TACEHandler::option(ImageOption option) const
{
    switch (option) {
    case CompressionRatio:
        return FCompression;
    case Size: {
        // The size is in the plain header; a compressed texture must be inflated for it.
        const QByteArray head = device() ? device()->peek(32) : QByteArray();
        // Anything but a plain header gives an invalid QVariant, meaning that the size is unknown
        // without decoding.
        if (head.size() < 32 || !head.startsWith("SIMISA@@"))
            return QVariant();
        const auto word = [&head](int at) {
            // Little-endian: bytes 00 01 00 00 give 256. The uint8_t casts stop bytes from 0x80 up
            // being sign-extended.
            return static_cast<int>(static_cast<uint8_t>(head[at]) | static_cast<uint8_t>(head[at + 1]) << 8 |
                                    static_cast<uint8_t>(head[at + 2]) << 16 | static_cast<uint8_t>(head[at + 3]) << 24);
        };
        return QSize(word(24), word(28));
    }
    default:
        return QVariant();
    }
}

void TACEHandler::setOption(ImageOption option, const QVariant& value)
{
    // A value that does not convert to a number becomes 0, which selects the plain form.
    if (option == CompressionRatio)
        FCompression = value.toInt();
}

bool TACEHandler::supportsOption(ImageOption option) const { return option == CompressionRatio || option == Size; }

QImageIOPlugin::Capabilities TACEPlugin::capabilities(QIODevice* device, const QByteArray& format) const
{
    if (format == "ace")
        return CanRead | CanWrite;
    if (!format.isEmpty())
        return {};
    // Unnamed formats are only ever read: a texture is written when asked for by name.
    if (device && device->isReadable() && TACEHandler::CanRead(device))
        return CanRead;
    return {};
}

QImageIOHandler* TACEPlugin::create(QIODevice* device, const QByteArray& format) const
{
    auto* handler = new TACEHandler;
    handler->setDevice(device);
    handler->setFormat(format.isEmpty() ? QByteArray("ace") : format);
    return handler;
}
