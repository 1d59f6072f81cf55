/*
 * Checks the codec that turns a plain image, a 16-byte header plus payload, into a compressed file
 * and back, both in memory and from open file descriptors. Good input is tested by round trips and
 * by letting zlib itself unpack the result; bad input is built by patching packed files or by
 * writing deflate streams bit by bit. Calls hand back a buffer that the caller must release with
 * TSDestroyBuffer. The in-memory tests mostly go through Run, which does this and also checks the
 * out values on failure.
 */
#include "compression/Simpack.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>

namespace {

// Lets a unique_ptr release codec buffers with the codec's own function; unique_ptr skips the
// deleter for a null pointer.
struct BufferDeleter {
    void operator()(void* p) const { TSDestroyBuffer(p); }
};

// Owns a copy of the output, so it stays valid after the codec's buffer is gone; bytes stays empty
// on failure.
struct Result {
    uint32_t code = 0;
    std::string bytes;
};

// Runs the codec and checks that a failure resets what it hands back.
Result Run(uint32_t (*codec)(const void*, uint32_t, void**, uint32_t*), const std::string& in)
{
    // Both out values start non-zero, so a codec that fails without touching them is caught by the
    // check below.
    void* out = reinterpret_cast<void*>(1);
    uint32_t length = 7;
    Result r;
    r.code = codec(in.data(), static_cast<uint32_t>(in.size()), &out, &length);
    // Takes ownership before anything is copied, so the buffer is released on each way out.
    std::unique_ptr<void, BufferDeleter> owner(out);
    if (r.code == SIMPACK_OK)
        r.bytes.assign(static_cast<const char*>(out), length);
    else
        EXPECT_TRUE(out == nullptr && length == 0) << "out values must be reset on failure";
    return r;
}

Result Deflate(const std::string& in) { return Run(TSMemDeflate, in); }
Result Inflate(const std::string& in) { return Run(TSMemInflate, in); }

// The fixed header is 16 bytes long, so the image size is the payload size plus 16.
std::string PlainImage(const std::string& payload)
{
    return "SIMISA@@@@@@@@@@" + payload;
}

// Lowest byte first, as the length field at offset 8 stores it: 70000 is 0x11170 and gives 70 11
// 01 00.
std::string LE32(uint32_t v)
{
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[i] = static_cast<char>(v >> (8 * i));
    return s;
}

// Highest byte first, the order zlib uses for the checksum that ends its stream.
std::string BE32(uint32_t v)
{
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[i] = static_cast<char>(v >> (24 - 8 * i));
    return s;
}


// A compressed file around raw deflate data, with any declared length and checksum.
std::string CompressedFile(const std::string& deflate, uint32_t declared, uint32_t adler)
{
    // The length sits at offset 8, the two zlib header bytes at 16 and the deflate data at 18,
    // followed by four checksum bytes. With no deflate data this makes 22 bytes. Nothing here is
    // checked for consistency, so a test can combine values that contradict each other.
    return "SIMISA@F" + LE32(declared) + "@@@@" + "\x78\x9C" + deflate + BE32(adler);
}

// Mixes repeated text, which compresses well, with random bytes, which do not. The seed is fixed,
// so equal sizes give equal bytes in each call and a shorter sample is the beginning of a longer
// one.
std::string SamplePayload(size_t size)
{
    std::mt19937 rng(42);
    std::string s;
    while (s.size() < size) {
        s += "Wagon ( Mass ( 20t ) Size ( 3m 4m 20m ) ) ";
        for (int i = 0; i < 20; ++i)
            s += static_cast<char>(rng() & 0xFF);
    }
    s.resize(size);
    return s;
}

// Writes deflate bit fields least significant bit first, Huffman codes most
// significant bit first, for building broken streams by hand.
class BitWriter {
public:
    // For plain fields: Bits(2, 2) pushes 0 and then 1.
    void Bits(uint32_t value, int count)
    {
        for (int i = 0; i < count; ++i)
            Push((value >> i) & 1);
    }
    // For Huffman codes: Code(1, 7) pushes six zeros and then 1. Using Bits for a code would
    // reverse it and select another symbol.
    void Code(uint32_t code, int length)
    {
        for (int i = length - 1; i >= 0; --i)
            Push((code >> i) & 1);
    }
    // Fills a started byte with zero bits without changing the writer. Text appended to the result
    // therefore begins on a byte boundary, which the stored block test relies on.
    std::string Bytes() const
    {
        std::string s = FBytes;
        if (FCount)
            s += static_cast<char>(FCurrent);
        return s;
    }

private:
    void Push(unsigned bit)
    {
        // Bits at FCount and above are still zero, so OR is enough. A final block of type 2 pushes
        // 1, 0, 1 and leaves FCurrent at 5.
        FCurrent |= bit << FCount;
        if (++FCount == 8) {
            FBytes += static_cast<char>(FCurrent);
            FCurrent = 0;
            FCount = 0;
        }
    }
    std::string FBytes;
    unsigned FCurrent = 0;
    int FCount = 0;
};

}  // namespace

TEST(SimpackDeflate, SixteenByteImageGivesTheTwentyFourByteFile)
{
    const Result r = Deflate(PlainImage(""));
    ASSERT_EQ(r.code, SIMPACK_OK);
    // The explicit length of 24 is needed because the literal contains zero bytes. After the two
    // header bytes, 03 00 is an empty final block and 1 is the Adler-32 checksum of no data.
    const std::string expected("SIMISA@F\0\0\0\0@@@@\x78\x9C\x03\x00\x00\x00\x00\x01", 24);
    EXPECT_EQ(r.bytes, expected);
}

TEST(SimpackDeflate, WritesAStandardZlibStreamAfterItsHeader)
{
    const std::string payload = SamplePayload(200000);
    const Result r = Deflate(PlainImage(payload));
    ASSERT_EQ(r.code, SIMPACK_OK);
    // 22 is the 16-byte header plus two zlib header bytes and four checksum bytes.
    ASSERT_GT(r.bytes.size(), 22u);
    EXPECT_EQ(r.bytes.substr(0, 8), "SIMISA@F");
    EXPECT_EQ(r.bytes.substr(8, 4), LE32(static_cast<uint32_t>(payload.size())));
    EXPECT_EQ(r.bytes.substr(12, 6), "@@@@\x78\x9C");
    EXPECT_LT(r.bytes.size(), payload.size());

    std::string check(payload.size(), '\0');
    uLongf checkLength = check.size();
    // From offset 16 on the file is an ordinary zlib stream, so zlib can confirm it independently
    // of Inflate.
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(check.data()), &checkLength,
                         reinterpret_cast<const Bytef*>(r.bytes.data()) + 16, r.bytes.size() - 16),
              Z_OK);
    EXPECT_EQ(checkLength, payload.size());
    EXPECT_TRUE(check == payload);
}

TEST(SimpackDeflate, IgnoresTheFirstSixteenBytesAndRefusesShorterImages)
{
    const std::string payload = SamplePayload(1000);
    EXPECT_EQ(Deflate("0123456789abcdef" + payload).bytes, Deflate(PlainImage(payload)).bytes);
    // This image has 15 bytes, one short of a full header.
    EXPECT_EQ(Deflate("SIMISA@@@@@@@@@").code, SIMPACK_RESULT(spcInvalidParam));
}

TEST(SimpackInflate, CompressedFileGivesBackThePlainImage)
{
    // Covers the header alone, a single byte, and a payload several times larger than the 32 KiB
    // deflate window.
    for (size_t size : {size_t(0), size_t(1), size_t(5000), size_t(300000)}) {
        const std::string plain = PlainImage(SamplePayload(size));
        const Result packed = Deflate(plain);
        ASSERT_EQ(packed.code, SIMPACK_OK);
        const Result r = Inflate(packed.bytes);
        ASSERT_EQ(r.code, SIMPACK_OK) << size;
        EXPECT_EQ(r.bytes.size(), size + 16);
        EXPECT_TRUE(r.bytes == plain) << size;
    }
}

TEST(SimpackInflate, ResultHeaderKeepsTheInputsOtherHeaderBytes)
{
    std::string packed = Deflate(PlainImage(SamplePayload(100))).bytes;
    // Only offsets 12 to 15 are changed. In the result the F and the four length bytes become @
    // again, while these four bytes pass through.
    packed.replace(12, 4, "abcd");
    const Result r = Inflate(packed);
    ASSERT_EQ(r.code, SIMPACK_OK);
    EXPECT_EQ(r.bytes.substr(0, 16), "SIMISA@@@@@@abcd");
}

// The table fixes the order of the checks as well as their codes. In the first zlib byte the low
// four bits are the method, 8 for deflate, and the high four the window: 0x87 is wrong in both and
// reports the method, 0x88 reports the window. The two header bytes must form a multiple of 31.
// 0x78BB does, but it announces a preset dictionary and gets the same code as a failed check.
TEST(SimpackInflate, InputKinds)
{
    // 22 bytes is the smallest size accepted, for plain, marked and compressed input alike, so the
    // table tests 21 next to it.
    const std::string plain22 = PlainImage("123456");
    const std::string bom22 = "\xFF\xFE" + std::string(20, 'x');
    struct Case {
        const char* name;
        std::string input;
        uint32_t code;
        std::string output;
    } cases[] = {
        {"plain of 22 bytes comes back unchanged", plain22, SIMPACK_OK, plain22},
        {"plain of 21 bytes is too short", PlainImage("12345"), SIMPACK_RESULT(spcUnknownFileType), ""},
        {"byte-order mark is dropped", bom22, SIMPACK_OK, std::string(20, 'x')},
        {"byte-order mark of 21 bytes is too short", bom22.substr(0, 21), SIMPACK_RESULT(spcUnknownFileType), ""},
        {"no signature", "SIMIZA@@@@@@@@@@123456", SIMPACK_RESULT(spcUnknownFileType), ""},
        {"unknown kind marker", "SIMISA@X@@@@@@@@123456", SIMPACK_RESULT(spcInvalidFile), ""},
        {"method not deflate", CompressedFile("", 0, 1).replace(16, 2, "\x77\x9C"), SIMPACK_RESULT(spcUnknownMethod), ""},
        {"method checked before window", CompressedFile("", 0, 1).replace(16, 2, "\x87\x9C"), SIMPACK_RESULT(spcUnknownMethod), ""},
        {"window above 32 KiB", CompressedFile("", 0, 1).replace(16, 2, "\x88\x9C"), SIMPACK_RESULT(spcInvalidWindowSize), ""},
        {"check bits", CompressedFile("", 0, 1).replace(16, 2, "\x78\x9D"), SIMPACK_RESULT(spcHeaderCheck), ""},
        {"preset dictionary", CompressedFile("", 0, 1).replace(16, 2, "\x78\xBB"), SIMPACK_RESULT(spcHeaderCheck), ""},
        {"other valid zlib header", CompressedFile(std::string("\x03\x00", 2), 0, 1).replace(16, 2, "\x78\xDA"), SIMPACK_OK, PlainImage("")},
    };
    for (const Case& c : cases) {
        const Result r = Inflate(c.input);
        EXPECT_EQ(r.code, c.code) << c.name;
        EXPECT_TRUE(r.bytes == c.output) << c.name;
    }
}

TEST(SimpackInflate, LengthFieldMustMatchThePayload)
{
    const std::string payload = SamplePayload(70000);
    const std::string packed = Deflate(PlainImage(payload)).bytes;
    // The true length is 70000, so the list has near misses on both sides as well as extremes; the
    // stream and its checksum stay intact.
    for (uint32_t declared : {0u, 1u, 69999u, 70001u, 1u << 20, 0xFFFFFFFFu}) {
        std::string lying = packed;
        lying.replace(8, 4, LE32(declared));
        // A shorter declared length must not be overrun (AddressSanitizer
        // watches the buffer); a huge one must not be allocated.
        EXPECT_EQ(Inflate(lying).code, SIMPACK_RESULT(spcLengthMismatch)) << declared;
    }
}

TEST(SimpackInflate, DamagedChecksum)
{
    std::string packed = Deflate(PlainImage(SamplePayload(5000))).bytes;
    // Changes the last checksum byte while the data still decodes completely.
    packed.back() ^= 0x01;
    EXPECT_EQ(Inflate(packed).code, SIMPACK_RESULT(spcChecksumMismatch));
    // The length is compared after the checksum.
    packed.replace(8, 4, LE32(17));
    EXPECT_EQ(Inflate(packed).code, SIMPACK_RESULT(spcChecksumMismatch));
}

TEST(SimpackInflate, BytesAfterTheChecksumAreIgnored)
{
    const std::string plain = PlainImage(SamplePayload(3000));
    // The deflate data marks its own end and the checksum has a fixed size, so the decoder knows
    // where to stop.
    const Result r = Inflate(Deflate(plain).bytes + "trailing garbage");
    ASSERT_EQ(r.code, SIMPACK_OK);
    EXPECT_TRUE(r.bytes == plain);
}

TEST(SimpackInflate, TruncatedStreams)
{
    const std::string packed = Deflate(PlainImage(SamplePayload(50000))).bytes;
    // Cut inside the deflate data, and inside the checksum.
    for (size_t cut : {size_t(22), packed.size() / 2, packed.size() - 5, packed.size() - 1}) {
        // 22 leaves four bytes of deflate data, size - 5 loses the checksum and one byte before
        // it, and size - 1 loses only the last checksum byte. An incomplete checksum counts as
        // corrupt data, not as a mismatch.
        const std::string part = packed.substr(0, cut);
        EXPECT_EQ(Inflate(part).code, SIMPACK_RESULT(spcCorruptData)) << cut;
    }
}

// Each broken stream names the zlib condition that gives its code.
TEST(SimpackInflate, DeflateDataErrors)
{
    // Each deflate block starts with the final flag and a two-bit type: 0 stored, 1 fixed codes, 2
    // dynamic codes, 3 reserved.
    auto header = [](BitWriter& w, int type) {
        w.Bits(1, 1);  // final block
        w.Bits(type, 2);
    };
    // The fields hold counts less their minimum: hlit + 257 literal/length codes, hdist + 1
    // distance codes and hclen + 4 code length codes.
    auto dynamicHeader = [&](BitWriter& w, int hlit, int hdist, int hclen) {
        header(w, 2);
        w.Bits(hlit, 5);
        w.Bits(hdist, 5);
        w.Bits(hclen, 4);
    };
    struct Case {
        const char* name;
        std::string data;
        TSimpackCode code;
    };
    std::vector<Case> cases;
    {
        BitWriter w;
        header(w, 3);
        // The zero bytes after the broken part keep the decoder supplied with input, so that it
        // meets the intended error and does not simply run out of data.
        cases.push_back({"invalid block type", w.Bytes() + std::string(8, '\0'), spcBadBlockType});
    }
    {
        BitWriter w;
        header(w, 0);
        // A stored block gives its length and then the one's complement of it. Here 5 is followed
        // by 5 instead of 0xFFFA.
        cases.push_back({"invalid stored block lengths", w.Bytes() + std::string("\x05\x00\x05\x00", 4) + "abcde", spcCorruptData});
    }
    {
        BitWriter w;
        // Deflate has no more than 286 usable literal/length codes, so the count alone is refused.
        dynamicHeader(w, 30, 0, 0);  // 287 literal/length codes
        cases.push_back({"too many length or distance symbols", w.Bytes() + std::string(8, '\0'), spcBadLengths});
    }
    {
        BitWriter w;
        dynamicHeader(w, 0, 0, 0);
        // With hclen 0 four lengths follow, for symbols 16, 17, 18 and 0. A single one-bit code
        // leaves half the code space unused.
        w.Bits(1, 3);  // code length code for symbol 16: length 1, the others 0
        w.Bits(0, 9);
        cases.push_back({"invalid code lengths set (incomplete)", w.Bytes() + std::string(8, '\0'), spcIncompleteCodeSet});
    }
    {
        BitWriter w;
        dynamicHeader(w, 0, 0, 0);
        // zlib lets this empty set pass and reads each of the 258 lengths as zero, one bit at a
        // time, so the error appears only when end-of-block turns out to have no code. Those 258
        // bits are why the padding is 80 bytes here.
        w.Bits(0, 12);  // no code length codes at all
        cases.push_back({"invalid code -- missing end-of-block", w.Bytes() + std::string(80, '\0'), spcInvalidCode});
    }
    {
        BitWriter w;
        dynamicHeader(w, 0, 0, 0);
        // Symbols 16 and 0 with one-bit codes: 16 = "1", 0 = "0".
        w.Bits(1, 3);
        w.Bits(0, 3);
        w.Bits(0, 3);
        w.Bits(1, 3);
        w.Code(1, 1);  // repeat the previous length before there is one
        // The repeat count of symbol 16 is two extra bits plus 3, so this asks for three copies.
        w.Bits(0, 2);
        cases.push_back({"invalid bit length repeat", w.Bytes() + std::string(8, '\0'), spcBadLengths});
    }
    // Code length codes: only symbols 1 and 18 (zero runs), one bit each:
    // 1 = "0", 18 = "1".
    auto onesAndZeroRuns = [&](BitWriter& w, int hlit, int hdist) {
        // 14 means 18 lengths, just enough to reach symbol 1, the last in this order; symbol 15 is
        // left out and so has no code.
        dynamicHeader(w, hlit, hdist, 14);
        const int order[] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1};
        for (int symbol : order)
            w.Bits(symbol == 18 || symbol == 1 ? 1 : 0, 3);
    };
    // Symbol 18 stands for 11 to 138 zeros, with count - 11 in seven bits; 138 is written as 127.
    // Longer runs need several calls.
    auto zeros = [](BitWriter& w, int count) {
        w.Code(1, 1);
        w.Bits(count - 11, 7);
    };
    auto one = [](BitWriter& w) { w.Code(0, 1); };
    {
        BitWriter w;
        onesAndZeroRuns(w, 0, 0);
        // 138 + 116 = 254 zeros cover symbols 0 to 253. Only two one-bit codes can exist, so the
        // three that follow oversubscribe the set.
        zeros(w, 138);
        zeros(w, 116);
        one(w);  // literals 254 and 255 and end-of-block: three one-bit codes
        one(w);
        one(w);
        one(w);  // distance 0
        cases.push_back({"invalid literal/lengths set", w.Bytes() + std::string(8, '\0'), spcIncompleteHeaderTree});
    }
    {
        BitWriter w;
        onesAndZeroRuns(w, 0, 2);
        zeros(w, 138);
        // One zero more than in the case above leaves two one-bit literal/length codes, a complete
        // set. It has to be valid, because zlib checks it before the distances.
        zeros(w, 117);
        one(w);  // literal 255 and end-of-block
        one(w);
        one(w);  // three one-bit distance codes
        one(w);
        one(w);
        cases.push_back({"invalid distances set", w.Bytes() + std::string(8, '\0'), spcIncompleteDistanceTree});
    }
    {
        BitWriter w;
        header(w, 1);
        // The fixed eight-bit codes for symbols 280 to 287 start at 0xC0, so 0xC6 is 286.
        w.Code(0xC6, 8);  // fixed literal/length code 286 is never valid
        cases.push_back({"invalid literal/length code", w.Bytes() + std::string(8, '\0'), spcInvalidCode});
    }
    {
        BitWriter w;
        header(w, 1);
        // Fixed codes for literals 0 to 143 are the value plus 0x30 in eight bits. The literal
        // also gives the copy something to refer to, so only the distance code is at fault.
        w.Code(0x30 + 'a', 8);  // literal 'a'
        w.Code(1, 7);           // length 3
        w.Code(30, 5);          // fixed distance code 30 is never valid
        cases.push_back({"invalid distance code", w.Bytes() + std::string(8, '\0'), spcInvalidCode});
    }
    {
        BitWriter w;
        header(w, 1);
        w.Code(1, 7);  // length 3 ...
        w.Code(0, 5);  // ... at distance 1, before any output
        cases.push_back({"invalid distance too far back", w.Bytes() + std::string(8, '\0'), spcCorruptData});
    }
    // Length 0 and checksum 1 describe an empty payload, but the decoding error comes first. The
    // distance code case has already produced an 'a' beyond the declared length and still reports
    // its code.
    for (const Case& c : cases)
        EXPECT_EQ(Inflate(CompressedFile(c.data, 0, 1)).code, SIMPACK_RESULT(c.code)) << c.name;
}

TEST(SimpackInflate, NullArguments)
{
    const std::string plain = PlainImage("123456");
    void* out = nullptr;
    uint32_t length = 0;
    // The size of 22 would be acceptable, so the null pointer is the only reason for refusal.
    EXPECT_EQ(TSMemInflate(nullptr, 22, &out, &length), SIMPACK_RESULT(spcInvalidParam));
    EXPECT_EQ(TSMemInflate(plain.data(), 22, nullptr, &length), SIMPACK_RESULT(spcInvalidParam));
    EXPECT_EQ(TSMemInflate(plain.data(), 22, &out, nullptr), SIMPACK_RESULT(spcInvalidParam));
    EXPECT_EQ(TSMemDeflate(nullptr, 22, &out, &length), SIMPACK_RESULT(spcInvalidParam));
    EXPECT_EQ(TSMemDeflate(plain.data(), 22, &out, nullptr), SIMPACK_RESULT(spcInvalidParam));
    EXPECT_EQ(out, nullptr);
    TSDestroyBuffer(nullptr);
}

TEST(SimpackFiles, InflateAndDeflateOpenFiles)
{
    testsupport::TempDir dir;
    const std::string plain = PlainImage(SamplePayload(40000));
    testsupport::WriteFile(dir.File("plain.ace"), plain);
    const int in = ::open(dir.File("plain.ace").c_str(), O_RDONLY);
    ASSERT_GE(in, 0);
    void* packed = nullptr;
    uint32_t packedLength = 0;
    ASSERT_EQ(TSDeflate(in, &packed, &packedLength), SIMPACK_OK);
    ::close(in);
    testsupport::WriteFile(dir.File("packed.ace"),
                           std::string(static_cast<const char*>(packed), packedLength));
    // The buffer is separate from the descriptor, which is already closed, and is released only
    // after its bytes have been copied into the file.
    TSDestroyBuffer(packed);

    const int fd = ::open(dir.File("packed.ace").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    void* out = nullptr;
    uint32_t length = 0;
    ASSERT_EQ(TSInflate(fd, &out, &length), SIMPACK_OK);
    ::close(fd);
    EXPECT_TRUE(std::string(static_cast<const char*>(out), length) == plain);
    TSDestroyBuffer(out);
}

TEST(SimpackFiles, InvalidHandleAndEmptyFile)
{
    void* out = nullptr;
    uint32_t length = 0;
    EXPECT_EQ(TSInflate(SIMPACK_INVALID_HANDLE, &out, &length), SIMPACK_RESULT(spcInvalidParam));
    EXPECT_EQ(TSDeflate(SIMPACK_INVALID_HANDLE, &out, &length), SIMPACK_RESULT(spcInvalidParam));

    testsupport::TempDir dir;
    testsupport::WriteFile(dir.File("empty.ace"), "");
    // The descriptor itself is good, so the error comes from the mapping: mmap refuses a length of
    // zero with EINVAL, and that number is combined into the result code.
    const int fd = ::open(dir.File("empty.ace").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // An empty file cannot be mapped: a system error.
    EXPECT_EQ(TSInflate(fd, &out, &length), SIMPACK_SYSTEM_ERROR | EINVAL);
    ::close(fd);
    EXPECT_EQ(out, nullptr);
}

// Runs over real files where a corpus is available and is skipped otherwise. Files with another
// signature are passed over, and the final count makes sure that at least one was really inflated.
TEST(SimpackCorpus, EveryCompressedFileInflates)
{
    const auto files = testsupport::CorpusFiles({".ace", ".s"});
    if (files.empty())
        GTEST_SKIP() << "corpus not present";
    int compressed = 0;
    for (const auto& path : files) {
        const std::string bytes = testsupport::ReadFile(path);
        if (bytes.size() < 8 || bytes.compare(0, 8, "SIMISA@F") != 0)
            continue;
        ++compressed;
        const Result r = Inflate(bytes);
        ASSERT_EQ(r.code, SIMPACK_OK) << path;
        EXPECT_EQ(r.bytes.substr(0, 16), "SIMISA@@@@@@@@@@") << path;
        // Compressing again and inflating gives the same image.
        const Result again = Inflate(Deflate(r.bytes).bytes);
        // The comparison is between plain images, so the repacked bytes need not equal those of
        // the original file.
        ASSERT_EQ(again.code, SIMPACK_OK) << path;
        EXPECT_TRUE(again.bytes == r.bytes) << path;
    }
    EXPECT_GT(compressed, 0);
}
