/*
 * Checks that paths written with either slash and in any letter case lead to the names as they are
 * on disk. Each DiskPathTest gets a fresh tree with mixed-case names, appends a written path to
 * its root and compares the outcome with the real path. WindowsPath only changes text and needs no
 * tree.
 */
#include "support/DiskPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class DiskPathTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs running at the same time out of each other's tree.
        FRoot = fs::temp_directory_path() / ("crvdiskpath" + std::to_string(::getpid()));
        // Clears what an aborted run with the same id may have left.
        fs::remove_all(FRoot);
        fs::create_directories(FRoot / "Trains" / "Trainset" / "Loco1" / "Sound");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a test looks for it.
        std::ofstream(FRoot / "Trains" / "Trainset" / "Loco1" / "Sound" / "Horn.SMS") << "x";
        std::ofstream(FRoot / "Trains" / "Trainset" / "Loco1" / "loco1.s") << "x";
    }
    void TearDown() override { fs::remove_all(FRoot); }
    std::string Root() const { return FRoot.string(); }

    fs::path FRoot;
};

TEST_F(DiskPathTest, MatchesComponentsWithoutRegardToCase)
{
    // Backslashes come out as slashes, and a trailing one is kept. A ".." is passed through and
    // not folded away, yet the names after it are still matched.
    struct Case {
        const char* Written;
        const char* Expected;  // relative to the root
    } const cases[] = {
        {"\\Trains\\Trainset\\Loco1\\Sound\\Horn.SMS", "/Trains/Trainset/Loco1/Sound/Horn.SMS"},
        {"\\TRAINS\\trainset\\LOCO1\\sound\\horn.sms", "/Trains/Trainset/Loco1/Sound/Horn.SMS"},
        {"/trains/TRAINSET/loco1/LOCO1.S", "/Trains/Trainset/Loco1/loco1.s"},
        // From the first missing component on, the rest stays as written.
        {"\\trains\\Missing\\sound\\x.sms", "/Trains/Missing/sound/x.sms"},
        {"\\trains\\trainset\\", "/Trains/Trainset/"},
        {"\\trains\\trainset\\loco1\\..\\LOCO1\\loco1.s", "/Trains/Trainset/Loco1/../Loco1/loco1.s"},
        // Folders as written, then a name in another case, a missing name, a
        // missing folder, or a name that exists only in another case below a
        // folder written as it is.
        {"/Trains/Trainset/Loco1/LOCO1.S", "/Trains/Trainset/Loco1/loco1.s"},
        {"/Trains/Trainset/Loco1/gone.s", "/Trains/Trainset/Loco1/gone.s"},
        {"/Trains/Trainset/Gone/sound/horn.sms", "/Trains/Trainset/Gone/sound/horn.sms"},
        {"/Trains/Trainset/Loco1/SOUND/horn.sms", "/Trains/Trainset/Loco1/Sound/Horn.SMS"},
        {"/Trains/Trainset/Loco1/Sound/../loco1.s", "/Trains/Trainset/Loco1/Sound/../loco1.s"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolveDiskPath(Root() + c.Written), Root() + c.Expected) << c.Written;
}

TEST_F(DiskPathTest, FileExistsOnlyForRegularFiles)
{
    EXPECT_TRUE(DiskFileExists(Root() + "\\trains\\trainset\\loco1\\SOUND\\HORN.sms"));
    // The folder is found despite its case, but a folder does not count as a file.
    EXPECT_FALSE(DiskFileExists(Root() + "\\trains\\trainset\\loco1\\sound"));
    EXPECT_FALSE(DiskFileExists(Root() + "\\trains\\trainset\\loco1\\sound\\other.sms"));
    EXPECT_FALSE(DiskFileExists(""));
}

TEST(DiskPath, WindowsPathTurnsSlashes)
{
    EXPECT_EQ(WindowsPath("/a/b/c.s"), "\\a\\b\\c.s");
    EXPECT_EQ(WindowsPath("a\\b"), "a\\b");
}

}  // namespace
