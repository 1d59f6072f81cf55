// The codec of compressed simulator files: turns the plain image of a file
// ("SIMISA@@@@@@@@@@" + payload) into the compressed form ("SIMISA@F",
// payload length, "@@@@", zlib stream) and back. Plain C interface.
#pragma once

#include "simpack_export.h"

#include <stdint.h>

// Result codes: 0 = success; SIMPACK_FAILURE + code for a codec failure;
// SIMPACK_SYSTEM_ERROR | errno when a system call failed. A result with the
// top bit set is a failure.
#define SIMPACK_OK 0u
#define SIMPACK_FAILURE 0xE12C0000u
#define SIMPACK_SYSTEM_ERROR 0xC0000000u
#define SIMPACK_FACILITY 300u

enum TSimpackCode {
    spcInvalidParam = 1,
    spcOutOfMemory = 2,
    spcInvalidFile = 3,
    spcUnknownMethod = 4,
    spcInvalidWindowSize = 5,
    spcHeaderCheck = 6,
    spcIncompleteHeaderTree = 7,
    spcIncompleteDistanceTree = 8,
    spcMoreCodesThanBits = 9,
    spcInvalidCode = 10,
    spcCorruptData = 11,
    spcBadLengths = 12,
    spcIncompleteCodeSet = 13,
    spcBadBlockType = 14,
    spcChecksumMismatch = 15,
    spcBufferOverflow = 16,
    spcLengthMismatch = 18,
    spcUnknownFileType = 20,
    spcUnknownFileType0 = 21,
    spcUnknownFileType1 = 22,
};

#define SIMPACK_RESULT(code) (SIMPACK_FAILURE + (uint32_t)(code))
#define SIMPACK_FAILED(result) (((uint32_t)(result) & 0x80000000u) != 0)

// The invalid file descriptor given to the file functions.
#define SIMPACK_INVALID_HANDLE (-1)

#ifdef __cplusplus
extern "C" {
#endif

// Compresses a plain file image of `length` bytes (at least 16; the first 16
// are replaced by the compressed file's own header).
SIMPACK_EXPORT uint32_t TSMemDeflate(const void* data, uint32_t length, void** outBuffer, uint32_t* outLength);
// Compresses the whole content of a file open for reading.
SIMPACK_EXPORT uint32_t TSDeflate(int file, void** outBuffer, uint32_t* outLength);
// Gives the plain image of a compressed file, a plain file ("SIMIS" with "@"
// at byte 7, copied) or a UTF-16 file (copied without its byte-order mark).
SIMPACK_EXPORT uint32_t TSMemInflate(const void* data, uint32_t length, void** outBuffer, uint32_t* outLength);
// The same over the whole content of a file open for reading.
SIMPACK_EXPORT uint32_t TSInflate(int file, void** outBuffer, uint32_t* outLength);
// Releases a buffer returned by the functions above; null is ignored.
SIMPACK_EXPORT void TSDestroyBuffer(void* buffer);

#ifdef __cplusplus
}
#endif
