/*
 * Packs and unpacks simulator files in memory, using raw deflate and handling the zlib header and
 * checksum itself. The file functions map the file and pass the view to the memory functions;
 * TSMemInflate looks at the leading bytes and either copies the input or hands it to Inflate.
 * Outputs are cleared first and set on success alone. A returned buffer comes from malloc and
 * belongs to the caller until TSDestroyBuffer.
 */
#include "compression/Simpack.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <sys/stat.h>

namespace {

constexpr uint32_t kHeaderSize = 16;
// Compressed file: 16-byte header, 2-byte zlib header, deflate data, 4-byte Adler-32.
constexpr uint32_t kStreamStart = 18;
// 18 bytes before the deflate data plus the 4-byte checksum.
constexpr uint32_t kMinInput = 22;

uint32_t Failure(TSimpackCode code)
{
    // The code is added to the base: spcCorruptData (11) gives 0xE12C000B.
    return SIMPACK_RESULT(code);
}

uint32_t SystemError(int code)
{
    return SIMPACK_SYSTEM_ERROR | static_cast<uint32_t>(code);
}

void PutLE32(unsigned char* p, uint32_t v)
{
    // Writing byte by byte makes the result independent of host byte order and alignment: 0x0102
    // is stored as 02 01 00 00.
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(v >> (8 * i));
}

void PutBE32(unsigned char* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(v >> (24 - 8 * i));
}

uint32_t GetLE32(const unsigned char* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint32_t GetBE32(const unsigned char* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

void ResetOut(void** outBuffer, uint32_t* outLength)
{
    // Runs before the parameter check, so either pointer may still be null here.
    if (outBuffer)
        *outBuffer = nullptr;
    if (outLength)
        *outLength = 0;
}

uint32_t CopyOut(const unsigned char* from, uint32_t length, void** outBuffer, uint32_t* outLength)
{
    // malloc(0) may return null, which would be reported as lack of memory, so at least one byte
    // is requested.
    void* buffer = std::malloc(std::max<uint32_t>(length, 1));
    if (!buffer)
        return SystemError(ENOMEM);
    std::memcpy(buffer, from, length);
    *outBuffer = buffer;
    *outLength = length;
    return SIMPACK_OK;
}

// zlib reports what went wrong in the data only through its message text.
TSimpackCode DataErrorCode(const char* message)
{
    // The texts must match zlib's messages exactly; an unlisted or null message falls back to
    // spcCorruptData.
    static const struct {
        const char* text;
        TSimpackCode code;
    } table[] = {
        {"invalid block type", spcBadBlockType},
        {"invalid stored block lengths", spcCorruptData},
        {"too many length or distance symbols", spcBadLengths},
        {"invalid code lengths set", spcIncompleteCodeSet},
        {"invalid bit length repeat", spcBadLengths},
        {"invalid code -- missing end-of-block", spcInvalidCode},
        {"invalid literal/lengths set", spcIncompleteHeaderTree},
        {"invalid distances set", spcIncompleteDistanceTree},
        {"invalid literal/length code", spcInvalidCode},
        {"invalid distance code", spcInvalidCode},
        {"invalid distance too far back", spcCorruptData},
    };
    if (message)
        for (const auto& entry : table)
            if (std::strcmp(message, entry.text) == 0)
                return entry.code;
    return spcCorruptData;
}

// Deflate cannot expand beyond 1032 bytes per input byte (a 258-byte match in
// two bits), so a length field above that bound is a lie: the buffer is sized
// by the bound instead and the mismatch is reported after inflating.
uint64_t MaxInflated(uint32_t streamBytes)
{
    // The product needs 64 bits: 5,000,000 stream bytes give 5,160,000,258, which no longer fits
    // in 32.
    return uint64_t(streamBytes) * 1032 + 258;
}

// Owns the zlib state so that every return from Inflate releases it. inflateEnd runs only after a
// successful Init, and copying is forbidden because two owners would end the same state.
class ZInflater {
public:
    ZInflater() = default;
    ~ZInflater()
    {
        if (FActive)
            inflateEnd(&FStream);
    }
    ZInflater(const ZInflater&) = delete;
    ZInflater& operator=(const ZInflater&) = delete;

    int Init()
    {
        // Negative window bits select raw deflate: zlib then checks neither header nor Adler-32,
        // so Inflate has to do both.
        const int rc = inflateInit2(&FStream, -MAX_WBITS);
        FActive = rc == Z_OK;
        return rc;
    }
    z_stream& Stream() { return FStream; }

private:
    z_stream FStream{};
    bool FActive = false;
};

// Expects at least kMinInput bytes, which TSMemInflate has checked; otherwise reading bytes 16 and
// 17 and subtracting kStreamStart would go wrong. The result is the plain image: a rebuilt 16-byte
// header followed by the inflated payload.
uint32_t Inflate(const unsigned char* in, uint32_t length, void** outBuffer, uint32_t* outLength)
{
    const unsigned char cmf = in[16];
    const unsigned char flg = in[17];
    if ((cmf & 0x0F) != Z_DEFLATED)
        return Failure(spcUnknownMethod);
    if ((cmf >> 4) > 7)
        return Failure(spcInvalidWindowSize);
    // The two bytes read as a big-endian number must be divisible by 31: 0x789C is 30876, or 31 *
    // 996. Bit 0x20 announces a preset dictionary, and there is none to supply.
    if (((cmf << 8) | flg) % 31 != 0 || (flg & 0x20) != 0)
        return Failure(spcHeaderCheck);

    const uint32_t declared = GetLE32(in + 8);
    // With a 122-byte input the stream part is 104 bytes, so a declared 1,000,000 is cut to 104 *
    // 1032 + 258 = 107,586.
    const uint64_t capacity = std::min<uint64_t>(declared, MaxInflated(length - kStreamStart));
    unsigned char* buffer = static_cast<unsigned char*>(std::malloc(capacity + kHeaderSize));
    if (!buffer)
        return SystemError(ENOMEM);
    // Frees the buffer on the failure returns below. It refers to the variable itself, so setting
    // that to null at the end passes the block to the caller.
    struct Release {
        unsigned char*& p;
        ~Release() { std::free(p); }
    } release{buffer};

    std::memcpy(buffer, in, kHeaderSize);
    // The first seven bytes stay as they came; the compression mark and the length field become
    // the filler of a plain header.
    buffer[7] = '@';
    std::memcpy(buffer + 8, "@@@@", 4);

    ZInflater inflater;
    if (const int rc = inflater.Init(); rc != Z_OK)
        return Failure(rc == Z_MEM_ERROR ? spcOutOfMemory : spcCorruptData);
    z_stream& zs = inflater.Stream();
    zs.next_in = const_cast<Bytef*>(in + kStreamStart);
    // The count includes the checksum, which inflate leaves unread when it stops after the final
    // block.
    zs.avail_in = length - kStreamStart;

    // Output beyond the declared length is inflated into scratch space only,
    // for the checksum and the count.
    unsigned char scratch[32768];
    uint64_t total = 0;
    uLong adler = adler32(0L, Z_NULL, 0);
    for (;;) {
        unsigned char* start;
        uInt room;
        // Once the buffer is full, or at once when the declared length is 0, the loop goes on with
        // scratch space, because the end of the stream still has to be reached. A single pass is
        // limited to 1 GiB to fit zlib's uInt.
        if (total < capacity) {
            start = buffer + kHeaderSize + total;
            room = static_cast<uInt>(std::min<uint64_t>(capacity - total, 1u << 30));
        } else {
            start = scratch;
            room = sizeof scratch;
        }
        zs.next_out = start;
        zs.avail_out = room;
        const int rc = inflate(&zs, Z_NO_FLUSH);
        const uInt produced = room - zs.avail_out;
        adler = adler32(adler, start, produced);
        total += produced;
        if (rc == Z_STREAM_END)
            break;
        // Z_OK means progress was made and more may follow; with the input used up, the next call
        // returns Z_BUF_ERROR and ends the loop.
        if (rc == Z_OK)
            continue;
        if (rc == Z_DATA_ERROR)
            return Failure(DataErrorCode(zs.msg));
        if (rc == Z_MEM_ERROR)
            return Failure(spcOutOfMemory);
        // Z_BUF_ERROR: the input ended before the final block.
        return Failure(spcCorruptData);
    }
    // zlib hands back the whole bytes after the final block.
    if (zs.avail_in < 4)
        return Failure(spcCorruptData);
    // The checksum covers all inflated bytes, including those sent to scratch, and is tested
    // before the length, so damaged data is reported as a checksum mismatch first.
    if (GetBE32(zs.next_in) != static_cast<uint32_t>(adler))
        return Failure(spcChecksumMismatch);
    // A total above the capacity means the tail went to scratch and the buffer is incomplete, even
    // if the declared length agrees.
    if (total != declared || total > capacity)
        return Failure(spcLengthMismatch);

    *outBuffer = buffer;
    *outLength = kHeaderSize + declared;
    buffer = nullptr;
    return SIMPACK_OK;
}

// Maps the whole content of an open file read-only for one codec call.
template <typename Fn>
uint32_t WithMappedFile(int file, Fn fn)
{
    struct stat st {};
    if (fstat(file, &st) != 0)
        return SystemError(errno);
    // The codec takes 32-bit lengths, so a larger file is refused before the casts could cut its
    // size.
    if (st.st_size > UINT32_MAX)
        return SystemError(EFBIG);
    const size_t size = static_cast<size_t>(st.st_size);
    // The mapping starts at offset 0, so the descriptor's read position has no influence. An empty
    // file fails here, since mmap rejects a length of zero, and comes back as a system error.
    void* view = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
    if (view == MAP_FAILED)
        return SystemError(errno);
    // The view is gone after this call, so fn must not leave pointers into it in its outputs.
    const uint32_t result = fn(view, static_cast<uint32_t>(size));
    munmap(view, size);
    return result;
}

}  // namespace

extern "C" {

uint32_t TSMemDeflate(const void* data, uint32_t length, void** outBuffer, uint32_t* outLength)
{
    ResetOut(outBuffer, outLength);
    // Exactly 16 bytes is valid and gives a compressed file with an empty payload.
    if (!data || !outBuffer || !outLength || length < kHeaderSize)
        return Failure(spcInvalidParam);

    const Bytef* payload = static_cast<const Bytef*>(data) + kHeaderSize;
    const uint32_t payloadLength = length - kHeaderSize;

    z_stream zs{};
    // Raw deflate at zlib's strongest setting; the stream header is written
    // here as 0x78 0x9C rather than zlib's 0x78 0xDA for level 9.
    if (const int rc = deflateInit2(&zs, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY); rc != Z_OK)
        return rc == Z_MEM_ERROR ? Failure(spcOutOfMemory) : Failure(spcInvalidParam);
    // deflateBound covers the worst case, which lets one Z_FINISH call do all the work; any result
    // but Z_STREAM_END is then a failure.
    const uint64_t bound = deflateBound(&zs, payloadLength);
    const uint64_t size = kStreamStart + bound + 4;
    if (size > UINT32_MAX) {
        deflateEnd(&zs);
        return SystemError(EFBIG);
    }
    unsigned char* out = static_cast<unsigned char*>(std::malloc(size));
    if (!out) {
        deflateEnd(&zs);
        return SystemError(ENOMEM);
    }
    out[16] = 0x78;
    out[17] = 0x9C;
    zs.next_in = const_cast<Bytef*>(payload);
    zs.avail_in = payloadLength;
    zs.next_out = out + kStreamStart;
    // The four bytes kept for the checksum are not offered to deflate.
    zs.avail_out = static_cast<uInt>(bound);
    const int rc = deflate(&zs, Z_FINISH);
    const uint32_t streamBytes = static_cast<uint32_t>(zs.total_out);
    deflateEnd(&zs);
    if (rc != Z_STREAM_END) {
        std::free(out);
        return Failure(spcCorruptData);
    }
    // The checksum is taken over the uncompressed payload and stored big-endian, unlike the length
    // in the header.
    PutBE32(out + kStreamStart + streamBytes, static_cast<uint32_t>(adler32(adler32(0L, Z_NULL, 0), payload, payloadLength)));
    std::memcpy(out, "SIMISA@F", 8);
    // The length leaves out the header: a 100-byte image stores 84, as 54 00 00 00.
    PutLE32(out + 8, payloadLength);
    std::memcpy(out + 12, "@@@@", 4);

    *outBuffer = out;
    *outLength = kStreamStart + streamBytes + 4;
    return SIMPACK_OK;
}

uint32_t TSDeflate(int file, void** outBuffer, uint32_t* outLength)
{
    // Cleared here too, because a failure while mapping returns before TSMemDeflate runs.
    ResetOut(outBuffer, outLength);
    if (file == SIMPACK_INVALID_HANDLE || !outBuffer || !outLength)
        return Failure(spcInvalidParam);
    return WithMappedFile(file, [&](const void* view, uint32_t size) {
        return TSMemDeflate(view, size, outBuffer, outLength);
    });
}

uint32_t TSMemInflate(const void* data, uint32_t length, void** outBuffer, uint32_t* outLength)
{
    ResetOut(outBuffer, outLength);
    if (!data || !outBuffer || !outLength)
        return Failure(spcInvalidParam);
    const unsigned char* in = static_cast<const unsigned char*>(data);
    // The minimum applies before the kind of file is known, so it holds for plain and UTF-16 input
    // as well.
    if (length < kMinInput)
        return Failure(spcUnknownFileType);
    // FF FE is the little-endian UTF-16 byte-order mark; 100 bytes of input give 98 of output.
    if (in[0] == 0xFF && in[1] == 0xFE)
        return CopyOut(in + 2, length - 2, outBuffer, outLength);
    if (std::memcmp(in, "SIMIS", 5) != 0)
        return Failure(spcUnknownFileType);
    // Byte 7 alone chooses between a plain copy and inflating; bytes 5 and 6 are not checked.
    if (in[7] == '@')
        return CopyOut(in, length, outBuffer, outLength);
    if (in[7] != 'F')
        return Failure(spcInvalidFile);
    return Inflate(in, length, outBuffer, outLength);
}

uint32_t TSInflate(int file, void** outBuffer, uint32_t* outLength)
{
    ResetOut(outBuffer, outLength);
    if (file == SIMPACK_INVALID_HANDLE || !outBuffer || !outLength)
        return Failure(spcInvalidParam);
    return WithMappedFile(file, [&](const void* view, uint32_t size) {
        return TSMemInflate(view, size, outBuffer, outLength);
    });
}

void TSDestroyBuffer(void* buffer)
{
    // Buffers must come back here, not go to delete, because they were made with this library's
    // malloc.
    std::free(buffer);
}

}  // extern "C"
