// The editor with the preview plug-in that the build puts beside the program.
#include "EditorTestSupport.h"

#include "editor/app/ActionList.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "components/ACEImage.h"
#include "documents/DocManager.h"
#include "editor/engview/FrmEngView.h"

namespace editortest {
namespace {

TEST_F(MainWindowTest, PreviewPlugInActionsAreFoundByTagAndFollowTheDocuments)
{
    TFrmMain& main = Main({QStringLiteral("Corvane")}, CORVANE_BIN_DIR);
    EXPECT_TRUE(main.PlugInErrors().empty());
    auto* preview = reinterpret_cast<QAction*>(SendMessage(&main, PM_FINDACTION, 1024));
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->text(), QStringLiteral("Vorschau"));
    EXPECT_EQ(TActionList::Category(preview), QStringLiteral("PlugIns"));
    EXPECT_TRUE(main.ActionList()->Actions().contains(preview));
    EXPECT_FALSE(preview->isEnabled());
    // The plug-in does not ask for menu entries.
    EXPECT_TRUE(main.MenuExtras->actions().isEmpty());

    main.OpenFile(WriteVehicle("a/Loco.eng"));
    EXPECT_TRUE(preview->isEnabled());

    // The preview opens modally over the main window.
    QWidget* owner = nullptr;
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            owner = modal->parentWidget();
            modal->close();
        }
    });
    preview->trigger();
    EXPECT_EQ(owner, &main);
    EXPECT_TRUE(Shown.empty());

    main.CloseDocument();
    EXPECT_FALSE(preview->isEnabled());
}

// What the preview window showed when it opened.
struct ShownPreview {
    bool Opened = false;
    QString Text;
    int PictureWidth = 0;
};

TView* EditorWindow(TDocument& document, TFrmMain& owner) { return TFrmEngView::Create(document, &owner); }

ShownPreview ClickPreview(QPushButton* button)
{
    ShownPreview shown;
    QTimer::singleShot(0, [&] {
        QWidget* form = QApplication::activeModalWidget();
        if (!form || form->objectName() != QStringLiteral("FrmPreview"))
            return;
        shown.Opened = true;
        if (auto* label = form->findChild<QLabel*>(QStringLiteral("Label1")))
            shown.Text = label->text();
        if (auto* picture = form->findChild<TACEImage*>(QStringLiteral("ACEImage2")))
            shown.PictureWidth = picture->Picture().Width();
        form->close();
    });
    button->click();
    return shown;
}

// The description's preview button shows its own window's description and
// "loco.ace", whichever document was opened or closed last; the procedures
// have no preview and so no button.
TEST_F(MainWindowTest, DescriptionPreviewButtonShowsItsOwnDocument)
{
    TFrmMain& main = Main({QStringLiteral("Corvane")}, CORVANE_BIN_DIR, EditorWindow);
    const std::filesystem::path loco = Base() / "loco" / "Loco.eng";
    std::filesystem::create_directories(loco.parent_path());
    testsupport::WriteFile(loco, testsupport::VehicleFile(
                                     "Wagon ( Loco\r\n\tType ( Engine )\r\n)\r\nEngine ( Loco\r\n\tType ( Electric )\r\n"
                                     "\tDescription ( \"First line\\n\" + \"\\n\" + \"Second line\" )\r\n)\r\n"));
    std::filesystem::copy_file(std::filesystem::path(CORVANE_TEST_DATA) / "cli" / "planar.ace",
                               loco.parent_path() / "loco.ace");
    TDocument* engine = main.OpenFile(loco.string());
    ASSERT_NE(engine, nullptr);
    TDocument* other = main.OpenFile(WriteVehicle("other/Other.eng"));
    ASSERT_NE(other, nullptr);

    auto* view = dynamic_cast<TFrmEngView*>(engine->View());
    ASSERT_NE(view, nullptr);
    // The button is made with its page, when the page is first shown.
    view->SelectPage(piEngineDescr);
    auto* button = view->findChild<QPushButton*>(QStringLiteral("BtnPreviewDescr"));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isHidden());
    EXPECT_EQ(view->findChild<QPushButton*>(QStringLiteral("BtnPreviewEop")), nullptr);

    // The user's click brings the engine's window forward.
    Manager().SetActiveDocument(engine);
    ProcessEvents();
    for (const bool afterClose : {false, true}) {
        SCOPED_TRACE(afterClose ? "after the other document was closed" : "with the other document opened last");
        if (afterClose) {
            ASSERT_TRUE(Manager().CloseDocument(other));
        }
        ASSERT_TRUE(button->isEnabled());
        const ShownPreview shown = ClickPreview(button);
        EXPECT_TRUE(shown.Opened);
        EXPECT_EQ(shown.Text, QStringLiteral("First line\n\nSecond line"));
        EXPECT_GT(shown.PictureWidth, 0);
    }
    EXPECT_TRUE(Shown.empty());
}

// Without the plug-in there is nothing to preview and no button.
TEST_F(MainWindowTest, WithoutThePreviewPlugInTheDescriptionHasNoPreviewButton)
{
    TFrmMain& main = Main({QStringLiteral("Corvane")}, std::string(), EditorWindow);
    TDocument* engine = main.OpenFile(WriteVehicle("a/Loco.eng"));
    ASSERT_NE(engine, nullptr);
    auto* view = dynamic_cast<TFrmEngView*>(engine->View());
    ASSERT_NE(view, nullptr);
    // The button is made with its page, when the page is first shown.
    view->SelectPage(piEngineDescr);
    auto* button = view->findChild<QPushButton*>(QStringLiteral("BtnPreviewDescr"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isHidden());
}

}  // namespace
}  // namespace editortest
