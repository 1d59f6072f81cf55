/*
 * Exercises the texture codec in both directions: bitmaps are written with BitmapToACE and read
 * back, and files assembled byte by byte in memory go through ACEToBitmap. The builders stack up:
 * LE32 makes the fields, Block makes a DXT1 block, Dxt1File puts blocks into the first line, and
 * AceFile adds header, offset table and signature. DecodeMemory runs the decoder on such a string
 * and checks what a failure leaves behind. Offsets stored in a file count from the end of the
 * 16-byte signature, so tests that patch a finished file add 16 to a header or table position.
 */
#include "support/ACE.h"

#include "compression/Simpack.h"
#include "common/TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Shifting and narrowing puts the low byte first whatever the byte order of the host: 236 becomes
// EC 00 00 00.
std::string LE32(uint32_t v)
{
    const char bytes[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 24)};
    // The length is needed because most values hold zero bytes, and a C string would end at the
    // first of them.
    return std::string(bytes, 4);
}

// Overwrites in place. The four bytes must already exist, otherwise the string would grow and move
// what follows.
void PutLE32(std::string& s, size_t at, uint32_t v)
{
    s.replace(at, 4, LE32(v));
}

// A plain ACE file: header, channel descriptors, offset table (one entry per
// line, pointing at the given line data in turn) and the line data.
std::string AceFile(uint32_t width, uint32_t height, uint32_t format, uint32_t channels,
                    const std::vector<std::string>& lines)
{
    // Fields not set below stay zero, the texts in the header included.
    std::string header(152, '\0');
    PutLE32(header, 0, 1);
    PutLE32(header, 8, width);
    PutLE32(header, 12, height);
    PutLE32(header, 16, format);
    PutLE32(header, 20, channels);
    // The 16-byte channel descriptors stay zero too. The tests still expect mask and alpha planes
    // to be found, so they depend on format and channel count alone.
    std::string ace = header + std::string(16 * channels, '\0');
    // The data begins after the table, whose size is known from the number of lines. With two
    // lines of 63 bytes and four channels the entries are 152 + 64 + 8 = 224 and 224 + 63 = 287.
    uint32_t offset = static_cast<uint32_t>(ace.size() + 4 * lines.size());
    for (const std::string& line : lines) {
        ace += LE32(offset);
        offset += static_cast<uint32_t>(line.size());
    }
    for (const std::string& line : lines)
        ace += line;
    return "SIMISA@@@@@@@@@@" + ace;
}

// One DXT1 block: two 5:6:5 colours and sixteen 2-bit indexes.
std::string Block(uint16_t c0, uint16_t c1, uint32_t indexes)
{
    // Both colours are stored low byte first, so 0xF800 becomes 00 F8.
    std::string s;
    s += static_cast<char>(c0 & 0xFF);
    s += static_cast<char>(c0 >> 8);
    s += static_cast<char>(c1 & 0xFF);
    s += static_cast<char>(c1 >> 8);
    return s + LE32(indexes);
}

// A DXT1 texture: the first offset points at a byte count and the blocks.
std::string Dxt1File(uint32_t width, uint32_t height, uint32_t channels, const std::string& blocks)
{
    // The other lines stay empty, so their table entries point at the end of the file. The height
    // must be at least 1 for lines[0] to exist.
    std::vector<std::string> lines(height);
    lines[0] = LE32(static_cast<uint32_t>(blocks.size())) + blocks;
    return AceFile(width, height, 18, channels, lines);
}

// Owns the outcome of one decode. The mask stays null after a success when the texture has no mask
// channel, so tests check it before use.
struct Decoded {
    uint32_t result = 0;
    std::unique_ptr<TBitmap> bitmap;
    std::unique_ptr<TBitmap> mask;
    TACESize size;
};

Decoded DecodeMemory(const std::string& file)
{
    Decoded d;
    d.result = ACEToBitmap(file.data(), file.size(), d.bitmap, d.mask, d.size);
    if (ACEFailed(d.result)) {
        // EXPECT rather than ASSERT, since a fatal assertion can only be used in a function
        // returning void.
        EXPECT_TRUE(!d.bitmap && !d.mask) << "a failure leaves no bitmap";
    }
    return d;
}

// Packs a colour the way Texel returns it, red highest: Rgb(255, 3, 7) is 0xFF0307.
uint32_t Rgb(unsigned r, unsigned g, unsigned b)
{
    return r << 16 | g << 8 | b;
}

// Green encodes the column and red the row, so a swapped, shifted or flipped texel shows up in the
// comparison. Blue wraps past 255 from column 26 on, which does no harm because the other two
// channels still tell the place.
TBitmap Picture(int width, int height, int bitsPerPixel, bool bottomUp = false)
{
    TBitmap bitmap(width, height, bitsPerPixel, 0, bottomUp);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Whole bytes per texel are assumed, so only 24 and 32 bits work here. At 32 bits the
            // fourth byte is not written.
            uint8_t* texel = bitmap.ScanLine(y) + x * (bitsPerPixel / 8);
            texel[0] = static_cast<uint8_t>(10 * x + y);       // blue
            texel[1] = static_cast<uint8_t>(100 + x);          // green
            texel[2] = static_cast<uint8_t>(200 + y);          // red
        }
    return bitmap;
}

}  // namespace

// Bits are rounded up to whole bytes and then to the alignment: 3 texels of 24 bits are 9 bytes,
// which become 10 with words and 12 with double words.
TEST(ScanLineWidth, RoundsToWordsOrDoubleWords)
{
    const struct {
        int width, bits;
        TScanLineAlign align;
        int bytes;
    } cases[] = {
        {1, 1, slaWord, 2},   {16, 1, slaWord, 2},  {17, 1, slaWord, 4},   {1, 1, slaDWord, 4},
        {33, 1, slaDWord, 8}, {3, 24, slaWord, 10}, {3, 24, slaDWord, 12}, {5, 32, slaWord, 20},
        {0, 24, slaDWord, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScanLineWidth(c.width, c.bits, c.align), c.bytes) << c.width << "x" << c.bits;
}

TEST(BitmapToACE, TwoByTwoTextureHas236BytesAndDecodesBack)
{
    testsupport::TempDir dir;
    const TBitmap picture = Picture(2, 2, 24);
    ASSERT_EQ(BitmapToACE(picture, dir.File("t.ace"), false), ACE_SUCCESS);
    const std::string file = testsupport::ReadFile(dir.File("t.ace"));
    // 16 signature + 152 header + 3 * 16 descriptors + 2 * 4 offsets + 2 lines of 6 bytes = 236.
    ASSERT_EQ(file.size(), 236u);
    EXPECT_EQ(file.substr(0, 16), "SIMISA@@@@@@@@@@");
    // The explicit length brings the terminating zero into the comparison; a plain literal would
    // stop before it.
    EXPECT_EQ(file.substr(16 + 28, 8), std::string("Unknown\0", 8));
    EXPECT_EQ(file.substr(16 + 44, 28), std::string("ACE file created by Quorlin\0", 28));
    EXPECT_EQ(file.substr(16 + 152, 16), LE32(8) + LE32(0) + LE32(3) + LE32(0));
    // The table starts at 152 + 3 * 16 = 200 and the data at 200 + 4 * 2 = 208; a line of two
    // texels in three planes takes 6 bytes, hence 214.
    EXPECT_EQ(file.substr(16 + 200, 8), LE32(208) + LE32(214));  // 200 + 4h + 3w*i

    const Decoded d = DecodeMemory(file);
    ASSERT_EQ(d.result, ACE_SUCCESS);
    EXPECT_EQ(d.size.Width, 2);
    EXPECT_EQ(d.size.Height, 2);
    EXPECT_EQ(d.mask, nullptr);
    ASSERT_EQ(d.bitmap->BitsPerPixel(), 32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(d.bitmap->Texel(x, y), picture.Texel(x, y)) << x << "," << y;
    EXPECT_EQ(d.bitmap->ScanLine(0)[3], 0) << "fourth byte of a texel is zero";
}

TEST(BitmapToACE, CompressedAndBottomUpPicturesComeBackTheRightWayUp)
{
    testsupport::TempDir dir;
    for (bool bottomUp : {false, true})
        for (int bits : {24, 32}) {
            // 37 texels of 24 bits take 111 bytes, a multiple of neither 2 nor 4, so row padding
            // taken for texels would shift the picture.
            const TBitmap picture = Picture(37, 9, bits, bottomUp);
            ASSERT_EQ(BitmapToACE(picture, dir.File("t.ace"), true), ACE_SUCCESS);
            // The compressed form is told by this signature; a plain file has @@ in the last two
            // places.
            EXPECT_EQ(testsupport::ReadFile(dir.File("t.ace")).substr(0, 8), "SIMISA@F");
            Decoded d;
            ASSERT_EQ(ACEToBitmap(dir.File("t.ace"), d.bitmap, d.mask, d.size), ACE_SUCCESS);
            for (int y = 0; y < 9; ++y)
                for (int x = 0; x < 37; ++x)
                    ASSERT_EQ(d.bitmap->Texel(x, y), picture.Texel(x, y)) << x << "," << y << " bits " << bits;
        }
}

TEST(BitmapToACE, ReplacesAnExistingFileAndReportsSystemErrors)
{
    testsupport::TempDir dir;
    // The old content is longer than the new file, so writing over it without truncating would
    // leave 5000 bytes instead of 236.
    testsupport::WriteFile(dir.File("t.ace"), std::string(5000, 'x'));
    ASSERT_EQ(BitmapToACE(Picture(2, 2, 24), dir.File("t.ace"), false), ACE_SUCCESS);
    EXPECT_EQ(testsupport::ReadFile(dir.File("t.ace")).size(), 236u);
    // A system error travels as errno with the two top bits set, which keeps it apart from the
    // codec's own results.
    EXPECT_EQ(BitmapToACE(Picture(2, 2, 24), dir.File("missing/t.ace"), false), 0xC0000000u | ENOENT);
    EXPECT_EQ(BitmapToACE(TBitmap(2, 2, 1), dir.File("t.ace"), false), ACEResult(aceUnexpected));
}

TEST(BitmapToACE, IntoMemoryGivesTheBytesOfTheFile)
{
    testsupport::TempDir dir;
    for (const bool compress : {false, true}) {
        // The vector starts filled to show that the bytes replace its content and are not
        // appended.
        std::vector<uint8_t> memory{1, 2, 3};
        ASSERT_EQ(BitmapToACE(Picture(5, 3, 32), memory, compress), ACE_SUCCESS);
        ASSERT_EQ(BitmapToACE(Picture(5, 3, 32), dir.File("t.ace"), compress), ACE_SUCCESS);
        EXPECT_EQ(std::string(memory.begin(), memory.end()), testsupport::ReadFile(dir.File("t.ace"))) << compress;
    }
    std::vector<uint8_t> memory{1, 2, 3};
    EXPECT_EQ(BitmapToACE(TBitmap(2, 2, 1), memory, false), ACEResult(aceUnexpected));
    // A refused picture also clears the old content, so a caller cannot mistake it for a texture.
    EXPECT_TRUE(memory.empty());
}

TEST(ACEToBitmap, PlanarMaskIsTheComplementOfTheMaskPlane)
{
    // 20 texels: 3 bytes of mask plane, mask rows of 4 bytes.
    const std::string colours(60, '\x40');
    // A line holds the three colour planes of 20 bytes each, then the mask plane.
    const std::string line0 = colours + std::string(3, '\0');
    const std::string line1 = colours + std::string("\xF0\x0F\xA5", 3);
    const Decoded d = DecodeMemory(AceFile(20, 2, 16, 4, {line0, line1}));
    ASSERT_EQ(d.result, ACE_SUCCESS);
    ASSERT_NE(d.mask, nullptr);
    EXPECT_EQ(d.mask->BitsPerPixel(), 1);
    EXPECT_EQ(d.mask->Stride(), 4);
    for (int x = 0; x < 20; ++x)
        EXPECT_TRUE(d.mask->Bit(x, 0)) << "mask plane 0 (transparent) gives mask bit 1 at " << x;
    EXPECT_EQ(d.mask->ScanLine(1)[0], 0x0F);
    EXPECT_EQ(d.mask->ScanLine(1)[1], 0xF0);
    // Only the upper four bits belong to texels 16 to 19. The padding bits are complemented with
    // them: A5 becomes 5A.
    EXPECT_EQ(d.mask->ScanLine(1)[2], 0x5A);
}

TEST(ACEToBitmap, AlphaScalesTheColours)
{
    std::string line = std::string("\xFF\x80\x01", 3);  // red, green, blue planes of one texel
    line += std::string("\x80", 1);                      // mask plane
    // The first texel sits in the highest bit of the mask plane, and a set bit means opaque, so
    // the decoded mask bit is 0.
    line += std::string("\x80", 1);                      // alpha 128
    const Decoded d = DecodeMemory(AceFile(1, 1, 17, 5, {line}));
    ASSERT_EQ(d.result, ACE_SUCCESS);
    // The values fit colour * 128 / 256 cut to an integer: 255 gives 127, 128 gives 64 and 1 gives
    // 0. Dividing by 255 would turn the first into 128.
    EXPECT_EQ(d.bitmap->Texel(0, 0), Rgb(127, 64, 0));
    ASSERT_NE(d.mask, nullptr);
    EXPECT_FALSE(d.mask->Bit(0, 0));
}

// A 5-bit channel v expands to 8v + 7 and the 6-bit green to 4v + 3, so 0 gives 7, 3, 7 and the
// highest values give 255. With four channels c0 <= c1 selects the three-colour rule, where index
// 3 is transparent; with three channels the four-colour rule holds for either order.
TEST(ACEToBitmap, Dxt1ColourRules)
{
    // Each term is divided before the sum, and the remainders are lost: for two zero colours index
    // 3 gives 2 * (7 / 3) + 7 / 3 = 6, not 7. In the three-colour rule 7 / 2 + 255 / 2 gives 3 +
    // 127 = 130.
    const struct {
        const char* name;
        uint32_t channels;
        uint16_t c0, c1;
        uint32_t indexes;
        uint32_t texel;
        bool transparent;
    } cases[] = {
        {"zero colours expand to 7, 3, 7", 3, 0, 0, 0x00000000, Rgb(7, 3, 7), false},
        {"same with four channels", 4, 0, 0, 0x00000000, Rgb(7, 3, 7), false},
        {"index 3, three channels: four-colour rule", 3, 0, 0, 0xFFFFFFFF, Rgb(6, 3, 6), false},
        {"index 3, four channels, c0 <= c1: transparent black", 4, 0, 0, 0xFFFFFFFF, Rgb(0, 0, 0), true},
        {"index 1 is colour 1", 3, 0, 0xFFFF, 0x55555555, Rgb(255, 255, 255), false},
        // c0 = pure red (31 -> 255), c1 = pure blue: colour 2 = 2*(c0/3) + c1/3.
        {"four-colour rule colour 2", 4, 0xF800, 0x001F, 0xAAAAAAAA, Rgb(2 * 85 + 2, 2 * 1 + 1, 2 * 2 + 85), false},
        {"four-colour rule colour 3", 4, 0xF800, 0x001F, 0xFFFFFFFF, Rgb(2 * 2 + 85, 2 * 1 + 1, 2 * 85 + 2), false},
        // c0 < c1 with four channels: colour 2 = c0/2 + c1/2.
        {"three-colour rule colour 2", 4, 0x001F, 0xF800, 0xAAAAAAAA, Rgb(3 + 127, 1 + 1, 127 + 3), false},
        {"three channels ignore the colour order", 3, 0x001F, 0xF800, 0xAAAAAAAA, Rgb(2 * 2 + 85, 3, 2 * 85 + 2), false},
    };
    for (const auto& c : cases) {
        // The index words repeat one 2-bit index sixteen times (0xAAAAAAAA is index 2 throughout),
        // so the texel looked at below could be any in the block.
        const Decoded d = DecodeMemory(Dxt1File(4, 4, c.channels, Block(c.c0, c.c1, c.indexes)));
        ASSERT_EQ(d.result, ACE_SUCCESS) << c.name;
        EXPECT_EQ(d.bitmap->Texel(2, 3), c.texel) << c.name;
        // The mask depends on the channel count alone; an opaque four-channel texture has one as
        // well.
        EXPECT_EQ(d.mask != nullptr, c.channels == 4) << c.name;
        if (d.mask) {
            EXPECT_EQ(d.mask->Bit(2, 3), c.transparent) << c.name;
        }
    }
}

TEST(ACEToBitmap, Dxt1BlockOrderAndIndexBitsAndPartialBlocks)
{
    // 6 x 6 texels: 2 x 2 blocks, the right and bottom ones cut.
    std::string blocks;
    // Blocks run from left to right, then downwards. Colour 1 is zero in each, so c0 > c1 and the
    // four-colour rule applies: no texel may come out transparent.
    blocks += Block(0xF800, 0x0000, 0);         // top left: red
    blocks += Block(0x07E0, 0x0000, 0);         // top right: green
    blocks += Block(0x001F, 0x0000, 0);         // bottom left: blue
    // The index of texel (x, y) starts at bit 2 * (4y + x), which is 10 for (1, 1). In the picture
    // that texel is (4 + 1, 4 + 1).
    blocks += Block(0xFFFF, 0x0000, 1u << 10);  // bottom right: white, texel (1, 1) of the block is colour 1
    const Decoded d = DecodeMemory(Dxt1File(6, 6, 4, blocks));
    ASSERT_EQ(d.result, ACE_SUCCESS);
    EXPECT_EQ(d.bitmap->Texel(0, 0), Rgb(255, 3, 7));
    EXPECT_EQ(d.bitmap->Texel(5, 0), Rgb(7, 255, 7));
    EXPECT_EQ(d.bitmap->Texel(0, 5), Rgb(7, 3, 255));
    EXPECT_EQ(d.bitmap->Texel(4, 4), Rgb(255, 255, 255));
    // Index 1 picks the zero colour, while its neighbour (4, 4) keeps index 0 and stays white.
    EXPECT_EQ(d.bitmap->Texel(5, 5), Rgb(7, 3, 7));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_FALSE(d.mask->Bit(x, y));
}

TEST(ACEToBitmap, RefusedFormatsAndInputs)
{
    const std::string planar(3, '\0');
    // The codec refuses a pair of format and channel count it does not know with its own text. The
    // last two cases fail while unpacking, and that layer's code and text come through unchanged,
    // without the ACE prefix.
    const struct {
        const char* name;
        std::string file;
        uint32_t result;
        const char* text;
    } cases[] = {
        {"format 17 with 4 channels", AceFile(1, 1, 17, 4, {planar + "\0\0"}), ACEResult(aceUnknownFileType),
         "ACE: unknown file type."},
        {"format 15", AceFile(1, 1, 15, 3, {planar}), ACEResult(aceUnknownFileType), "ACE: unknown file type."},
        {"format 14 with 4 channels", AceFile(1, 1, 14, 4, {planar + "\0"}), ACEResult(aceUnknownFileType),
         "ACE: unknown file type."},
        {"format 18 with 5 channels", Dxt1File(4, 4, 5, Block(0, 0, 0)), ACEResult(aceUnknownFileType),
         "ACE: unknown file type."},
        {"not a simulator file", std::string(100, 'x'), SIMPACK_RESULT(spcUnknownFileType), "unknown file type"},
        {"damaged compressed file", "SIMISA@F" + LE32(100) + "@@@@\x78\x9C\x07" + std::string(10, '\0'),
         SIMPACK_RESULT(spcBadBlockType), "bad block type"},
    };
    for (const auto& c : cases) {
        const Decoded d = DecodeMemory(c.file);
        EXPECT_EQ(d.result, c.result) << c.name;
        EXPECT_EQ(ACEErrorText(d.result), c.text) << c.name;
    }
}

TEST(ACEToBitmap, MissingFileGivesTheSystemsMessage)
{
    Decoded d;
    const uint32_t result = ACEToBitmap("/nonexistent/t.ace", d.bitmap, d.mask, d.size);
    EXPECT_EQ(result, 0xC0000000u | ENOENT);
    // The text is the system's own for the errno part, so it is compared with strerror and not
    // with a literal.
    EXPECT_EQ(ACEErrorText(result), std::strerror(ENOENT));
}

// Each of these lies about its layout; none may be read outside its data
// (AddressSanitizer watches the buffers in the sanitizer build).
TEST(ACEToBitmap, LyingTexturesFailWithoutReadingOutsideTheData)
{
    // Eight texels in five channels: 24 bytes of colours, 1 byte of mask and 8 of alpha, 33 in
    // all.
    const std::string line(3 * 8 + 1 + 8, '\x11');
    const std::string good = AceFile(8, 2, 17, 5, {line, line});
    // The unpatched file must decode, or the failures below would prove nothing about the patched
    // field.
    ASSERT_EQ(DecodeMemory(good).result, ACE_SUCCESS);
    // Place of the first offset in the whole file, 248; table + 4 is the entry of the second line.
    const size_t table = 16 + 152 + 16 * 5;

    // Takes the string by value, so the good file stays intact for the next case.
    auto with = [](std::string s, size_t at, uint32_t v) {
        PutLE32(s, at, v);
        return s;
    };
    const std::string dxt = Dxt1File(8, 8, 4, Block(0, 0, 0) + Block(0, 0, 0) + Block(0, 0, 0) + Block(0, 0, 0));
    ASSERT_EQ(DecodeMemory(dxt).result, ACE_SUCCESS);
    const size_t dxtTable = 16 + 152 + 16 * 4;
    // Each case breaks one rule of the layout. The last line starts 10 bytes before the end but
    // needs 33; a width of 9 needs 27 + 2 + 9 = 38 bytes; 12 x 12 texels need nine blocks where
    // four exist. A height of 0x40000000 times 4 bytes wraps to 0 in 32 bits, so a check done in
    // that width would let it pass.
    const struct {
        const char* name;
        std::string file;
    } cases[] = {
        {"line offset past the end", with(good, table + 4, 0x7FFFFFF0)},
        {"line offset wrapping round", with(good, table + 4, 0xFFFFFFFF)},
        {"last line runs past the end", with(good, table + 4, static_cast<uint32_t>(good.size() - 16 - 10))},
        {"wider than the data", with(good, 16 + 8, 9)},
        {"offset table past the end", with(good, 16 + 12, 1000)},
        {"huge width", with(good, 16 + 8, 0xFFFFFFFF)},
        {"huge height", with(good, 16 + 12, 0x40000000)},
        {"zero width", with(good, 16 + 8, 0)},
        {"dxt1 offset past the end", with(dxt, dxtTable, 0x7FFFFFF0)},
        {"dxt1 larger than its blocks", with(with(dxt, 16 + 8, 12), 16 + 12, 12)},
        {"too short for the header", good.substr(0, 16 + 23)},
    };
    for (const auto& c : cases) {
        const Decoded d = DecodeMemory(c.file);
        EXPECT_EQ(d.result, ACEResult(aceDataOutOfRange)) << c.name;
        EXPECT_EQ(ACEErrorText(d.result), "ACE: generic error.") << c.name;
    }
    // Every cut of a good file fails or decodes, always inside the data.
    for (const std::string& file : {good, dxt})
        for (size_t cut = 0; cut < file.size(); ++cut) {
            const std::string part = file.substr(0, cut);
            // A copy on the heap of exactly the cut length, so that reading
            // past it is caught.
            std::vector<char> exact(part.begin(), part.end());
            // At cut 0 the vector is empty and data() may be null, so the decoder has to go by the
            // length.
            Decoded d;
            d.result = ACEToBitmap(exact.data(), exact.size(), d.bitmap, d.mask, d.size);
            // Both files end in bytes the picture needs, so even the cut that is one byte short
            // must fail.
            EXPECT_TRUE(ACEFailed(d.result)) << cut;
        }
}

TEST(ACEErrorMessage, TextsAndCutting)
{
    // Codes without a text of their own share a general one, and each layer has its own: "ACE:
    // generic error." for the codec, "unexpected error" for unpacking.
    const struct {
        uint32_t result;
        std::string text;
    } cases[] = {
        {ACEResult(aceUnknownFileType), "ACE: unknown file type."},
        {ACEResult(aceOutOfMemory), "ACE: out of memory."},
        {ACEResult(aceCreateBitmap), "ACE: creating bitmap failed."},
        {ACEResult(aceCreateMask), "ACE: creating transparency mask failed."},
        {ACEResult(aceUnexpected), "ACE: generic error."},
        {ACEResult(aceDataOutOfRange), "ACE: generic error."},
        {SIMPACK_RESULT(spcChecksumMismatch), "checksum mismatch"},
        {SIMPACK_RESULT(spcLengthMismatch), "unexpected error"},
        {0xC0000000u | EACCES, std::strerror(EACCES)},
    };
    for (const auto& c : cases) {
        char buffer[256];
        // The returned count leaves out the terminating zero.
        EXPECT_EQ(ACEErrorMessage(buffer, sizeof buffer, c.result), static_cast<int>(c.text.size()));
        EXPECT_EQ(buffer, c.text);
    }
    char small[5];
    // Five bytes hold four characters and the terminator. The result counts what was stored, not
    // the 19 characters of the full text.
    EXPECT_EQ(ACEErrorMessage(small, sizeof small, ACEResult(aceOutOfMemory)), 4);
    EXPECT_STREQ(small, "ACE:");
    const EACEException e(ACEResult(aceUnknownFileType));
    EXPECT_EQ(e.Message(), "ACE: unknown file type.");
    EXPECT_EQ(e.Result(), ACEResult(aceUnknownFileType));
}

TEST(ACECorpus, EveryTextureDecodes)
{
    const auto files = testsupport::CorpusFiles({".ace"});
    if (files.empty())
        GTEST_SKIP() << "corpus not present";
    for (const auto& path : files) {
        Decoded d;
        const uint32_t result = ACEToBitmap(path.string(), d.bitmap, d.mask, d.size);
        // ASSERT, because the bitmap is dereferenced right after and is null when decoding fails.
        ASSERT_EQ(result, ACE_SUCCESS) << path << ": " << ACEErrorText(result);
        EXPECT_GT(d.size.Width, 0) << path;
        EXPECT_EQ(d.bitmap->Width(), d.size.Width) << path;
        EXPECT_EQ(d.bitmap->Height(), d.size.Height) << path;

        // The memory form gives the same picture.
        const std::string bytes = testsupport::ReadFile(path);
        const Decoded m = DecodeMemory(bytes);
        ASSERT_EQ(m.result, ACE_SUCCESS) << path;
        // The byte count comes from the first picture; both were decoded from the same bytes, so
        // their sizes agree.
        EXPECT_TRUE(std::memcmp(m.bitmap->Bits(), d.bitmap->Bits(), d.bitmap->ByteSize()) == 0) << path;
        EXPECT_EQ(m.mask != nullptr, d.mask != nullptr) << path;
    }
}
