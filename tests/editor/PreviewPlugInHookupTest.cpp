// The editor with the preview plug-in that the build puts beside the program.
#include "EditorTestSupport.h"

#include "editor/app/ActionList.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

namespace editortest {
namespace {

TEST_F(MainWindowTest, PreviewPlugInActionsAreFoundByTagAndFollowTheDocuments)
{
    TFrmMain& main = Main({QStringLiteral("Corvane")}, CORVANE_BIN_DIR);
    EXPECT_TRUE(main.PlugInErrors().empty());
    auto* preview = reinterpret_cast<QAction*>(SendMessage(&main, PM_FINDACTION, 1024));
    auto* notImplemented = reinterpret_cast<QAction*>(SendMessage(&main, PM_FINDACTION, 1025));
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(notImplemented, nullptr);
    for (QAction* action : {preview, notImplemented}) {
        EXPECT_EQ(action->text(), QStringLiteral("Vorschau"));
        EXPECT_EQ(TActionList::Category(action), QStringLiteral("PlugIns"));
        EXPECT_TRUE(main.ActionList()->Actions().contains(action));
        EXPECT_FALSE(action->isEnabled());
    }
    // The plug-in does not ask for menu entries.
    EXPECT_TRUE(main.MenuExtras->actions().isEmpty());

    main.OpenFile(WriteVehicle("a/Loco.eng"));
    EXPECT_TRUE(preview->isEnabled() && notImplemented->isEnabled());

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
    EXPECT_FALSE(preview->isEnabled() || notImplemented->isEnabled());
}

}  // namespace
}  // namespace editortest
