/*
 * Converts ACE textures to bitmaps and back. Reading inflates a file or memory block through
 * simpack, then Decode checks the header against the inflated data and lets a planar or a block
 * decoder fill a 32-bit bitmap and, from four channels up, a 1-bit mask. Writing lays out a
 * three-channel planar image, deflates it if asked and hands it to a vector or a file. Outcomes
 * travel as 32-bit codes that ACEErrorText puts into words. Offsets stored in a texture count from
 * the end of its 16-byte leading header.
 */
#include "support/ACE.h"

#include "compression/Simpack.h"
#include "support/SimpackError.h"
#include "support/WinLastErr.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr uint32_t kSimisHeader = 16;
// The row or block offset table follows this header and one descriptor per channel. With three
// channels it starts at file byte 16 + 152 + 3 * 16 = 216, the figure BitmapToACE uses in its size
// check.
constexpr uint32_t kAceHeader = 152;
constexpr uint32_t kChannelDescriptor = 16;
// Larger textures than this are not made for the simulator; refusing them
// keeps a lying header from demanding gigabytes.
constexpr uint32_t kMaxDimension = 16384;

// The system error number goes into the low bits, where ACEErrorText reads it back with a 16-bit
// mask.
uint32_t SystemResult(int code)
{
    return SIMPACK_SYSTEM_ERROR | static_cast<uint32_t>(code);
}

// Works byte by byte, so neither the alignment of p nor the host's byte order matters. The bytes
// 10 02 00 00 (hex) give 0x210. Widening before the shift keeps a high top byte out of a signed
// int.
uint32_t GetLE32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void PutLE32(uint8_t* p, uint32_t v)
{
    const uint8_t bytes[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                              static_cast<uint8_t>(v >> 24)};
    std::memcpy(p, bytes, 4);
}

// The decoders derive the planes of a row from the channel count alone, so a pair let through here
// must match that layout: a mask from four channels up, alpha with five.
bool Accepted(uint32_t format, uint32_t channels)
{
    return (format == 14 && channels == 3) || (format == 16 && channels == 4) || (format == 17 && channels == 5)
        || (format == 18 && (channels == 3 || channels == 4));
}

// The ACE data after the 16-byte header of the plain image, with bounds.
class TAceData {
public:
    // Borrows the bytes without copying them, so the inflated buffer must outlive this object.
    TAceData(const uint8_t* data, size_t size) : FData(data), FSize(size) {}

    size_t Size() const { return FSize; }
    // Subtracting from the size instead of adding offset and count keeps huge values from wrapping
    // round to a small sum.
    bool Holds(uint64_t offset, uint64_t count) const { return offset <= FSize && count <= FSize - offset; }
    const uint8_t* At(size_t offset) const { return FData + offset; }
    // Does no bounds check; the caller must already know that four bytes exist at the offset.
    uint32_t Word(size_t offset) const { return GetLE32(FData + offset); }

private:
    const uint8_t* FData;
    size_t FSize;
};

// Each row is found through its own table entry and holds whole planes one after another: red,
// green, blue, then the mask bits and the alpha bytes where the channel count has them. Decode has
// checked that the table itself fits, but an entry can point anywhere, so each row is checked
// here.
uint32_t DecodePlanar(const TAceData& ace, uint32_t table, uint32_t channels, TBitmap& bitmap, TBitmap* mask,
                      std::string& problem)
{
    const uint32_t width = static_cast<uint32_t>(bitmap.Width());
    const uint32_t maskBytes = (width + 7) / 8;
    // A row of 10 texels with five channels takes 30 + 2 + 10 = 42 bytes, the mask being rounded
    // up to whole bytes.
    const uint64_t lineBytes = 3ull * width + (channels >= 4 ? maskBytes : 0) + (channels == 5 ? width : 0);
    for (int y = 0; y < bitmap.Height(); ++y) {
        const uint32_t offset = ace.Word(table + 4u * uint32_t(y));
        if (!ace.Holds(offset, lineBytes)) {
            problem = "row " + std::to_string(y) + " lies outside the file";
            return ACEResult(aceDataOutOfRange);
        }
        const uint8_t* red = ace.At(offset);
        const uint8_t* green = red + width;
        const uint8_t* blue = green + width;
        // For three channels this already points past the row. It is read only when there is a
        // mask, and the alpha pointer only with five channels.
        const uint8_t* maskPlane = blue + width;
        const uint8_t* alpha = maskPlane + maskBytes;
        uint8_t* out = bitmap.ScanLine(y);
        for (uint32_t x = 0; x < width; ++x, out += 4) {
            unsigned r = red[x], g = green[x], b = blue[x];
            if (channels == 5) {
                // Blends the colour towards black by its alpha: 200 at alpha 128 becomes 100. The
                // shift divides by 256, so 255 at alpha 255 comes out as 254.
                r = r * alpha[x] >> 8;
                g = g * alpha[x] >> 8;
                b = b * alpha[x] >> 8;
            }
            // The bitmap stores blue first, and its fourth byte stays 0 because transparency is
            // kept in the separate mask.
            out[0] = static_cast<uint8_t>(b);
            out[1] = static_cast<uint8_t>(g);
            out[2] = static_cast<uint8_t>(r);
            out[3] = 0;
        }
        // The mask plane marks visible texels; the mask marks transparent ones.
        if (mask) {
            uint8_t* row = mask->ScanLine(y);
            // Whole bytes are inverted, 0xF0 becoming 0x0F, so the unused bits at the end of a row
            // flip as well.
            for (uint32_t i = 0; i < maskBytes; ++i)
                row[i] = static_cast<uint8_t>(~maskPlane[i]);
        }
    }
    return ACE_SUCCESS;
}

struct TRgb {
    unsigned r, g, b;
};

// Widens 5-6-5 colour to 8 bits with the low bits filled by ones: 0xF800 gives red 255, green 3
// and blue 7. Full channels reach 255, while empty ones end at 7 or 3, not 0.
TRgb Expand565(unsigned c)
{
    return {((c >> 11) & 31) * 8 + 7, ((c >> 5) & 63) * 4 + 3, (c & 31) * 8 + 7};
}

// Reads 4 x 4 blocks of 8 bytes, left to right and top to bottom: two 16-bit colours, then sixteen
// 2-bit palette indexes. There are no bounds checks here; Decode must have made sure that all
// blocks are present.
uint32_t DecodeDXT1(const TAceData& ace, uint32_t table, uint32_t channels, TBitmap& bitmap, TBitmap* mask)
{
    const uint32_t width = static_cast<uint32_t>(bitmap.Width());
    const uint32_t height = static_cast<uint32_t>(bitmap.Height());
    // Rounded up, so a 5 x 5 picture has 2 x 2 blocks; the loops below drop the texels beyond its
    // edges.
    const uint32_t blocksAcross = (width + 3) / 4;
    const uint32_t blocksDown = (height + 3) / 4;
    // The first offset points to a byte count, then the blocks (checked by Decode).
    const uint32_t offset = ace.Word(table);
    const uint8_t* block = ace.At(offset + 4u);
    for (uint32_t by = 0; by < blocksDown; ++by) {
        for (uint32_t bx = 0; bx < blocksAcross; ++bx, block += 8) {
            const unsigned c0 = block[0] | block[1] << 8;
            const unsigned c1 = block[2] | block[3] << 8;
            const uint32_t indexes = GetLE32(block + 4);
            const TRgb a = Expand565(c0);
            const TRgb b = Expand565(c1);
            // With a mask channel the order of the two colours selects the palette, and c0 <= c1
            // makes index 3 transparent. Without one the four-colour palette is used whatever the
            // order.
            const bool fourColours = channels == 3 || c0 > c1;
            TRgb palette[4] = {a, b, {}, {}};
            if (fourColours) {
                // Dividing before adding keeps the sum at 255 or less, at the cost of some
                // rounding: 255 and 7 mix to 2 * 85 + 2 = 172.
                palette[2] = {2 * (a.r / 3) + b.r / 3, 2 * (a.g / 3) + b.g / 3, 2 * (a.b / 3) + b.b / 3};
                palette[3] = {2 * (b.r / 3) + a.r / 3, 2 * (b.g / 3) + a.g / 3, 2 * (b.b / 3) + a.b / 3};
            } else {
                palette[2] = {a.r / 2 + b.r / 2, a.g / 2 + b.g / 2, a.b / 2 + b.b / 2};
                palette[3] = {0, 0, 0};
            }
            for (uint32_t ty = 0; ty < 4; ++ty) {
                const uint32_t y = by * 4 + ty;
                if (y >= height)
                    break;
                uint8_t* out = bitmap.ScanLine(static_cast<int>(y));
                for (uint32_t tx = 0; tx < 4; ++tx) {
                    const uint32_t x = bx * 4 + tx;
                    if (x >= width)
                        break;
                    // The first texel sits in the lowest two bits. Column 1 of row 2 is texel 9,
                    // so its index is found by shifting right by 18.
                    const unsigned index = (indexes >> (2 * (4 * ty + tx))) & 3;
                    const TRgb& c = palette[index];
                    uint8_t* texel = out + 4 * x;
                    texel[0] = static_cast<uint8_t>(c.b);
                    texel[1] = static_cast<uint8_t>(c.g);
                    texel[2] = static_cast<uint8_t>(c.r);
                    texel[3] = 0;
                    // The leftmost texel is the highest bit: x = 10 sets 0x20 in byte 1. Bits are
                    // only ever set here, so the mask has to start out cleared.
                    if (mask && !fourColours && index == 3)
                        mask->ScanLine(static_cast<int>(y))[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
                }
            }
        }
    }
    return ACE_SUCCESS;
}

std::string Declared(uint32_t width, uint32_t height)
{
    return "declared " + std::to_string(width) + " \u00d7 " + std::to_string(height);
}

// The checks build on each other: the header must be there before its words are read, the
// dimensions must be in range before sizes are computed from them, and the total must fit before
// memory is allocated. The caller's bitmap and mask are assigned only once decoding has succeeded.
uint32_t Decode(const uint8_t* image, uint32_t length, std::unique_ptr<TBitmap>& bitmap,
                std::unique_ptr<TBitmap>& mask, TACESize& size, std::string& problem)
{
    // The last header word read below starts at offset 20, so 24 bytes must follow the leading
    // header.
    if (length < kSimisHeader + 24) {
        problem = length == 0 ? "the file is empty"
                              : "the file ends inside the texture's header (" + std::to_string(length) + " bytes)";
        return ACEResult(aceDataOutOfRange);
    }
    const TAceData ace(image + kSimisHeader, length - kSimisHeader);
    const uint32_t width = ace.Word(8);
    const uint32_t height = ace.Word(12);
    const uint32_t format = ace.Word(16);
    const uint32_t channels = ace.Word(20);
    if (!Accepted(format, channels))
        return ACEResult(aceUnknownFileType);
    if (width == 0 || height == 0 || width > kMaxDimension || height > kMaxDimension) {
        problem = Declared(width, height) + ", outside 1 to " + std::to_string(kMaxDimension);
        return ACEResult(aceDataOutOfRange);
    }
    // The declared size must fit the data actually present before any
    // picture is allocated: a few hundred bytes must not claim a gigabyte.
    const uint32_t table = kAceHeader + kChannelDescriptor * channels;
    uint64_t needed;
    // Block data is located by the first table entry. If even that entry is missing, the needed
    // size is set just past the table's first word, which is more than the data holds, so the test
    // below fails.
    if (format == 18) {
        const uint64_t blocks = uint64_t((width + 3) / 4) * ((height + 3) / 4);
        needed = ace.Holds(table, 4) ? uint64_t(ace.Word(table)) + 4 + 8 * blocks : uint64_t(table) + 4;
    } else {
        const uint64_t lineBytes = 3ull * width + (channels >= 4 ? (width + 7) / 8 : 0) + (channels == 5 ? width : 0);
        // Counts each row in full: 4 x 4 texels with three channels need 200 + 16 + 48 = 264 bytes
        // after the leading header. The sum is 64-bit, since the largest accepted picture with
        // five channels passes one gigabyte.
        needed = uint64_t(table) + 4ull * height + lineBytes * height;
    }
    if (needed > ace.Size()) {
        problem = Declared(width, height) + " but the data holds " + std::to_string(length) + " bytes";
        return ACEResult(aceDataOutOfRange);
    }

    size = {static_cast<int>(width), static_cast<int>(height)};
    std::unique_ptr<TBitmap> picture;
    try {
        picture = std::make_unique<TBitmap>(size.Width, size.Height, 32);
    } catch (const std::bad_alloc&) {
        return SystemResult(ENOMEM);
    }
    std::unique_ptr<TBitmap> transparency;
    if (channels >= 4) {
        try {
            // The rows must be at least (width + 7) / 8 bytes long, because DecodePlanar writes
            // that many into each.
            transparency = std::make_unique<TBitmap>(size.Width, size.Height, 1,
                                                     ScanLineWidth(size.Width, 1, slaWord));
        } catch (const std::bad_alloc&) {
            return ACEResult(aceOutOfMemory);
        }
    }
    const uint32_t result = format == 18 ? DecodeDXT1(ace, table, channels, *picture, transparency.get())
                                         : DecodePlanar(ace, table, channels, *picture, transparency.get(), problem);
    if (ACEFailed(result))
        return result;
    bitmap = std::move(picture);
    mask = std::move(transparency);
    return ACE_SUCCESS;
}

// Owns a simpack result buffer.
struct TSimpackBuffer {
    void* data = nullptr;
    uint32_t length = 0;
    // Runs on every way out of the owning scope, failures included. Pass the struct by reference,
    // since a copy would release the same buffer twice.
    ~TSimpackBuffer() { TSDestroyBuffer(data); }
};

// Keeps exceptions, such as a failed allocation while a problem text is built, from leaving the
// code-returning functions.
uint32_t DecodeBuffer(const TSimpackBuffer& plain, std::unique_ptr<TBitmap>& bitmap,
                      std::unique_ptr<TBitmap>& mask, TACESize& size, std::string& problem)
{
    try {
        return Decode(static_cast<const uint8_t*>(plain.data), plain.length, bitmap, mask, size, problem);
    } catch (const std::bad_alloc&) {
        return ACEResult(aceOutOfMemory);
    } catch (...) {
        return ACEResult(aceUnexpected);
    }
}

// Called before anything can fail, so an error never leaves the caller with the picture of an
// earlier call.
void ResetOut(std::unique_ptr<TBitmap>& bitmap, std::unique_ptr<TBitmap>& mask, TACESize& size)
{
    bitmap.reset();
    mask.reset();
    size = {};
}

// Mirrors what DecodePlanar reads for format 14 with three channels. The size check in BitmapToACE
// must come first, because the row offsets are computed in 32 bits.
std::vector<uint8_t> BuildImage(const TBitmap& bitmap)
{
    const uint32_t width = static_cast<uint32_t>(bitmap.Width());
    const uint32_t height = static_cast<uint32_t>(bitmap.Height());
    const uint32_t channels = 3;
    const uint32_t table = kSimisHeader + kAceHeader + kChannelDescriptor * channels;
    std::vector<uint8_t> image(table + 4ull * height + 3ull * width * height, 0);
    uint8_t* p = image.data();
    std::memcpy(p, "SIMISA@@@@@@@@@@", kSimisHeader);
    uint8_t* header = p + kSimisHeader;
    PutLE32(header + 0, 1);
    PutLE32(header + 4, 0);
    PutLE32(header + 8, width);
    PutLE32(header + 12, height);
    PutLE32(header + 16, 14);
    PutLE32(header + 20, channels);
    PutLE32(header + 24, 0);
    std::memcpy(header + 28, "Unknown", 7);
    static const char creator[] = "ACE file created by Quorlin";
    // The size includes the terminating zero.
    std::memcpy(header + 44, creator, sizeof creator);
    for (uint32_t c = 0; c < channels; ++c) {
        uint8_t* descriptor = header + kAceHeader + kChannelDescriptor * c;
        PutLE32(descriptor + 0, 8);
        PutLE32(descriptor + 8, 3 + c);  // red, green, blue
    }
    const uint32_t texelBytes = static_cast<uint32_t>(bitmap.BitsPerPixel() / 8);
    // Table entries count from the end of the leading header, hence the subtraction. For a 4 x 4
    // picture the rows begin at 200 + 16 = 216 and follow every 12 bytes.
    const uint32_t firstLine = table - kSimisHeader + 4 * height;
    for (uint32_t y = 0; y < height; ++y) {
        const uint32_t offset = firstLine + 3 * width * y;
        PutLE32(p + table + 4 * y, offset);
        uint8_t* red = header + offset;
        uint8_t* green = red + width;
        uint8_t* blue = green + width;
        const uint8_t* in = bitmap.ScanLine(static_cast<int>(y));
        // Steps by 3 or 4 bytes per texel, and a fourth byte is ignored.
        for (uint32_t x = 0; x < width; ++x, in += texelBytes) {
            blue[x] = in[0];
            green[x] = in[1];
            red[x] = in[2];
        }
    }
    return image;
}

// A single write may take only part of the data, so it loops until nothing is left. An interrupted
// call is repeated, and a call that writes nothing counts as an I/O error, since it could
// otherwise loop forever.
uint32_t WriteAll(int fd, const void* data, size_t size)
{
    const uint8_t* p = static_cast<const uint8_t*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return SystemResult(errno);
        }
        if (n == 0)
            return SystemResult(EIO);
        p += n;
        size -= static_cast<size_t>(n);
    }
    return ACE_SUCCESS;
}

}  // namespace

uint32_t ACEToBitmap(const std::string& fileName, std::unique_ptr<TBitmap>& bitmap, std::unique_ptr<TBitmap>& mask,
                     TACESize& size)
{
    std::string problem;
    return ACEToBitmap(fileName, bitmap, mask, size, problem);
}

uint32_t ACEToBitmap(const void* data, size_t length, std::unique_ptr<TBitmap>& bitmap,
                     std::unique_ptr<TBitmap>& mask, TACESize& size)
{
    std::string problem;
    return ACEToBitmap(data, length, bitmap, mask, size, problem);
}

uint32_t ACEToBitmap(const std::string& fileName, std::unique_ptr<TBitmap>& bitmap, std::unique_ptr<TBitmap>& mask,
                     TACESize& size, std::string& problem)
{
    ResetOut(bitmap, mask, size);
    problem.clear();
    // Not blocking: a FIFO must not make reading wait for a writer.
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return SystemResult(errno);
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0) {
        const bool folder = S_ISDIR(st.st_mode);
        problem = folder ? "is a folder, not a texture" : st.st_size == 0 && S_ISREG(st.st_mode) ? "the file is empty"
                                                                                                 : "not a regular file";
        ::close(fd);
        return SystemResult(folder ? EISDIR : EINVAL);
    }
    TSimpackBuffer plain;
    // The inflated data lives in its own buffer, so the descriptor can be closed before the result
    // is looked at.
    const uint32_t inflated = TSInflate(fd, &plain.data, &plain.length);
    ::close(fd);
    if (SIMPACK_FAILED(inflated))
        return inflated;
    return DecodeBuffer(plain, bitmap, mask, size, problem);
}

uint32_t ACEToBitmap(const void* data, size_t length, std::unique_ptr<TBitmap>& bitmap,
                     std::unique_ptr<TBitmap>& mask, TACESize& size, std::string& problem)
{
    ResetOut(bitmap, mask, size);
    problem.clear();
    // Simpack takes a 32-bit length; without this test, 4 GiB and 100 bytes would be cut down to
    // 100.
    if (length > UINT32_MAX)
        return SystemResult(EFBIG);
    TSimpackBuffer plain;
    const uint32_t inflated = TSMemInflate(data, static_cast<uint32_t>(length), &plain.data, &plain.length);
    if (SIMPACK_FAILED(inflated))
        return inflated;
    return DecodeBuffer(plain, bitmap, mask, size, problem);
}

// The output vector is emptied first and filled only at the end, so it stays empty on failure.
// Only 24 and 32 bits are taken, because BuildImage reads three colour bytes from each texel.
uint32_t BitmapToACE(const TBitmap& bitmap, std::vector<uint8_t>& file, bool compress)
{
    file.clear();
    if (bitmap.BitsPerPixel() != 24 && bitmap.BitsPerPixel() != 32)
        return ACEResult(aceUnexpected);
    // The exact size of the plain image: 4 x 4 texels give 216 + 4 * (4 + 12) = 280 bytes. Staying
    // within 32 bits keeps the row offsets and the length passed to simpack from wrapping.
    if (216ull + uint64_t(bitmap.Height()) * (4ull + 3ull * uint64_t(bitmap.Width())) > UINT32_MAX)
        return SystemResult(EFBIG);
    std::vector<uint8_t> image;
    try {
        image = BuildImage(bitmap);
        if (compress) {
            TSimpackBuffer packed;
            const uint32_t deflated = TSMemDeflate(image.data(), static_cast<uint32_t>(image.size()), &packed.data,
                                                   &packed.length);
            if (SIMPACK_FAILED(deflated))
                return deflated;
            const uint8_t* bytes = static_cast<const uint8_t*>(packed.data);
            // Copies the packed bytes before the buffer is released at the end of this block.
            image.assign(bytes, bytes + packed.length);
        }
    } catch (const std::bad_alloc&) {
        return ACEResult(aceOutOfMemory);
    }
    file = std::move(image);
    return ACE_SUCCESS;
}

// Encodes completely before opening the file, because opening truncates it; a picture that cannot
// be encoded leaves an existing file as it was.
uint32_t BitmapToACE(const TBitmap& bitmap, const std::string& fileName, bool compress)
{
    std::vector<uint8_t> file;
    if (const uint32_t built = BitmapToACE(bitmap, file, compress); ACEFailed(built))
        return built;
    const int fd = ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return SystemResult(errno);
    uint32_t result = WriteAll(fd, file.data(), file.size());
    // Closing can report a delayed write error, so it counts too, but it does not replace an
    // earlier one.
    if (::close(fd) != 0 && !ACEFailed(result))
        result = SystemResult(errno);
    return result;
}

// Bits 16 to 27 name the facility and the low 16 bits the code: 0x80070002 splits into facility 7
// and code 2. A facility that is neither simpack's nor this codec's is read as a system error
// number.
std::string ACEErrorText(uint32_t result)
{
    const uint32_t facility = (result >> 16) & 0x0FFF;
    if (facility == SIMPACK_FACILITY)
        return SimpackErrorText(result);
    if (facility == ACE_FACILITY) {
        switch (result & 0xFFFF) {
        case aceUnknownFileType:
            return "ACE: unknown file type.";
        case aceOutOfMemory:
            return "ACE: out of memory.";
        case aceCreateBitmap:
            return "ACE: creating bitmap failed.";
        case aceCreateMask:
            return "ACE: creating transparency mask failed.";
        // Out-of-range data ends up here too; its details are only in the problem text of the
        // reading functions.
        default:
            return "ACE: generic error.";
        }
    }
    return SystemErrorText(static_cast<int>(result & 0xFFFF));
}

int ACEErrorMessage(char* buffer, int bufferSize, uint32_t result)
{
    return CopyCodecMessage(buffer, bufferSize, ACEErrorText(result));
}

// Keeps the code beside the text, since several codes share the generic message.
EACEException::EACEException(uint32_t result) : Exception(ACEErrorText(result)), FResult(result) {}

EACEException::~EACEException() = default;
