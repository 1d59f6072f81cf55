#include "common/TestSupport.h"
#include "plugins/preview/FrmPreview.h"
#include "plugins/preview/JpegImage.h"
#include "plugins/preview/PreviewBackground.h"
#include "support/Exception.h"
#include "support/WinLastErr.h"

#include <gtest/gtest.h>

#include <QImageWriter>

#include <cstdlib>

namespace {

// Colours far apart, in blocks of 16 texels, so that JPEG's loss stays small.
QImage Blocks(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int block = (x / 16 + y / 16) % 3;
            image.setPixel(x, y, block == 0 ? qRgb(220, 30, 30) : block == 1 ? qRgb(30, 200, 40) : qRgb(20, 40, 210));
        }
    return image;
}

void ExpectNear(QRgb actual, QRgb expected, int tolerance)
{
    EXPECT_NEAR(qRed(actual), qRed(expected), tolerance);
    EXPECT_NEAR(qGreen(actual), qGreen(expected), tolerance);
    EXPECT_NEAR(qBlue(actual), qBlue(expected), tolerance);
}

TEST(JpegImage, DecodesWhatAJpegWriterWrote)
{
    if (!QImageWriter::supportedImageFormats().contains("jpeg"))
        GTEST_SKIP() << "no JPEG writer";
    testsupport::TempDir dir;
    struct Picture {
        const char* name;
        QImage image;
    };
    const Picture pictures[] = {
        {"colour.jpg", Blocks(70, 45)},  // sizes that are not multiples of the 8x8 blocks
        {"grey.jpg", Blocks(33, 17).convertToFormat(QImage::Format_Grayscale8)},
    };
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.name);
        const std::string file = dir.File(p.name);
        QImageWriter writer(QString::fromStdString(file), "jpeg");
        writer.setQuality(95);
        ASSERT_TRUE(writer.write(p.image)) << writer.errorString().toStdString();

        const QImage decoded = LoadJpegFile(file);
        ASSERT_EQ(decoded.size(), p.image.size());
        EXPECT_EQ(decoded.format(), QImage::Format_RGB32);
        // Block centres, and the last row and column of partial blocks.
        for (const QPoint at : {QPoint(8, 8), QPoint(24, 8), QPoint(8, 12), QPoint(p.image.width() - 1, p.image.height() - 1)}) {
            ASSERT_TRUE(p.image.valid(at));
            ExpectNear(decoded.pixel(at), p.image.pixel(at), 16);
        }
        const QRgb grey = decoded.pixel(8, 8);
        if (p.image.format() == QImage::Format_Grayscale8) {
            EXPECT_TRUE(qRed(grey) == qGreen(grey) && qGreen(grey) == qBlue(grey));
        }
    }
}

TEST(JpegImage, DamagedOrMissingDataRaises)
{
    const std::string notJpeg = "GIF89a, not a JPEG";
    try {
        DecodeJpeg(notJpeg.data(), notJpeg.size());
        FAIL() << "decoded garbage";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message().rfind("JPEG: ", 0), 0u) << e.Message();
    }
    // A stream cut after its header: libjpeg warns and fills the rest, or fails;
    // either way nothing is read past the data.
    const std::string head(reinterpret_cast<const char*>(PreviewBackgroundJpeg), 600);
    try {
        const QImage partial = DecodeJpeg(head.data(), head.size());
        EXPECT_EQ(partial.size(), QSize(800, 600));
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message().rfind("JPEG: ", 0), 0u);
    }
    EXPECT_THROW(DecodeJpeg(nullptr, 0), Exception);

    testsupport::TempDir dir;
    try {
        LoadJpegFile(dir.File("missing.jpg"));
        FAIL() << "a missing file loaded";
    } catch (const EWinLastError& e) {
        EXPECT_EQ(e.Code(), ENOENT);
    }
}

TEST(JpegImage, BackgroundIsABaselinePictureOfTheWindowsSize)
{
    // Start of frame 0 (FF C0) marks a baseline JPEG; progressive ones carry FF C2.
    const std::string bytes(reinterpret_cast<const char*>(PreviewBackgroundJpeg), PreviewBackgroundJpegSize);
    EXPECT_NE(bytes.find("\xFF\xC0"), std::string::npos);
    EXPECT_EQ(bytes.find("\xFF\xC2"), std::string::npos);
    EXPECT_EQ(PreviewBackground().size(), QSize(800, 600));
}

}  // namespace
