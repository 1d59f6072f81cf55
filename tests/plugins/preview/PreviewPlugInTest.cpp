/*
 * Exercises the preview plug-in in two ways: as the built module, loaded by the plug-in manager,
 * and as code of this program, registered through a record. Notifications choose the current
 * document, CreatePreview builds a window from it, and the action shows that window modally. The
 * fixture supplies the documents, the main form and the action list, and collects message boxes
 * and exceptions for the tests to check. Because a modal window blocks trigger(), a test that may
 * open one queues a timer to close it first.
 */
#include "common/TestSupport.h"
#include "components/ACEImage.h"
#include "common/WidgetTestSupport.h"
#include "documents/EngDocument.h"
#include "documents/PlugInManager.h"
#include "plugins/preview/FrmPreview.h"
#include "plugins/preview/PlugIn.h"
#include "support/ACE.h"
#include "support/ExceptionDisplay.h"
#include "support/MsgDlgs.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <filesystem>

namespace fs = std::filesystem;
using testsupport::VehicleFile;

namespace {

// The four description parts join to "First line", three line breaks and "Second line", so the
// label must show two empty lines between them.
const char* const EngineBody =
    "Wagon ( Loco\r\n\tType ( Engine )\r\n)\r\n"
    "Engine ( Loco\r\n\tType ( Electric )\r\n"
    "\tDescription ( \"First line\\n\" + \"\\n\" + \"\\n\" + \"Second line\" )\r\n)\r\n";
const char* const WagonBody = "Wagon ( W\r\n\tType ( Freight )\r\n)\r\n";

// Fills one byte of each three-byte texel with a ramp, 4 * x, which reaches 252 at a width of 64
// and would wrap in a wider picture. A failed ASSERT leaves only this helper; the calling test
// goes on.
void WriteTexture(const std::string& file, int width, int height)
{
    TBitmap bitmap(width, height, 24);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.ScanLine(y)[3 * x + 2] = static_cast<uint8_t>(4 * x);
    ASSERT_EQ(BitmapToACE(bitmap, file, true), ACE_SUCCESS);
}

QList<QAction*> ActionsOf(const QObject& list) { return list.findChildren<QAction*>(Qt::FindDirectChildrenOnly); }

// Answers each message box with OK at once and records it, so that no test waits for a user.
class Boxes : public TMessageDialogs {
public:
    int MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, int) override
    {
        shown.push_back({text, type, buttons});
        return mrOk;
    }
    struct Box {
        std::string text;
        TMsgDlgType type;
        TMsgDlgButtons buttons;
    };
    std::vector<Box> shown;
};

// Members are destroyed in reverse order: the main form goes first of the larger ones, taking
// actionList with it as its child, then the manager, and the temporary folder last, after
// everything that used its files.
class PreviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        docTemplate = TEngDocument::HeadlessTemplate();
        previousHandler = SetExceptionHandler([this](const std::exception& e) { errors.push_back(e.what()); });
        SetMessageDialogs(&boxes);
    }
    void TearDown() override
    {
        // Also runs after the test that loads the built module and never calls Register(), so
        // unregistering has to work without a registration. The handler put back below matters
        // because the one set in SetUp captures this fixture.
        UnregisterPreviewPlugIn();
        manager.Clear();
        SetMessageDialogs(nullptr);
        SetExceptionHandler(previousHandler);
    }
    // Writes the body, wrapped by VehicleFile, below the temporary folder and opens it through the
    // manager. A failed open is recorded and gives null, so callers that use the document must
    // allow for that. Any warning from reading fails the test too.
    TEngDocument* Open(const std::string& relative, const std::string& body)
    {
        const fs::path path = dir.Path() / relative;
        fs::create_directories(path.parent_path());
        testsupport::WriteFile(path, VehicleFile(body));
        auto* doc = static_cast<TEngDocument*>(manager.OpenDocument(docTemplate, path.string()));
        EXPECT_NE(doc, nullptr) << relative;
        if (doc) {
            EXPECT_EQ(doc->Warnings().Count(), 0) << doc->Warnings().Text();
        }
        return doc;
    }
    // Registers the plug-in's code of this program, as the exports do.
    TPlugIn& Register()
    {
        TPlugInRecord record{};
        record.ActionList = actionList;
        record.DocManager = &manager;
        EXPECT_EQ(RegisterPreviewPlugIn(&record), plgfDocOpened | plgfDocClosed | plgfItemChanged);
        EXPECT_EQ(record.ActionCount, 1);
        // Frees only the array handed over in the record; the action itself lives on, and the
        // tests go on using it through ActPreview().
        std::free(record.Actions);
        return *PreviewPlugIn();
    }

    testsupport::TempDir dir;
    TDocManager manager;
    TDocTemplate docTemplate;
    QWidget mainForm;
    QObject* actionList = new QObject(&mainForm);
    Boxes boxes;
    std::vector<std::string> errors;
    TExceptionHandler previousHandler;
};

TEST_F(PreviewTest, BuiltPlugInRegistersThroughTheManager)
{
    const fs::path built = fs::path(CORVANE_BIN_DIR) / "preview.crv";
    ASSERT_TRUE(fs::exists(built)) << built;
    // A folder holding nothing but the copied module makes the expected count of one entry
    // independent of what else the build puts beside it.
    const fs::path folder = dir.Path() / "program";
    fs::create_directories(folder);
    fs::copy_file(built, folder / "preview.crv");

    std::vector<void*> menuEntries;
    const auto loadErrors = CheckPlugIns(actionList, [&](void* action) { menuEntries.push_back(action); }, folder.string());
    EXPECT_TRUE(loadErrors.empty()) << (loadErrors.empty() ? "" : loadErrors[0].Message);
    ASSERT_EQ(TPlugInManager::GetInstance().Entries().size(), 1u);
    EXPECT_EQ(TPlugInManager::GetInstance().Entries()[0].Flags, 11);
    EXPECT_TRUE(menuEntries.empty()) << "the plug-in does not ask for menu entries";

    const QList<QAction*> actions = ActionsOf(*actionList);
    ASSERT_EQ(actions.size(), 1);
    QAction* preview = actions[0];
    EXPECT_EQ(preview->property("Tag").toInt(), 1024);
    EXPECT_EQ(preview->text(), QStringLiteral("Vorschau"));
    EXPECT_EQ(preview->property("Category").toString(), QStringLiteral("PlugIns"));
    EXPECT_FALSE(preview->isEnabled());

    // The manager tells the plug-in of opened and closed documents.
    TEngDocument* engine = Open("a/loco.eng", EngineBody);
    EXPECT_TRUE(preview->isEnabled());
    TEngDocument* wagon = Open("b/w.wag", WagonBody);
    ASSERT_TRUE(engine && wagon);
    EXPECT_TRUE(manager.CloseDocument(wagon));
    EXPECT_FALSE(preview->isEnabled()) << "closing any document disables it";
    // The host names the engine again: the preview would open it.
    TPlugInManager::Notify(plgfItemChanged, engine, 0);
    // Enabled before unloading, with the engine as the document to show, so that the silence
    // checked afterwards comes from the unloading and not from a missing document.
    ASSERT_TRUE(preview->isEnabled());

    // Unloaded, the plug-in leaves its action to the host, texts intact.
    TPlugInManager::Done();
    ASSERT_EQ(ActionsOf(*actionList).size(), 1);
    EXPECT_EQ(preview->text(), QStringLiteral("Vorschau"));
    EXPECT_EQ(preview->property("Category").toString(), QStringLiteral("PlugIns"));
    bool opened = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = true;
            modal->close();
        }
    });
    preview->setEnabled(true);
    preview->trigger();
    // If trigger() opened no window, no event loop has run yet and the timer is still pending. It
    // must fire here, while the local flag it refers to exists.
    QCoreApplication::processEvents();
    EXPECT_FALSE(opened) << "an unloaded plug-in no longer answers";
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(PreviewTest, NotificationsFollowTheLastOpenedDocument)
{
    TPlugIn& plugIn = Register();
    TEngDocument* engine = Open("a/loco.eng", EngineBody);
    TEngDocument* wagon = Open("b/w.wag", WagonBody);
    // Asks the action anew at each call, since every notification may change its state.
    auto enabled = [&] { return plugIn.ActPreview()->isEnabled(); };

    EXPECT_FALSE(enabled());
    NotifyPreviewPlugIn(plgfDocOpened, engine, 0);
    EXPECT_TRUE(enabled());
    EXPECT_EQ(plugIn.CurrentDocument(), engine);
    NotifyPreviewPlugIn(plgfDocOpened, wagon, 0);
    EXPECT_EQ(plugIn.CurrentDocument(), wagon);
    // A changed item makes its document current again, although the wagon was opened later.
    NotifyPreviewPlugIn(plgfItemChanged, engine, 0);
    EXPECT_EQ(plugIn.CurrentDocument(), engine);
    EXPECT_TRUE(enabled());
    // The closed wagon is not the current document, yet closing it clears the engine as well; the
    // preview stays off until another notification names a document.
    NotifyPreviewPlugIn(plgfDocClosed, wagon, 0);
    EXPECT_FALSE(enabled());
    EXPECT_EQ(plugIn.CurrentDocument(), nullptr);
    EXPECT_EQ(plugIn.CreatePreview(), nullptr);
    // An opened document that is no vehicle document enables nothing.
    NotifyPreviewPlugIn(plgfDocOpened, nullptr, 0);
    EXPECT_FALSE(enabled());
    plugIn.ActPreview()->trigger();  // without a document nothing opens
    EXPECT_TRUE(errors.empty());
}

TEST_F(PreviewTest, WindowShowsTextureAndDescription)
{
    TPlugIn& plugIn = Register();
    TEngDocument* engine = Open("a/loco.eng", EngineBody);
    WriteTexture((dir.Path() / "a" / "LOCO.ACE").string(), 64, 32);  // found without regard to case
    NotifyPreviewPlugIn(plgfDocOpened, engine, 0);

    // The window has both an owner here and a Qt parent. The pointer deletes it at the end of the
    // test, before the main form, and Qt then takes it off the parent's list, so it is not deleted
    // twice.
    std::unique_ptr<TFrmPreview> form = plugIn.CreatePreview();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->parentWidget(), &mainForm);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Vorschau"));
    EXPECT_EQ(form->size(), QSize(800, 600));
    EXPECT_TRUE(form->windowFlags() & Qt::Tool);
    EXPECT_EQ(form->Image1->pixmap().size(), QSize(800, 600));
    EXPECT_EQ(form->ACEImage2->geometry(), QRect(54, 161, 462, 320));
    EXPECT_TRUE(form->ACEImage2->Proportional());
    // The width of 64 is that of the texture written above, which shows that the file was really
    // found and decoded.
    EXPECT_EQ(form->ACEImage2->Picture().Width(), 64);
    EXPECT_EQ(form->Label1->geometry(), QRect(528, 161, 214, 320));
    EXPECT_TRUE(form->Label1->wordWrap());
    EXPECT_EQ(form->Label1->font().pixelSize(), 15);
    EXPECT_EQ(form->Label1->text(), QStringLiteral("First line\n\n\nSecond line"));

    // Esc closes the window.
    form->show();
    widgettest::Key(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(PreviewTest, WagonShowsThePictureAloneWithoutTexture)
{
    // This wagon has neither a texture beside it nor a description, and still gets a window, with
    // both parts left empty.
    TPlugIn& plugIn = Register();
    TEngDocument* wagon = Open("b/w.wag", WagonBody);
    NotifyPreviewPlugIn(plgfDocOpened, wagon, 0);
    EXPECT_TRUE(plugIn.ActPreview()->isEnabled()) << "every vehicle document enables the preview";
    std::unique_ptr<TFrmPreview> form = plugIn.CreatePreview();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->ACEImage2->Picture().Empty());
    EXPECT_TRUE(form->Label1->text().isEmpty());
    EXPECT_EQ(LocoTextureFile(wagon->GetFileName()), "");
}

TEST_F(PreviewTest, PreviewActionShowsTheWindowModallyAndFreesIt)
{
    TPlugIn& plugIn = Register();
    NotifyPreviewPlugIn(plgfDocOpened, Open("a/loco.eng", EngineBody), 0);
    bool wasModal = false;
    // The timer fires inside the modal window's own event loop. Queued after trigger() it would
    // come too late, since trigger() returns only when the window is closed.
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            wasModal = modal->objectName() == QStringLiteral("FrmPreview");
            modal->close();
        }
    });
    plugIn.ActPreview()->trigger();
    EXPECT_TRUE(wasModal);
    // The window is a child of the main form while it lives, so an empty list right after
    // trigger() shows that it was deleted at once.
    EXPECT_TRUE(mainForm.findChildren<TFrmPreview*>().isEmpty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(PreviewTest, UnreadableTextureIsShownAsErrorWithoutWindow)
{
    TPlugIn& plugIn = Register();
    TEngDocument* engine = Open("a/loco.eng", EngineBody);
    const std::string texture = (dir.Path() / "a" / "loco.ace").string();
    testsupport::WriteFile(texture, "not a texture");
    NotifyPreviewPlugIn(plgfDocOpened, engine, 0);

    // Called directly, the failure reaches the caller as an exception; through the action below it
    // ends in the fixture's handler, which is why exactly one error is expected.
    EXPECT_THROW(plugIn.CreatePreview(), EInvalidGraphicOperation);
    // Only keeps the test from hanging if a window does open. It captures nothing, so it may stay
    // pending when the test ends.
    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    plugIn.ActPreview()->trigger();
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 tests for a prefix: the message must name the texture's full path,
    // while the text after the bracket is left open.
    EXPECT_EQ(errors[0].rfind("ACEGraphic: Datei " + texture + " kann nicht gelesen werden. [", 0), 0u) << errors[0];
    EXPECT_TRUE(mainForm.findChildren<TFrmPreview*>().isEmpty());
}

}  // namespace
