/*
 * Runs the plug-in manager against the libraries in CORVANE_TEST_PLUGIN_DIR and checks what it
 * loaded, refused and passed on. The libraries report their calls in a log file, whose path they
 * get through an environment variable. A test calls CheckPlugIns first, may then send events with
 * Notify, and compares the manager's entries or the log's lines with what it expects. The manager
 * is a single shared instance, so it has to be emptied after each test.
 */
#include "documents/DocManager.h"
#include "documents/PlugInManager.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace {

class PlugInManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("CORVANE_TEST_PLUGIN_LOG", log.File("log.txt").c_str(), 1);
        InitDocManager();
    }
    void TearDown() override
    {
        // The plug-ins go before the document manager, and the variable goes last because
        // unregistering still writes to the log. A test may have called Done already, so a second
        // call has to do nothing.
        TPlugInManager::Done();
        DoneDocManager();
        ::unsetenv("CORVANE_TEST_PLUGIN_LOG");
    }
    std::vector<std::string> LogLines() const
    {
        std::vector<std::string> lines;
        std::istringstream in(testsupport::ReadFile(log.File("log.txt")));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    // A new folder for each test, so no lines of an earlier test appear in the log.
    testsupport::TempDir log;
};

}  // namespace

TEST_F(PlugInManagerTest, LoadsLibrariesWithAllExportsAndIgnoresTheRest)
{
    // Only the address counts: a list that is not null is logged as "register 1", a null one as
    // "register 0".
    int actionList = 0;
    std::vector<void*> menuEntries;
    const auto errors = CheckPlugIns(&actionList, [&](void* action) { menuEntries.push_back(action); }, CORVANE_TEST_PLUGIN_DIR);

    ASSERT_EQ(TPlugInManager::GetInstance().Entries().size(), 3u);
    EXPECT_EQ(TPlugInManager::GetInstance().Entries()[0].Flags, plgfDocOpened | plgfDocClosed | plgfItemChanged);
    // Only plugin_b asked for menu entries and has an action; plugin_c asked with none.
    EXPECT_EQ(menuEntries.size(), 1u);

    ASSERT_EQ(errors.size(), 2u);
    std::vector<std::string> failed;
    for (const auto& error : errors)
        failed.push_back(std::filesystem::path(error.FileName).filename().string());
    // Sorted so that the check does not depend on the order in which the folder was read.
    std::sort(failed.begin(), failed.end());
    EXPECT_EQ(failed, (std::vector<std::string>{"notalibrary.crv", "plugin_broken.crv"}));

    const auto lines = LogLines();
    EXPECT_EQ(lines.front(), "plugin_a register 1") << "the host passes its action list";
}

TEST_F(PlugInManagerTest, EventsReachOnlyPlugInsThatAskedWithTheGivenFlags)
{
    CheckPlugIns(nullptr, {}, CORVANE_TEST_PLUGIN_DIR);
    TPlugInManager::Notify(plgfDocOpened, nullptr, 0);
    TPlugInManager::Notify(plgfDocActivated, nullptr, 0);
    // One flag in common is enough, and the flags arrive whole: plugin_a did not ask for
    // activation, yet it is notified with 6 (closed 2 plus activated 4), not with 2.
    TPlugInManager::Notify(plgfDocClosed | plgfDocActivated, nullptr, 0);
    // Called here rather than left to TearDown, so that the unregister lines are in the log before
    // it is read.
    TPlugInManager::Done();

    // plugin_broken lacks an export and is never asked to register.
    const std::vector<std::string> expected = {
        "plugin_a register 0", "plugin_b register 0", "plugin_c register 0",
        "plugin_a notify 1",
        "plugin_b notify 4",
        "plugin_a notify 6", "plugin_b notify 6",
        // unloading runs from the last registered to the first
        "plugin_c unregister 0", "plugin_b unregister 0", "plugin_a unregister 0",
    };
    EXPECT_EQ(LogLines(), expected);
}

TEST_F(PlugInManagerTest, MissingFolderLoadsNothing)
{
    // The empty function stands for the menu callback; with nothing loaded it is not needed.
    EXPECT_TRUE(CheckPlugIns(nullptr, {}, "/nonexistent-folder").empty());
    TPlugInManager::Notify(plgfDocOpened, nullptr, 0);
    EXPECT_TRUE(TPlugInManager::GetInstance().Entries().empty());
}
