#include "support/MappedFile.h"

#include "common/TestSupport.h"
#include "support/WinLastErr.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

using testsupport::TempDir;

TEST(MappedFile, ShowsTheFileUntilClosed)
{
    TempDir dir;
    testsupport::WriteFile(dir.File("a.bin"), std::string("ab\0cd", 5));
    TMappedFile file(dir.File("a.bin"));
    ASSERT_TRUE(file.IsOpen());
    EXPECT_EQ(std::string(file.Data(), file.Size()), std::string("ab\0cd", 5));

    TMappedFile moved(std::move(file));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(moved.Size(), 5u);
    moved.Close();
    moved.Close();
    EXPECT_FALSE(moved.IsOpen());
    EXPECT_EQ(moved.Data(), nullptr);
}

TEST(MappedFile, EmptyFileIsOpenWithoutBytes)
{
    TempDir dir;
    testsupport::WriteFile(dir.File("empty"), "");
    TMappedFile file(dir.File("empty"));
    EXPECT_TRUE(file.IsOpen());
    EXPECT_EQ(file.Size(), 0u);
}

TEST(MappedFile, FailuresNameTheFile)
{
    TempDir dir;
    const struct {
        std::string path;
        int code;
    } cases[] = {{dir.File("missing"), ENOENT}, {dir.Path().string(), EISDIR}};
    for (const auto& c : cases) {
        try {
            TMappedFile file(c.path);
            ADD_FAILURE() << "mapped " << c.path;
        } catch (const EWinLastError& e) {
            EXPECT_EQ(e.Code(), c.code);
            EXPECT_EQ(e.Message().rfind(c.path + ": ", 0), 0u) << e.Message();
        }
    }
}
