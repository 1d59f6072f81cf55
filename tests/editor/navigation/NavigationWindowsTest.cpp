/*
 * Runs the navigation bar and the text view together with a real main window, documents and engine
 * views. Opening a document fills the bar, while the text view takes its tokens when UpdateActions
 * runs, which is why the tests call it after opening, saving or closing before they look. The
 * tests cover include files, both save styles, and a reader's chosen file, mark and scroll
 * position over several saves. The windows are created for a main window and destroyed while it
 * still exists.
 */
#include "editor/EditorTestSupport.h"

#include "documents/EngDocument.h"
#include "components/MeasuredEdit.h"
#include "editor/engview/FrmEngView.h"
#include "editor/navigation/FrmNavBar.h"
#include "editor/navigation/FrmTextView.h"
#include "editor/navigation/NavigationWindows.h"
#include "components/ViewCtrl.h"
#include "format/MSTSParser.h"

#include <QAction>
#include <QComboBox>
#include <QTreeWidget>

#include <filesystem>

namespace {

// Runs the text of the shown tokens together for substring searches. Without a token list the
// result is empty.
std::string ShownText(const TFrmTextView& view)
{
    std::string text;
    if (view.TokenList())
        for (const TTextNode* node = view.TokenList()->First(); node; node = node->Next)
            text += node->TextView();
    return text;
}

class NavigationWindowsTest : public editortest::MainWindowTest {
protected:
    // Builds a main window whose dialogs are answered by the fixture's script and whose documents
    // open in a TFrmEngView, the view type the navigation bar works with. Each call gives a
    // separate window owned by the caller.
    std::unique_ptr<TFrmMain> EditorMain()
    {
        TFrmMain::Setup setup;
        setup.Dialogs = std::make_unique<editortest::ScriptedDialogs>(Script);
        setup.Arguments = QStringList{QStringLiteral("Corvane")};
        // Points at the fixture's own temporary folder, into which these tests put nothing, so
        // plug-ins installed on the machine cannot affect the result.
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
    // Creating the windows also registers the bar with the engine views; destroying them must
    // clear that pointer again, as checked at the end.
    EXPECT_EQ(TFrmEngView::Navigation(), bar);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FALSE(textView->isVisible());
    EXPECT_EQ(bar->Tree()->topLevelItemCount(), 0);

    TDocument* document = main->OpenFile(WriteVehicle("a/Loco.eng"));
    ASSERT_TRUE(document);
    auto* view = dynamic_cast<TFrmEngView*>(document->View());
    ASSERT_TRUE(view);
    // The bar already follows the new view here, before UpdateActions has run.
    EXPECT_EQ(bar->View(), view);
    ASSERT_EQ(bar->Tree()->topLevelItemCount(), 1);
    EXPECT_EQ(bar->Tree()->topLevelItem(0)->text(0).toStdString(), "Loco.eng");

    main->UpdateActions();
    // The cast brings both sides to the base class pointer that the text view holds.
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
    // Without a document the text view must drop its token list, since it only points to tokens
    // that belong to the document.
    main->UpdateActions();
    EXPECT_EQ(bar->Tree()->topLevelItemCount(), 0);
    EXPECT_EQ(textView->TokenList(), nullptr);

    DestroyNavigationWindows(*main);
    EXPECT_EQ(FrmNavBar(), nullptr);
    EXPECT_EQ(FrmTextView(), nullptr);
    EXPECT_EQ(TFrmEngView::Navigation(), nullptr);
}

// An include file adds to another: the text view offers both, its own first,
// and follows the choice; a plain file has nothing to choose.
TEST_F(NavigationWindowsTest, TheTextViewShowsEitherFileOfAnIncludeFile)
{
    namespace fs = std::filesystem;
    const fs::path corpus = testsupport::CorpusDir();
    const fs::path folder = corpus / "amtrak115__ORTS-Activity/TRAINS/TRAINSET/Autoracks_Jeff_A";
    // The corpus is optional, so the test is skipped where the sample is not there.
    if (corpus.empty() || !fs::exists(folder / "OpenRails" / "ATSF_875326_LD.wag"))
        GTEST_SKIP() << "no corpus";
    testsupport::TempDir scratch;
    const fs::path copy = scratch.Path() / "Autoracks";
    fs::create_directories(copy / "OpenRails");
    fs::copy_file(folder / "ATSF_875326_LD.wag", copy / "ATSF_875326_LD.wag");
    // The copy keeps the folder layout, because the file in OpenRails reaches the one it includes
    // by a relative path.
    fs::copy_file(folder / "OpenRails" / "ATSF_875326_LD.wag", copy / "OpenRails" / "ATSF_875326_LD.wag");

    std::unique_ptr<TFrmMain> main = EditorMain();
    CreateNavigationWindows(*main, &Settings());
    TFrmTextView* textView = FrmTextView();
    ASSERT_TRUE(textView);
    QComboBox* files = textView->FileBox();

    auto* document = dynamic_cast<TEngDocument*>(main->OpenFile((copy / "OpenRails" / "ATSF_875326_LD.wag").string()));
    ASSERT_TRUE(document);
    ASSERT_EQ(document->IncludedParsers().size(), 1u);
    main->UpdateActions();
    EXPECT_FALSE(files->isHidden());
    ASSERT_EQ(files->count(), 2);
    EXPECT_EQ(files->itemText(0).toStdString(), "ATSF_875326_LD.wag");
    // Both files have the same name; the path relative to the opened file's folder tells them
    // apart in the box.
    EXPECT_EQ(files->itemText(1).toStdString(), "../ATSF_875326_LD.wag");
    EXPECT_EQ(files->currentIndex(), 0);
    EXPECT_EQ(textView->TokenList(), static_cast<const TBaseParser*>(document->Parser()));

    files->setCurrentIndex(1);
    const TBaseParser* included = document->IncludedParsers().front().get();
    EXPECT_EQ(textView->TokenList(), included);
    // The included file is far longer than the few lines that add to it.
    EXPECT_GT(included->LineCount(), document->Parser()->LineCount());
    // The scroll range has to follow the chosen file, or the end of the longer text could not be
    // reached.
    EXPECT_EQ(textView->ViewCtrl()->VertScrollRange(), textView->LineHeight() * included->LineCount());
    files->setCurrentIndex(0);
    EXPECT_EQ(textView->TokenList(), static_cast<const TBaseParser*>(document->Parser()));

    TDocument* plain = main->OpenFile(WriteVehicle("a/Loco.eng"));
    ASSERT_TRUE(plain);
    main->UpdateActions();
    // Opening a second document replaces the entries of the first one, and a single entry hides
    // the box.
    EXPECT_EQ(textView->TokenList(), static_cast<const TBaseParser*>(plain->Parser()));
    EXPECT_TRUE(files->isHidden());
    EXPECT_EQ(files->count(), 1);

    DestroyNavigationWindows(*main);
}

// The text view shows the file as saved, in either save mode, while the
// tokens read at opening stay with the document for the next keeping save.
TEST_F(NavigationWindowsTest, TextViewShowsTheSavedFile)
{
    // Each style gets its own main window and a newly written file, so the first round's save
    // cannot influence the second.
    for (const TSaveStyle style : {ssKeepText, ssRewrite}) {
        SCOPED_TRACE(style == ssKeepText ? "keeping the text" : "rewriting");
        std::unique_ptr<TFrmMain> main = EditorMain();
        CreateNavigationWindows(*main, &Settings());
        TFrmTextView* textView = FrmTextView();
        auto* document = dynamic_cast<TEngDocument*>(main->OpenFile(WriteVehicle("saved/Loco.eng")));
        ASSERT_TRUE(document);
        document->SetSaveStyle(style);
        // Kept to check that a save leaves the document with the same parser object, although the
        // text view then shows other tokens.
        TMSTSParser* reading = document->Parser();
        auto* view = dynamic_cast<TFrmEngView*>(document->View());
        ASSERT_TRUE(view);
        main->UpdateActions();
        // The vehicle is written with a mass of 80t. Seeing it here first gives its absence after
        // the save a meaning.
        EXPECT_NE(ShownText(*textView).find("80t"), std::string::npos);

        auto* mass = view->ControlAs<TMeasuredEdit>("EdMass");
        ASSERT_TRUE(mass);
        // The second value is saved over a file that was already saved once, so the view must take
        // up new tokens again and not stay with those of the first save.
        for (const char* value : {"123.5", "97.25"}) {
            mass->setText(QString::fromLatin1(value));
            ASSERT_NE(document->Modified(), 0);
            document->Save(std::string());
            // The view takes the saved tokens only here; reading its text straight after Save
            // would not test the update.
            main->UpdateActions();
            const std::string shown = ShownText(*textView);
            EXPECT_NE(shown.find(value), std::string::npos) << shown;
            EXPECT_EQ(shown.find("80t"), std::string::npos) << shown;
            EXPECT_EQ(document->Parser(), reading);
            // Warnings' lines jump within the shown text.
            textView->GotoLine(3);
            EXPECT_EQ(textView->MarkedLine(), 3);
        }
        main->CloseDocument();
        ProcessEvents();
        DestroyNavigationWindows(*main);
    }
}

// A save gives the text view new tokens for the saved file; the reader
// stays on the file they chose, where they were, whichever way it is saved.
TEST_F(NavigationWindowsTest, TheTextViewKeepsTheChosenFileOverSaves)
{
    namespace fs = std::filesystem;
    std::string comments;
    for (int i = 1; i <= 150; ++i)
        comments += "\tComment ( line" + std::to_string(i) + " )\r\n";
    const fs::path base = WriteVehicle("inc/Loco.eng", comments);
    const fs::path including = base.parent_path() / "OpenRails" / "Loco.eng";
    fs::create_directories(including.parent_path());
    // An include file has no header of its own: the included file gives it.
    testsupport::WriteFile(including, std::string("\xFF\xFE", 2) +
                                          testsupport::Utf16le("include ( \"../Loco.eng\" )\r\nWagon ( Test\r\n\tMass ( 90t )\r\n)\r\n"));

    std::unique_ptr<TFrmMain> main = EditorMain();
    CreateNavigationWindows(*main, &Settings());
    TFrmTextView* textView = FrmTextView();
    ASSERT_TRUE(textView);
    QComboBox* files = textView->FileBox();
    auto* document = dynamic_cast<TEngDocument*>(main->OpenFile(including.string()));
    ASSERT_TRUE(document);
    ASSERT_EQ(document->IncludedParsers().size(), 1u);
    // Remembered as a plain pointer: the saves below must leave this parser object in place, as
    // the text view is compared with it each time.
    const TBaseParser* included = document->IncludedParsers().front().get();
    auto* view = dynamic_cast<TFrmEngView*>(document->View());
    ASSERT_TRUE(view);
    auto* mass = view->ControlAs<TMeasuredEdit>("EdMass");
    ASSERT_TRUE(mass);
    main->UpdateActions();
    textView->resize(600, 300);
    textView->show();
    // The window needs its final size before GotoLine, which centres by the height of the
    // viewport.
    ProcessEvents();

    files->setCurrentIndex(1);
    ASSERT_EQ(textView->TokenList(), included);
    textView->GotoLine(100);
    const QPoint scroll = textView->ViewCtrl()->GetScrollPos();
    ASSERT_GT(scroll.y(), 0);
    // Checks everything the reader would notice changing: the chosen entry and its label, the
    // tokens, the scroll position and the marked line. Only the label may differ between the
    // saves, so it is passed in.
    const auto expectIncludedShown = [&](const std::string& name) {
        EXPECT_EQ(files->currentIndex(), 1);
        EXPECT_EQ(files->currentText().toStdString(), name);
        EXPECT_EQ(textView->TokenList(), included);
        EXPECT_NE(ShownText(*textView).find("line150"), std::string::npos);
        EXPECT_EQ(textView->ViewCtrl()->GetScrollPos(), scroll);
        EXPECT_EQ(textView->MarkedLine(), 100);
    };

    {
        SCOPED_TRACE("save");
        mass->setText(QStringLiteral("95"));
        main->UpdateActions();  // the caption now tells of the change
        expectIncludedShown("../Loco.eng");
        document->Save(std::string());
        main->UpdateActions();
        ASSERT_NE(textView->TokenList(), nullptr);
        expectIncludedShown("../Loco.eng");
    }
    {
        SCOPED_TRACE("save failing");
        mass->setText(QStringLiteral("96"));
        // The target folder does not exist, so the save throws. A failed save must leave the
        // reader's choice and position as they were.
        EXPECT_ANY_THROW(document->Save((base.parent_path() / "missing" / "folder" / "Loco.eng").string()));
        main->UpdateActions();
        expectIncludedShown("../Loco.eng");
    }
    {
        SCOPED_TRACE("save as, in another folder");
        const fs::path other = base.parent_path().parent_path() / "other" / "deeper";
        fs::create_directories(other);
        document->Save((other / "Copy.eng").string());
        main->UpdateActions();
        // The label is worked out anew from the new folder: from other/deeper two steps lead up to
        // the common folder, then down into inc. The separators are made those of the platform, as
        // the expected label uses its native form.
        expectIncludedShown(fs::path("../../inc/Loco.eng").make_preferred().string());
    }
    {
        SCOPED_TRACE("the own file chosen");
        // Choosing entry 0 turns to the document's own text, which does change with a save, unlike
        // the included file.
        files->setCurrentIndex(0);
        mass->setText(QStringLiteral("97"));
        document->Save(std::string());
        main->UpdateActions();
        EXPECT_EQ(files->currentIndex(), 0);
        // Compared with ShownParser and not Parser, because Parser keeps the tokens read at
        // opening while the view shows the file as saved.
        EXPECT_EQ(textView->TokenList(), static_cast<const TBaseParser*>(document->ShownParser()));
        EXPECT_NE(ShownText(*textView).find("97"), std::string::npos);
    }

    main->CloseDocument();
    main->UpdateActions();
    ProcessEvents();
    // Comes last but before the main window goes out of scope, since taking the windows down needs
    // it.
    DestroyNavigationWindows(*main);
}

}  // namespace
