/*
 * Checks the version texts of the running program and the parsing of dotted version numbers. An
 * info object without a file name, or given an empty one, reads the running program; after
 * FreeFileInfo, or for a file without version data, it is invalid and its texts are empty.
 */
#include "support/FileVers.h"

#include "CorvaneVersion.h"

#include <gtest/gtest.h>

TEST(FileVers, RunningProgramReadsUnderEnglishLatin1)
{
    TFileVersionInfo info;
    ASSERT_TRUE(info.Valid());
    EXPECT_EQ(info.Language(), 0x0409);
    EXPECT_EQ(info.CodePage(), 0x04E4);
    EXPECT_EQ(info.GetInfoProp(6), CORVANE_PRODUCT_NAME);
    EXPECT_EQ(info.GetInfoProp(7), CORVANE_VERSION);
    EXPECT_EQ(info.GetInfoProp(2), CORVANE_VERSION);
    EXPECT_NE(info.GetInfoProp(4).find("Copyright "), std::string::npos);
    EXPECT_EQ(info.GetText(""), "");
    EXPECT_EQ(info.GetText("Comments"), "");
    EXPECT_EQ(info.GetInfoProp(8), "");
}

TEST(FileVers, OtherFilesHaveNoTexts)
{
    TFileVersionInfo info("/bin/sh");
    EXPECT_FALSE(info.Valid());
    EXPECT_EQ(info.GetInfoProp(6), "");
    info.SetFileName("");
    EXPECT_TRUE(info.Valid());
    info.FreeFileInfo();
    EXPECT_FALSE(info.Valid());
    EXPECT_EQ(info.GetInfoProp(6), "");
}

TEST(FileVers, StringToVersionInfo)
{
    TNumericVersInfo info;
    ASSERT_TRUE(StringToVersionInfo(info, "1.2.3.4"));
    // The words are stored in reverse: the first number goes to Words[3].
    EXPECT_EQ(info.Words[3], 1);
    EXPECT_EQ(info.Words[2], 2);
    EXPECT_EQ(info.Words[1], 3);
    EXPECT_EQ(info.Words[0], 4);

    // Words without a number keep their content; numbers wrap at 65536.
    ASSERT_TRUE(StringToVersionInfo(info, "65537.9"));
    // 65537 - 65536 = 1. Release and Build below still hold 3 and 4 from the first parse, so the
    // same object must be used.
    EXPECT_EQ(info.Major(), 1);
    EXPECT_EQ(info.Minor(), 9);
    EXPECT_EQ(info.Release(), 3);
    EXPECT_EQ(info.Build(), 4);

    for (const char* bad : {"", "1.2.3.4.5", "1.2a", "1.", "1 2"})
        EXPECT_FALSE(StringToVersionInfo(info, bad)) << bad;
}
