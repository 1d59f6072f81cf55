// Damaged and unreadable files opened through the document manager: each one
// gives a clear message (the exception box, or the document's warnings),
// nothing crashes and nothing is written.
#include "common/BadInputFiles.h"
#include "documents/DocManager.h"
#include "documents/EngDocument.h"
#include "support/ExceptionDisplay.h"
#include "support/Messages.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>

namespace {

// Filled in this process by OpenThroughManager, or rebuilt from a child's report by OpenAsNobody,
// so the test checks both ways of reading alike.
struct TOutcome {
    bool Opened = false;
    std::vector<std::string> Shown;     // messages of the exception box
    std::vector<std::string> Warnings;  // of the document, when it opened
};

// Opens the file in a manager of its own and closes it again.
TOutcome OpenThroughManager(const std::string& path)
{
    TOutcome outcome;
    // The handler writes into the local outcome, so the previous one must be back before this
    // function returns. The block below ends first: exceptions shown while the manager goes away
    // still land in Shown.
    const TExceptionHandler previous =
        SetExceptionHandler([&outcome](const std::exception& e) { outcome.Shown.push_back(e.what()); });
    {
        TDocManager manager;
        if (TDocument* doc = manager.OpenDocument(TEngDocument::HeadlessTemplate(), path)) {
            outcome.Opened = true;
            // The warnings are copied out before the document is closed, because doc must not be
            // used after that.
            for (int i = 0; i < doc->Warnings().Count(); ++i)
                outcome.Warnings.push_back(doc->Warnings().Strings(i));
            EXPECT_TRUE(manager.CloseDocument(doc));
        }
        EXPECT_EQ(manager.Count(), 0);
    }
    SetExceptionHandler(previous);
    // Closing a document that holds warnings sets the exit code to 1; the next case starts from
    // zero again.
    SetExitCode(0);
    return outcome;
}

// As root, file permissions do not keep the reader out; a child process that
// has given up root reads the file instead and reports back through a pipe.
bool OpenAsNobody(const std::string& path, TOutcome& outcome)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return false;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        // The group goes first: once setuid has given up root, setgid would be denied. Status 3 is
        // kept for this failure, and the parent turns it into false, which skips the test.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        const TOutcome result = OpenThroughManager(path);
        // The report is one line with the result, then one prefixed line per message, for example
        // "refused", then "shown Ungültiges Dateiformat.".
        std::string text = result.Opened ? "opened\n" : "refused\n";
        for (const std::string& line : result.Shown)
            text += "shown " + line + "\n";
        for (const std::string& line : result.Warnings)
            text += "warning " + line + "\n";
        // A short or failed write ends in status 4, which the parent reports as a failure. _exit
        // leaves without running the destructors of objects copied from the parent, such as its
        // temporary folder.
        const bool sent = ::write(channel[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::_exit(sent ? 0 : 4);
    }
    ::close(channel[1]);
    std::string text;
    char buffer[4096];
    // read returns 0 only when no write end is open any more, which is why the parent closed its
    // own first. Reading comes before waitpid, so a report larger than the pipe's buffer cannot
    // block the child forever.
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 3)
        return false;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the reading process failed";
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);
    outcome.Opened = line == "opened";
    while (std::getline(lines, line)) {
        // rfind with position 0 tests for a prefix; 6 and 8 are the lengths of "shown " and
        // "warning ", so "shown abc" gives "abc".
        if (line.rfind("shown ", 0) == 0)
            outcome.Shown.push_back(line.substr(6));
        else if (line.rfind("warning ", 0) == 0)
            outcome.Warnings.push_back(line.substr(8));
    }
    return true;
}

bool Contains(const std::vector<std::string>& texts, const std::string& part)
{
    for (const std::string& text : texts)
        if (text.find(part) != std::string::npos)
            return true;
    return false;
}

class BadInput : public testing::TestWithParam<badinput::TCase> {};

TEST_P(BadInput, GivesAClearMessageAndWritesNothing)
{
    const badinput::TCase& c = GetParam();
    testsupport::TempDir dir;
    const std::string path = c.Make(dir.Path());
    // Taken after Make, so the bad file itself belongs to the expected state.
    const std::vector<std::string> before = badinput::Snapshot(dir.Path());

    TOutcome outcome;
    if (c.NeedsPermissions && ::geteuid() == 0) {
        // The child runs under another user and must be able to enter the folder; otherwise it
        // would fail on the folder and not on the file under test.
        std::filesystem::permissions(dir.Path(), std::filesystem::perms::all, std::filesystem::perm_options::add);
        if (!OpenAsNobody(path, outcome))
            GTEST_SKIP() << "running as root and cannot give up root";
    } else {
        outcome = OpenThroughManager(path);
    }

    if (c.Refused) {
        EXPECT_FALSE(outcome.Opened);
        // An ASSERT, because the next line reads the first message.
        ASSERT_EQ(outcome.Shown.size(), 1u);
        EXPECT_NE(outcome.Shown[0].find(c.Message), std::string::npos) << outcome.Shown[0];
    } else {
        EXPECT_TRUE(outcome.Opened);
        // The streamed message is evaluated only when the check fails, that is, when Shown has a
        // first element.
        EXPECT_TRUE(outcome.Shown.empty()) << outcome.Shown[0];
        EXPECT_TRUE(Contains(outcome.Warnings, c.Message)) << testing::PrintToString(outcome.Warnings);
    }
    EXPECT_EQ(badinput::Snapshot(dir.Path()), before) << "reading must not write";
}

INSTANTIATE_TEST_SUITE_P(Files, BadInput, testing::ValuesIn(badinput::Cases()),
                         [](const testing::TestParamInfo<badinput::TCase>& info) { return info.param.Name; });

}  // namespace
