/*
 * Saves files through TUnicodeCfgFile into temporary folders and checks the bytes, the backups and
 * what remains after a failure. A save is Open, some writes, then Close; the text collects in a
 * temporary file, and Close makes the backup and puts the new version in place. A writer destroyed
 * before Close therefore leaves the target as it was. Some tests change state of the whole
 * process, such as the umask, the file size limit or the lock timeout, and must put it back for
 * the tests after them.
 */
#include "format/CfgFile.h"

#include "CorvaneVersion.h"
#include "format/SaveBatch.h"
#include "common/TestSupport.h"
#include "support/StringList.h"
#include "support/WinLastErr.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::Utf16le;
using testsupport::WriteFile;

namespace {

// Expected contents are written as Header() + Utf16le(body), so the bytes that come before every
// body are stated in one place.
std::string Header() { return testsupport::VehicleFile(""); }

// Close is called explicitly because a writer that merely goes out of scope discards its text, and
// because errors of the final replacement are thrown from Close.
void Save(const std::string& target, const std::string& body)
{
    TUnicodeCfgFile file(target, 'D', '@', '0');
    file.Open();
    file.WriteStr(0, body);
    file.Close();
}

std::vector<std::string> Leftovers(const fs::path& dir)
{
    // rfind with position 0 tests for a prefix only. Subfolders are not entered, so a test that
    // saves into one has to check it separately.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().rfind("crv", 0) == 0)
            names.push_back(entry.path().filename().string());
    return names;
}

}  // namespace

TEST(CfgFile, HeaderBodyAndIndentation)
{
    const std::string longName(300, 'n');
    TempDir dir;
    const std::string target = dir.File("Loco.eng");
    {
        TUnicodeCfgFile file(target, 'D', '@', '0');
        file.Open();
        // The first argument is the number of leading tabs: WriteLn(2) gives two tabs and a line
        // end. WriteFmtStr below ends no line, so the " )" of WriteEndOfObj(0) lands on the same
        // line as the name.
        file.WriteLnStr(0, "Wagon ( Test");
        file.WriteLn(2);
        file.WriteStr(0, "");
        file.WriteLnFmtStr(1, "Mass ( %s )", "20t");
        // Formatted pieces longer than the short buffer come out whole as well.
        file.WriteFmtStr(1, "Name ( %s )", longName.c_str());
        file.WriteEndOfObj(0);
        file.Close();
    }
    EXPECT_EQ(ReadFile(target), Header() + Utf16le("Wagon ( Test\r\n\t\t\r\n\tMass ( 20t )\r\n\tName ( " + longName
                                                    + " ))\r\n"));
}

TEST(CfgFile, NonAsciiTextBecomesUtf16)
{
    TempDir dir;
    const std::string target = dir.File("a.wag");
    // The text goes in as UTF-8, where "ü" takes two bytes and "€" three; in the file each is one
    // UTF-16 unit of two bytes.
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
    // The comment is indented by one tab and its text by two. Product name and version come from
    // the constants, so a new version needs no change here.
    const std::string expected = std::string("\tComment (\r\n\t\tCreated with ") + CORVANE_PRODUCT_NAME + " V" + CORVANE_VERSION
        + "\r\n\t\tA\r\n\r\n\t\tB\r\n\t)\r\n";
    EXPECT_EQ(ReadFile(target).substr(Header().size()), Utf16le(expected));
}

TEST(CfgFile, BackupsOrgThenRolling)
{
    TempDir dir;
    const std::string target = dir.File("Wagon1.wag");
    Save(target, "v1");
    EXPECT_FALSE(fs::exists(dir.File("Wagon1.wag.org"))) << "a first save over nothing makes no backup";
    EXPECT_FALSE(fs::exists(dir.File("Wagon1.~wag")));

    // The second save is the first to replace something, and v1 goes to .org. The rolling backup
    // is not started while .org is still free.
    Save(target, "v2");
    EXPECT_EQ(ReadFile(dir.File("Wagon1.wag.org")), Header() + Utf16le("v1"));
    EXPECT_FALSE(fs::exists(dir.File("Wagon1.~wag")));

    // With .org taken, the third save puts v2 into .~wag and the fourth overwrites that with v3,
    // so the rolling backup is the version just before the current one.
    Save(target, "v3");
    Save(target, "v4");
    EXPECT_EQ(ReadFile(dir.File("Wagon1.wag.org")), Header() + Utf16le("v1")) << ".org keeps the first version for good";
    EXPECT_EQ(ReadFile(dir.File("Wagon1.~wag")), Header() + Utf16le("v3"));
    EXPECT_EQ(ReadFile(target), Header() + Utf16le("v4"));
    EXPECT_TRUE(Leftovers(dir.Path()).empty());
}

// Saving into memory gives the bytes a file would get, large pieces and
// non-ASCII text included, and leaves the target's folder alone.
TEST(CfgFile, MemoryTargetGetsTheFilesBytesAndTouchesNoFile)
{
    const std::string large(3000, 'x');
    // Taking the base class lets the same calls run against the disk and the memory target, so a
    // difference in the bytes can only come from the target.
    auto write = [&](TCfgFile& file) {
        file.Open();
        file.WriteLnStr(0, "Wagon ( Ř€");
        file.WriteStr(1, large);
        file.WriteEndOfObj(0);
        file.Close();
    };
    TempDir dir;
    const std::string target = dir.File("Loco.eng");
    {
        TUnicodeCfgFile file(target, 'D', '@', '0');
        write(file);
    }
    const std::string onDisk = ReadFile(target);

    // The old content must vanish at Open. The string is declared before the writer because the
    // writer fills it through the pointer and must not outlive it.
    std::string memory = "stale";
    TUnicodeCfgFile file(target, 'D', '@', '0');
    file.SetMemoryTarget(&memory);
    write(file);
    EXPECT_EQ(memory, onDisk);
    EXPECT_FALSE(file.IsOpen());
    // The same writer object can be opened again after Close and keeps its memory target.
    write(file);
    EXPECT_EQ(memory, onDisk) << "each Open starts the memory afresh";
    EXPECT_EQ(ReadFile(target), onDisk);
    EXPECT_FALSE(fs::exists(dir.File("Loco.eng.org"))) << "no backup of a file that was not replaced";
    EXPECT_TRUE(Leftovers(dir.Path()).empty());

    // A writer abandoned half way leaves no half file in memory either.
    try {
        // The writer lives inside the try block, so unwinding destroys it before the handler runs,
        // and its destructor empties the string.
        TUnicodeCfgFile abandoned(target, 'D', '@', '0');
        abandoned.SetMemoryTarget(&memory);
        abandoned.Open();
        abandoned.WriteStr(0, "partial");
        throw std::runtime_error("model failed half way");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(memory.empty());
}

// An engine and a wagon of the same name in one folder keep their previous
// versions apart.
TEST(CfgFile, EngineAndWagonOfOneNameHaveTheirOwnRollingBackups)
{
    TempDir dir;
    // Both names are saved in turn within each round. If they shared one rolling backup, the
    // wagon's save, coming last, would leave "wag2" for the engine too.
    for (const char* version : {"1", "2", "3"}) {
        Save(dir.File("loco.eng"), std::string("eng") + version);
        Save(dir.File("loco.wag"), std::string("wag") + version);
    }
    EXPECT_EQ(ReadFile(dir.File("loco.~eng")), Header() + Utf16le("eng2"));
    EXPECT_EQ(ReadFile(dir.File("loco.~wag")), Header() + Utf16le("wag2"));
}

TEST(CfgFile, BackupNames)
{
    EXPECT_EQ(TCfgFile::FirstBackupName("/x/Loco.eng"), "/x/Loco.eng.org");
    EXPECT_EQ(TCfgFile::RollingBackupName("/x/Loco.eng"), "/x/Loco.~eng");
    EXPECT_EQ(TCfgFile::RollingBackupName("/x/Wagon1.wag"), "/x/Wagon1.~wag");
    // The rolling name puts "~" before the extension and turns the extension to lower case; the
    // stem keeps its case.
    EXPECT_EQ(TCfgFile::RollingBackupName("/x/Wagon1.WAG"), "/x/Wagon1.~wag");
}

// While the file is written it is either unnamed (nothing to leave behind if
// the program dies) or a "crv" file in the target's folder.
TEST(CfgFile, TemporaryFileIsUnnamedOrInTheTargetFolderWithPrefix)
{
    TempDir dir;
    TUnicodeCfgFile file(dir.File("t.eng"), 'D', '@', '0');
    file.Open();
    file.WriteStr(0, "body");
    if (file.TempFileName().empty()) {
        EXPECT_TRUE(fs::is_empty(dir.Path())) << "an unnamed temporary file shows no name while it is written";
    } else {
        // The folder matters because a rename cannot move a file to another file system.
        EXPECT_EQ(fs::path(file.TempFileName()).parent_path(), dir.Path());
        EXPECT_EQ(fs::path(file.TempFileName()).filename().string().rfind("crv", 0), 0u);
    }
    file.Close();
    EXPECT_EQ(ReadFile(dir.File("t.eng")), Header() + Utf16le("body"));
    EXPECT_TRUE(Leftovers(dir.Path()).empty());
}

// The message names the file being saved, not a temporary name the user never chose.
TEST(CfgFile, UncreatableTemporaryFileRaisesWithTheTargetsName)
{
    TUnicodeCfgFile file("/nonexistent-folder/Loco.eng", 'D', '@', '0');
    // The exception is caught by hand because its message is checked too. FAIL() ends the test if
    // Open returns normally.
    try {
        file.Open();
        FAIL() << "no exception";
    } catch (const EWinLastError& e) {
        EXPECT_EQ(e.Message(), "/nonexistent-folder/Loco.eng: cannot create a temporary file in its folder: "
                               "No such file or directory");
    }
}

TEST(CfgFile, StaleTemporariesOfTheWriterAreRemovedWhenSavingIntoTheFolder)
{
    TempDir dir;
    // Sets the modification time back, so that a file can be hours old without waiting.
    const auto age = [](const std::string& path, int seconds) {
        const auto when = fs::file_time_type::clock::now() - std::chrono::seconds(seconds);
        fs::last_write_time(path, when);
    };
    // The four entries differ in one respect each from what may be removed: only this one is an
    // old plain file with the shape of a temporary name. crvXy34Zw has the shape but is new,
    // crvbook.txt is old but has another shape, and crvFolder is a directory.
    WriteFile(dir.File("crvAb12Cd"), "stale");
    age(dir.File("crvAb12Cd"), 2 * 3600);
    WriteFile(dir.File("crvXy34Zw"), "another saver's, still being written");
    WriteFile(dir.File("crvbook.txt"), "the user's own");
    age(dir.File("crvbook.txt"), 2 * 3600);
    fs::create_directory(dir.File("crvFolder"));
    // An ordinary save does the clearing; no separate call is needed.
    Save(dir.File("Loco.eng"), "v1");
    EXPECT_FALSE(fs::exists(dir.File("crvAb12Cd")));
    EXPECT_TRUE(fs::exists(dir.File("crvXy34Zw")));
    EXPECT_TRUE(fs::exists(dir.File("crvbook.txt")));
    EXPECT_TRUE(fs::exists(dir.File("crvFolder")));
}

// Saving through a symbolic link replaces the file it leads to; the link
// stays a link and the backups lie beside the real file.
// Saved alone or in a batch (which follows the links only when it commits).
TEST(CfgFile, SavingThroughASymbolicLinkUpdatesItsTarget)
{
    for (const bool inBatch : {false, true}) {
        SCOPED_TRACE(inBatch ? "in a batch" : "alone");
        TempDir dir;
        fs::create_directory(dir.File("real"));
        const std::string real = dir.File("real/Loco.eng");
        Save(real, "old");
        // A relative link is resolved from the folder of the link. LinkToLink.eng leads to
        // Link.eng by a full path and from there to real/Loco.eng, so the writer has to follow two
        // steps of different kinds.
        fs::create_symlink("real/Loco.eng", dir.File("Link.eng"));
        fs::create_symlink(dir.File("Link.eng"), dir.File("LinkToLink.eng"));
        // Loop1 and Loop2 point at each other, so following them never reaches a file and has to
        // end in an error.
        fs::create_symlink("Loop2.eng", dir.File("Loop1.eng"));
        fs::create_symlink("Loop1.eng", dir.File("Loop2.eng"));

        if (inBatch) {
            TSaveBatch batch;
            {
                // Within the scope, Close leaves the replacing to the batch, so the loop does not
                // throw here. Its error appears in the outcome of Commit, in the order of the
                // saves, and does not stop the second file. The scope ends before Commit.
                TSaveBatch::TScope scope(batch, 1);
                Save(dir.File("Loop1.eng"), "never");
                Save(dir.File("LinkToLink.eng"), "new");
            }
            const std::vector<TSaveOutcome> outcomes = batch.Commit();
            ASSERT_EQ(outcomes.size(), 2u);
            EXPECT_TRUE(outcomes[0].Error) << "a loop of links fails alone";
            EXPECT_FALSE(outcomes[1].Error);
        } else {
            EXPECT_THROW(Save(dir.File("Loop1.eng"), "never"), EWinLastError);
            Save(dir.File("LinkToLink.eng"), "new");
        }
        EXPECT_TRUE(fs::is_symlink(dir.File("Link.eng")));
        EXPECT_TRUE(fs::is_symlink(dir.File("LinkToLink.eng")));
        EXPECT_TRUE(fs::is_symlink(dir.File("Loop1.eng")));
        EXPECT_EQ(ReadFile(real), Header() + Utf16le("new"));
        // The backup takes its name and folder from the real file, not from the link the user
        // named.
        EXPECT_EQ(ReadFile(dir.File("real/Loco.eng.org")), Header() + Utf16le("old"));
        EXPECT_FALSE(fs::exists(dir.File("Link.eng.org")));
        EXPECT_TRUE(Leftovers(dir.Path()).empty());
        EXPECT_TRUE(Leftovers(dir.Path() / "real").empty());
    }
}

// Every name of a hard-linked file sees the saved version; the backup is a
// copy of the old content, not one more name of the rewritten file.
TEST(CfgFile, SavingAHardLinkedFileKeepsTheLinks)
{
    TempDir dir;
    const std::string target = dir.File("Loco.eng");
    Save(target, "old");
    fs::create_hard_link(target, dir.File("Other.eng"));

    // Renaming a new file over Loco.eng would give that name a new inode and leave Other.eng with
    // the old text. The content has to be rewritten in the existing file instead.
    Save(target, "new");
    EXPECT_EQ(ReadFile(dir.File("Other.eng")), Header() + Utf16le("new"));
    EXPECT_EQ(ReadFile(target), Header() + Utf16le("new"));
    // Two links are the two user names. A backup made as a hard link would make it three and would
    // change along with the target.
    EXPECT_EQ(fs::hard_link_count(target), 2u);
    EXPECT_EQ(ReadFile(dir.File("Loco.eng.org")), Header() + Utf16le("old"));
    Save(target, "newer and longer");
    EXPECT_EQ(ReadFile(dir.File("Other.eng")), Header() + Utf16le("newer and longer"));
    EXPECT_EQ(ReadFile(dir.File("Loco.~eng")), Header() + Utf16le("new"));
    // Rewriting in place has to cut the file to the new length, which this save after a longer one
    // shows.
    Save(target, "short");
    EXPECT_EQ(ReadFile(dir.File("Other.eng")), Header() + Utf16le("short")) << "a shorter version leaves no old tail";
    EXPECT_EQ(ReadFile(dir.File("Loco.eng.org")), Header() + Utf16le("old"));
    EXPECT_TRUE(Leftovers(dir.Path()).empty());
}

// A save interrupted between backup and replace leaves the backup as a second
// name of the target; the next save must not mistake it for a hard link and
// rewrite the backup with it.
TEST(CfgFile, BackupLeftAsSecondNameByAnInterruptedSaveStaysTheOldVersion)
{
    TempDir dir;
    const std::string target = dir.File("Loco.eng");
    Save(target, "old");
    // Builds the interrupted state by hand. The link count of 2 looks just like the hard-linked
    // file of the previous test; only the name of the second link tells them apart.
    fs::create_hard_link(target, dir.File("Loco.eng.org"));
    Save(target, "new");
    // A rewrite in place would have turned this backup into "new" as well.
    EXPECT_EQ(ReadFile(dir.File("Loco.eng.org")), Header() + Utf16le("old"));
    EXPECT_EQ(ReadFile(target), Header() + Utf16le("new"));
}

TEST(CfgFile, SavedFileKeepsOwnerAndGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    TempDir dir;
    const std::string target = dir.File("Loco.eng");
    Save(target, "old");
    // chown takes plain numbers, so no such account has to exist. Without carrying the owner over,
    // the replaced file would belong to root, who runs the test.
    ASSERT_EQ(::chown(target.c_str(), 4321, 4322), 0);
    Save(target, "new");
    struct stat st;
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4322u);
}

// Savers of the same file at once take turns: the first backup always holds
// the version from before any of them saved.
TEST(CfgFile, ConcurrentSaversOfOneFileKeepTheOriginalInTheFirstBackup)
{
    TempDir dir;
    const std::string target = dir.File("Loco.eng");
    // The original is written directly, not through Save, so that the first backup can only come
    // from one of the savers.
    WriteFile(target, Header() + Utf16le("original"));
    std::vector<pid_t> savers;
    // Six processes with 15 saves each make 90 saves competing for one target and its two backups.
    for (int s = 0; s < 6; ++s) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // A failed check in the child would not reach the parent, so the child reports through its
        // exit code. It leaves with _exit, which skips destructors: a normal return would let
        // TempDir clean up the folder while the others still save, and would run the remaining
        // tests again.
        if (pid == 0) {
            int code = 0;
            for (int i = 0; i < 15; ++i) {
                try {
                    Save(target, "saver " + std::to_string(s) + " " + std::string(2000, 'x'));
                } catch (...) {
                    code = 1;
                }
            }
            ::_exit(code);
        }
        savers.push_back(pid);
    }
    for (pid_t pid : savers) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a saver failed";
    }
    EXPECT_EQ(ReadFile(dir.File("Loco.eng.org")), Header() + Utf16le("original"));
    // Which saver comes last is not fixed, so only the start of the text is compared.
    EXPECT_EQ(ReadFile(target).rfind(Header() + Utf16le("saver "), 0), 0u);
    EXPECT_EQ(ReadFile(dir.File("Loco.~eng")).rfind(Header() + Utf16le("saver "), 0), 0u);
    EXPECT_TRUE(Leftovers(dir.Path()).empty());
}

// A saver that cannot get its turn gives up with a message and leaves the
// target alone.
TEST(CfgFile, SaverWaitingTooLongForTheFolderFailsClearly)
{
    TempDir dir;
    const std::string target = dir.File("Loco.eng");
    Save(target, "old");
    // The test plays the other saver. flock locks belong to the open file, so this descriptor
    // keeps out the writer's own one even within the same process.
    const int folder = ::open(dir.Path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0);
    ASSERT_EQ(::flock(folder, LOCK_EX), 0);
    // A short wait keeps the test quick. The timeout is static and thus shared by all writers, so
    // it is put back below.
    TCfgFile::SetLockTimeout(100);
    TUnicodeCfgFile file(target, 'D', '@', '0');
    // Opening and writing succeed in spite of the lock; the turn is needed only in Close.
    file.Open();
    file.WriteStr(0, "new");
    try {
        file.Close();
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), target + ": not saved: another save into the same folder did not finish; try again");
    }
    TCfgFile::SetLockTimeout(10000);
    ::close(folder);
    EXPECT_EQ(ReadFile(target), Header() + Utf16le("old"));
    // No backup either: nothing beside the target is touched before the lock is held.
    EXPECT_FALSE(fs::exists(dir.File("Loco.eng.org")));
    EXPECT_TRUE(Leftovers(dir.Path()).empty());
}

// A failed write must leave the target and its backups exactly as they were
// and say so; the file must never be renamed into place half written.
TEST(CfgFile, FailedWriteNeverReplacesTheTarget)
{
    TempDir dir;
    const std::string target = dir.File("Loco.eng");
    Save(target, "old");
    const std::string before = ReadFile(target);

    // A file size limit makes a real write fail part way. The text of 1000 characters needs 2000
    // bytes in UTF-16, far above the limit of 200.
    struct rlimit saved;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. With the signal ignored, the write returns an error
    // that the writer can report.
    signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered; the hard one stays, so the process may raise it again
    // afterwards.
    struct rlimit small = saved;
    small.rlim_cur = 200;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    bool raised = false;
    {
        // While the limit is low only EXPECT checks are used, since a failing ASSERT would return
        // before it is restored. The block also destroys the writer before the target is examined.
        TUnicodeCfgFile file(target, 'D', '@', '0');
        file.Open();
        try {
            file.WriteStr(0, std::string(1000, 'x'));
        } catch (const EWinLastError& e) {
            raised = true;
            EXPECT_EQ(e.Message().rfind(target + ": ", 0), 0u);
        }
        // The writer remembers the failed write, so a caller that swallowed the first exception
        // still cannot put a half file in place.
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
        // Stands for any error thrown by the code that produces the text, between Open and Close.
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
    // The permission is taken away only after Open, so the temporary file already exists and just
    // the replacing fails. It is given back below so that the folder can be cleaned up.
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
    // A file inside keeps the folder from being removed as an empty one, so nothing can clear the
    // way for the new file.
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
    // The mode 0644 is set explicitly, so the expected value does not depend on the mask in force
    // at the first save.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    Save(target, "new");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

// A new file gets the mode of any new file under the process's mask, saved
// alone or in a batch; the batch links it straight under its name.
TEST(CfgFile, NewFileHasTheModeOfANewFileUnderTheMask)
{
    // With 0666 as the starting mode the masks give 0644, 0600 and 0664, so both a stricter and a
    // looser mask than the usual one are covered.
    for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{002}}) {
        SCOPED_TRACE(mask);
        TempDir dir;
        // umask returns the previous mask, which is restored after both saves. Commit runs before
        // that, so creating and linking the batch file fall under the tested mask.
        const mode_t saved = ::umask(mask);
        Save(dir.File("alone.eng"), "new");
        {
            TSaveBatch batch;
            {
                TSaveBatch::TScope scope(batch, 1);
                Save(dir.File("batch.eng"), "new");
            }
            for (const TSaveOutcome& outcome : batch.Commit())
                EXPECT_FALSE(outcome.Error);
        }
        ::umask(saved);
        for (const char* name : {"alone.eng", "batch.eng"}) {
            struct stat st;
            ASSERT_EQ(::stat(dir.File(name).c_str(), &st), 0) << name;
            // 07777 drops the file type bits of st_mode and keeps the special bits, so an
            // unexpected setuid or sticky bit would show as well.
            EXPECT_EQ(st.st_mode & 07777, 0666 & ~mask) << name;
            EXPECT_EQ(ReadFile(dir.File(name)), Header() + Utf16le("new")) << name;
        }
        EXPECT_TRUE(Leftovers(dir.Path()).empty());
    }
}
