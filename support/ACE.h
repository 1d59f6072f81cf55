// The ACE texture codec: reads plain and compressed ACE files into a 32-bit
// bitmap and a transparency mask, and writes 24-bit bitmaps as ACE files.
// Every failure is a result code, never an exception.
#pragma once

#include "corekit_export.h"

#include "support/Bitmap.h"
#include "support/Exception.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Results: ACE_SUCCESS; ACE_FAILURE + a TACECode; a simpack result
// unchanged (facility 300); 0xC0000000 | errno for a failed system call.
inline constexpr uint32_t ACE_SUCCESS = 0x012D0000u;
inline constexpr uint32_t ACE_FAILURE = 0xC12D0000u;
inline constexpr uint32_t ACE_FACILITY = 301u;

enum TACECode {
    aceUnexpected = 1,
    aceUnknownFileType = 2,
    aceOutOfMemory = 3,
    aceCreateBitmap = 4,
    aceCreateMask = 5,
    // Offsets or sizes of the texture point outside its data.
    aceDataOutOfRange = 6,
};

inline constexpr uint32_t ACEResult(TACECode code) { return ACE_FAILURE + code; }
inline constexpr bool ACEFailed(uint32_t result) { return (result & 0x80000000u) != 0; }

struct TACESize {
    int Width = 0;
    int Height = 0;
};

// Decodes the full-size image. `bitmap` receives a 32-bit top-down bitmap;
// `mask`, for textures with 4 or 5 channels, a 1-bit bitmap with rows aligned
// to 16 bits in which a set bit marks a transparent texel (null otherwise).
// On failure both are null.
COREKIT_EXPORT uint32_t ACEToBitmap(const std::string& fileName, std::unique_ptr<TBitmap>& bitmap,
                                    std::unique_ptr<TBitmap>& mask, TACESize& size);
COREKIT_EXPORT uint32_t ACEToBitmap(const void* data, size_t length, std::unique_ptr<TBitmap>& bitmap,
                                    std::unique_ptr<TBitmap>& mask, TACESize& size);
// The same; on failure `problem` says what is wrong with the file where the
// result code cannot ("row 3 lies outside the file"), else it is empty.
COREKIT_EXPORT uint32_t ACEToBitmap(const std::string& fileName, std::unique_ptr<TBitmap>& bitmap,
                                    std::unique_ptr<TBitmap>& mask, TACESize& size, std::string& problem);
COREKIT_EXPORT uint32_t ACEToBitmap(const void* data, size_t length, std::unique_ptr<TBitmap>& bitmap,
                                    std::unique_ptr<TBitmap>& mask, TACESize& size, std::string& problem);

// Writes a 24-bit (or 32-bit) bitmap as a new 3-channel ACE file, replacing
// any existing one; compressed when `compress`. The picture's top row is
// written first.
COREKIT_EXPORT uint32_t BitmapToACE(const TBitmap& bitmap, const std::string& fileName, bool compress);
// The same texture into memory: `file` receives the bytes the file would hold.
COREKIT_EXPORT uint32_t BitmapToACE(const TBitmap& bitmap, std::vector<uint8_t>& file, bool compress);

// The text for a result; ACEErrorMessage copies it into `buffer`, cut to
// bufferSize - 1 characters, zero-terminated, and returns the count.
COREKIT_EXPORT std::string ACEErrorText(uint32_t result);
COREKIT_EXPORT int ACEErrorMessage(char* buffer, int bufferSize, uint32_t result);

// Carries one ACE result code; the message is its text.
class COREKIT_EXPORT EACEException : public Exception {
public:
    explicit EACEException(uint32_t result);
    ~EACEException() override;

    uint32_t Result() const { return FResult; }

private:
    uint32_t FResult;
};
