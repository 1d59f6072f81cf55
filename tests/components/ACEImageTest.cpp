/*
 * Checks TACEGraphic, TACEImage and TOpenACEDialog, mostly with textures that the tests write
 * themselves through BitmapToACE. Pattern supplies the source picture, and ExpectSameColours
 * compares it texel by texel with the resulting QImage. The mask test fills its bitmaps by hand,
 * and the last test runs over the corpus or skips itself when that is empty. All tests share a
 * fixture that makes the application object, which pixmaps and widgets need.
 */
#include "common/WidgetTestSupport.h"
#include "common/TestSupport.h"
#include "components/ACEImage.h"
#include "support/ACE.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QLabel>

#include <cstring>

namespace {

// A 24-bit picture whose every texel differs from its neighbours.
TBitmap Pattern(int width, int height)
{
    TBitmap bitmap(width, height, 24);
    for (int y = 0; y < height; ++y) {
        uint8_t* row = bitmap.ScanLine(y);
        for (int x = 0; x < width; ++x) {
            // The casts wrap at 256: x = 36, y = 20 gives blue 272 - 256 = 16.
            row[3 * x + 0] = static_cast<uint8_t>(x * 7 + y);    // blue
            row[3 * x + 1] = static_cast<uint8_t>(y * 13);       // green
            row[3 * x + 2] = static_cast<uint8_t>(255 - x * 3);  // red
        }
    }
    return bitmap;
}

void ExpectSameColours(const TBitmap& bitmap, const QImage& image)
{
    // The loops index the image by the bitmap's size, so a size mismatch has to end the helper
    // here.
    ASSERT_EQ(image.width(), bitmap.Width());
    ASSERT_EQ(image.height(), bitmap.Height());
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            const uint32_t texel = bitmap.Texel(x, y);
            // pixel() carries alpha in its top byte; the mask leaves the 24 colour bits that Texel
            // is compared with.
            ASSERT_EQ(image.pixel(x, y) & 0xFFFFFFu, texel) << x << "," << y;
        }
}

class ACEGraphicTest : public widgettest::WidgetTest {};

TEST_F(ACEGraphicTest, TextureWrittenByTheCodecShowsItsColours)
{
    testsupport::TempDir dir;
    const TBitmap source = Pattern(37, 21);  // odd sizes: rows need padding
    // Both ways of storing the texels must give the same picture.
    for (bool compress : {false, true}) {
        const std::string file = dir.File(compress ? "packed.ace" : "plain.ace");
        ASSERT_EQ(BitmapToACE(source, file, compress), ACE_SUCCESS);

        TACEGraphic graphic;
        graphic.LoadFromFile(file);
        // The file was written without a mask, so the picture must have neither transparency nor
        // an alpha channel.
        EXPECT_FALSE(graphic.Transparent());
        EXPECT_EQ(graphic.Image().format(), QImage::Format_RGB32);
        ExpectSameColours(source, graphic.Image());

        // The same bytes through a memory stream, and on to a label's pixmap.
        QFile in(QString::fromStdString(file));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QBuffer memory;
        // The buffer is passed on without being opened first.
        memory.setData(in.readAll());
        TACEGraphic fromStream;
        fromStream.LoadFromStream(memory);
        EXPECT_EQ(fromStream.Image(), graphic.Image());

        QLabel label;
        label.setPixmap(graphic.Pixmap());
        EXPECT_EQ(label.pixmap().size(), QSize(37, 21));
        ExpectSameColours(source, label.pixmap().toImage());
    }
}

TEST_F(ACEGraphicTest, SetMaskBitsBecomeTransparentTexels)
{
    const int width = 19, height = 5;  // 19 bits: a mask row spills into a third byte
    auto bitmap = std::make_unique<TBitmap>(width, height, 32);
    auto mask = std::make_unique<TBitmap>(width, height, 1, ScanLineWidth(width, 1, slaWord));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* texel = bitmap->ScanLine(y) + 4 * x;
            // The fourth byte of the texel stays unwritten: the expected alpha comes from the mask
            // alone.
            texel[0] = 10, texel[1] = static_cast<uint8_t>(20 + x), texel[2] = static_cast<uint8_t>(30 + y);
            // The leftmost texel is the highest bit of its byte: x = 18 sets 0x80 >> 2 = 0x20 in
            // byte 2. The last column is set in every row so that the third byte is put to use.
            if ((x + y) % 3 == 0 || x == width - 1)
                mask->ScanLine(y)[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
        }
    const TBitmap& texels = *bitmap;
    const TBitmap& bits = *mask;
    QImage image = ACEBitmapToImage(texels, &bits);
    ASSERT_EQ(image.format(), QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = image.pixel(x, y);
            EXPECT_EQ(qAlpha(pixel), bits.Bit(x, y) ? 0 : 255) << x << "," << y;
            // ARGB32 is not premultiplied, so the colour must survive even where the texel is
            // fully transparent.
            EXPECT_EQ(pixel & 0xFFFFFFu, texels.Texel(x, y)) << x << "," << y;
        }

    TACEGraphic graphic;
    // Ownership passes to the graphic; bitmap and mask must not be used after this.
    graphic.AssignHandles(std::move(bitmap), std::move(mask));
    EXPECT_TRUE(graphic.Transparent());
    EXPECT_EQ(graphic.Image(), image);
    EXPECT_TRUE(graphic.Pixmap().hasAlphaChannel());
}

TEST_F(ACEGraphicTest, FailuresCarryTheirTextsAndKeepThePicture)
{
    testsupport::TempDir dir;
    const std::string good = dir.File("good.ace");
    ASSERT_EQ(BitmapToACE(Pattern(4, 4), good, false), ACE_SUCCESS);
    TACEGraphic graphic;
    graphic.LoadFromFile(good);
    // A QImage copy shares its data until one side changes, so this one keeps the state before the
    // failing loads.
    const QImage before = graphic.Image();

    const std::string missing = dir.File("missing.ace");
    try {
        graphic.LoadFromFile(missing);
        FAIL() << "a missing file loaded";
    } catch (const EInvalidGraphicOperation& e) {
        // The system's part is taken from strerror at run time because its wording depends on the
        // platform.
        EXPECT_EQ(e.Message(), "ACEGraphic: Datei " + missing + " kann nicht gelesen werden. [" + std::strerror(ENOENT) + "]");
    }
    EXPECT_EQ(graphic.Image(), before);

    const std::string broken = dir.File("broken.ace");
    testsupport::WriteFile(broken, "SIMISA@@@@@@@@@@not a texture at all");
    EXPECT_THROW(graphic.LoadFromFile(broken), EInvalidGraphicOperation);
    EXPECT_EQ(graphic.Image(), before);

    // A file stream is refused before anything is read from it.
    QFile file(QString::fromStdString(good));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    try {
        graphic.LoadFromStream(file);
        FAIL() << "a file stream was accepted";
    } catch (const EInvalidGraphicOperation& e) {
        EXPECT_EQ(e.Message(), SACEStreamLoad);
    }
    EXPECT_EQ(file.pos(), 0);

    QBuffer garbage;
    garbage.setData("garbage");
    EXPECT_THROW(graphic.LoadFromStream(garbage), EInvalidGraphicOperation);
    EXPECT_EQ(graphic.Image(), before);

    struct Refused {
        std::function<void()> call;
        const char* text;
    };
    QBuffer sink;
    const Refused refused[] = {
        {[&] { graphic.SaveToFile(dir.File("out.ace")); }, SACESave},
        {[&] { graphic.SaveToStream(sink); }, SACESave},
        {[&] { graphic.LoadFromClipboardFormat(); }, SACEClipboard},
        {[&] { graphic.SaveToClipboardFormat(); }, SACEClipboard},
    };
    for (const Refused& r : refused) {
        try {
            r.call();
            // Unlike FAIL, this lets the loop go on to the remaining calls.
            ADD_FAILURE() << "not refused: " << r.text;
        } catch (const EInvalidGraphicOperation& e) {
            EXPECT_EQ(e.Message(), r.text);
        }
    }
    // A refused save must not leave an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.ace")));
}

TEST_F(ACEGraphicTest, ImageControlShrinksLargePicturesProportionally)
{
    testsupport::TempDir dir;
    const std::string file = dir.File("wide.ace");
    ASSERT_EQ(BitmapToACE(Pattern(200, 100), file, true), ACE_SUCCESS);
    TACEImage image;
    image.resize(100, 80);
    image.LoadFromFile(file);
    EXPECT_EQ(image.DestRect(), QRect(0, 0, 200, 100));  // neither proportional nor stretched
    image.SetProportional(true);
    // The smaller of 100/200 and 80/100 decides: a factor of 0.5 gives 100 x 50.
    EXPECT_EQ(image.DestRect(), QRect(0, 0, 100, 50));
    image.SetCenter(true);
    // The spare height is shared equally: (80 - 50) / 2 = 15.
    EXPECT_EQ(image.DestRect(), QRect(0, 15, 100, 50));
    image.resize(400, 300);  // a smaller picture keeps its size unless stretched
    // Centred at full size: (400 - 200) / 2 and (300 - 100) / 2 are both 100.
    EXPECT_EQ(image.DestRect(), QRect(100, 100, 200, 100));
    image.SetStretch(true);
    // Stretching may enlarge, but the proportions still hold: the smaller of 400/200 and 300/100
    // is 2, giving 400 x 200 with (300 - 200) / 2 = 50 above it.
    EXPECT_EQ(image.DestRect(), QRect(0, 50, 400, 200));
    image.Clear();
    EXPECT_TRUE(image.DestRect().isNull());
}

TEST_F(ACEGraphicTest, OpenDialogIsPresetForTextures)
{
    TOpenACEDialog dialog;
    EXPECT_EQ(dialog.nameFilters(), QStringList{QStringLiteral("ACE-Grafikdateien (*.ace)")});
    EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("ace"));
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
}

TEST_F(ACEGraphicTest, EveryCorpusTextureLoads)
{
    const auto files = testsupport::CorpusFiles({".ace"});
    if (files.empty())
        GTEST_SKIP() << "no corpus";
    int transparent = 0;
    for (const auto& path : files) {
        SCOPED_TRACE(path.string());
        std::unique_ptr<TBitmap> bitmap, mask;
        TACESize size;
        // The codec's own result is the reference for the graphic loaded from the same file.
        ASSERT_FALSE(ACEFailed(ACEToBitmap(path.string(), bitmap, mask, size)));

        TACEGraphic graphic;
        ASSERT_NO_THROW(graphic.LoadFromFile(path.string()));
        EXPECT_EQ(graphic.Width(), size.Width);
        EXPECT_EQ(graphic.Height(), size.Height);
        EXPECT_EQ(graphic.Transparent(), mask != nullptr);
        // Spot checks: colours and the mask's sense carry over.
        for (int i = 0; i < 64; ++i) {
            // The strides spread 64 samples over the picture and the remainder keeps them inside
            // it: at a width of 128, i = 4 gives x = 148 % 128 = 20.
            const int x = (i * 37) % size.Width, y = (i * 53) % size.Height;
            const QRgb pixel = graphic.Image().pixel(x, y);
            EXPECT_EQ(pixel & 0xFFFFFFu, bitmap->Texel(x, y));
            // Without a mask each sample must be opaque.
            EXPECT_EQ(qAlpha(pixel), mask && mask->Bit(x, y) ? 0 : 255);
        }
        transparent += graphic.Transparent();
    }
    // Shows that the masked case above was really reached.
    EXPECT_GT(transparent, 0) << "the corpus holds masked textures";
}

}  // namespace
