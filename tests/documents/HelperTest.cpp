/*
 * Checks that ClearDir, given the path of a file, deletes the folder holding that file with its
 * whole content, and that it throws when there is no such folder to delete. The tests work on real
 * folders below a TempDir.
 */
#include "documents/Helper.h"

#include "common/TestSupport.h"
#include "support/Exception.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

void ExpectClearDirFails(const std::string& fileName)
{
    // FAIL is reached when ClearDir returns normally. An exception of another type is not caught
    // here and fails the test through the framework.
    try {
        ClearDir(fileName);
        FAIL() << fileName;
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "ClearDir<" + fileName + "> failed");
    }
}

TEST(ClearDir, RemovesTheFolderOfTheFileWithEverythingInIt)
{
    testsupport::TempDir temp;
    const fs::path vehicle = temp.Path() / "Loco";
    fs::create_directories(vehicle / "Sound");
    testsupport::WriteFile(vehicle / "Loco.eng", "x");
    testsupport::WriteFile(vehicle / "Sound" / "a.wav", "y");
    testsupport::WriteFile(temp.Path() / "Beside.wag", "z");

    ClearDir((vehicle / "Loco.eng").string());
    EXPECT_FALSE(fs::exists(vehicle));
    EXPECT_TRUE(fs::exists(temp.Path() / "Beside.wag"));
}

TEST(ClearDir, LeavesTheFolderWhenItIsTheCurrentOne)
{
    testsupport::TempDir temp;
    const fs::path vehicle = temp.Path() / "Wagon";
    fs::create_directories(vehicle);
    const fs::path before = fs::current_path();
    fs::current_path(vehicle);

    ClearDir((vehicle / "Wagon.wag").string());
    EXPECT_FALSE(fs::exists(vehicle));
    EXPECT_TRUE(fs::equivalent(fs::current_path(), temp.Path()));
    // The old current folder comes back before `temp` is destroyed.
    fs::current_path(before);
}

TEST(ClearDir, FailsWithTheFileNameInTheMessage)
{
    testsupport::TempDir temp;
    ExpectClearDirFails((temp.Path() / "Missing" / "Loco.eng").string());
    // A bare name has no folder of its own; the current folder stays.
    ExpectClearDirFails("Loco.eng");
    // The folder of this file is the root, which must be refused.
    ExpectClearDirFails("/Loco.eng");
    EXPECT_TRUE(fs::exists(temp.Path()));
}

} // namespace
