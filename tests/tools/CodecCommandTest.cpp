// "ace2png", "png2ace", "pack" and "unpack".
#include "tools/CliTestSupport.h"

#include "common/TestSupport.h"
#include "support/ACE.h"

#include <QImage>

#include <gtest/gtest.h>

using clitest::Fixture;
using clitest::RunCli;
using testsupport::ReadFile;
using testsupport::TempDir;

namespace {

// The texels of a texture as 0x00RRGGBB, row by row.
std::vector<uint32_t> Texels(const std::string& aceFile, TACESize& size, bool& hasMask)
{
    // ACEToBitmap fills the picture, the mask and the size. A failed read is reported here, and
    // without a picture the function returns an empty list and leaves hasMask as it was, so the
    // comparison in the caller fails as well.
    std::unique_ptr<TBitmap> bitmap;
    std::unique_ptr<TBitmap> mask;
    const uint32_t result = ACEToBitmap(aceFile, bitmap, mask, size);
    EXPECT_FALSE(ACEFailed(result)) << aceFile << ": " << ACEErrorText(result);
    std::vector<uint32_t> texels;
    if (!bitmap)
        return texels;
    for (int y = 0; y < size.Height; ++y)
        for (int x = 0; x < size.Width; ++x)
            texels.push_back(bitmap->Texel(x, y));
    hasMask = mask != nullptr;
    return texels;
}

}  // namespace

TEST(CodecCommands, AceToPngAndBackKeepsTheColoursOfAPlanarTexture)
{
    TACESize size;
    // Starts as true so that the check for false shows that Texels has set it.
    bool hasMask = true;
    const std::vector<uint32_t> original = Texels(Fixture("planar.ace"), size, hasMask);
    ASSERT_EQ(original, (std::vector<uint32_t>{0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0xFFFFFF, 0x010203}));
    EXPECT_FALSE(hasMask);

    TempDir dir;
    auto run = RunCli({"ace2png", Fixture("planar.ace"), dir.File("t.png")});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const QImage png(QString::fromStdString(dir.File("t.png")));
    ASSERT_EQ(png.size(), QSize(3, 2));
    EXPECT_FALSE(png.hasAlphaChannel());
    // The fourth texel of the original is the first of the second row, as the picture is 3 wide.
    // pixel() also carries alpha in the top byte, which is masked off.
    EXPECT_EQ(png.pixel(0, 1) & 0xFFFFFF, 0x123456u);

    for (const bool compress : {false, true}) {
        const std::string ace = dir.File(compress ? "packed.ace" : "plain.ace");
        run = compress ? RunCli({"png2ace", "--compress", dir.File("t.png"), ace})
                       : RunCli({"png2ace", dir.File("t.png"), ace});
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        // The eighth byte tells the two forms apart: 'F' for compressed, '@' for plain. Without
        // this check a --compress that did nothing would pass, since both forms must read back to
        // the same texels.
        EXPECT_EQ(ReadFile(ace).substr(0, 8), compress ? "SIMISA@F" : "SIMISA@@");
        TACESize again;
        EXPECT_EQ(Texels(ace, again, hasMask), original) << ace;
        EXPECT_EQ(again.Width, 3);
        EXPECT_EQ(again.Height, 2);
        EXPECT_FALSE(hasMask);
    }
}

TEST(CodecCommands, MaskedTexelsBecomeTransparentAndTransparencyIsDroppedWithAWarning)
{
    TempDir dir;
    const auto run = RunCli({"ace2png", Fixture("masked.ace"), dir.File("m.png")});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const QImage png(QString::fromStdString(dir.File("m.png")));
    ASSERT_EQ(png.size(), QSize(3, 2));
    // Only the texel at column 1 of the top row is masked. The others must be fully opaque, so
    // alpha is either 0 or 255.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(qAlpha(png.pixel(x, y)), x == 1 && y == 0 ? 0 : 255) << x << "," << y;

    const auto back = RunCli({"png2ace", dir.File("m.png"), dir.File("m.ace")});
    // Dropping the transparency counts as a warning: the exit code is 1, yet the texture is
    // written, as the six texels read back below show.
    EXPECT_EQ(back.ExitCode, 1);
    EXPECT_EQ(back.ErrLines(), std::vector<std::string>{dir.File("m.png") +
                                                        ": warning: transparency dropped: the texture has no mask or alpha channel"});
    TACESize size;
    bool hasMask = true;
    EXPECT_EQ(Texels(dir.File("m.ace"), size, hasMask).size(), 6u);
    EXPECT_FALSE(hasMask);
}

TEST(CodecCommands, SizeShrinksThePictureToFitKeepingItsAspectAndNeverEnlarges)
{
    TempDir dir;
    // The limit applies to the longer side: 200x100 at 64 is scaled by 64/200 to 64x32, and
    // 100x300 at 30 by 30/300 to 10x30. The last two cases are at or below the limit and keep
    // their size.
    const struct {
        int width, height;
        const char* size;
        QSize expected;
    } cases[] = {
        {200, 100, "64", {64, 32}},
        {100, 300, "30", {10, 30}},
        {128, 128, "128", {128, 128}},
        {40, 10, "64", {40, 10}},
    };
    for (const auto& c : cases) {
        // Left half red, right half blue: the halves must stay where they were.
        TBitmap bitmap(c.width, c.height, 24);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                uint8_t* texel = bitmap.ScanLine(y) + 3 * x;
                // The bytes of a 24-bit texel are in the order blue, green, red, so index 2 makes
                // it red and index 0 blue.
                texel[x < c.width / 2 ? 2 : 0] = 0xFF;
            }
        const std::string ace = dir.File("t.ace");
        ASSERT_FALSE(ACEFailed(BitmapToACE(bitmap, ace, false)));
        const auto run = RunCli({"ace2png", "--size", c.size, ace, dir.File("t.png")});
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        const QImage png(QString::fromStdString(dir.File("t.png")));
        EXPECT_EQ(png.size(), c.expected) << c.width << "x" << c.height << " --size " << c.size;
        // The samples are the outermost columns, far from the border between the halves, where
        // scaling may mix the two colours. A mirrored picture would swap them.
        EXPECT_EQ(png.pixel(0, png.height() / 2) & 0xFFFFFF, 0xFF0000u);
        EXPECT_EQ(png.pixel(png.width() - 1, png.height() / 2) & 0xFFFFFF, 0x0000FFu);
    }
    // The size must be a whole number above zero. A wrong one is a usage error, 64, and the
    // message has to name the option.
    for (const char* bad : {"0", "-3", "abc", "1.5"}) {
        const auto run = RunCli({"ace2png", "--size", bad, Fixture("planar.ace"), dir.File("x.png")});
        EXPECT_EQ(run.ExitCode, 64) << bad;
        EXPECT_NE(run.Err.find("--size"), std::string::npos) << run.Err;
    }
}

TEST(CodecCommands, TextureErrorsNameTheFile)
{
    TempDir dir;
    // Standard error is compared as a whole, so the message must be the only output. The cases are
    // a simulator file that is no texture, a file of no known type, a missing file, and a texture
    // given where a picture is expected.
    const struct {
        std::vector<std::string> arguments;
        std::string err;
    } cases[] = {
        {{"ace2png", Fixture("clean.wag"), dir.File("x.png")}, Fixture("clean.wag") + ": error: ACE: unknown file type.\n"},
        {{"ace2png", Fixture("tree/readme.txt"), dir.File("x.png")}, Fixture("tree/readme.txt") + ": error: unknown file type\n"},
        {{"ace2png", dir.File("none.ace"), dir.File("x.png")}, dir.File("none.ace") + ": error: No such file or directory\n"},
        {{"png2ace", Fixture("planar.ace"), dir.File("x.ace")}, Fixture("planar.ace") + ": error: Unsupported image format\n"},
    };
    for (const auto& c : cases) {
        const auto run = RunCli(c.arguments);
        EXPECT_EQ(run.ExitCode, 2) << c.err;
        EXPECT_EQ(run.Err, c.err);
    }
    // Leaving out the output file is a usage error, unlike the failures above, which concern the
    // contents of a file.
    EXPECT_EQ(RunCli({"ace2png", Fixture("planar.ace")}).ExitCode, 64);
}

TEST(CodecCommands, PackThenUnpackGivesBackTheInput)
{
    TempDir dir;
    // A plain 16-byte header followed by 200000 bytes that mix repetition with variety: i = 0
    // gives 'a', while i = 1 gives 7919 % 251 = 138, not below 120, and so the byte 1. The product
    // stays below 2^31 for the largest i, so the int does not overflow.
    std::string large = "SIMISA@@@@@@@@@@";
    for (int i = 0; i < 200000; ++i)
        large.push_back(static_cast<char>((i * 7919) % 251 < 120 ? 'a' : i % 256));
    testsupport::WriteFile(dir.File("large.s"), large);

    for (const std::string& input : {Fixture("planar.ace"), dir.File("large.s")}) {
        auto run = RunCli({"pack", input, dir.File("packed")});
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        const std::string packed = ReadFile(dir.File("packed"));
        EXPECT_EQ(packed.substr(0, 8), "SIMISA@F");
        // The margin of 32 bytes is for small inputs such as planar.ace, which may grow a little
        // when packed.
        EXPECT_LT(packed.size(), ReadFile(input).size() + 32);
        run = RunCli({"unpack", dir.File("packed"), dir.File("unpacked")});
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(ReadFile(dir.File("unpacked")), ReadFile(input)) << input;
    }
}

TEST(CodecCommands, PackRefusesWhatItWouldDamageAndUnpackLeavesPlainFilesAlone)
{
    TempDir dir;
    // This packed file is used twice below: as an input that must be refused and as the source of
    // the damaged copy.
    ASSERT_EQ(RunCli({"pack", Fixture("planar.ace"), dir.File("packed")}).ExitCode, 0);

    // Compressing a compressed or a text file would lose its first 16 bytes.
    for (const std::string& input : {dir.File("packed"), Fixture("clean.wag")}) {
        const auto run = RunCli({"pack", input, dir.File("twice")});
        EXPECT_EQ(run.ExitCode, 2) << input;
        EXPECT_EQ(run.Err, input + ": error: not a plain simulator file\n");
        // The refusal must not leave an output file behind, not even an empty one.
        EXPECT_FALSE(std::filesystem::exists(dir.File("twice")));
    }
    // A file that is not compressed is no error for unpack: it is copied byte for byte, whether it
    // is a plain binary or a text file.
    for (const std::string& input : {Fixture("planar.ace"), Fixture("clean.wag")}) {
        const auto run = RunCli({"unpack", input, dir.File("copy")});
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(ReadFile(dir.File("copy")), ReadFile(input)) << input;
    }

    std::string damaged = ReadFile(dir.File("packed"));
    // Flipping the lowest bit is certain to change the last byte. The start of the file stays
    // intact, so it is still recognised as compressed and the damage shows only when the checksum
    // is compared.
    damaged[damaged.size() - 1] = static_cast<char>(damaged.back() ^ 1);
    testsupport::WriteFile(dir.File("damaged"), damaged);
    const auto run = RunCli({"unpack", dir.File("damaged"), dir.File("out")});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Err, dir.File("damaged") + ": error: checksum mismatch\n");
}
