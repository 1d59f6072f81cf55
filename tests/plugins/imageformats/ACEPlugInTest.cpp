// The "ace" image-format plug-in as Qt programs meet it: loaded by Qt from the
// build's plug-in folder alone, reading every kind of texture the codec reads
// with the codec's pixels, and writing textures that the codec reads back.
#include "common/TestSupport.h"
#include "support/ACE.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;
using testsupport::TempDir;

namespace {

// Qt looks for plug-ins in the build's plug-in folder only while it lives.
class OnlyTheBuildsPlugIns {
public:
    OnlyTheBuildsPlugIns() : FPrevious(QCoreApplication::libraryPaths())
    {
        QCoreApplication::setLibraryPaths({QStringLiteral(CORVANE_QT_PLUGIN_DIR)});
    }
    ~OnlyTheBuildsPlugIns() { QCoreApplication::setLibraryPaths(FPrevious); }

private:
    QStringList FPrevious;
};

// Compares every pixel with what the codec decodes from the file: the colour,
// and alpha 0 exactly where the mask marks a transparent texel.
void ExpectCodecPixels(const QImage& image, const std::string& file)
{
    std::unique_ptr<TBitmap> bitmap;
    std::unique_ptr<TBitmap> mask;
    TACESize size;
    ASSERT_FALSE(ACEFailed(ACEToBitmap(file, bitmap, mask, size))) << file;
    ASSERT_EQ(image.size(), QSize(size.Width, size.Height)) << file;
    EXPECT_EQ(image.hasAlphaChannel(), mask != nullptr) << file;
    int differences = 0;
    for (int y = 0; y < size.Height; ++y)
        for (int x = 0; x < size.Width; ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int alpha = mask && mask->Bit(x, y) ? 0 : 255;
            if ((pixel & 0xFFFFFFu) != bitmap->Texel(x, y) || qAlpha(pixel) != alpha)
                ++differences;
        }
    EXPECT_EQ(differences, 0) << file;
}

// A picture with every channel varying, so that swapped channels show.
QImage Gradient(int width, int height, QImage::Format format)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba(x * 255 / width, y * 255 / height, (x + y) % 256, x % 2 ? 128 : 255));
    return image.convertToFormat(format);
}

TEST(ACEPlugIn, ReadsEveryKindOfTextureWithTheCodecsPixels)
{
    OnlyTheBuildsPlugIns plugIns;
    ASSERT_TRUE(QImageReader::supportedImageFormats().contains("ace"));
    TempDir dir;
    ASSERT_FALSE(ACEFailed(BitmapToACE(TBitmap(7, 5, 24), dir.File("packed.ace"), true)));
    std::vector<std::string> files = {std::string(CORVANE_TEST_DATA) + "/cli/planar.ace",
                                      std::string(CORVANE_TEST_DATA) + "/cli/masked.ace", dir.File("packed.ace")};
    // Real textures: 3, 4 and 5 channels and DXT1, plain and compressed.
    for (const fs::path& file : testsupport::CorpusFiles({".ace"}))
        files.push_back(file.string());
    for (const std::string& file : files) {
        QImageReader reader(QString::fromStdString(file));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << file << ": " << reader.errorString().toStdString();
        ExpectCodecPixels(image, file);

        // Recognised by its content too, without a name to go by.
        QByteArray bytes = QByteArray::fromStdString(testsupport::ReadFile(file));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader unnamed(&buffer);
        EXPECT_EQ(unnamed.format(), "ace") << file;
    }
}

TEST(ACEPlugIn, PlainTexturesTellTheirSizeBeforeDecoding)
{
    OnlyTheBuildsPlugIns plugIns;
    TempDir dir;
    ASSERT_FALSE(ACEFailed(BitmapToACE(TBitmap(300, 20, 24), dir.File("t.ace"), false)));
    EXPECT_EQ(QImageReader(QString::fromStdString(dir.File("t.ace"))).size(), QSize(300, 20));
}

TEST(ACEPlugIn, WritesTexturesTheCodecReadsBack)
{
    OnlyTheBuildsPlugIns plugIns;
    TempDir dir;
    for (const QImage::Format format : {QImage::Format_RGB888, QImage::Format_RGB32, QImage::Format_ARGB32}) {
        for (const bool compress : {false, true}) {
            const QImage picture = Gradient(37, 11, format);
            const std::string file = dir.File("w.ace");
            QImageWriter writer(QString::fromStdString(file), "ace");
            writer.setCompression(compress ? 1 : 0);
            ASSERT_TRUE(writer.write(picture)) << writer.errorString().toStdString();
            EXPECT_EQ(testsupport::ReadFile(file).substr(0, 8), compress ? "SIMISA@F" : "SIMISA@@");

            std::unique_ptr<TBitmap> bitmap;
            std::unique_ptr<TBitmap> mask;
            TACESize size;
            ASSERT_FALSE(ACEFailed(ACEToBitmap(file, bitmap, mask, size)));
            ASSERT_EQ(size.Width, 37);
            ASSERT_EQ(size.Height, 11);
            // Colour is kept; a texture of three channels has no transparency.
            EXPECT_EQ(mask, nullptr);
            for (int y = 0; y < 11; ++y)
                for (int x = 0; x < 37; ++x)
                    ASSERT_EQ(bitmap->Texel(x, y), picture.pixel(x, y) & 0xFFFFFFu) << x << "," << y << " format " << format;
        }
    }
}

TEST(ACEPlugIn, RefusesWhatIsNoTexture)
{
    OnlyTheBuildsPlugIns plugIns;
    TempDir dir;
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"text.ace", "this is not a texture"},
        {"shape.ace", "SIMISA@@@@@@@@@@JINX0s1t______\r\n"},
        {"cut.ace", testsupport::ReadFile(std::string(CORVANE_TEST_DATA) + "/cli/planar.ace").substr(0, 60)},
    };
    for (const auto& c : cases) {
        testsupport::WriteFile(dir.File(c.name), c.content);
        QImageReader reader(QString::fromStdString(dir.File(c.name)), "ace");
        EXPECT_TRUE(reader.read().isNull()) << c.name;
    }
    QImageWriter writer(QString::fromStdString(dir.File("empty.ace")), "ace");
    EXPECT_FALSE(writer.write(QImage()));
}

}  // namespace
