// Saving many files as one batch: nothing is replaced before the batch
// commits, then every file is in place with the backups a single save makes;
// one file's failure costs no other file its save.
#include "format/SaveBatch.h"

#include "format/CfgFile.h"
#include "format/TextCfgFiles.h"
#include "common/TestSupport.h"
#include "support/Exception.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

// On a thread inside a TSaveBatch::TScope the closed file joins that batch and its target stays as
// it was until Commit. With no scope the target is replaced by the time this returns, which the
// first test uses to set up a file that already has a backup.
void Write(const std::string& target, const std::string& text, bool backups = true)
{
    TRawCfgFile file(target);
    file.SetMakeBackups(backups);
    file.Open();
    file.WriteStr(0, text);
    file.Close();
}

// The names in the folder, sorted.
std::vector<std::string> Names(const fs::path& dir)
{
    // Directory order is unspecified, so the list is sorted before it is compared whole. A whole
    // list also shows a leftover temporary file or an unwanted backup, which checks of single
    // names would miss.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Rethrows to reach the text, so the error must not be null. The callers keep to this: they come
// after an ASSERT_TRUE on the pointer, or are streamed into an expectation, which gtest evaluates
// only when it fails.
std::string Message(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

}  // namespace

TEST(SaveBatch, ReplacesNothingBeforeCommitThenEverythingWithTheBackupsOfSingleSaves)
{
    TempDir dir;
    fs::create_directory(dir.File("a"));
    fs::create_directory(dir.File("b"));
    // Never saved, saved once before (so it has its first backup), and new.
    const std::string fresh = dir.File("a/one.eng");
    const std::string again = dir.File("a/two.wag");
    const std::string added = dir.File("b/three.eng");
    WriteFile(fresh, "fresh old");
    WriteFile(again, "again original");
    // No scope is open yet, so this saves at once and leaves the original as the first backup.
    Write(again, "again old");
    ASSERT_EQ(ReadFile(TCfgFile::FirstBackupName(again)), "again original");

    TSaveBatch batch;
    {
        TSaveBatch::TScope scope(batch, 0);
        Write(fresh, "fresh new");
        Write(again, "again new");
        // The inner scope takes over on the same thread, so three.eng gets tag 1. Both scopes end
        // at the brace, the inner one first, and leave the thread with no current batch.
        TSaveBatch::TScope inner(batch, 1);
        Write(added, "added new");
    }
    EXPECT_EQ(TSaveBatch::Current(), nullptr);
    EXPECT_EQ(batch.Size(), 3u);
    EXPECT_EQ(ReadFile(fresh), "fresh old");
    EXPECT_EQ(ReadFile(again), "again old");
    EXPECT_FALSE(fs::exists(added));
    // Waiting files show no name of their own in the folders; the .org file here comes from the
    // direct save above.
    EXPECT_EQ(Names(dir.File("a")), (std::vector<std::string>{"one.eng", "two.wag", "two.wag.org"}));
    EXPECT_TRUE(Names(dir.File("b")).empty());

    const std::vector<TSaveOutcome> outcomes = batch.Commit();
    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_EQ(outcomes[2].Tag, 1u);
    EXPECT_EQ(outcomes[2].FileName, added);
    for (const TSaveOutcome& outcome : outcomes)
        EXPECT_FALSE(outcome.Error) << Message(outcome.Error);
    EXPECT_EQ(batch.Size(), 0u);
    EXPECT_EQ(ReadFile(fresh), "fresh new");
    EXPECT_EQ(ReadFile(TCfgFile::FirstBackupName(fresh)), "fresh old");
    EXPECT_EQ(ReadFile(again), "again new");
    // The first backup keeps the oldest text through later saves, while the rolling one takes the
    // text just replaced. one.eng, saved for the first time, gets only the .org file, and
    // three.eng replaced nothing and gets no backup.
    EXPECT_EQ(ReadFile(TCfgFile::FirstBackupName(again)), "again original");
    EXPECT_EQ(ReadFile(TCfgFile::RollingBackupName(again)), "again old");
    EXPECT_EQ(ReadFile(added), "added new");
    EXPECT_EQ(Names(dir.File("a")),
              (std::vector<std::string>{"one.eng", "one.eng.org", "two.wag", "two.wag.org", "two.~wag"}));
    EXPECT_EQ(Names(dir.File("b")), (std::vector<std::string>{"three.eng"}));
}

// Files join from many threads in any order and replace their targets in
// the order of their tags: of two saves of one file, the later tag's stays.
TEST(SaveBatch, FilesOfManyThreadsReplaceTheirTargetsInTagOrder)
{
    TempDir dir;
    const std::string target = dir.File("same.eng");
    WriteFile(target, "original");
    TSaveBatch batch;
    std::vector<std::thread> threads;
    // The eight odd tags, 1 to 15, all save the same target and the even ones a file each. The tag
    // is captured by value because the loop moves on while the threads run.
    for (size_t tag = 0; tag < 16; ++tag)
        threads.emplace_back([&, tag] {
            TSaveBatch::TScope scope(batch, tag);
            Write(tag % 2 ? target : dir.File("f" + std::to_string(tag) + ".eng"), "saved by " + std::to_string(tag),
                  false);
        });
    // Commit must see all 16 files, so the threads have to be finished first.
    for (std::thread& thread : threads)
        thread.join();
    const std::vector<TSaveOutcome> outcomes = batch.Commit();
    ASSERT_EQ(outcomes.size(), 16u);
    for (size_t i = 0; i < outcomes.size(); ++i) {
        EXPECT_EQ(outcomes[i].Tag, i);
        EXPECT_FALSE(outcomes[i].Error);
    }
    EXPECT_EQ(ReadFile(target), "saved by 15");
    EXPECT_EQ(ReadFile(dir.File("f14.eng")), "saved by 14");
}

TEST(SaveBatch, CommitsOnlyTheTagsAskedForAndDiscardsWithdrawnOrAbandonedFiles)
{
    TempDir dir;
    const auto file = [&](int n) { return dir.File("v" + std::to_string(n) + ".wag"); };
    for (int n = 0; n < 4; ++n)
        WriteFile(file(n), "old");
    {
        TSaveBatch batch;
        for (size_t tag = 0; tag < 4; ++tag) {
            TSaveBatch::TScope scope(batch, tag);
            Write(file(static_cast<int>(tag)), "new", false);
        }
        batch.Withdraw(1);
        EXPECT_EQ(batch.Size(), 3u);
        // Tag 1 is withdrawn and the filter refuses tag 3, so only 0 and 2 are written. Refusing a
        // tag does not drop its file: tag 3 stays in the batch until the batch is destroyed.
        const auto outcomes = batch.Commit([](size_t tag) { return tag <= 2; });
        ASSERT_EQ(outcomes.size(), 2u);
        EXPECT_EQ(outcomes[0].Tag, 0u);
        EXPECT_EQ(outcomes[1].Tag, 2u);
        EXPECT_EQ(batch.Size(), 1u);
    }  // tag 3 never committed
    EXPECT_EQ(ReadFile(file(0)), "new");
    EXPECT_EQ(ReadFile(file(1)), "old");
    EXPECT_EQ(ReadFile(file(2)), "new");
    EXPECT_EQ(ReadFile(file(3)), "old");
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"v0.wag", "v1.wag", "v2.wag", "v3.wag"}));
}

// A target that cannot be replaced, or a folder another saver holds, fails
// only its own files; the rest of the batch is saved.
TEST(SaveBatch, FailuresStayWithTheirFiles)
{
    TempDir dir;
    fs::create_directory(dir.File("locked"));
    const std::string folderTarget = dir.File("folder.eng");
    fs::create_directory(folderTarget);
    const std::string good = dir.File("good.eng");
    const std::string lockedFile = dir.File("locked/held.eng");
    WriteFile(lockedFile, "old");

    // flock belongs to the open file description, so this descriptor blocks a save that opens the
    // folder itself, even within one process.
    const int locked = ::open(dir.File("locked").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(locked, 0);
    ASSERT_EQ(::flock(locked, LOCK_EX), 0);
    // The timeout is static and so outlives this test. It is set back right after Commit, before
    // an ASSERT could leave the function early.
    TCfgFile::SetLockTimeout(100);
    // Its folder is gone by the time the batch writes the file.
    fs::create_directory(dir.File("gone"));
    const std::string goneFile = dir.File("gone/lost.eng");
    TSaveBatch batch;
    {
        TSaveBatch::TScope scope(batch, 0);
        Write(folderTarget, "new");
        Write(lockedFile, "new");
        Write(goneFile, "new");
        Write(good, "new");
    }
    // fs::remove deletes a directory only when it is empty, so this also needs the waiting file to
    // have left no entry there.
    fs::remove(dir.File("gone"));
    const auto outcomes = batch.Commit();
    TCfgFile::SetLockTimeout(10000);
    ::close(locked);

    // All four files share tag 0, and their outcomes come in the order in which they were written.
    // The good file is last, so it is reached after three failures.
    ASSERT_EQ(outcomes.size(), 4u);
    ASSERT_TRUE(outcomes[0].Error);
    EXPECT_EQ(Message(outcomes[0].Error), folderTarget + ": not saved: it is not a regular file");
    ASSERT_TRUE(outcomes[1].Error);
    EXPECT_EQ(Message(outcomes[1].Error),
              lockedFile + ": not saved: another save into the same folder did not finish; try again");
    ASSERT_TRUE(outcomes[2].Error);
    EXPECT_EQ(Message(outcomes[2].Error), goneFile + ": cannot create a temporary file in its folder: No such file or directory");
    EXPECT_FALSE(outcomes[3].Error);
    EXPECT_TRUE(fs::is_directory(folderTarget));
    EXPECT_EQ(ReadFile(lockedFile), "old");
    EXPECT_EQ(ReadFile(good), "new");
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"folder.eng", "good.eng", "locked"}));
    EXPECT_EQ(Names(dir.File("locked")), (std::vector<std::string>{"held.eng"}));
}
