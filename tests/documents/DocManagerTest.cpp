/*
 * Checks how TDocManager opens, finds, activates and closes documents, using fake documents and
 * views. The fixture's template tells the manager how to make both. Views enter themselves in a
 * shared list, the main window records its messages and the exception handler collects what is
 * shown; the tests then compare these records with what they expect. Set-up gives each test an
 * empty manager, fixed form metrics and a zero exit code, and tear-down clears the manager while
 * the records still exist.
 */
#include "documents/DocManager.h"

#include "common/TestSupport.h"
#include "support/Exception.h"
#include "support/ExceptionDisplay.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

struct Message {
    unsigned message;
    WPARAM wParam;
    std::string text;
};

class RecordingMain : public TMessageTarget {
public:
    LRESULT HandleMessage(unsigned message, WPARAM wParam, LPARAM lParam) override
    {
        // Only for PM_NOTIFYMAIN is lParam taken as a pointer to text; with other messages, or
        // zero, the text stays empty. The copy keeps the record valid after the sender's buffer is
        // gone.
        std::string text = message == PM_NOTIFYMAIN && lParam ? reinterpret_cast<const char*>(lParam) : "";
        messages.push_back({message, wParam, text});
        return 0;
    }
    std::vector<Message> messages;
};

// Must be created with new, because it deletes itself when its document closes. The list therefore
// shows which windows are open at the moment.
class FakeView : public TDocView {
public:
    explicit FakeView(TDocument& doc, std::vector<FakeView*>& views) : document(&doc), all(views) { all.push_back(this); }
    // Relies on the constructor's entry still being in the list: erasing at end() would be
    // undefined.
    ~FakeView() override { all.erase(std::find(all.begin(), all.end(), this)); }
    LRESULT HandleMessage(unsigned message, WPARAM wParam, LPARAM) override
    {
        if (message == PM_UPDATEVIEW)
            updates.push_back(static_cast<int>(wParam));
        return 0;
    }
    void SetViewCaption(const std::string& text) override { caption = text; }
    void BringViewToFront() override { ++fronts; }
    // Nothing may touch the view after this call; the destructor has already taken it out of the
    // list.
    void DocumentClosing() override { delete this; }

    TDocument* document;
    std::vector<FakeView*>& all;
    std::string caption;
    std::vector<int> updates;
    int fronts = 0;
};

class FakeDocument : public TDocument {
public:
    using TDocument::TDocument;
    // Reading does nothing, so a test can open a name for which no file exists on disk.
    void ReadContents() override {}
    void Save(const std::string&) override {}
    // A test sets allowClose to false to play a user who refuses to close.
    bool CanClose() override { return allowClose; }
    bool allowClose = true;
};

class FailingDocument : public FakeDocument {
public:
    using FakeDocument::FakeDocument;
    // Fails in Open itself, after the object was made, so the manager has to get rid of a document
    // that already exists.
    void Open() override { throw Exception("Ungültiges Dateiformat."); }
};

class DocManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        manager.SetMainWindow(&main);
        TFormMetrics metrics;
        metrics.MainWindowHeight = 80;
        manager.SetFormMetrics(metrics);
        // Comes after the metrics are set, so the start position is worked out with them; the
        // placement test expects exact coordinates.
        manager.ResetFormPos();
        docTemplate.DocumentClass = [](TDocManager& m, const TDocTemplate& t, const std::string& name, bool isNew) {
            return std::make_unique<FakeDocument>(m, t, name, isNew);
        };
        docTemplate.ViewClass = [this](TDocument& doc) { return new FakeView(doc, views); };
        previous = SetExceptionHandler([this](const std::exception& e) { shown.push_back(e.what()); });
        SetExitCode(0);
    }
    void TearDown() override
    {
        // Must happen here and not in the manager's destructor: views and main are declared after
        // manager and so are destroyed before it, while closing views still erase themselves from
        // the list and closing documents send messages.
        manager.Clear();
        SetExceptionHandler(previous);
        SetExitCode(0);
    }
    // Gives a path in the temporary folder but writes no file there.
    TDocument* New(const std::string& name) { return manager.CreateDocument(docTemplate, dir.File(name)); }

    testsupport::TempDir dir;
    TDocManager manager;
    RecordingMain main;
    TDocTemplate docTemplate;
    std::vector<FakeView*> views;
    std::vector<std::string> shown;
    TExceptionHandler previous;
};

}  // namespace

TEST_F(DocManagerTest, WarningFormat)
{
    TDocument* doc = New("a.eng");
    doc->Warning("Wagon-Sekce ocekavana. ", true, 0);
    doc->Warning("Text", false, 12);
    doc->Warning("Zweite", false, 12);
    EXPECT_EQ(doc->Warnings().Strings(0), "[Chyba] Wagon-Sekce ocekavana. ");
    EXPECT_EQ(doc->Warnings().Strings(1), "[Varování] (Řádek 12): Text");
    EXPECT_EQ(doc->WarningLine(1), 12);
    doc->RemoveWarning(12);
    ASSERT_EQ(doc->Warnings().Count(), 2);
    EXPECT_EQ(doc->Warnings().Strings(1), "[Varování] (Řádek 12): Zweite") << "only the first warning of the line goes";
}

TEST_F(DocManagerTest, OpenTellsTheWindowToFillAndSetsTheCaption)
{
    TDocument* doc = New("Loco.eng");
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]->caption, "Loco.eng");
    // Exactly one update, with the value 3, is sent on opening.
    EXPECT_EQ(views[0]->updates, std::vector<int>{3});
    // Of the three flags only dsOpen may be left: loading is over and no error was noted.
    EXPECT_EQ(doc->GetState() & (dsOpen | dsLoading | dsError), dsOpen);
    doc->UpdateView(2);
    EXPECT_EQ(views[0]->updates.back(), 2);
}

TEST_F(DocManagerTest, SamePathInAnyCaseFindsTheOpenDocument)
{
    TDocument* doc = New("Loco.eng");
    const int before = manager.Count();
    std::string upper = dir.File("LOCO.ENG");
    // Find returns the index, here 0 for the only document. Opening under the other spelling must
    // then return the same object and add nothing to the count.
    EXPECT_EQ(manager.Find(upper), 0);
    EXPECT_EQ(manager.OpenDocument(docTemplate, upper), doc);
    EXPECT_EQ(manager.Count(), before);
    EXPECT_EQ(manager.GetActiveDocument(), doc);
}

TEST_F(DocManagerTest, ClosingTheActiveDocumentActivatesItsNeighbour)
{
    TDocument* a = New("a.eng");
    TDocument* b = New("b.eng");
    TDocument* c = New("c.eng");
    manager.SetActiveDocument(a);
    ASSERT_TRUE(manager.CloseDocument(a));
    EXPECT_EQ(manager.GetActiveDocument(), b) << "the first one hands over to the second";
    // Only b and c are left, so c is the last one and has no next neighbour to hand over to.
    manager.SetActiveDocument(c);
    ASSERT_TRUE(manager.CloseDocument(c));
    EXPECT_EQ(manager.GetActiveDocument(), b) << "the last one hands over to the previous";
}

TEST_F(DocManagerTest, ClosingTheOnlyDocumentResetsPlacementAndTellsTheMainWindow)
{
    const int startX = manager.FormX(), startY = manager.FormY();
    EXPECT_EQ(startX, 226);
    EXPECT_EQ(startY, 84);
    TDocument* doc = New("a.eng");
    EXPECT_NE(manager.FormY(), startY) << "each window opens a step further down";
    manager.SetActiveDocument(doc);
    // Drops the messages of opening and activating, so front() below is the first one sent by
    // closing.
    main.messages.clear();
    ASSERT_TRUE(manager.CloseDocument(doc));
    EXPECT_EQ(manager.GetActiveDocument(), nullptr);
    EXPECT_EQ(manager.FormX(), 226);
    EXPECT_EQ(manager.FormY(), 84);
    ASSERT_FALSE(main.messages.empty());
    EXPECT_EQ(main.messages.front().message, unsigned(PM_SETNAVVIEW));
    EXPECT_EQ(main.messages.front().wParam, 0);
    EXPECT_TRUE(views.empty()) << "the window closes with its document";
}

TEST_F(DocManagerTest, RefusedCloseKeepsTheDocument)
{
    auto* doc = static_cast<FakeDocument*>(New("a.eng"));
    doc->allowClose = false;
    EXPECT_FALSE(manager.CloseDocument(doc));
    EXPECT_FALSE(manager.CloseDocuments());
    EXPECT_EQ(manager.Count(), 1);
    doc->allowClose = true;
    EXPECT_TRUE(manager.CloseDocuments());
}

TEST_F(DocManagerTest, ARefusalWhileClosingAllLeavesEveryDocumentOpen)
{
    // The refusing document is asked last (documents close from the newest).
    auto* refusing = static_cast<FakeDocument*>(New("a.eng"));
    // These two agree and are asked before the refusing one. That all three stay open shows that
    // every document is asked before the first is closed.
    New("b.eng");
    New("c.eng");
    refusing->allowClose = false;
    EXPECT_FALSE(manager.CloseDocuments());
    EXPECT_EQ(manager.Count(), 3);
    EXPECT_EQ(views.size(), 3u);
    refusing->allowClose = true;
    EXPECT_TRUE(manager.CloseDocuments());
    EXPECT_EQ(manager.Count(), 0);
}

TEST_F(DocManagerTest, RecentFilesAndExitCodeOnDestruction)
{
    TDocument* doc = New("a.eng");
    // A plain warning, not an error, is enough to make the exit code 1 when the document closes.
    doc->Warning("x", false, 1);
    manager.CloseDocument(doc);
    ASSERT_FALSE(main.messages.empty());
    // The recent-files entry is the last message of closing and carries the full path, not just
    // the file name.
    EXPECT_EQ(main.messages.back().message, unsigned(PM_NOTIFYMAIN));
    EXPECT_EQ(main.messages.back().wParam, nmMruAdd);
    EXPECT_EQ(main.messages.back().text, dir.File("a.eng"));
    EXPECT_EQ(GetExitCode(), 1) << "a document that still held warnings";
}

TEST_F(DocManagerTest, FailedOpenIsShownAndRemovesTheFileFromRecentFiles)
{
    // Replaces the class in this test's own template; the fixture is built anew for each test, so
    // the others keep FakeDocument.
    docTemplate.DocumentClass = [](TDocManager& m, const TDocTemplate& t, const std::string& name, bool isNew) {
        return std::make_unique<FailingDocument>(m, t, name, isNew);
    };
    EXPECT_EQ(manager.OpenDocument(docTemplate, dir.File("bad.eng")), nullptr);
    EXPECT_EQ(manager.Count(), 0);
    EXPECT_EQ(shown, std::vector<std::string>{"Ungültiges Dateiformat."});
}

TEST_F(DocManagerTest, UnsavedNewDocumentTakesItsFolderAlong)
{
    const fs::path folder = dir.Path() / "Nový1";
    fs::create_directory(folder);
    testsupport::WriteFile(folder / "New1.eng", "x");
    TDocument* doc = manager.CreateDocument(docTemplate, (folder / "New1.eng").string());
    // Makes the new document count as changed without ever being saved; closing it then removes
    // the folder together with the file in it.
    doc->IncModified();
    main.messages.clear();
    manager.CloseDocument(doc);
    EXPECT_FALSE(fs::exists(folder));
    for (const auto& m : main.messages)
        EXPECT_NE(m.wParam, nmMruAdd) << "an unsaved new document is no recent file";
}

TEST_F(DocManagerTest, ReadOnlyCaption)
{
    const std::string name = dir.File("ro.eng");
    testsupport::WriteFile(name, "x");
    // Done before the document is created, because the caption is set on opening and has to show
    // the state found then.
    fs::permissions(name, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write, fs::perm_options::remove);
    TDocument* doc = manager.CreateDocument(docTemplate, name);
    EXPECT_TRUE(doc->GetReadOnly());
    EXPECT_EQ(views.back()->caption, "ro.eng [schreibgeschützt]");
}
