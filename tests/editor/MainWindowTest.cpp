/*
 * Drives the main window through its actions, messages and public methods, and checks the result
 * in the document manager, the menus and the files on disk. The fixture's Main() builds the
 * window, and Manager() gives access to the open documents. Scripted answers take the user's
 * place: Script for the file and folder dialogs, Boxes for the message boxes, both also recording
 * what was asked. Action states are refreshed by UpdateActions(), so tests call it after a change
 * and before they look. Work that waits for the event loop is run with ProcessEvents().
 */
#include "EditorTestSupport.h"

#include "components/MRUList.h"
#include "documents/EngDocument.h"
#include "editor/app/ActionList.h"
#include "editor/app/MessageBoxes.h"
#include "editor/app/PlainView.h"
#include "editor/engview/FrmEngView.h"
#include "editor-controls/CRVControls.h"
#include "model/Engine.h"
#include "model/Wagon.h"
#include "components/DockListBox.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QStyle>

#include <climits>
#include <filesystem>
#include <utility>

namespace fs = std::filesystem;

namespace editortest {
namespace {

// A menu's button on the bar is shown or hidden through its menu action. The menu's own
// isVisible() would only tell whether it is popped up.
bool BarButtonVisible(QMenu* menu) { return menu->menuAction()->isVisible(); }

// Goes through three states, no document, one document and none again, and refreshes the actions
// after each change before checking them.
TEST_F(MainWindowTest, CommandsFollowTheActiveDocument)
{
    TFrmMain& main = Main();
    EXPECT_EQ(main.windowTitle(), "Corvane CZ");
    main.UpdateActions();
    for (QAction* action : {main.ActFileSave, main.ActFileSaveAs, main.ActFileClose, main.ActViewMessages})
        EXPECT_FALSE(action->isVisible()) << action->objectName().toStdString();
    EXPECT_FALSE(BarButtonVisible(main.MenuView));
    EXPECT_FALSE(BarButtonVisible(main.MenuExtras));
    EXPECT_FALSE(BarButtonVisible(main.MenuWindow));
    EXPECT_TRUE(BarButtonVisible(main.MenuFile));
    EXPECT_TRUE(BarButtonVisible(main.MenuHelp));

    main.OpenFile(WriteVehicle("a/Loco.eng"));
    ASSERT_NE(Manager().GetActiveDocument(), nullptr);
    main.UpdateActions();
    for (QAction* action : {main.ActFileSave, main.ActFileSaveAs, main.ActFileClose, main.ActViewMessages})
        EXPECT_TRUE(action->isVisible()) << action->objectName().toStdString();
    EXPECT_TRUE(BarButtonVisible(main.MenuView));
    EXPECT_TRUE(BarButtonVisible(main.MenuWindow));
    // No plug-in put anything into the extras menu.
    EXPECT_FALSE(BarButtonVisible(main.MenuExtras));

    main.CloseDocument();
    main.UpdateActions();
    EXPECT_FALSE(main.ActFileSaveAs->isVisible());
    EXPECT_FALSE(BarButtonVisible(main.MenuView));
}

TEST_F(MainWindowTest, ActionsCarryTheirTableValues)
{
    TFrmMain& main = Main();
    struct Row {
        QAction* action;
        const char* category;
        const char* caption;
        const char* hint;
        const char* shortcut;
    };
    const Row rows[] = {
        {main.ActFileNew, "File", "Nový ...", "Vytvořit novou konfiguraci", "Ctrl+N"},
        {main.ActFileOpen, "File", "Otevrít", "Otevřít stávající konfiguraci", "Ctrl+O"},
        {main.ActFileSave, "File", "Uložit", "Uložit konfiguraci", "Ctrl+S"},
        {main.ActFileSaveAs, "File", "Uložit jako ...", "Uložení konfigurace pod jiným názvem", "F2"},
        {main.ActFileClose, "File", "Zavrít", "Zavrít konfiguraci", "Ctrl+W"},
        {main.ActFileQuit, "File", "Konec", "Corvane ukončit", ""},
        {main.ActOptions, "Options", "Nastavení ...", "Grundeinstellungen von Corvane verändern", "F8"},
        {main.ActHelpHelp, "Help", "Nápoveda", "", ""},
        {main.ActHelpInfo, "Help", "Info ...", "", ""},
        {main.ActWindowCascade, "Window", "Zarovnat", "Fenster überlappend anordnen", ""},
        {main.ActViewMessages, "View", "Zobrazit hlášení", "", ""},
        {main.ActViewText, "View", "Zobrazit jako text", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caption);
        EXPECT_EQ(TActionList::Category(row.action), row.category);
        // Captions and hints contain Czech and German letters, so they are read as UTF-8. The
        // shortcuts are plain ASCII.
        EXPECT_EQ(row.action->text(), QString::fromUtf8(row.caption));
        EXPECT_EQ(row.action->statusTip(), QString::fromUtf8(row.hint));
        EXPECT_EQ(row.action->shortcut(), QKeySequence(QString::fromLatin1(row.shortcut)));
    }
    // Checked before the first UpdateActions() of this test: the save and close commands already
    // start out hidden.
    EXPECT_FALSE(main.ActFileSave->isVisible());
    EXPECT_FALSE(main.ActFileSave->isEnabled());
    EXPECT_FALSE(main.ActFileClose->isVisible());
    EXPECT_TRUE(main.ActViewMessages->isCheckable());
    EXPECT_TRUE(main.ActViewMessages->isChecked());
    EXPECT_TRUE(main.ActViewText->isCheckable());
    // This is the tag by which the PM_FINDACTION test looks up the same action.
    EXPECT_EQ(TActionList::Tag(main.ActViewMessages), 4);
    // The table above has twelve rows, so an action added to the list without a row here fails the
    // test.
    EXPECT_EQ(main.ActionList()->Actions().size(), 12);
    // There is no help to open, so the help menu offers only the about box.
    EXPECT_FALSE(main.ActHelpHelp->isVisible());
    // The refresh must not bring the help command back.
    main.UpdateActions();
    EXPECT_FALSE(main.ActHelpHelp->isVisible());
    EXPECT_TRUE(main.ActHelpInfo->isVisible());
}

TEST_F(MainWindowTest, ActionsShowTheirStandardIconsInTheToolBarAtOnceAndInAMenuWhenItOpens)
{
    TFrmMain& main = Main();
    const QStyle* style = main.style();
    // QIcon has no comparison, so both icons are drawn at 16 pixels and their images compared. The
    // null check comes first, because two missing icons would give equal empty images.
    const auto shows = [style](QAction* action, QStyle::StandardPixmap icon) {
        return !action->icon().isNull() &&
               action->icon().pixmap(16).toImage() == style->standardIcon(icon).pixmap(16).toImage();
    };
    const std::pair<QAction*, QStyle::StandardPixmap> toolBar[] = {
        {main.ActFileNew, QStyle::SP_FileIcon},
        {main.ActFileOpen, QStyle::SP_DialogOpenButton},
        {main.ActFileSave, QStyle::SP_DialogSaveButton},
        {main.ActOptions, QStyle::SP_FileDialogDetailedView},
    };
    // These are checked before any menu has been opened, so the icons must already be there
    // without one.
    for (const auto& [action, icon] : toolBar)
        EXPECT_TRUE(shows(action, icon)) << action->objectName().toStdString();
    // popup() returns at once, unlike exec(), so the loop can let the menu open, run the events
    // and hide it again. The icons of the menu-only commands are looked at after that.
    for (QMenu* menu : {main.MenuFile, main.MenuHelp}) {
        menu->popup(QPoint(0, 0));
        ProcessEvents();
        menu->hide();
    }
    const std::pair<QAction*, QStyle::StandardPixmap> menus[] = {
        {main.ActFileClose, QStyle::SP_DialogCloseButton},
        {main.ActHelpHelp, QStyle::SP_DialogHelpButton},
        {main.ActHelpInfo, QStyle::SP_MessageBoxInformation},
    };
    for (const auto& [action, icon] : menus)
        EXPECT_TRUE(shows(action, icon)) << action->objectName().toStdString();
}

// Follows the save command through unmodified, modified and saved. The document already has a
// file, so saving must not ask for a name.
TEST_F(MainWindowTest, SaveIsEnabledOnlyWhileTheDocumentIsModified)
{
    TFrmMain& main = Main();
    TDocument* document = main.OpenFile(WriteVehicle("a/Loco.eng"));
    ASSERT_NE(document, nullptr);
    main.UpdateActions();
    EXPECT_TRUE(main.ActFileSave->isVisible());
    EXPECT_FALSE(main.ActFileSave->isEnabled());
    document->IncModified();
    // Needed before the trigger: a disabled action ignores trigger(), and the modified count
    // reaches the action only through this refresh.
    main.UpdateActions();
    EXPECT_TRUE(main.ActFileSave->isEnabled());
    main.ActFileSave->trigger();
    main.UpdateActions();
    EXPECT_EQ(document->Modified(), 0);
    EXPECT_FALSE(main.ActFileSave->isEnabled());
    EXPECT_TRUE(Script.SaveCalls.empty());
}

// A new vehicle is named like its folder, and the folder comes only with the
// first save: a new vehicle closed unsaved leaves nothing behind.
TEST_F(MainWindowTest, NewDocumentTakesTheFirstFreeNameAndMakesNoFolderBeforeSaving)
{
    // The folder takes up the first name, so the search has to go on to the next number: New1
    // exists, and the document becomes New2/New2.eng.
    fs::create_directories(Base() / "New1");
    TFrmMain& main = Main();
    main.NewDocument();
    TDocument* document = Manager().GetActiveDocument();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(fs::path(document->GetFileName()), Base() / "New2" / "New2.eng");
    EXPECT_FALSE(fs::exists(Base() / "New2"));
    EXPECT_TRUE(document->IsNew());
    // Choosing the type beforehand does not count as a change by the user.
    EXPECT_EQ(document->Modified(), 0);

    // The vehicle comes as an electric engine: its type is chosen and its pages are those of that type.
    auto* vehicle = dynamic_cast<TEngDocument*>(document);
    ASSERT_NE(vehicle, nullptr);
    EXPECT_TRUE(vehicle->IsEngineFile());
    EXPECT_EQ(vehicle->Engine()->GetEngineType(), etElectric);

    // Closing a modified new document is the case where something could be left on disk, so the
    // folder is checked again afterwards.
    document->IncModified();
    main.CloseDocument();
    EXPECT_EQ(Manager().Count(), 0);
    EXPECT_FALSE(fs::exists(Base() / "New2"));
    EXPECT_TRUE(Shown.empty());
}

// The new vehicle's window shows its chosen type and the pages of that type.
TEST_F(MainWindowTest, NewDocumentShowsItsPreselectedTypeAndItsPages)
{
    // The third argument makes the view for each document. It puts the real editor window in place
    // of the plain view, since the radio groups and pages exist only there.
    TFrmMain& main = Main({QStringLiteral("Corvane")}, std::string(), [](TDocument& document, TFrmMain& owner) -> TView* {
        return TFrmEngView::Create(document, &owner);
    });
    main.NewDocument();
    TDocument* document = Manager().GetActiveDocument();
    ASSERT_NE(document, nullptr);
    auto* view = dynamic_cast<TFrmEngView*>(document->View());
    ASSERT_NE(view, nullptr);
    // The item index is compared with the enum's number, so the buttons in both groups have to
    // stand in the order of the enum values.
    EXPECT_EQ(view->ControlAs<TCRVRadioGroup>("RgrpWagonType")->ItemIndex(), int(wtEngine));
    EXPECT_EQ(view->ControlAs<TCRVRadioGroup>("RgrpEngineType")->ItemIndex(), int(etElectric));
    // Each page has its own bit in the mask. The engine page has to be in, and the steam and
    // diesel pages have to be out.
    EXPECT_TRUE(view->PageMask() & PageBit(piEngine));
    for (int steamPage : {piSteamEngine, piSteamEffects, piSteamVars, piDieselEngine})
        EXPECT_FALSE(view->PageMask() & PageBit(steamPage)) << steamPage;
    // Filling the controls from the document must not mark it as modified.
    EXPECT_EQ(document->Modified(), 0);
}

// The save dialog offers the new vehicle's own folder; cancelling it takes the
// folder back, saving keeps it.
TEST_F(MainWindowTest, FirstSaveOfANewDocumentMakesItsFolder)
{
    TFrmMain& main = Main();
    main.NewDocument();
    TDocument* document = Manager().GetActiveDocument();
    ASSERT_NE(document, nullptr);
    const fs::path folder = Base() / "New1";
    // No answer is scripted yet, so the dialog counts as cancelled. The call is still recorded,
    // which shows what was offered.
    main.SaveDocument();
    ASSERT_EQ(Script.SaveCalls.size(), 1u);
    // The offered folder ends in a slash, which the path itself does not have.
    EXPECT_EQ(Script.SaveCalls[0].Folder, folder.string() + "/");
    EXPECT_EQ(Script.SaveCalls[0].FileName, "New1.eng");
    // The dialog was offered a folder that a new document does not have on disk, and after
    // cancelling it is gone again.
    EXPECT_FALSE(fs::exists(folder));

    // With an answer in place the same command goes through. The folder then stays, and the
    // document is no longer new.
    Script.SaveAnswers.push_back((folder / "New1.eng").string());
    main.SaveDocument();
    EXPECT_TRUE(fs::exists(folder / "New1.eng"));
    EXPECT_FALSE(document->IsNew());
    EXPECT_TRUE(Shown.empty());
}

TEST_F(MainWindowTest, NewDocumentAsksForTheFolderInPathModeTwo)
{
    Settings().SetPathMode(pmAskPath);
    TFrmMain& main = Main();
    // Without a scripted folder the question counts as cancelled, and no document may come of it.
    main.NewDocument();
    ASSERT_EQ(Script.BrowseCalls.size(), 1u);
    EXPECT_EQ(Script.BrowseCalls[0], "Vyberte adresář:");
    EXPECT_EQ(Manager().Count(), 0);

    const fs::path chosen = Base() / "chosen";
    fs::create_directories(chosen);
    Script.FolderAnswers.push_back(chosen.string());
    main.NewDocument();
    ASSERT_EQ(Manager().Count(), 1);
    // The chosen folder is only the parent: the vehicle still gets its own folder below it, here
    // chosen/New1/New1.eng.
    EXPECT_EQ(fs::path(Manager().GetItem(0)->GetFileName()), chosen / "New1" / "New1.eng");
}

TEST_F(MainWindowTest, SaveOnANewDocumentAsksForAName)
{
    TFrmMain& main = Main();
    main.NewDocument();
    TDocument* document = Manager().GetActiveDocument();
    ASSERT_NE(document, nullptr);
    document->IncModified();
    // The target differs from the offer in folder, name and extension, so the checks below can
    // tell the user's choice from the suggestion.
    const std::string target = (Base() / "Loco" / "Named.wag").string();
    fs::create_directories(Base() / "Loco");
    Script.SaveAnswers.push_back(target);
    // Refreshes the save command after IncModified(). While disabled it would ignore the trigger.
    main.UpdateActions();
    main.ActFileSave->trigger();

    ASSERT_EQ(Script.SaveCalls.size(), 1u);
    EXPECT_EQ(Script.SaveCalls[0].Folder, (Base() / "New1").string() + "/");
    EXPECT_EQ(Script.SaveCalls[0].FileName, "New1.eng");
    // A new vehicle is an engine.
    EXPECT_EQ(Script.SaveCalls[0].DefaultExt, "eng");
    // Filter 2 goes with the extension "eng", as it does for an existing engine in the next test.
    EXPECT_EQ(Script.SaveCalls[0].FilterIndex, 2);
    EXPECT_EQ(document->GetFileName(), target);
    EXPECT_FALSE(document->IsNew());
    EXPECT_TRUE(fs::exists(target));
    auto* view = dynamic_cast<TView*>(document->View());
    ASSERT_NE(view, nullptr);
    // The caption follows the new name and shows it without the folder.
    EXPECT_EQ(view->Caption(), "Named.wag");
}

TEST_F(MainWindowTest, SaveAsOfAnEngineOffersTheEngineFilter)
{
    TFrmMain& main = Main();
    main.OpenFile(WriteVehicle("a/Loco.eng"));
    // The engine already has a file, so the dialog offers that file's own name instead of a
    // generated one.
    main.ActFileSaveAs->trigger();
    ASSERT_EQ(Script.SaveCalls.size(), 1u);
    EXPECT_EQ(Script.SaveCalls[0].DefaultExt, "eng");
    EXPECT_EQ(Script.SaveCalls[0].FilterIndex, 2);
    EXPECT_EQ(Script.SaveCalls[0].FileName, "Loco.eng");
}

TEST_F(MainWindowTest, GetFolderAnswersTheActiveDocumentsFolderOrNothing)
{
    TFrmMain& main = Main();
    // The text put in beforehand shows whether the call wrote to the buffer. The message is given
    // no size, so the buffer has room for a full path.
    char buffer[PATH_MAX] = "unchanged";
    // Without an active document the answer is 0 and the buffer stays as it was.
    EXPECT_EQ(SendMessage(&main, PM_GETFOLDER, 0, reinterpret_cast<LPARAM>(buffer)), 0);
    EXPECT_STREQ(buffer, "unchanged");

    const std::string file = WriteVehicle("a/Loco.eng");
    main.OpenFile(file);
    const std::string folder = fs::path(file).parent_path().string() + "/";
    // The result is the length of the text without its terminator, counting the closing slash.
    EXPECT_EQ(SendMessage(&main, PM_GETFOLDER, 0, reinterpret_cast<LPARAM>(buffer)), static_cast<LRESULT>(folder.size()));
    EXPECT_EQ(std::string(buffer), folder);

    // With 1 as the first parameter only the link between result and buffer is checked, not which
    // folder is named.
    const LRESULT length = SendMessage(&main, PM_GETFOLDER, 1, reinterpret_cast<LPARAM>(buffer));
    EXPECT_EQ(static_cast<size_t>(length), std::strlen(buffer));
}

TEST_F(MainWindowTest, FindActionAnswersTheFirstActionWithTheTag)
{
    TFrmMain& main = Main();
    // No action has this tag, and the answer is then 0, which the caller reads as a null pointer.
    EXPECT_EQ(SendMessage(&main, PM_FINDACTION, 12345), 0);
    // Messages return an integer, so the action's address travels as one and the caller casts it
    // back, as the plug-in test does.
    EXPECT_EQ(SendMessage(&main, PM_FINDACTION, 4), reinterpret_cast<LRESULT>(main.ActViewMessages));
    EXPECT_EQ(SendMessage(&main, PM_GETWINDOWMENU), reinterpret_cast<LRESULT>(main.MenuWindow));
}

TEST_F(MainWindowTest, RecentFilesGainClosedFilesAndLoseFailedOnes)
{
    TFrmMain& main = Main();
    const std::string file = WriteVehicle("a/Loco.eng");
    main.OpenFile(file);
    // Opening alone adds nothing: a file enters the list when it is closed.
    EXPECT_EQ(main.MRUList()->Count(), 0);
    main.ActFileClose->trigger();
    ASSERT_EQ(main.MRUList()->Count(), 1);
    EXPECT_EQ(main.MRUList()->Items().Strings(0), file);
    EXPECT_NE(main.MRUList()->Find(file), nullptr);
    // The drop-down of the open button holds one entry for the one recent file.
    EXPECT_EQ(main.MenuOpenDropDown->actions().size(), 1);

    // With the file gone, the entry still exists but opening it has to fail.
    fs::remove(file);
    // Triggering the entry tries to open the file. The failure is reported once, and the entry
    // leaves both the list and the drop-down.
    main.MRUList()->Find(file)->trigger();
    EXPECT_EQ(Manager().Count(), 0);
    EXPECT_EQ(Shown.size(), 1u);
    EXPECT_EQ(main.MRUList()->Count(), 0);
    EXPECT_TRUE(main.MenuOpenDropDown->actions().isEmpty());
}

TEST_F(MainWindowTest, RecentFilesLiveInTheRegistryUnderTheProgramsKey)
{
    const std::string file = WriteVehicle("a/Loco.eng");
    {
        // The block keeps this reference from being used after the second Main() call below, which
        // builds another window.
        TFrmMain& main = Main();
        main.OpenFile(file);
        main.CloseDocument();
        EXPECT_EQ(main.MRUList()->RegistryKey(), "Software\\Quorlin\\Corvane\\Recent File List");
    }
    // The new window has opened and closed nothing itself, so its one entry can only come from
    // what the first one stored.
    TFrmMain& again = Main();
    ASSERT_EQ(again.MRUList()->Count(), 1);
    EXPECT_EQ(again.MRUList()->Items().Strings(0), file);
    const QList<QAction*> entries = again.MenuRecent->actions();
    ASSERT_GE(entries.size(), 3);
    EXPECT_FALSE(entries[0]->isVisible());
    EXPECT_EQ(entries[0]->text(), "Vymazat seznam");
}

TEST_F(MainWindowTest, CommandLineFileIsOpenedOnceTheLoopRuns)
{
    const std::string file = WriteVehicle("a/Loco.eng");
    TFrmMain& main = Main({QStringLiteral("Corvane"), QString::fromStdString(file)});
    // Building the window opens nothing yet. The file waits for the event loop, so without
    // ProcessEvents() the count would stay 0.
    EXPECT_EQ(Manager().Count(), 0);
    ProcessEvents();
    ASSERT_EQ(Manager().Count(), 1);
    EXPECT_EQ(Manager().GetItem(0)->GetFileName(), file);
    EXPECT_EQ(Manager().GetActiveDocument(), Manager().GetItem(0));
    (void)main;
}

TEST_F(MainWindowTest, MissingCommandLineFileIsIgnoredSilently)
{
    Main({QStringLiteral("Corvane"), QString::fromStdString((Base() / "missing.eng").string())});
    // The check of the file also waits for the loop. Without this call the test would pass before
    // the missing file was even looked at.
    ProcessEvents();
    EXPECT_EQ(Manager().Count(), 0);
    EXPECT_TRUE(Shown.empty());
    EXPECT_TRUE(Boxes.Texts.empty());
}

TEST_F(MainWindowTest, PlugInsPutTheirActionsIntoTheActionListAndTheExtrasMenu)
{
    // The second argument is the plug-in folder. The build supplies the path of a folder with a
    // test plug-in.
    TFrmMain& main = Main({QStringLiteral("Corvane")}, CORVANE_TEST_ACTION_PLUGIN_DIR);
    EXPECT_TRUE(main.PlugInErrors().empty());
    // A plug-in's action is found by its tag through the same message as the program's own
    // actions.
    auto* action = reinterpret_cast<QAction*>(SendMessage(&main, PM_FINDACTION, 77));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), QString::fromUtf8("Náhled popisu"));
    EXPECT_TRUE(main.ActionList()->Actions().contains(action));
    EXPECT_TRUE(main.MenuExtras->actions().contains(action));

    main.OpenFile(WriteVehicle("a/Loco.eng"));
    // The counterpart of the first test, where the extras button stayed hidden with a document
    // open because the menu was empty.
    main.UpdateActions();
    EXPECT_TRUE(BarButtonVisible(main.MenuExtras));
}

// Closes the window twice with two modified documents, once cancelled and once agreed to. The
// Closed signal may come only the second time.
TEST_F(MainWindowTest, QuitClosesOnlyWhenEveryDocumentAgrees)
{
    TFrmMain& main = Main();
    main.show();
    main.OpenFile(WriteVehicle("a/One.eng"))->IncModified();
    main.OpenFile(WriteVehicle("b/Two.eng"))->IncModified();
    int closed = 0;
    // Counts the signal rather than noting it, so a close reported twice would also fail.
    QObject::connect(&main, &TFrmMain::Closed, [&] { ++closed; });

    // The documents are asked, the last first; Cancel keeps the editor
    // running with every window as it was, and asks no further.
    Boxes.Answers = {mrCancel, mrNo};
    EXPECT_FALSE(main.close());
    EXPECT_EQ(closed, 0);
    // One box means that the cancel ended the questions, and the second answer was not used.
    EXPECT_EQ(Boxes.Texts.size(), 1u);
    EXPECT_EQ(Manager().Count(), 2);

    // Replaces the whole list, so the answer left over from the first attempt does not mix with
    // these two.
    Boxes.Answers = {mrNo, mrNo};
    EXPECT_TRUE(main.close());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Manager().Count(), 0);
    // The texts add up over both attempts: one from the cancelled close and two from this one.
    EXPECT_EQ(Boxes.Texts.size(), 3u);
}

TEST_F(MainWindowTest, CancelWhileQuittingKeepsTheUnmodifiedWindowsToo)
{
    TFrmMain& main = Main();
    main.show();
    main.OpenFile(WriteVehicle("a/Edited.eng"))->IncModified();
    TDocument* untouched = main.OpenFile(WriteVehicle("b/Untouched.eng"));
    // A QPointer turns null when its window is destroyed, so it can still be asked afterwards. A
    // plain pointer would be left dangling.
    QPointer<QWidget> untouchedWindow = dynamic_cast<QWidget*>(untouched->View());
    ASSERT_FALSE(untouchedWindow.isNull());

    // The documents are asked from the last to the first. The untouched one comes last in the list
    // and would already be closed if each window went as soon as its turn was over.
    Boxes.Answers = {mrCancel};
    EXPECT_FALSE(main.close());
    // Lets a window that was marked for later deletion really go, so that the null check below
    // would notice it.
    ProcessEvents();
    EXPECT_EQ(Manager().Count(), 2);
    EXPECT_EQ(Manager().IndexOf(untouched), 1);
    EXPECT_FALSE(untouchedWindow.isNull());
    // The unmodified document causes no question of its own.
    EXPECT_EQ(Boxes.Texts.size(), 1u);
}

TEST_F(MainWindowTest, WarningsCommandAndTheWindowsListFollowEachOther)
{
    TFrmMain& main = Main();
    // The unknown token gives the document a warning while the file still opens, so the list has
    // something to show.
    TDocument* document = main.OpenFile(WriteVehicle("a/Loco.eng", "\tNoSuchToken ( 1 )\r\n"));
    ASSERT_NE(document, nullptr);
    // Without a view factory passed to Main(), documents get the plain view.
    auto* view = dynamic_cast<TPlainView*>(document->View());
    ASSERT_NE(view, nullptr);
    ASSERT_GE(view->WarningsList()->Count(), 1);
    EXPECT_EQ(view->WarningsList()->Item(0), document->Warnings().Strings(0));
    EXPECT_EQ(view->FileNameText(), QString::fromStdString(document->GetFileName()));

    main.ActViewMessages->trigger();  // unchecks: the list hides
    EXPECT_FALSE(view->WarningsVisible());
    main.ActViewMessages->trigger();
    EXPECT_TRUE(view->WarningsVisible());

    // Hidden from the window itself: the command follows without echo.
    view->WarningsList()->close();
    // Hiding the list from its own side has to uncheck the command without triggering it, as a
    // trigger would switch the list back on.
    EXPECT_FALSE(main.ActViewMessages->isChecked());
    EXPECT_FALSE(view->WarningsVisible());
}

TEST_F(MainWindowTest, DocumentWindowsKeepEntriesInTheWindowMenu)
{
    TFrmMain& main = Main();
    // One fixed entry is there before any document is open.
    ASSERT_EQ(main.MenuWindow->actions().size(), 1);
    TDocument* one = main.OpenFile(WriteVehicle("a/One.eng"));
    main.OpenFile(WriteVehicle("b/Two.eng"));
    QList<QAction*> entries = main.MenuWindow->actions();
    // The fixed entry, a separator and two windows make four. The windows stand in the order in
    // which they were opened.
    ASSERT_EQ(entries.size(), 4);
    EXPECT_TRUE(entries[1]->isSeparator());
    EXPECT_EQ(entries[2]->text(), "One.eng");
    EXPECT_EQ(entries[3]->text(), "Two.eng");

    // The second document was opened last, so choosing the first entry has to change both the
    // active document and the navigation view.
    entries[2]->trigger();
    EXPECT_EQ(Manager().GetActiveDocument(), one);
    EXPECT_EQ(main.NavView(), dynamic_cast<QWidget*>(one->View()));

    Manager().CloseDocument(one);
    ProcessEvents();
    // One window entry goes. The fixed entry, the separator and the other window remain.
    EXPECT_EQ(main.MenuWindow->actions().size(), 3);
}

TEST_F(MainWindowTest, ClosingTheLastDocumentClearsTheNavigationView)
{
    TFrmMain& main = Main();
    TDocument* document = main.OpenFile(WriteVehicle("a/Loco.eng"));
    EXPECT_EQ(main.NavView(), dynamic_cast<QWidget*>(document->View()));
    auto* view = dynamic_cast<TView*>(document->View());
    // Closes the window itself instead of using the command, and the document has to leave the
    // manager with it.
    view->close();
    ProcessEvents();
    EXPECT_EQ(Manager().Count(), 0);
    // The main window must not hold on to a view whose document is gone.
    EXPECT_EQ(main.NavView(), nullptr);
}

TEST_F(MainWindowTest, ClearFolderRemovesTheNamedFolderOnly)
{
    TFrmMain& main = Main();
    // The folder name has a letter outside ASCII, and the folder holds a subfolder and a file, so
    // removal has to cope with both.
    const fs::path folder = Base() / "Nový1";
    fs::create_directories(folder / "Sound");
    testsupport::WriteFile(folder / "New1.eng", "x");
    const std::string text = folder.string();
    // The message carries only the address of the text, so the string has to live until the call
    // returns. The removal is complete by then, as the next line checks.
    SendMessage(&main, PM_NOTIFYMAIN, nmClearFolder, reinterpret_cast<LPARAM>(text.c_str()));
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_TRUE(fs::exists(Base()));
    EXPECT_TRUE(Shown.empty());
}

TEST_F(MainWindowTest, SavingFollowsTheSaveModeOfTheSettings)
{
    TFrmMain& main = Main();
    const std::string file = WriteVehicle("a/Loco.eng", "\tcomment ( by the author )\r\n");
    auto* document = dynamic_cast<TEngDocument*>(main.OpenFile(file));
    ASSERT_NE(document, nullptr);
    // Changes the mass in the model and not through a field of a window. The modified count
    // therefore has to be raised by hand, and the refresh enables the save command for the trigger
    // that follows.
    const auto massTo = [&](double tons) {
        TSimObjBase* mass = document->Wagon()->QueryValueByName("Mass");
        const TConvType unit = muMetricTons;
        // The number is read through its address together with its unit, so 90 in metric tons
        // appears in the file as "90t".
        mass->GetValue(0)->ChangeValue(&tons, true, 0, unit);
        document->IncModified();
        main.UpdateActions();
    };
    // Vehicle files are UTF-16 on disk, so they are converted before anything is searched in them.
    const auto text = [&](const std::string& path) { return testsupport::FromUtf16le(testsupport::ReadFile(path)); };

    // By default the file keeps its text; only the value changes.
    massTo(90);
    main.ActFileSave->trigger();
    // The search text spans two lines, so it proves both that the mass changed and that the
    // comment still follows it directly.
    EXPECT_NE(text(file).find("\tMass ( 90t )\r\n\tcomment ( by the author )\r\n"), std::string::npos) << text(file);

    // "Uložit jako" takes the same choice: here the rewrite.
    Settings().SetSaveMode(svRewrite);
    massTo(100);
    // The copy goes to a second file, so the rewritten text can be told apart from the one saved
    // before.
    const std::string other = (std::filesystem::path(file).parent_path() / "Other.eng").string();
    Script.SaveAnswers.push_back(other);
    main.ActFileSaveAs->trigger();
    // The rewrite does not carry over the author's comment, while the changed mass is still
    // written.
    EXPECT_EQ(text(other).find("by the author"), std::string::npos) << text(other);
    EXPECT_NE(text(other).find("\tMass ( 100t )\r\n"), std::string::npos) << text(other);
}

}  // namespace
}  // namespace editortest

namespace editortest {
namespace {

// A message box sits over the window it is about: with a tool window such as
// the navigation bar active, over the active document's window.
TEST_F(MainWindowTest, MessageBoxesSitOverTheActiveDocumentsWindow)
{
    TFrmMain& main = Main();
    TDocument* document = main.OpenFile(WriteVehicle("a/Loco.eng"));
    ASSERT_NE(document, nullptr);
    auto* view = dynamic_cast<QWidget*>(document->View());
    ASSERT_NE(view, nullptr);
    QWidget tool(nullptr, Qt::Tool);
    // The tool window has no parent and belongs to no document, so the box's owner cannot be found
    // by going up from it.
    tool.show();
    QApplication::setActiveWindow(&tool);
    // If the tool window were not active, the next check could pass without testing anything.
    ASSERT_EQ(QApplication::activeWindow(), &tool);
    EXPECT_EQ(MessageBoxOwner(), view);
    main.CloseDocument();
    // With no document left, the active window itself becomes the owner, even though it is a tool
    // window.
    EXPECT_EQ(MessageBoxOwner(), &tool);
}

}  // namespace
}  // namespace editortest
