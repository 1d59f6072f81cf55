// Arbitrary bytes as the image of a compressed simulator file.
#include "compression/Simpack.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > UINT32_MAX)
        return 0;
    void* out = nullptr;
    uint32_t outLength = 0;
    const uint32_t result = TSMemInflate(data, static_cast<uint32_t>(size), &out, &outLength);
    if (SIMPACK_FAILED(result)) {
        // A failure hands out no buffer.
        if (out != nullptr)
            std::abort();
        return 0;
    }
    // Touch every byte handed out, so that a short buffer shows.
    volatile uint8_t sum = 0;
    for (uint32_t i = 0; i < outLength; ++i)
        sum = sum + static_cast<const uint8_t*>(out)[i];
    TSDestroyBuffer(out);
    return 0;
}
