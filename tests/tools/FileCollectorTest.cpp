// Which files "check" reads: every entry once, in the order first given,
// however a file is spelt or reached.
#include "tools/cli/FileCollector.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using cli::CollectVehicleFiles;
using testsupport::TempDir;
using testsupport::WriteFile;

// A small tree reaches the same contents by several routes: the folder, the plain paths, a
// symbolic link and a hard link. An entry is recognised by where its path leads, yet it is
// reported in the spelling that came first.
TEST(FileCollector, EachFileOnceHoweverItIsReached)
{
    TempDir dir;
    const std::string root = dir.Path().string();
    fs::create_directories(dir.Path() / "a");
    WriteFile(root + "/a/x.wag", "x");
    WriteFile(root + "/a/y.eng", "y");
    // The target is relative to the folder holding the link, so s.wag leads to a/x.wag wherever
    // the scratch folder lies.
    fs::create_symlink("a/x.wag", dir.Path() / "s.wag");
    fs::create_hard_link(dir.Path() / "a/y.eng", dir.Path() / "h.wag");
    const std::string x = root + "/a/x.wag";
    const std::string y = root + "/a/y.eng";
    const std::string missing = root + "/missing.wag";

    // Order is part of the expectation. With y given before the folder, the result is y, x: the
    // folder then adds only x, as y is already there.
    const struct {
        const char* what;
        std::vector<std::string> given;
        std::vector<std::string> expected;
    } cases[] = {
        {"a folder and a file in it", {root + "/a", x}, {x, y}},
        {"a file in it, then the folder", {y, root + "/a"}, {y, x}},
        {"other spellings and a link", {root + "/a/../a/x.wag", x, root + "/./s.wag"}, {root + "/a/../a/x.wag"}},
        // Hard links are two names with a path each, and both are read.
        {"two names of one file", {y, root + "/h.wag"}, {y, root + "/h.wag"}},
        {"a missing file spelt twice", {missing, root + "/a/../missing.wag"}, {missing}},
        {"two missing files", {missing, root + "/other.eng"}, {missing, root + "/other.eng"}},
        {"a file given twice", {x, y, x}, {x, y}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CollectVehicleFiles(c.given), c.expected) << c.what;
}

TEST(FileCollector, LongListsKeepTheirOrder)
{
    TempDir dir;
    fs::create_directories(dir.Path() / "f");
    std::vector<std::string> given;
    std::vector<std::string> expected;
    // Names run down from v599 to v0, so a result sorted by name would fail.
    for (int i = 0; i < 600; ++i) {
        const std::string file = (dir.Path() / ("v" + std::to_string(599 - i) + ".wag")).string();
        WriteFile(file, "v");
        given.push_back(file);
        expected.push_back(file);
    }
    for (const char* name : {"b.eng", "a.wag"})
        WriteFile(dir.Path() / "f" / name, "f");
    // A folder's files come in name order, a.wag before b.eng, at the place where the folder was
    // given.
    given.push_back((dir.Path() / "f").string());
    expected.push_back((dir.Path() / "f/a.wag").string());
    expected.push_back((dir.Path() / "f/b.eng").string());
    // Each file again, spelt otherwise, and a missing one twice.
    for (int i = 0; i < 600; i += 7)
        given.push_back((dir.Path() / "f/.." / ("v" + std::to_string(i) + ".wag")).string());
    // In total 600 files, one folder, 86 repeats and two spellings of gone.wag make 689 arguments,
    // from which 603 paths remain.
    given.push_back((dir.Path() / "gone.wag").string());
    given.push_back((dir.Path() / "f/../gone.wag").string());
    expected.push_back((dir.Path() / "gone.wag").string());
    EXPECT_EQ(CollectVehicleFiles(given), expected);
}
