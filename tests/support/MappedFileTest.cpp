#include "support/MappedFile.h"

#include "common/TestSupport.h"
#include "support/WinLastErr.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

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

// Files open at the same time on one thread (a file and the one it
// includes), files opened after others were closed, and a file too large to
// be read into a buffer each show their own bytes.
TEST(MappedFile, FilesOpenTogetherOrOneAfterAnotherKeepTheirOwnBytes)
{
    TempDir dir;
    const std::string large(9u << 20, 'L');
    const std::string texts[] = {"first file", "second, longer file", "3", large, "after the large one"};
    for (size_t i = 0; i < std::size(texts); ++i)
        testsupport::WriteFile(dir.File(std::to_string(i)), texts[i]);

    std::vector<TMappedFile> open;
    for (size_t i = 0; i < std::size(texts); ++i)
        open.emplace_back(dir.File(std::to_string(i)));
    for (size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(std::string(open[i].Data(), open[i].Size()), texts[i]) << i;

    open.clear();
    for (int round = 0; round < 2; ++round)
        for (size_t i : {size_t{1}, size_t{2}, size_t{0}}) {
            TMappedFile file(dir.File(std::to_string(i)));
            EXPECT_EQ(std::string(file.Data(), file.Size()), texts[i]) << i;
        }
}

// Readers may look a few bytes past the end, as they may in a mapping's last
// page: a short file read into the buffer of a longer one shows zeroes there,
// not the longer file's bytes.
TEST(MappedFile, ShortFileAfterALongerOneEndsInZeroes)
{
    TempDir dir;
    testsupport::WriteFile(dir.File("long"), std::string(200, 'x'));
    testsupport::WriteFile(dir.File("short"), "ab");
    TMappedFile(dir.File("long")).Close();
    const TMappedFile file(dir.File("short"));
    ASSERT_EQ(file.Size(), 2u);
    EXPECT_EQ(std::string(file.Data(), 18), std::string("ab") + std::string(16, '\0'));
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
