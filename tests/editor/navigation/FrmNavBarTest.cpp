/*
 * Checks the navigation bar against real editor windows: the tree it builds from the offered
 * pages, the page and title shown for a chosen node, and the parameter search with its history.
 * The fixture registers its bar with the editor window class, and Show then attaches an opened
 * window, after which changes of pages reach the tree without further calls. Search drives a
 * result window that may be modal, so its inspection is queued before the search starts. The last
 * test follows a warning from the editor window into the text view.
 */
#include "editor/navigation/FrmNavBar.h"

#include "editor/engview/EngViewTestSupport.h"
#include "editor/engview/FoundHighlight.h"
#include "editor/navigation/FrmSearchResult.h"
#include "editor/navigation/FrmTextView.h"
#include "components/DockListBox.h"
#include "components/ViewCtrl.h"
#include "format/MSTSParser.h"
#include "documents/DocManager.h"
#include "support/Settings.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QContextMenuEvent>
#include <QMenu>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <string>

namespace {

using engviewtest::EngViewTest;

// The tree as indented lines, two blanks per level.
void Outline(const QTreeWidgetItem* item, int depth, std::string& out)
{
    // The line is added before its children, so the text lists the nodes from top to bottom, with
    // depth 1 indented by two blanks and depth 2 by four.
    out += std::string(static_cast<size_t>(depth) * 2, ' ') + item->text(0).toStdString() + "\n";
    for (int i = 0; i < item->childCount(); ++i)
        Outline(item->child(i), depth + 1, out);
}

std::string Outline(const QTreeWidget* tree)
{
    std::string out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        Outline(tree->topLevelItem(i), 0, out);
    return out;
}

// Walks down from the root, whose title is not part of the path: "Brzdy/Vlaková brzda" looks for
// "Brzdy" among the root's children and then for the second title below it. Returns null for an
// empty tree or as soon as one title is missing. Among equal titles the first one wins.
QTreeWidgetItem* FindNode(const QTreeWidget* tree, const std::string& path)
{
    QTreeWidgetItem* node = tree->topLevelItem(0);
    size_t start = 0;
    while (node && start <= path.size()) {
        // Without a further slash, find gives npos, and the minimum turns that into the end of the
        // path. For "Brzdy" the end is 5 and the next start 6, which is past the size and ends the
        // loop.
        const size_t end = std::min(path.find('/', start), path.size());
        const QString title = QString::fromStdString(path.substr(start, end - start));
        QTreeWidgetItem* next = nullptr;
        for (int i = 0; i < node->childCount() && !next; ++i)
            if (node->child(i)->text(0) == title)
                next = node->child(i);
        node = next;
        start = end + 1;
    }
    return node;
}

// Gives every test a bar that the editor windows know about. The bar and the windows refer to each
// other, so both links are set up and released here.
class FrmNavBarTest : public EngViewTest {
protected:
    void SetUp() override
    {
        EngViewTest::SetUp();
        // The link is static and has to be in place before a window opens, so that the window can
        // report to the bar from the start.
        TFrmEngView::SetNavigation(&FBar);
    }
    void TearDown() override
    {
        // The bar lets go of its window before the base class cleans up, and the static link is
        // cleared because the bar dies with the fixture.
        FBar.SetView(nullptr);
        TFrmEngView::SetNavigation(nullptr);
        EngViewTest::TearDown();
    }

    // The fixtures lie beside the folder that Open reads from, hence the step up. If opening fails
    // the bar stays as it was, and the caller's assertion reports the null result.
    TFrmEngView* Show(const std::string& fixture, const std::string& fileName)
    {
        TFrmEngView* view = Open("../navigation/" + fixture, fileName);
        if (view)
            FBar.SetView(view);
        return view;
    }

    // Searches for `pattern`; `inspect` sees the result window if one opens
    // and decides how it ends.
    bool Search(const QString& pattern, std::function<void(TFrmSearchResult&)> inspect = {})
    {
        bool opened = false;
        // Queued before the search is triggered, because a modal window blocks trigger() until it
        // closes; the timer then fires inside that window's own event loop. The lambda refers to
        // local variables, so it must have run before this method returns.
        QTimer::singleShot(0, [&] {
            if (auto* window = qobject_cast<TFrmSearchResult*>(QApplication::activeModalWidget())) {
                opened = true;
                if (inspect)
                    inspect(*window);
                // The inspection may already have closed the window by choosing a hit. Otherwise
                // it is rejected here, or the search would never return.
                if (window->isVisible())
                    window->reject();
            }
        });
        FBar.SearchBox()->setEditText(pattern);
        FBar.ActSearch()->trigger();
        // If no window opened, the queued check is still waiting. It runs now, finds no result
        // window and leaves opened false.
        QApplication::processEvents();
        return opened;
    }

    // Built without settings, so the search history starts empty and is not carried from one test
    // to the next.
    TFrmNavBar FBar{nullptr};
};

TEST_F(FrmNavBarTest, FreightWagonTree)
{
    TFrmEngView* view = Show("freight.wag.txt", "cargobox.wag");
    ASSERT_TRUE(view);
    // The air brake page, as the wagon's brake system offers it; the tree
    // follows every change of the window's pages.
    view->SetPageVisibility(PageBit(piEngBrakeAir), 0);
    // Comparing the whole tree as one text covers titles, order and depth together; a surplus node
    // fails the test as surely as a missing one.
    EXPECT_EQ(Outline(FBar.Tree()),
              "cargobox.wag\n"
              "  Typ vozidla/Data\n"
              "  Fyz. veličiny\n"
              "  Podvozek\n"
              "  Spřáhla/Nárazníky\n"
              "    1. spřáhlo\n"
              "    Nárazník\n"
              "  Náklad/Náplně\n"
              "  Světla\n"
              "  Brzdy\n"
              "    Brzdový systém\n"
              "    Brzdící ústrojí\n"
              "    Nastavení\n"
              "    Tlaková brzda\n"
              "  Open Rails\n");
    EXPECT_TRUE(FBar.ActSearch()->isEnabled());
    EXPECT_TRUE(FBar.SearchBox()->isEnabled());
}

TEST_F(FrmNavBarTest, DieselEngineTree)
{
    ASSERT_TRUE(Show("diesel.eng.txt", "shunter.eng"));
    const std::string outline = Outline(FBar.Tree());
    // Cuts off everything before the engine group. The line break in the search text keeps a
    // longer title from matching, and substr throws if the group is absent, which fails the test.
    const std::string engine = outline.substr(outline.find("  Lokomotiva\n"));
    EXPECT_EQ(engine,
              "  Lokomotiva\n"
              "    Nastavení\n"
              "    Ovladač\n"
              "    Monitorování\n"
              "    Motorová loko\n"
              "      Nastavení\n"
              "      Efekty\n"
              "      Převodovka\n"
              "    Popis/Ovládání\n"
              "  Open Rails\n");
    // Searched in the whole outline, so a steam group would be found anywhere in the tree.
    EXPECT_EQ(outline.find("Parní loko"), std::string::npos);
    EXPECT_NE(outline.find("  Interiér\n"), std::string::npos);
}

TEST_F(FrmNavBarTest, ChoosingANodeShowsItsPageWithTheJoinedTitle)
{
    TFrmEngView* view = Show("diesel.eng.txt", "shunter.eng");
    ASSERT_TRUE(view);
    QTreeWidgetItem* gearbox = FindNode(FBar.Tree(), "Lokomotiva/Motorová loko/Převodovka");
    ASSERT_TRUE(gearbox);
    // Making the node current is all it takes; the bar reacts to the change and switches the
    // window's page.
    FBar.Tree()->setCurrentItem(gearbox);
    EXPECT_EQ(view->CurrentPage(), int(piDieselGearbox));
    EXPECT_EQ(FBar.PageShown(), int(piDieselGearbox));
    // The title joins the nodes on the path below the root with " - ", so the file name does not
    // appear in it.
    EXPECT_EQ(view->PageLabel().toStdString(), "Lokomotiva - Motorová loko - Převodovka");

    // A group node shows its first page with that page's title, so the
    // previous page and caption do not stay behind.
    QTreeWidgetItem* brakes = FindNode(FBar.Tree(), "Brzdy");
    // The expected title is taken from the first child, so the test needs a group that has one,
    // whichever page that is.
    ASSERT_TRUE(brakes && brakes->childCount() > 0);
    FBar.Tree()->setCurrentItem(brakes);
    EXPECT_NE(view->CurrentPage(), int(piDieselGearbox));
    EXPECT_EQ(view->PageLabel().toStdString(), "Brzdy - " + brakes->child(0)->text(0).toStdString());

    FBar.Tree()->setCurrentItem(FindNode(FBar.Tree(), "Brzdy/Vlaková brzda"));
    EXPECT_EQ(view->CurrentPage(), int(piEngBrakeTrain));
    EXPECT_EQ(view->PageLabel().toStdString(), "Brzdy - Vlaková brzda");

    // SelectPage acts as if the node were chosen.
    FBar.SelectPage(piLights);
    // The page, the current node and the title have to agree, whether the choice began in the tree
    // or in code.
    EXPECT_EQ(view->CurrentPage(), int(piLights));
    EXPECT_EQ(FBar.Tree()->currentItem()->text(0).toStdString(), "Světla");
    EXPECT_EQ(view->PageLabel().toStdString(), "Světla");
}

// With the opening size kept in the settings, a window builds each page when
// it is first shown; choosing such a page must still show it with its own
// node selected and its own title, although building it rebuilds the tree.
using FrmNavBarDeferredTest = engviewtest::TWithKeptEditorSize<FrmNavBarTest>;

TEST_F(FrmNavBarDeferredTest, ChoosingAPageNotBuiltYetSelectsItsNodeAndTitle)
{
    // The first window measures the opening size with every page built.
    ASSERT_TRUE(Show("diesel.eng.txt", "shunter.eng"));
    // The bar is detached before the document closes, so that it does not hold on to a window that
    // is going away.
    FBar.SetView(nullptr);
    DocManager()->CloseDocument(FDoc);
    QApplication::processEvents();
    TFrmEngView* view = Show("diesel.eng.txt", "shunter.eng");
    ASSERT_TRUE(view);
    struct TCase {
        const char* path;
        int page;
        const char* title;
    };
    const TCase cases[] = {
        {"Brzdy/Brzdový systém", piBrakeSys, "Brzdy - Brzdový systém"},
        {"Lokomotiva/Motorová loko/Převodovka", piDieselGearbox, "Lokomotiva - Motorová loko - Převodovka"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string path = c.path;
        // Without this the test could pass on a page that was built earlier, and the case it is
        // meant for would not occur.
        ASSERT_FALSE(view->PageBuilt(c.page));
        QTreeWidgetItem* node = FindNode(FBar.Tree(), c.path);
        ASSERT_TRUE(node);
        FBar.Tree()->setCurrentItem(node);
        EXPECT_TRUE(view->PageBuilt(c.page));
        EXPECT_EQ(view->CurrentPage(), c.page);
        // The current item is asked for again instead of using node, because building the page
        // rebuilds the tree and may have deleted the item that was chosen.
        ASSERT_TRUE(FBar.Tree()->currentItem());
        // Takes the last part of the path: "Brzdy/Brzdový systém" leaves "Brzdový systém".
        EXPECT_EQ(FBar.Tree()->currentItem()->text(0).toStdString(), path.substr(path.rfind('/') + 1));
        EXPECT_EQ(view->PageLabel().toStdString(), c.title);
    }
}

// Saved under another name, the tree's root takes the new file name.
TEST_F(FrmNavBarTest, TheRootFollowsTheFileNameAfterSaveAs)
{
    TFrmEngView* view = Show("diesel.eng.txt", "shunter.eng");
    ASSERT_TRUE(view);
    EXPECT_EQ(FBar.Tree()->topLevelItem(0)->text(0).toStdString(), "shunter.eng");
    // Save with a name changes the document's file name. The test does not refresh the bar itself,
    // so the new root text has to come from the document's own notification.
    FDoc->Save(FDir.File("renamed.eng"));
    EXPECT_EQ(FBar.Tree()->topLevelItem(0)->text(0).toStdString(), "renamed.eng");
}

TEST_F(FrmNavBarTest, RebuildingIsDeferredWhileUpdating)
{
    TFrmEngView* view = Show("diesel.eng.txt", "shunter.eng");
    ASSERT_TRUE(view);
    // Updates can be nested. After two starts the first end still holds the rebuilding back, and
    // the second one carries it out.
    FBar.BeginUpdate(*view);
    FBar.BeginUpdate(*view);
    // The first argument names pages to offer and the second pages to withdraw. The mask changes
    // at once, while the tree keeps its old nodes until the outer update ends.
    view->SetPageVisibility(0, PageRange(17, 30));
    EXPECT_TRUE(FindNode(FBar.Tree(), "Lokomotiva"));
    FBar.EndUpdate(*view);
    EXPECT_TRUE(FindNode(FBar.Tree(), "Lokomotiva"));
    FBar.EndUpdate(*view);
    EXPECT_FALSE(FindNode(FBar.Tree(), "Lokomotiva"));

    // The node of the page the window shows is selected without acting.
    view->SelectPage(piLights);
    // The page was selected in the window, not through the bar. Rebuilding marks the matching node
    // but does not count as a choice, so PageShown remains at -1.
    FBar.RebuildTree();
    EXPECT_EQ(FBar.Tree()->currentItem()->text(0).toStdString(), "Světla");
    EXPECT_EQ(FBar.PageShown(), -1);
}

TEST_F(FrmNavBarTest, NoWindowNoTree)
{
    ASSERT_TRUE(Show("freight.wag.txt", "cargobox.wag"));
    FBar.SetView(nullptr);
    EXPECT_EQ(FBar.Tree()->topLevelItemCount(), 0);
    EXPECT_FALSE(FBar.ActSearch()->isEnabled());
    EXPECT_FALSE(FBar.SearchBox()->isEnabled());
}

TEST_F(FrmNavBarTest, EmptySearchDoesNothing)
{
    ASSERT_TRUE(Show("freight.wag.txt", "cargobox.wag"));
    // The page is noted beforehand, since an empty pattern must leave the window where it was as
    // well as keep quiet.
    const int page = FView->CurrentPage();
    EXPECT_FALSE(Search(""));
    EXPECT_TRUE(FDialogs.Texts.empty());
    // The empty pattern does not enter the history either.
    EXPECT_EQ(FBar.SearchBox()->count(), 0);
    EXPECT_EQ(FView->CurrentPage(), page);
}

TEST_F(FrmNavBarTest, NoHitIsReported)
{
    ASSERT_TRUE(Show("freight.wag.txt", "cargobox.wag"));
    EXPECT_FALSE(Search("NoSuchParameter"));
    ASSERT_EQ(FDialogs.Texts.size(), 1u);
    EXPECT_EQ(FDialogs.Texts[0].first, mtInformation);
    EXPECT_EQ(FDialogs.Texts[0].second, "Nebyl nalezen žádný parametr.");
    // A pattern is remembered even when it finds nothing, so it can be corrected instead of typed
    // again.
    EXPECT_EQ(FBar.SearchBox()->itemText(0).toStdString(), "NoSuchParameter");
}

TEST_F(FrmNavBarTest, StarPatternOpensTheResultWindowEvenForOneHit)
{
    ASSERT_TRUE(Show("freight.wag.txt", "cargobox.wag"));
    std::string heading, range;
    // The texts are copied while the window is open, because it is gone by the time Search
    // returns. One hit would otherwise jump straight to its control; the star asks for the list.
    const bool opened = Search("MaxBrakeForc*", [&](TFrmSearchResult& window) {
        heading = window.Heading()->text().toStdString();
        range = window.RangeLabel()->text().toStdString();
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(heading, "Vyhledávání <MaxBrakeForc*> zjistilo 1 výskyt(ů)");
    EXPECT_EQ(range, "Výsledky 1 až 1");
}

TEST_F(FrmNavBarTest, SearchHistoryMovesPatternsToTheTop)
{
    ASSERT_TRUE(Show("freight.wag.txt", "cargobox.wag"));
    // The third search repeats the first: the list goes from "WheelRadius*, Mass*" to "Mass*,
    // WheelRadius*", still with two entries.
    Search("Mass*");
    Search("WheelRadius*");
    Search("Mass*");
    QComboBox* box = FBar.SearchBox();
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(0).toStdString(), "Mass*");
    EXPECT_EQ(box->itemText(1).toStdString(), "WheelRadius*");
    // The same pattern in other letters is the same entry, now as typed.
    Search("wheelradius*");
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(0).toStdString(), "wheelradius*");
}

TEST_F(FrmNavBarTest, OneHitWithoutWildcardsJumpsToTheControl)
{
    TFrmEngView* view = Show("freight.wag.txt", "cargobox.wag");
    ASSERT_TRUE(view);
    view->show();
    // The pattern is in small letters while the parameter's name is not, so the hit also shows
    // that case does not matter. False means that no result window opened.
    EXPECT_FALSE(Search("derailrailheight"));
    EXPECT_TRUE(FDialogs.Texts.empty());
    EXPECT_EQ(view->CurrentPage(), int(piDrives));
    EXPECT_EQ(FBar.PageShown(), int(piDrives));
    EXPECT_EQ(view->PageLabel().toStdString(), "Podvozek");
    // Asks the window for its focus child rather than the application for the active widget, so
    // the check holds even if the test window is not the active one.
    EXPECT_EQ(view->focusWidget(), view->Control("EdDerailRailHeight"));
}

// A word without wildcards matches anywhere in a name: one hit jumps to its
// control, several open the result window; the control found is lit and its
// text selected.
TEST_F(FrmNavBarTest, AWordWithoutWildcardsMatchesAnywhereInTheName)
{
    struct Case {
        const char* Pattern;
        int Hits;              // listed in the result window; 0: none opens
        const char* Control;   // reached directly
    };
    const Case cases[] = {
        {"valveratio", 0, "EdTripleValveRatio"},
        {"handbrakeforce", 0, "EdMaxHandbrakeForce"},
        {"DerailRail", 2, nullptr},
        {"BrakeForce", 3, nullptr},
    };
    TFrmEngView* view = Show("freight.wag.txt", "cargobox.wag");
    ASSERT_TRUE(view);
    view->show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Pattern);
        auto* edit = c.Control ? qobject_cast<QLineEdit*>(view->Control(c.Control)) : nullptr;
        if (c.Control) {
            ASSERT_TRUE(edit);
            // The edit gets a known text without any selection, so the selection found afterwards
            // must come from the search.
            edit->setText(QStringLiteral("12.5"));
            edit->deselect();
        }
        // Remains 0 when no window opens, which is what the cases with a direct jump expect.
        int listed = 0;
        const bool opened = Search(c.Pattern, [&](TFrmSearchResult& window) { listed = window.List()->count(); });
        EXPECT_TRUE(FDialogs.Texts.empty());
        EXPECT_EQ(opened, c.Hits > 0);
        EXPECT_EQ(listed, c.Hits);
        if (!edit)
            continue;
        EXPECT_EQ(view->focusWidget(), edit);
        EXPECT_TRUE(IsHighlightedAsFound(*edit));
        EXPECT_EQ(edit->selectedText(), QStringLiteral("12.5"));
    }
}

TEST_F(FrmNavBarTest, ChosenHitOfTheResultWindowJumpsToItsControl)
{
    TFrmEngView* view = Show("freight.wag.txt", "cargobox.wag");
    ASSERT_TRUE(view);
    view->show();
    std::vector<std::string> listed;
    EXPECT_TRUE(Search("DerailRail*", [&](TFrmSearchResult& window) {
        QListWidget* list = window.List();
        for (int i = 0; i < list->count(); ++i)
            listed.push_back(list->item(i)->text().toStdString());
        // The items carry a path before the name, hence the match at the end. value(0) gives null
        // for an empty result instead of failing.
        QListWidgetItem* force = list->findItems("DerailRailForce", Qt::MatchEndsWith).value(0);
        // A failed assertion leaves just this lambda, not the test. Search then rejects the
        // window, and the checks below report the rest.
        ASSERT_TRUE(force);
        list->setCurrentItem(force);
        // Making the item current is not a click, so the signal is sent by hand. It is what makes
        // the window accept the hit.
        emit list->itemClicked(force);
    }));
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_NE(listed[0].find("DerailRailForce"), std::string::npos);  // sorted by path
    EXPECT_NE(listed[1].find("DerailRailHeight"), std::string::npos);
    EXPECT_EQ(view->CurrentPage(), int(piDrives));
    EXPECT_EQ(view->focusWidget(), view->Control("EdDerailRailForce"));
}

TEST_F(FrmNavBarTest, SearchHistoryComesFromAndGoesToTheSettings)
{
    testsupport::TempDir folder;
    const std::string program = folder.File("Corvane");
    // The settings are located from the program's path, so an empty file stands in for the program
    // and everything stays in the temporary folder.
    testsupport::WriteFile(program, "");
    TSettings settings(program);
    TStrings stored;
    stored.Add("Mass");
    stored.Add("Brake*");
    settings.SaveSearchHistory(stored);
    {
        // A bar of its own is needed, because the fixture's bar has no settings. The block ends
        // its life before the history is read for the last time.
        TFrmNavBar bar(&settings);
        QComboBox* box = bar.SearchBox();
        ASSERT_EQ(box->count(), 2);
        EXPECT_EQ(box->itemText(1).toStdString(), "Brake*");
        // The history fills the list but not the edit line, so no old pattern looks as if it had
        // just been typed.
        EXPECT_TRUE(box->currentText().isEmpty());
        // "Brake*" is already stored second and moves to the top; "Coupling*" then goes above it,
        // giving Coupling*, Brake*, Mass.
        box->setEditText("Brake*");
        bar.ActSearchExecute();  // no window: the pattern is only remembered
        box->setEditText("Coupling*");
        bar.ActSearchExecute();
        // Stored while the bar lives, so that a crash keeps it.
        TStrings meanwhile;
        settings.LoadSearchHistory(meanwhile);
        ASSERT_EQ(meanwhile.Count(), 3);
        EXPECT_EQ(meanwhile.Strings(0), "Coupling*");
    }
    TStrings loaded;
    settings.LoadSearchHistory(loaded);
    ASSERT_EQ(loaded.Count(), 3);
    EXPECT_EQ(loaded.Strings(0), "Coupling*");
    EXPECT_EQ(loaded.Strings(1), "Brake*");
    EXPECT_EQ(loaded.Strings(2), "Mass");
    // A moved entry keeps its letter.
    EXPECT_EQ(TSettings::SearchLetterOf(loaded.Objects(1)), 'b');
}

TEST_F(FrmNavBarTest, PopupMenuSwitchesStayingOnTop)
{
    FBar.show();
    // The event goes to the viewport, because that is the widget a tree receives mouse input on.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(20, 20), FBar.Tree()->viewport()->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(FBar.Tree()->viewport(), &click);
    // The menu is reached as the parent of its action.
    QMenu* popup = qobject_cast<QMenu*>(FBar.StayOnTop()->parent());
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(FBar.StayOnTop()->text().toStdString(), "Jenom na popředí");
    popup->hide();

    FBar.StayOnTop()->trigger();
    EXPECT_TRUE(FBar.windowFlags() & Qt::WindowStaysOnTopHint);
    // Qt hides a window whose flags change, so the bar has to be shown again after switching; this
    // check would notice if it were not.
    EXPECT_TRUE(FBar.isVisible());
    FBar.StayOnTop()->trigger();
    EXPECT_FALSE(FBar.windowFlags() & Qt::WindowStaysOnTopHint);
}

// The text view shown by the warnings list of an editor window.
class TextViewFromWarningsTest : public EngViewTest {
protected:
    void TearDown() override
    {
        // The text view is created on demand and belongs to no fixture, so it is deleted here. If
        // a test never opened it, the pointer is null and the delete does nothing.
        delete FrmTextView();
        TFrmEngView::SetShowTextViewHook({});
        EngViewTest::TearDown();
    }
};

TEST_F(TextViewFromWarningsTest, DoubleClickOnAWarningMarksItsLine)
{
    TFrmEngView::SetShowTextViewHook(&ShowTextViewAt);
    // The token list starts after the header's first line: the blank line
    // after it is line 1, and the unknown token comes on line 120.
    std::string text = "Wagon ( Long\n\tType ( Freight )\n";
    for (int line = 4; line < 120; ++line)
        text += "\tMass ( " + std::to_string(line) + "t )\n";
    text += "\tNoSuchToken ( 12 )\n";
    // Enough lines follow the token that the view can scroll it to the middle instead of stopping
    // at the end of the text.
    for (int line = 121; line < 300; ++line)
        text += "\tMass ( " + std::to_string(line) + "t )\n";
    text += ")\n";
    const std::string path = FDir.File("long.wag");
    engviewtest::WriteVehicleFile(path, text);
    auto* document = dynamic_cast<TEngDocument*>(DocManager()->OpenDocument(FTemplate, path));
    ASSERT_TRUE(document);
    auto* view = dynamic_cast<TFrmEngView*>(document->View());
    ASSERT_TRUE(view);
    ASSERT_GE(document->Warnings().Count(), 1);
    // The expectations on marking and scrolling use 120 directly, so the test stops here if the
    // numbering differs.
    ASSERT_EQ(document->WarningLine(0), 120);
    view->setWindowTitle("long.wag");

    EXPECT_EQ(FrmTextView(), nullptr);
    view->WarningsDblClick(0);
    TFrmTextView* textView = FrmTextView();
    ASSERT_TRUE(textView);
    EXPECT_TRUE(textView->isVisible());
    EXPECT_EQ(textView->TokenList(), static_cast<const TBaseParser*>(document->Parser()));
    EXPECT_EQ(textView->MarkedLine(), 120);
    EXPECT_EQ(textView->windowTitle().toStdString(), "long.wag");
    const int client = textView->ViewCtrl()->viewport()->height();
    // The marked line is placed at half the height. With lines of 16 pixels and a view 400 high,
    // the position would be 1920 - 200 = 1720.
    EXPECT_EQ(textView->ViewCtrl()->GetScrollPos().y(), 120 * textView->LineHeight() - client / 2);
    ASSERT_FALSE(FMain.Messages.empty());
    // Opening the windows may have sent messages earlier, so the last one is looked at rather than
    // the count.
    EXPECT_EQ(FMain.Messages.back().Message, unsigned(PM_NOTIFYMAIN));
    EXPECT_EQ(FMain.Messages.back().WParam, nmTextViewShown);
    EXPECT_EQ(FMain.Messages.back().LParam, 1);
}

}  // namespace
