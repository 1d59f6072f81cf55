/*
 * Runs the editor's main window: a strip of menus and tool bar that creates, opens, saves and
 * closes documents through the TDocManager, while the documents show in windows of their own.
 * Commands, drops, the command line and messages end in the same few methods, mostly wrapped in
 * Guarded, which turns an exception into a message. State flows back in UpdateActions, which polls
 * the active document whenever the event loop is about to wait. The constructor's order matters:
 * actions, then menus, tool bar and edit actions, and only then the polling, documents and
 * plug-ins that use them.
 */
#include "editor/app/MainWindow.h"

#include "components/MRUList.h"
#include "documents/EngDocument.h"
#include "documents/Helper.h"
#include "editor/app/ActionList.h"
#include "editor/app/EditActions.h"
#include "editor/app/FileDrop.h"
#include "editor/app/FontSetUp.h"
#include "editor/app/PlainView.h"
#include "editor/app/StyleIcons.h"
#include "editor-controls/CRVPathEdit.h"
#include "editor/dialogs/AboutDlg.h"
#include "editor/dialogs/DlgOptions.h"
#include "support/Exception.h"
#include "support/ExceptionDisplay.h"
#include "support/MsgDlgs.h"
#include "support/OnlUpd.h"
#include "support/Settings.h"
#include "support/Translate.h"

#include <QCoreApplication>
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Folders kept in the settings may be written the Windows way.
std::string DiskPath(std::string path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// An empty folder stays empty instead of becoming the root "/". NewDocument relies on that to tell
// a cancelled folder dialog from a chosen folder, and it appends a name straight to the result, so
// the closing slash must be there.
std::string WithSeparator(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder.push_back('/');
    return folder;
}

// Compares the paths as text without touching the disk: "/t/New1/../New1" and "/t/new1" count as
// the same folder.
bool SameTextPath(const fs::path& a, const fs::path& b)
{
    return QString::fromStdString(a.lexically_normal().string())
               .compare(QString::fromStdString(b.lexically_normal().string()), Qt::CaseInsensitive) == 0;
}

// The simulator's folders have no fixed letter case: take an existing
// folder that matches each name without regard to case.
fs::path ExistingCase(fs::path base, std::initializer_list<const char*> names)
{
    // Each step builds on the one before: from "/sim" with a folder "TRAINS", the name "Trains"
    // gives "/sim/TRAINS", and "Trainset" is searched for in there. Where nothing matches, the
    // name is appended as written, so the result may be a path that does not exist.
    for (const char* name : names) {
        std::error_code error;
        fs::path next = base / name;
        if (!fs::exists(next, error))
            for (const auto& entry : fs::directory_iterator(base, error))
                if (entry.is_directory(error) &&
                    QString::fromStdString(entry.path().filename().string()).compare(QString::fromUtf8(name), Qt::CaseInsensitive) == 0) {
                    next = entry.path();
                    break;
                }
        base = next;
    }
    return base;
}

// One row per built-in command. Member says which TFrmMain pointer receives the action; an empty
// Hint or Shortcut means none. Captions and hints are only marked for translation in the table,
// and tr() translates them in CreateActions.
struct TActionRow {
    QAction* TFrmMain::*Member;
    const char* Name;
    const char* Category;
    const char* Caption;
    const char* Hint;
    const char* Shortcut;
    bool Hidden;
    bool Disabled;
    bool Checkable;
    bool Checked;
    // FindByTag answers with the first match, so a Tag by which PM_FINDACTION should reach a
    // command has to be unique and not 0, which most rows share.
    int Tag;
    int Icon;  // a QStyle::StandardPixmap, or -1
};

const TActionRow ActionRows[] = {
    {&TFrmMain::ActFileNew, "ActFileNew", "File", QT_TRANSLATE_NOOP("TFrmMain", "Nový ..."), QT_TRANSLATE_NOOP("TFrmMain", "Vytvořit novou konfiguraci"), "Ctrl+N", false, false, false, false, 0, QStyle::SP_FileIcon},
    {&TFrmMain::ActFileOpen, "ActFileOpen", "File", QT_TRANSLATE_NOOP("TFrmMain", "Otevrít"), QT_TRANSLATE_NOOP("TFrmMain", "Otevřít stávající konfiguraci"), "Ctrl+O", false, false, false, false, 0, QStyle::SP_DialogOpenButton},
    {&TFrmMain::ActFileSave, "ActFileSave", "File", QT_TRANSLATE_NOOP("TFrmMain", "Uložit"), QT_TRANSLATE_NOOP("TFrmMain", "Uložit konfiguraci"), "Ctrl+S", true, true, false, false, 0, QStyle::SP_DialogSaveButton},
    {&TFrmMain::ActFileSaveAs, "ActFileSaveAs", "File", QT_TRANSLATE_NOOP("TFrmMain", "Uložit jako ..."), QT_TRANSLATE_NOOP("TFrmMain", "Uložení konfigurace pod jiným názvem"), "F2", false, false, false, false, 0, -1},
    {&TFrmMain::ActFileClose, "ActFileClose", "File", QT_TRANSLATE_NOOP("TFrmMain", "Zavrít"), QT_TRANSLATE_NOOP("TFrmMain", "Zavrít konfiguraci"), "Ctrl+W", true, false, false, false, 0, QStyle::SP_DialogCloseButton},
    {&TFrmMain::ActFileQuit, "ActFileQuit", "File", QT_TRANSLATE_NOOP("TFrmMain", "Konec"), QT_TRANSLATE_NOOP("TFrmMain", "Corvane ukončit"), "", false, false, false, false, 0, -1},
    {&TFrmMain::ActOptions, "ActOptions", "Options", QT_TRANSLATE_NOOP("TFrmMain", "Nastavení ..."), QT_TRANSLATE_NOOP("TFrmMain", "Grundeinstellungen von Corvane verändern"), "F8", false, false, false, false, 0, QStyle::SP_FileDialogDetailedView},
    {&TFrmMain::ActHelpHelp, "ActHelpHelp", "Help", QT_TRANSLATE_NOOP("TFrmMain", "Nápoveda"), "", "", false, false, false, false, 0, QStyle::SP_DialogHelpButton},
    {&TFrmMain::ActHelpInfo, "ActHelpInfo", "Help", QT_TRANSLATE_NOOP("TFrmMain", "Info ..."), "", "", false, false, false, false, 0, QStyle::SP_MessageBoxInformation},
    {&TFrmMain::ActWindowCascade, "ActWindowCascade", "Window", QT_TRANSLATE_NOOP("TFrmMain", "Zarovnat"), QT_TRANSLATE_NOOP("TFrmMain", "Fenster überlappend anordnen"), "", false, false, false, false, 0, -1},
    {&TFrmMain::ActViewMessages, "ActViewMessages", "View", QT_TRANSLATE_NOOP("TFrmMain", "Zobrazit hlášení"), "", "", true, false, true, true, 4, -1},
    {&TFrmMain::ActViewText, "ActViewText", "View", QT_TRANSLATE_NOOP("TFrmMain", "Zobrazit jako text"), "", "", false, false, true, false, 0, -1},
};

}  // namespace

// Fields of the Setup left empty fall back to Qt's file dialogs, the program's own arguments and
// TPlainView, so a caller sets just what it wants different.
TFrmMain::TFrmMain(TSettings& settings, Setup setup)
    : QMainWindow(nullptr),
      FSettings(settings),
      FDialogs(setup.Dialogs ? std::move(setup.Dialogs) : CreateFileDialogs(this)),
      FArguments(setup.Arguments ? *setup.Arguments : QCoreApplication::arguments()),
      FActionList(new TActionList(this))
{
    setWindowTitle(QCoreApplication::translate("TFrmMain", "Corvane CZ"));
    setAcceptDrops(true);
    qApp->installEventFilter(new TFileDropRouter(this));
    // Path edits ask the main window for the simulator's folder.
    TCRVPathEdit::SetFolderSource(this);
    // Each step uses what earlier ones made: the menus take the actions, the tool bar takes
    // MenuOpenDropDown, and the edit actions need ToolBar and MenuView, before which their menu
    // goes.
    CreateActions();
    CreateMenus();
    CreateToolBar();
    FEditActions = new TEditActions(this, menuBar(), MenuView, ToolBar, [this] { return ActiveView(); });

    // A strip across the top of the screen. Measuring it is the window's first text.
    TFontSetUp::Wait();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.topLeft());
        resize(area.width(), sizeHint().height());
    }

    // Connected only after FEditActions is set, since UpdateActions uses it without a check. The
    // signal comes each time the event loop runs out of work, so the commands follow the document
    // without it having to announce changes.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TFrmMain::UpdateActions);

    TDocManager& manager = InitDocManager();
    manager.SetMainWindow(this);
    FTemplate = TEngDocument::HeadlessTemplate();
    TViewFactory viewClass = setup.ViewClass ? std::move(setup.ViewClass)
                                             : [](TDocument& document, TFrmMain& owner) -> TView* { return new TPlainView(document, &owner); };
    FTemplate.ViewClass = [this, viewClass](TDocument& document) -> TDocView* {
        ApplySaveMode(&document);
        TView* view = viewClass(document, *this);
        view->show();
        return view;
    };
    FTemplate.C22 = '0';
    FTemplate.C21 = 'D';

    TActionList::SetTag(ActViewMessages, 4);

    CheckOnlineUpdate([this](const std::string& caption) {
        MenuHelp->addSeparator();
        QAction* entry = MenuHelp->addAction(QString::fromStdString(caption));
        connect(entry, &QAction::triggered, this, [this] { Guarded([] { ExecOnlineUpdate(); }); });
    });

    FPlugInErrors = CheckPlugIns(
        static_cast<QObject*>(FActionList),
        [this](void* action) {
            // A plug-in hands back a bare pointer: Find compares it with the list's own actions
            // before it is used as a QAction, and one that is not among them gets no menu entry.
            if (QAction* own = FActionList->Find(action))
                MenuExtras->addAction(own);
        },
        setup.PlugInFolder);
    for (const TPlugInLoadError& error : FPlugInErrors)
        qWarning("%s: %s", error.FileName.c_str(), error.Message.c_str());

    // The command line is opened once the message loop runs.
    QMetaObject::invokeMethod(this, [this] { SendMessage(this, PM_NOTIFYMAIN, nmOpenCommandLine, 0); }, Qt::QueuedConnection);
}

TFrmMain::~TFrmMain()
{
    // Only when this window is still the source: another one registered since keeps its place. The
    // document manager below is checked the same way.
    if (TCRVPathEdit::FolderSource() == this)
        TCRVPathEdit::SetFolderSource(nullptr);
    // UpdateActions reads members that are about to go, so the polling ends before the documents
    // close.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        disconnect(dispatcher, nullptr, this, nullptr);
    // Documents still open report to the recent-files list while they go.
    if (TDocManager* manager = DocManager()) {
        if (manager->MainWindow() == this) {
            manager->Clear();
            manager->SetMainWindow(nullptr);
        }
    }
    delete FMRUList;
    FMRUList = nullptr;
}

void TFrmMain::CreateActions()
{
    for (const TActionRow& row : ActionRows) {
        auto* action = new QAction(tr(row.Caption), FActionList);
        action->setObjectName(QString::fromLatin1(row.Name));
        TActionList::SetCategory(action, QString::fromLatin1(row.Category));
        TActionList::SetTag(action, row.Tag);
        if (*row.Hint) {
            action->setToolTip(tr(row.Hint));
            action->setStatusTip(tr(row.Hint));
        }
        if (*row.Shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(row.Shortcut)));
        // The user works in the editor windows: the commands' keys must act there too.
        action->setShortcutContext(Qt::ApplicationShortcut);
        if (row.Icon >= 0)
            FPendingIcons.emplace_back(action, row.Icon);
        action->setCheckable(row.Checkable);
        action->setChecked(row.Checked);
        action->setVisible(!row.Hidden);
        action->setEnabled(!row.Disabled);
        // Writes the new action into the window's own member, for example ActFileNew for the first
        // row. The connects below and the menus use these members unchecked, so the table has to
        // fill each one they name.
        this->*row.Member = action;
    }
    connect(ActFileNew, &QAction::triggered, this, [this] { NewDocument(); });
    connect(ActFileOpen, &QAction::triggered, this, [this] { OpenDocumentDialog(); });
    connect(ActFileSave, &QAction::triggered, this, [this] { SaveDocument(); });
    connect(ActFileSaveAs, &QAction::triggered, this, [this] { SaveDocumentAs(); });
    connect(ActFileClose, &QAction::triggered, this, [this] { CloseDocument(); });
    connect(ActFileQuit, &QAction::triggered, this, [this] { close(); });
    connect(ActOptions, &QAction::triggered, this, [this] {
        Guarded([this] {
            if (!ExecuteOptionsDialog(FSettings, this))
                return;
            // Open windows follow new preferred units as well, and open files
            // save with the new choice (closing may save them).
            if (TDocManager* manager = DocManager())
                for (int i = 0; i < manager->Count(); ++i) {
                    ApplySaveMode(manager->GetItem(i));
                    if (TDocView* view = manager->GetItem(i)->View())
                        SendMessage(view, PM_UPDATEVIEW, UpdatePreferredUnits, 0);
                }
        });
    });
    connect(ActHelpInfo, &QAction::triggered, this, [this] { ShowAboutDialog(this); });
    connect(ActWindowCascade, &QAction::triggered, this, [this] { Cascade(); });
    connect(ActViewMessages, &QAction::triggered, this, [this](bool checked) { ViewMessagesExecuted(checked); });
    connect(ActViewText, &QAction::triggered, this, [this](bool checked) {
        if (FTextView)
            FTextView->setVisible(checked);
    });
}

void TFrmMain::CreateMenus()
{
    QMenuBar* bar = menuBar();
    MenuFile = bar->addMenu(QCoreApplication::translate("TFrmMain", "&Soubor"));
    MenuFile->addAction(ActFileNew);
    MenuFile->addAction(ActFileOpen);
    MenuFile->addAction(ActFileSave);
    MenuFile->addAction(ActFileSaveAs);
    MenuFile->addAction(ActFileClose);
    MenuFile->addSeparator();
    MenuRecent = MenuFile->addMenu(QCoreApplication::translate("TFrmMain", "Otevrít použitý"));
    MenuFile->addSeparator();
    MenuFile->addAction(ActOptions);
    MenuFile->addSeparator();
    MenuFile->addAction(ActFileQuit);

    MenuView = bar->addMenu(QCoreApplication::translate("TFrmMain", "&Vzhled"));
    MenuView->addAction(ActViewText);
    MenuView->addAction(ActViewMessages);
    MenuView->menuAction()->setVisible(false);

    MenuExtras = bar->addMenu(QCoreApplication::translate("TFrmMain", "&Extras"));
    MenuExtras->menuAction()->setVisible(false);

    MenuWindow = bar->addMenu(QCoreApplication::translate("TFrmMain", "&Okno"));
    MenuWindow->addAction(ActWindowCascade);
    MenuWindow->menuAction()->setVisible(false);

    MenuHelp = bar->addMenu(QCoreApplication::translate("TFrmMain", "Nápověda"));
    // There is no help file to open, and a menu entry that does nothing
    // misleads: the help command stays in the action list, out of sight.
    ActHelpHelp->setVisible(false);
    MenuHelp->addAction(ActHelpHelp);
    MenuHelp->addAction(ActHelpInfo);

    // Made here and not with the tool bar, because the recent-files list fills it as well as
    // MenuRecent; CreateToolBar later hangs it on the open button.
    MenuOpenDropDown = new QMenu(this);

    FMRUList = new TMRUList(this);
    FMRUList->SetKey("Quorlin\\Corvane");
    FMRUList->SetClearListCaption(tr("Vymazat seznam").toStdString());
    FMRUList->SetEmptyCaption(tr("<prázdný>").toStdString());
    FMRUList->SetShowClearList(false);
    FMRUList->SetMenuItem(MenuRecent);
    FMRUList->SetDropDownMenu(MenuOpenDropDown);
    FMRUList->SetOnClick([this](TMRUList&, QAction*, const std::string& fileName) { OpenFile(fileName); });
    FMRUList->Loaded();
}

void TFrmMain::CreateToolBar()
{
    ToolBar = addToolBar(QStringLiteral("Standard"));
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setMovable(false);
    ToolBar->addAction(ActFileNew);
    ToolBar->addAction(ActFileOpen);
    if (auto* open = qobject_cast<QToolButton*>(ToolBar->widgetForAction(ActFileOpen))) {
        open->setMenu(MenuOpenDropDown);
        open->setPopupMode(QToolButton::MenuButtonPopup);
    }
    ToolBar->addAction(ActFileSave);
    ToolBar->addSeparator();
    ToolBar->addAction(ActOptions);
    // The tool bar shows its icons at once; a menu's come when it first opens.
    GiveIconsShownIn(ToolBar->actions());
    for (QAction* entry : menuBar()->actions())
        if (QMenu* menu = entry->menu())
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { GiveIconsShownIn(menu->actions()); });
}

// Sets the waiting icons of the actions now shown and takes those pairs off the list, so each icon
// is made once. An action on the tool bar, such as ActFileNew, has its icon before the file menu
// first opens.
void TFrmMain::GiveIconsShownIn(const QList<QAction*>& shown)
{
    std::erase_if(FPendingIcons, [this, &shown](const std::pair<QAction*, int>& pending) {
        if (!shown.contains(pending.first))
            return false;
        pending.first->setIcon(StandardIcon(static_cast<QStyle::StandardPixmap>(pending.second), this));
        return true;
    });
}

// Stands between the commands and Qt, whose event loop does not support exceptions leaving a slot.
// Calls may nest: an error inside OpenFile is shown there, and the command that called OpenFile
// goes on. Only types derived from std::exception are caught.
void TFrmMain::Guarded(const std::function<void()>& command)
{
    try {
        command();
    } catch (const std::exception& e) {
        ShowException(e);
    }
}

TView* TFrmMain::ActiveView() const
{
    TDocManager* manager = DocManager();
    TDocument* document = manager ? manager->GetActiveDocument() : nullptr;
    return document ? dynamic_cast<TView*>(document->View()) : nullptr;
}

// Brings menus, check marks and the text view in line with the active document. It runs on every
// pause of the event loop, so it must stay cheap and must not assume that something changed since
// the last call.
void TFrmMain::UpdateActions()
{
    TDocManager* manager = DocManager();
    TDocument* document = manager ? manager->GetActiveDocument() : nullptr;
    TMSTSParser* parser = nullptr;
    QString caption;
    FEditActions->Update();
    if (document) {
        ActFileSave->setVisible(true);
        ActFileSave->setEnabled(document->Modified() != 0);
        if (TView* view = ActiveView()) {
            // While FNotifyLock is above zero ViewMessagesExecuted sends nothing, so a check mark
            // that follows the view is not reported back to that view. It is a counter and not a
            // flag, so that raised and lowered pairs may nest.
            ++FNotifyLock;
            ActViewMessages->setChecked(view->WarningsVisible());
            --FNotifyLock;
            caption = view->Caption();
        }
        parser = document->ShownParser();
        ActFileSaveAs->setVisible(true);
        ActFileClose->setVisible(true);
        ActViewMessages->setVisible(true);
        // This menu is filled with plug-in actions; without any it stays hidden even with a
        // document open.
        MenuExtras->menuAction()->setVisible(!MenuExtras->actions().isEmpty());
        MenuView->menuAction()->setVisible(true);
        MenuWindow->menuAction()->setVisible(true);
    } else {
        ActFileSave->setVisible(false);
        ActFileSaveAs->setVisible(false);
        ActFileClose->setVisible(false);
        ActViewMessages->setVisible(false);
        MenuView->menuAction()->setVisible(false);
        MenuExtras->menuAction()->setVisible(false);
        MenuWindow->menuAction()->setVisible(false);
    }
    // The text view is called only when the parser pointer or the caption differs from the last
    // call. After the last document closes, the null parser and empty caption are passed on once.
    if (FTextViewFollow && (parser != FTextViewParser || caption != FTextViewCaption)) {
        FTextViewParser = parser;
        FTextViewCaption = caption;
        FTextViewFollow(parser, caption);
    }
}

void TFrmMain::SetTextView(QWidget* window, TTextViewFollow follow)
{
    FTextView = window;
    FTextViewFollow = std::move(follow);
    // Forgets what was last passed on, so the next UpdateActions gives a new follower the document
    // that is already open.
    FTextViewParser = nullptr;
    FTextViewCaption.clear();
}

void TFrmMain::ActivateOpened(TDocument* document)
{
    if (!document)
        return;
    if (auto* view = dynamic_cast<TView*>(document->View()))
        view->Activated();
}

TDocument* TFrmMain::OpenFile(const std::string& fileName)
{
    TDocument* document = nullptr;
    Guarded([&] {
        document = DocManager()->OpenDocument(FTemplate, fileName);
        // The document is already assigned, so an exception in here still lets OpenFile return it;
        // one from OpenDocument leaves null.
        ActivateOpened(document);
    });
    return document;
}

// The folder for a new vehicle or for the open dialog, with a closing slash. In ask mode the
// folder dialog appears only for a new document; for opening, the empty result makes the file
// dialog start where it last was.
std::string TFrmMain::BaseFolder(bool forNewDocument)
{
    switch (FSettings.PathMode()) {
    case pmMSTS:
        return WithSeparator(ExistingCase(DiskPath(FSettings.MSTSPath()), {"Trains", "Trainset"}).string());
    case pmUser:
        return WithSeparator(DiskPath(FSettings.UserPath()));
    default:
        return forNewDocument ? WithSeparator(FDialogs->BrowseFolder(tr("Vyberte adresář:").toStdString())) : std::string();
    }
}

void TFrmMain::NewDocument()
{
    Guarded([this] {
        const std::string base = BaseFolder(true);
        if (base.empty() && FSettings.PathMode() == pmAskPath)
            return;
        // The folder and the file share one name, and the folder is made only
        // when the vehicle is saved: a new vehicle left unsaved leaves nothing.
        fs::path file;
        // With New1 and New2 on the disk the loop stops at n = 3 and gives New3/New3.eng under the
        // base folder. Just the folder is tested, so even an empty one takes up its number.
        for (int n = 1;; ++n) {
            const std::string name = Format("New%d", n);
            const fs::path folder = fs::path(base + name);
            file = folder / (name + ".eng");
            if (!fs::exists(folder))
                break;
        }
        TDocument* document = DocManager()->CreateDocument(FTemplate, file.string());
        if (!document)
            return;
        ActivateOpened(document);
    });
}

void TFrmMain::OpenDocumentDialog()
{
    Guarded([this] {
        const std::string fileName = FDialogs->OpenFileName(BaseFolder(false));
        if (!fileName.empty())
            OpenFile(fileName);
    });
}

// Copies the save setting into a vehicle document; other document types are left as they are. It
// is called on opening, after the options dialog and right before both save commands write, so the
// setting in force at that time counts.
void TFrmMain::ApplySaveMode(TDocument* document) const
{
    if (auto* vehicle = dynamic_cast<TEngDocument*>(document))
        vehicle->SetSaveStyle(FSettings.SaveMode() == svRewrite ? ssRewrite : ssKeepText);
}

void TFrmMain::SaveDocument()
{
    Guarded([this] {
        TDocument* document = DocManager()->GetActiveDocument();
        if (!document)
            return;
        if (document->IsNew() || document->GetReadOnly()) {
            SaveDocumentAs();
        } else {
            ApplySaveMode(document);
            DocManager()->SaveDocument(document, std::string());
        }
    });
}

void TFrmMain::SaveDocumentAs()
{
    Guarded([this] {
        TDocument* document = DocManager()->GetActiveDocument();
        if (!document)
            return;
        const fs::path current(document->GetFileName());
        const auto* vehicle = dynamic_cast<const TEngDocument*>(document);
        const bool engine = vehicle && vehicle->IsEngineFile();
        // A new vehicle's own folder comes into being with its first save, so
        // that the dialog can offer it; a cancelled or failed save takes it back.
        std::error_code ignored;
        const fs::path folder = current.parent_path();
        // True only when this very call made the folder: one that existed before must not be taken
        // back. IsNew is tested first, so no folder is made for a document that already has its
        // file.
        const bool madeFolder = document->IsNew() && !folder.empty() && !fs::exists(folder, ignored) &&
                                fs::create_directories(folder, ignored);
        struct TUnmade {
            fs::path Folder;
            bool Made;
            // Runs on every way out, be it a cancelled dialog, an exception from SaveDocument on
            // its way to Guarded, or success. After a save into the folder it is no longer empty
            // and stays; after a save elsewhere it goes.
            ~TUnmade()
            {
                std::error_code ec;
                if (Made && fs::is_empty(Folder, ec))
                    fs::remove(Folder, ec);
            }
        } unmade{folder, madeFolder};
        // Engine files suggest "eng" and filter 2, others "wag" and filter 1, in the order of
        // SaveDialogFilter.
        const std::string chosen = FDialogs->SaveFileName(WithSeparator(folder.string()), document->GetDisplayName(),
                                                          engine ? "eng" : "wag", engine ? 2 : 1);
        if (chosen.empty())
            return;
        // Saved elsewhere, the document's own folder is no longer a temporary one.
        if (!SameTextPath(fs::path(chosen).parent_path(), current.parent_path()))
            document->ClearNewMark();
        ApplySaveMode(document);
        DocManager()->SaveDocument(document, chosen);
        document->UpdateCaption();
    });
}

void TFrmMain::CloseDocument()
{
    Guarded([] {
        if (TDocManager* manager = DocManager())
            manager->CloseDocument(manager->GetActiveDocument());
    });
}

void TFrmMain::Cascade()
{
    TDocManager* manager = DocManager();
    if (!manager)
        return;
    // Starts from the first position, and only windows that are placed advance it, so skipped
    // documents leave no gaps. Raising in list order leaves the last window on top.
    manager->ResetFormPos();
    for (int i = 0; i < manager->Count(); ++i)
        if (auto* view = dynamic_cast<TView*>(manager->GetItem(i)->View())) {
            if (view->isMinimized())
                view->showNormal();
            view->move(manager->FormX(), manager->FormY());
            view->raise();
            manager->AdvanceFormPos();
        }
}

void TFrmMain::ViewMessagesExecuted(bool checked)
{
    if (FNotifyLock == 0)
        SendMessage(ActiveView(), PM_NOTIFYMAIN, TActionList::Tag(ActViewMessages), checked ? 1 : 0);
}

// A `which` of 1 asks for the simulator's folder, anything else for the active document's folder
// with a closing slash. The result is the length without the final zero; 0 also stands for no
// document or no buffer.
LRESULT TFrmMain::GetFolder(WPARAM which, char* buffer) const
{
    std::string folder;
    if (which == 1) {
        folder = DiskPath(FSettings.MSTSPath());
    } else {
        TDocManager* manager = DocManager();
        TDocument* document = manager ? manager->GetActiveDocument() : nullptr;
        if (!document)
            return 0;
        folder = WithSeparator(fs::path(document->GetFileName()).parent_path().string());
    }
    if (!buffer)
        return 0;
    // Senders provide a buffer of PATH_MAX characters.
    const size_t length = std::min(folder.size(), static_cast<size_t>(PATH_MAX - 1));
    std::memcpy(buffer, folder.data(), length);
    buffer[length] = '\0';
    return static_cast<LRESULT>(length);
}

// What lParam holds depends on the code: a vector of names for nmOpenFiles, a flag for the two
// "shown" codes, a C string for the recent-files and folder codes. `text` may therefore be read
// only in those last cases.
void TFrmMain::NotifyMain(WPARAM code, LPARAM lParam)
{
    const char* text = reinterpret_cast<const char*>(lParam);
    switch (code) {
    // Entry 0 is the program itself, so the names begin at 1. Relative names are made absolute
    // against the current folder before they are opened.
    case nmOpenCommandLine:
        // Every file named; names that are no file are passed over.
        for (qsizetype i = 1; i < FArguments.size(); ++i) {
            std::error_code error;
            const fs::path fileName = FArguments.at(i).toStdString();
            if (fs::is_regular_file(fileName, error))
                OpenFile(fs::absolute(fileName, error).lexically_normal().string());
        }
        break;
    case nmOpenFiles:
        if (lParam)
            OpenFiles(*reinterpret_cast<const std::vector<std::string>*>(lParam));
        break;
    case nmMruAdd:
        if (text && FMRUList)
            FMRUList->Add(text);
        break;
    case nmMruDelete:
        if (text && FMRUList)
            FMRUList->Delete(std::string(text));
        break;
    case nmTextViewShown:
        ++FNotifyLock;
        ActViewText->setChecked(lParam != 0);
        --FNotifyLock;
        break;
    case nmWarningsShown:
        ++FNotifyLock;
        ActViewMessages->setChecked(lParam != 0);
        --FNotifyLock;
        break;
    case nmClearFolder:
        if (text)
            // The folder itself, never the one that holds it.
            Guarded([text] { ClearDir(WithSeparator(text)); });
        break;
    default:
        break;
    }
}

LRESULT TFrmMain::HandleMessage(unsigned message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case PM_GETFOLDER:
        return GetFolder(wParam, reinterpret_cast<char*>(lParam));
    case PM_GETWINDOWMENU:
        return reinterpret_cast<LRESULT>(MenuWindow);
    case PM_NOTIFYMAIN:
        NotifyMain(wParam, lParam);
        return 0;
    case PM_FINDACTION:
        return reinterpret_cast<LRESULT>(FActionList->FindByTag(static_cast<int>(wParam)));
    case PM_SETNAVVIEW:
        FNavView = reinterpret_cast<QWidget*>(wParam);
        SendMessage(FNavBar, PM_SETNAVVIEW, wParam, 0);
        return 0;
    default:
        return 0;
    }
}

// A false from CloseDocuments keeps the window, and with it the program, open. Closed is emitted
// only for an accepted close; RunCorvane ties it to the application's quit, since closing windows
// does not end the program by itself.
void TFrmMain::closeEvent(QCloseEvent* event)
{
    TDocManager* manager = DocManager();
    if (manager && manager->MainWindow() == this && !manager->CloseDocuments()) {
        event->ignore();
        return;
    }
    event->accept();
    emit Closed();
}

// Opens the vehicle files and collects the other names, so that a drop of many files brings one
// warning at the end and not one for each.
void TFrmMain::OpenFiles(const std::vector<std::string>& fileNames)
{
    QStringList refused;
    for (const std::string& fileName : fileNames) {
        if (IsVehicleFileName(fileName))
            OpenFile(fileName);
        else
            refused << QString::fromStdString(fileName);
    }
    if (!refused.isEmpty()) {
        const QString text = QCoreApplication::translate("TFrmMain", "Otevřít lze jen soubory vozidel (*.eng, *.wag). Neotevřeno:\n%1")
                                 .arg(refused.join(QLatin1Char('\n')));
        // Passed through "%s", because a percent sign in a file name would otherwise be read as
        // part of a format.
        DisplayWarning("%s", text.toUtf8().constData());
    }
}

void TFrmMain::dragEnterEvent(QDragEnterEvent* event) { AcceptFileDrag(event); }

void TFrmMain::dragMoveEvent(QDragMoveEvent* event) { AcceptFileDrag(event); }

// Reached for drops on the window's own surface; over its controls TFileDropRouter steps in first
// and calls OpenFiles itself.
void TFrmMain::dropEvent(QDropEvent* event)
{
    const std::vector<std::string> files = DroppedFiles(event->mimeData());
    if (files.empty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    OpenFiles(files);
}

void TFrmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The first resize after the window is visible settles the height, and from then on only the
    // width can change. The flag is set before setFixedHeight, which may itself cause another
    // resize.
    if (!FHeightFixed && isVisible()) {
        FHeightFixed = true;
        setFixedHeight(height());
    }
}

void TFrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (TDocManager* manager = DocManager()) {
        // Measured on show, since the frame around the window is not known earlier. The lower
        // bounds of 4 and 20 pixels apply where a style reports less, for example 0 for no frame.
        // ResetFormPos comes last, after the manager has the new numbers.
        TFormMetrics metrics;
        metrics.MainWindowHeight = frameGeometry().height();
        metrics.FrameWidth = std::max(style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth), 4);
        metrics.FrameHeight = metrics.FrameWidth;
        metrics.CaptionHeight = std::max(style()->pixelMetric(QStyle::PM_TitleBarHeight), 20);
        manager->SetFormMetrics(metrics);
        manager->ResetFormPos();
    }
}
