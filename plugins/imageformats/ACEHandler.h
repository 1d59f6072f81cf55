// The image-format plug-in "ace": lets every Qt program read ACE textures
// (plain and compressed, every kind the codec reads) and write 24-bit ones.
#pragma once

#include <QImageIOHandler>
#include <QImageIOPlugin>

class TACEHandler : public QImageIOHandler {
public:
    bool canRead() const override;
    bool read(QImage* image) override;
    // Writes a 3-channel texture; a CompressionRatio above 0 writes the compressed form.
    bool write(const QImage& image) override;

    QVariant option(ImageOption option) const override;
    void setOption(ImageOption option, const QVariant& value) override;
    bool supportsOption(ImageOption option) const override;

    static bool CanRead(QIODevice* device);

private:
    int FCompression = 0;
};

class TACEPlugin : public QImageIOPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "ace.json")
public:
    Capabilities capabilities(QIODevice* device, const QByteArray& format) const override;
    QImageIOHandler* create(QIODevice* device, const QByteArray& format = QByteArray()) const override;
};
