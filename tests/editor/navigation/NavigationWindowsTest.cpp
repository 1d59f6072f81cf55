#include "editor/EditorTestSupport.h"

#include "editor/engview/FrmEngView.h"
#include "editor/navigation/FrmNavBar.h"
#include "editor/navigation/FrmTextView.h"
#include "editor/navigation/NavigationWindows.h"
#include "format/MSTSParser.h"

#include <QAction>
#include <QTreeWidget>

namespace {

class NavigationWindowsTest : public editortest::MainWindowTest {
protected:
    std::unique_ptr<TFrmMain> EditorMain()
    {
        TFrmMain::Setup setup;
        setup.Dialogs = std::make_unique<editortest::ScriptedDialogs>(Script);
        setup.Arguments = QStringList{QStringLiteral("Corvane")};
        setup.PlugInFolder = FNoPlugIns.Path().string();
        setup.ViewClass = [](TDocument& document, TFrmMain& owner) -> TView* {
            return TFrmEngView::Create(document, &owner);
        };
        return std::make_unique<TFrmMain>(Settings(), std::move(setup));
    }

    testsupport::TempDir FNoPlugIns;
};

TEST_F(NavigationWindowsTest, BothWindowsFollowTheActiveDocument)
{
    std::unique_ptr<TFrmMain> main = EditorMain();
    CreateNavigationWindows(*main, &Settings());
    TFrmNavBar* bar = FrmNavBar();
    TFrmTextView* textView = FrmTextView();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(textView);
    EXPECT_EQ(TFrmEngView::Navigation(), bar);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FALSE(textView->isVisible());
    EXPECT_EQ(bar->Tree()->topLevelItemCount(), 0);

    TDocument* document = main->OpenFile(WriteVehicle("a/Loco.eng"));
    ASSERT_TRUE(document);
    auto* view = dynamic_cast<TFrmEngView*>(document->View());
    ASSERT_TRUE(view);
    EXPECT_EQ(bar->View(), view);
    ASSERT_EQ(bar->Tree()->topLevelItemCount(), 1);
    EXPECT_EQ(bar->Tree()->topLevelItem(0)->text(0).toStdString(), "Loco.eng");

    main->UpdateActions();
    EXPECT_EQ(textView->TokenList(), static_cast<const TBaseParser*>(document->Parser()));
    EXPECT_EQ(textView->windowTitle(), view->Caption());
    main->ActViewText->trigger();
    EXPECT_TRUE(textView->isVisible());
    // Closing the text view only hides it and unchecks the command.
    textView->close();
    EXPECT_FALSE(textView->isVisible());
    EXPECT_EQ(FrmTextView(), textView);
    EXPECT_FALSE(main->ActViewText->isChecked());

    main->CloseDocument();
    ProcessEvents();
    main->UpdateActions();
    EXPECT_EQ(bar->Tree()->topLevelItemCount(), 0);
    EXPECT_EQ(textView->TokenList(), nullptr);

    DestroyNavigationWindows(*main);
    EXPECT_EQ(FrmNavBar(), nullptr);
    EXPECT_EQ(FrmTextView(), nullptr);
    EXPECT_EQ(TFrmEngView::Navigation(), nullptr);
}

}  // namespace
