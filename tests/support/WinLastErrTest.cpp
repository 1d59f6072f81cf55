/*
 * Checks that EWinLastError builds its code and message from errno, that ESystemError carries the
 * system's text, and that Format works like printf.
 */
#include "support/WinLastErr.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>

TEST(WinLastError, PrefixColonBlankAndSystemText)
{
    const std::string name = "/nonexistent-folder/x/Loco.eng";
    // The missing parent folder makes open fail even for root, despite O_CREAT.
    ASSERT_LT(::open(name.c_str(), O_WRONLY | O_CREAT, 0644), 0);
    const int code = errno;
    // The constructor reads errno itself, so no other call may come in between.
    const EWinLastError error(name);
    EXPECT_EQ(error.Code(), code);
    EXPECT_EQ(error.Message(), name + ": " + std::strerror(code));
}

TEST(WinLastError, EmptyPrefixGivesTheTextAlone)
{
    errno = EACCES;
    const EWinLastError error;
    EXPECT_EQ(error.Code(), EACCES);
    EXPECT_EQ(error.Message(), std::strerror(EACCES));
}

TEST(WinLastError, IsTheGeneralExceptionAndSystemErrorHasTheText)
{
    try {
        throw ESystemError(ENOENT);
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), std::strerror(ENOENT));
    }
}

TEST(Format, PrintfStyle)
{
    EXPECT_EQ(Format("(Řádek %d): %s", 12, "x"), "(Řádek 12): x");
    EXPECT_EQ(Format("%s", ""), "");
}
