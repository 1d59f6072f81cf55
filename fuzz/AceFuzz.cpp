// Arbitrary bytes as an ACE texture in memory, plain or compressed.
#include "support/ACE.h"
#include "support/Bitmap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::unique_ptr<TBitmap> bitmap;
    std::unique_ptr<TBitmap> mask;
    TACESize aceSize;
    const uint32_t result = ACEToBitmap(data, size, bitmap, mask, aceSize);
    if (ACEFailed(result)) {
        if (bitmap || mask)
            std::abort();
        ACEErrorText(result);
        return 0;
    }
    if (!bitmap)
        std::abort();
    // Reading the last row of each picture shows a buffer that is too short.
    volatile uint8_t sink = 0;
    if (bitmap->Width() > 0 && bitmap->Height() > 0)
        sink = sink + bitmap->ScanLine(bitmap->Height() - 1)[0];
    if (mask && mask->Width() > 0 && mask->Height() > 0)
        sink = sink + mask->ScanLine(mask->Height() - 1)[0];
    return 0;
}
