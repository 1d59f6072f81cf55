// Saving survives being killed: a child process saves documents over an
// existing file in a loop and is killed with SIGKILL at random moments. After
// every kill the target holds one complete version (the old one or one of the
// saved ones) that reads without warnings, the first backup holds the old
// version, and temporary files of the writer are the only debris.
#include "common/TestSupport.h"
#include "documents/DocManager.h"
#include "documents/EngDocument.h"
#include "format/CfgFile.h"
#include "support/ExceptionDisplay.h"
#include "support/Messages.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <set>
#include <thread>

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::Utf16le;
using testsupport::VehicleFile;
using testsupport::WriteFile;

namespace {

// A wagon with many lights, so that writing it takes a while.
std::string WagonBody(const std::string& name, int lights)
{
    // The number after Lights is the number of Light blocks the loop writes, so the body agrees
    // with its own count. The index goes into each position, which keeps the lights distinct.
    std::string body = "Wagon ( " + name + "\r\n\tType ( Freight )\r\n\tMass ( 20t )\r\n\tLights ( "
        + std::to_string(lights) + "\r\n";
    for (int i = 0; i < lights; ++i)
        body += "\t\tLight (\r\n\t\t\tType ( 0 )\r\n\t\t\tConditions ( Headlight ( 2 ) )\r\n"
                "\t\t\tStates ( 1\r\n\t\t\t\tState ( Duration ( 0 ) LightColour ( ff00ff00 ) Position ( 0 2 "
            + std::to_string(i) + " ) Radius ( 0.3 ) )\r\n\t\t\t)\r\n\t\t)\r\n";
    return body + "\t)\r\n)\r\n";
}

struct TRead {
    bool Opened = false;
    std::vector<std::string> Problems;  // shown exceptions and warnings
};

// Shown exceptions and warnings go into one list, so a good file is simply Opened with no
// Problems. The manager is cleared while the handler is still set, so trouble on closing counts
// too.
TRead ReadBack(const std::string& path)
{
    TRead read;
    const TExceptionHandler previous =
        SetExceptionHandler([&read](const std::exception& e) { read.Problems.push_back(e.what()); });
    TDocManager manager;
    if (TDocument* doc = manager.OpenDocument(TEngDocument::HeadlessTemplate(), path)) {
        read.Opened = true;
        for (int i = 0; i < doc->Warnings().Count(); ++i)
            read.Problems.push_back(doc->Warnings().Strings(i));
    }
    manager.Clear();
    SetExceptionHandler(previous);
    SetExitCode(0);
    return read;
}

TEST(CrashSafety, KilledSaverLeavesOneCompleteVersion)
{
    TempDir dir;
    const fs::path sources = dir.Path() / "sources";
    const fs::path expected = dir.Path() / "expected";
    // Apart from sources and expected, so that each round can delete it without touching the files
    // the documents came from.
    const fs::path folder = dir.Path() / "target";
    fs::create_directories(sources);
    fs::create_directories(expected);
    const std::string target = (folder / "Wagon.wag").string();

    // The old version on disk and two documents whose saved texts differ.
    const std::string oldVersion = VehicleFile(WagonBody("Old", 40));
    WriteFile(sources / "First.wag", VehicleFile(WagonBody("First", 300)));
    WriteFile(sources / "Second.wag", VehicleFile(WagonBody("Second", 301)));
    TDocManager manager;
    const TDocTemplate docTemplate = TEngDocument::HeadlessTemplate();
    TDocument* first = manager.OpenDocument(docTemplate, (sources / "First.wag").string());
    TDocument* second = manager.OpenDocument(docTemplate, (sources / "Second.wag").string());
    ASSERT_TRUE(first && second);

    // What saving writes, measured once in this process.
    const auto saveStart = std::chrono::steady_clock::now();
    // The timed save also yields one of the expected texts; its duration sets the range of the
    // kill moments below.
    first->Save((expected / "First.wag").string());
    const auto saveTime = std::chrono::steady_clock::now() - saveStart;
    second->Save((expected / "Second.wag").string());
    const std::set<std::string> versions = {oldVersion, ReadFile(expected / "First.wag"),
                                            ReadFile(expected / "Second.wag")};
    // A set drops equal texts, so three entries prove that all versions differ. Otherwise the
    // checks below could not tell the old version from a saved one.
    ASSERT_EQ(versions.size(), 3u);
    // Each version is first shown to read without problems, so a problem after a kill points to
    // the kill and not to the content.
    for (const std::string& version : versions) {
        WriteFile(dir.Path() / "check.wag", version);
        const TRead read = ReadBack((dir.Path() / "check.wag").string());
        ASSERT_TRUE(read.Opened && read.Problems.empty()) << testing::PrintToString(read.Problems);
    }

    const std::set<std::string> allowed = {"Wagon.wag", "Wagon.wag.org", "Wagon.~wag"};
    // Kill moments spread over a few saves, so that many fall inside one.
    const auto window = std::chrono::duration_cast<std::chrono::microseconds>(saveTime * 4)
        + std::chrono::microseconds(500);
    std::mt19937 rng(16);
    // The delay is in microseconds and may be zero. A save of 2 ms gives 4 * 2000 + 500, so kills
    // fall between 0 and 8500.
    std::uniform_int_distribution<long> delay(0, window.count());
    int newVersions = 0;
    int debris = 0;
    // Ends after 40 rounds or 12 seconds, whichever comes first; the time is checked only between
    // rounds, so a started round is finished.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(12);
    for (int round = 0; round < 40 && std::chrono::steady_clock::now() < deadline; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // A fresh folder with only the old version, so no backup or temporary file of an earlier
        // round can be taken for one of this round.
        fs::remove_all(folder);
        fs::create_directories(folder);
        WriteFile(target, oldVersion);

        // The child saves its own copies of the two open documents. Those of the parent stay as
        // they are, so each round's child starts from the same state.
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            try {
                // Even passes save First, odd ones Second, so the target keeps changing. The loop
                // ends only by the kill or by an exception; the latter leads to a normal exit with
                // status 1, which the WIFSIGNALED check reports.
                for (unsigned i = 0;; ++i)
                    (i % 2 == 0 ? first : second)->Save(target);
            } catch (...) {
            }
            ::_exit(1);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(rng)));
        ::kill(saver, SIGKILL);
        int status = 0;
        // The folder is examined only after the child is gone; until then it could still be
        // changing the files.
        ASSERT_EQ(::waitpid(saver, &status, 0), saver);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped on its own";

        ASSERT_TRUE(fs::exists(target));
        const std::string content = ReadFile(target);
        ASSERT_TRUE(versions.count(content)) << "target of " << content.size() << " bytes is no complete version";
        // Only counted for the closing printout: a kill before the first save is done rightly
        // leaves the old version.
        if (content != oldVersion)
            ++newVersions;
        const TRead read = ReadBack(target);
        EXPECT_TRUE(read.Opened && read.Problems.empty()) << testing::PrintToString(read.Problems);

        const std::string firstBackup = TCfgFile::FirstBackupName(target);
        // May be missing when the kill came before the backup was made. Once there, it must hold
        // the old version however many saves followed.
        if (fs::exists(firstBackup)) {
            EXPECT_EQ(ReadFile(firstBackup), oldVersion) << "the first backup keeps the old version";
        }
        const std::string rollingBackup = TCfgFile::RollingBackupName(target);
        if (fs::exists(rollingBackup)) {
            // Unlike the first backup, this one may hold any of the three versions, since the
            // saves go on replacing the target.
            EXPECT_TRUE(versions.count(ReadFile(rollingBackup))) << "the rolling backup is a complete version";
        }
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            // Names starting with "crv" are the writer's temporary files. They are counted and not
            // refused, because a killed process cannot clean up; any other name must be in
            // allowed.
            if (name.rfind("crv", 0) == 0)
                ++debris;
            else
                EXPECT_TRUE(allowed.count(name)) << "unexpected file " << name;
        }
    }
    manager.Clear();
    std::printf("kills leaving a saved version: %d, temporary files left: %d\n", newVersions, debris);
}

}  // namespace
