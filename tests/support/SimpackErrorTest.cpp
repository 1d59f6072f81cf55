/*
 * Checks the texts SimpackErrorMessage writes for result codes and how it handles a short buffer.
 * One test runs a table of codes through a buffer with room to spare, comparing text and returned
 * length; the other passes sizes of 6, 1 and 0. The return value counts the characters written,
 * without the terminating zero.
 */
#include "support/SimpackError.h"

#include "compression/Simpack.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

TEST(SimpackErrorMessage, TextsOfTheResultCodes)
{
    // Codes without a text of their own share "unexpected error", among them the gaps 17, 19 and
    // 23 and the named spcLengthMismatch. "no error" belongs to the two raw values that begin with
    // 0x012C, not to SIMPACK_OK. A new code needs its row here.
    const struct {
        uint32_t result;
        const char* text;
    } cases[] = {
        {SIMPACK_RESULT(spcInvalidParam), "invalid param"},
        {SIMPACK_RESULT(spcOutOfMemory), "out of memory"},
        {SIMPACK_RESULT(spcInvalidFile), "invalid file"},
        {SIMPACK_RESULT(spcUnknownMethod), "unknown compression method"},
        {SIMPACK_RESULT(spcInvalidWindowSize), "invalid window size"},
        {SIMPACK_RESULT(spcHeaderCheck), "header check"},
        {SIMPACK_RESULT(spcIncompleteHeaderTree), "incomplete header tree"},
        {SIMPACK_RESULT(spcIncompleteDistanceTree), "incomplete distance tree"},
        {SIMPACK_RESULT(spcMoreCodesThanBits), "more codes than bits"},
        {SIMPACK_RESULT(spcInvalidCode), "invalid code"},
        {SIMPACK_RESULT(spcCorruptData), "corrupt compressed data"},
        {SIMPACK_RESULT(spcBadLengths), "bad lengths"},
        {SIMPACK_RESULT(spcIncompleteCodeSet), "incomplete code set"},
        {SIMPACK_RESULT(spcBadBlockType), "bad block type"},
        {SIMPACK_RESULT(spcChecksumMismatch), "checksum mismatch"},
        {SIMPACK_RESULT(spcBufferOverflow), "buffer overflow"},
        {SIMPACK_RESULT(spcUnknownFileType), "unknown file type"},
        {SIMPACK_RESULT(spcUnknownFileType0), "unknown file type 0"},
        {SIMPACK_RESULT(spcUnknownFileType1), "unknown file type 1"},
        {SIMPACK_RESULT(0), "unexpected error"},
        {SIMPACK_RESULT(17), "unexpected error"},
        {SIMPACK_RESULT(spcLengthMismatch), "unexpected error"},
        {SIMPACK_RESULT(19), "unexpected error"},
        {SIMPACK_RESULT(23), "unexpected error"},
        {0x012C0000u, "no error"},
        {0x012C000Fu, "no error"},
        {SIMPACK_OK, "unexpected error"},
        {SIMPACK_SYSTEM_ERROR | ENOMEM, "unexpected error"},
        {0xC12D0002u, "unexpected error"},
    };
    for (const auto& c : cases) {
        // Longer than the longest text in the table, so nothing is cut in this test.
        char buffer[64];
        const int n = SimpackErrorMessage(buffer, sizeof buffer, c.result);
        EXPECT_STREQ(buffer, c.text) << std::hex << c.result;
        EXPECT_EQ(n, static_cast<int>(std::strlen(c.text)));
    }
}

TEST(SimpackErrorMessage, CutsToTheBuffer)
{
    char buffer[8];
    // The filling shows how far a call writes. With a size of 6 the text takes five characters and
    // the terminating zero goes to buffer[5], so buffer[6] must still be x.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(SimpackErrorMessage(buffer, 6, SIMPACK_RESULT(spcChecksumMismatch)), 5);
    EXPECT_STREQ(buffer, "check");
    EXPECT_EQ(buffer[6], 'x');
    // Room for the terminating zero alone: the result is an empty text and a count of 0. A size of
    // 0 gives the same count.
    EXPECT_EQ(SimpackErrorMessage(buffer, 1, SIMPACK_RESULT(spcChecksumMismatch)), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(SimpackErrorMessage(buffer, 0, SIMPACK_RESULT(spcChecksumMismatch)), 0);
}
