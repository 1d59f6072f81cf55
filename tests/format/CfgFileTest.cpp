#include "format/CfgFile.h"

#include "CorvaneVersion.h"
#include "common/TestSupport.h"
#include "support/StringList.h"
#include "support/WinLastErr.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::Utf16le;
using testsupport::WriteFile;

namespace {

std::string Header() { return testsupport::VehicleFile(""); }

void Save(const std::string& target, const std::string& body)
{
    TUnicodeCfgFile file(target, 'D', '@', '0');
    file.Open();
    file.WriteStr(0, body);
    file.Close();
}

std::vector<std::string> Leftovers(const fs::path& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().rfind("crv", 0) == 0)
            names.push_back(entry.path().filename().string());
    return names;
}

}  // namespace

TEST(CfgFile, HeaderBodyAndIndentation)
{
    TempDir dir;
    const std::string target = dir.File("Loco.eng");
    {
        TUnicodeCfgFile file(target, 'D', '@', '0');
        file.Open();
        file.WriteLnStr(0, "Wagon ( Test");
        file.WriteLn(2);
        file.WriteStr(0, "");
        file.WriteLnFmtStr(1, "Mass ( %s )", "20t");
        file.WriteEndOfObj(0);
        file.Close();
    }
    EXPECT_EQ(ReadFile(target), Header() + Utf16le("Wagon ( Test\r\n\t\t\r\n\tMass ( 20t )\r\n)\r\n"));
}

TEST(CfgFile, NonAsciiTextBecomesUtf16)
{
    TempDir dir;
    const std::string target = dir.File("a.wag");
    Save(target, "Řádek ü €");
    const std::string bytes = ReadFile(target);
    EXPECT_EQ(bytes.substr(Header().size()), Utf16le("Řádek ü €"));
}

TEST(CfgFile, WatermarkLayout)
{
    TempDir dir;
    const std::string target = dir.File("w.wag");
    TStrings lines;
    lines.Add("A");
    lines.Add("");
    lines.Add("B");
    {
        TUnicodeCfgFile file(target, 'D', '@', '0');
        file.Open();
        file.WriteWatermark(&lines);
        file.Close();
    }
    const std::string expected = std::string("\tComment (\r\n\t\tCreated with ") + CORVANE_PRODUCT_NAME + " V" + CORVANE_VERSION
        + "\r\n\t\tA\r\n\t\tB\r\n\t)\r\n";
    EXPECT_EQ(ReadFile(target).substr(Header().size()), Utf16le(expected));
}

TEST(CfgFile, BackupsOrgThenRolling)
{
    TempDir dir;
    const std::string target = dir.File("Wagon1.wag");
    Save(target, "v1");
    EXPECT_FALSE(fs::exists(dir.File("Wagon1.wag.org"))) << "a first save over nothing makes no backup";
    EXPECT_FALSE(fs::exists(dir.File("Wagon1.~eng")));

    Save(target, "v2");
    EXPECT_EQ(ReadFile(dir.File("Wagon1.wag.org")), Header() + Utf16le("v1"));
    EXPECT_FALSE(fs::exists(dir.File("Wagon1.~eng")));

    Save(target, "v3");
    Save(target, "v4");
    EXPECT_EQ(ReadFile(dir.File("Wagon1.wag.org")), Header() + Utf16le("v1")) << ".org keeps the first version for good";
    EXPECT_EQ(ReadFile(dir.File("Wagon1.~eng")), Header() + Utf16le("v3"));
    EXPECT_EQ(ReadFile(target), Header() + Utf16le("v4"));
    EXPECT_TRUE(Leftovers(dir.Path()).empty());
}

TEST(CfgFile, BackupNames)
{
    EXPECT_EQ(TCfgFile::FirstBackupName("/x/Loco.eng"), "/x/Loco.eng.org");
    EXPECT_EQ(TCfgFile::RollingBackupName("/x/Loco.eng"), "/x/Loco.~eng");
    EXPECT_EQ(TCfgFile::RollingBackupName("/x/Wagon1.wag"), "/x/Wagon1.~eng");
}

TEST(CfgFile, TemporaryFileInTheTargetFolderWithPrefix)
{
    TempDir dir;
    TUnicodeCfgFile file(dir.File("t.eng"), 'D', '@', '0');
    file.Open();
    EXPECT_EQ(fs::path(file.TempFileName()).parent_path(), dir.Path());
    EXPECT_EQ(fs::path(file.TempFileName()).filename().string().rfind("crv", 0), 0u);
    file.Close();
    EXPECT_TRUE(fs::exists(dir.File("t.eng")));
}

TEST(CfgFile, UncreatableTemporaryFileRaisesWithItsName)
{
    TUnicodeCfgFile file("/nonexistent-folder/Loco.eng", 'D', '@', '0');
    try {
        file.Open();
        FAIL() << "no exception";
    } catch (const EWinLastError& e) {
        EXPECT_EQ(e.Message().rfind("/nonexistent-folder/crv", 0), 0u) << e.Message();
    }
}

// A failed write must leave the target and its backups exactly as they were
// and say so; the file must never be renamed into place half written.
TEST(CfgFile, FailedWriteNeverReplacesTheTarget)
{
    TempDir dir;
    const std::string target = dir.File("Loco.eng");
    Save(target, "old");
    const std::string before = ReadFile(target);

    struct rlimit saved;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 200;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    bool raised = false;
    {
        TUnicodeCfgFile file(target, 'D', '@', '0');
        file.Open();
        try {
            file.WriteStr(0, std::string(1000, 'x'));
        } catch (const EWinLastError& e) {
            raised = true;
            EXPECT_EQ(e.Message().rfind(target + ": ", 0), 0u);
        }
        EXPECT_THROW(file.Close(), EWinLastError) << "closing after a failed write reports the failure";
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, SIG_DFL);

    EXPECT_TRUE(raised);
    EXPECT_EQ(ReadFile(target), before);
    EXPECT_FALSE(fs::exists(dir.File("Loco.eng.org"))) << "no backup of a save that did not happen";
    EXPECT_TRUE(Leftovers(dir.Path()).empty()) << "the temporary file is removed";
}

TEST(CfgFile, WriterDestroyedByAnExceptionDiscardsTheFile)
{
    TempDir dir;
    const std::string target = dir.File("Loco.eng");
    Save(target, "old");
    try {
        TUnicodeCfgFile file(target, 'D', '@', '0');
        file.Open();
        file.WriteStr(0, "partial");
        throw std::runtime_error("model failed half way");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(ReadFile(target), Header() + Utf16le("old"));
    EXPECT_TRUE(Leftovers(dir.Path()).empty());
}

// The Part's writer dropped rename errors; here the caller hears of them and
// the target is still the old file.
TEST(CfgFile, FailedReplaceIsReported)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root ignores folder permissions";
    TempDir dir;
    const std::string target = dir.File("Loco.eng");
    Save(target, "old");
    TUnicodeCfgFile file(target, 'D', '@', '0');
    file.Open();
    file.WriteStr(0, "new");
    fs::permissions(dir.Path(), fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_THROW(file.Close(), EWinLastError);
    fs::permissions(dir.Path(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(ReadFile(target), Header() + Utf16le("old"));
}

TEST(CfgFile, FailedReplaceIsReportedWhenTargetIsAFolder)
{
    TempDir dir;
    const std::string target = dir.File("Loco.eng");
    fs::create_directory(target);
    WriteFile(fs::path(target) / "inside", "x");
    TUnicodeCfgFile file(target, 'D', '@', '0');
    file.Open();
    file.WriteStr(0, "new");
    EXPECT_THROW(file.Close(), Exception);
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_TRUE(Leftovers(dir.Path()).empty());
}

TEST(CfgFile, SavedFileKeepsTheModeOfTheFileItReplaces)
{
    TempDir dir;
    const std::string target = dir.File("Loco.eng");
    Save(target, "old");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    Save(target, "new");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}
