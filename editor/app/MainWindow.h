// The main window: a strip across the top of the screen with the menu bar and
// the tool bar. It owns the document template, the commands, the list of
// recently used files and the answers to the private messages through which
// documents, document windows and plug-ins reach it.
#pragma once

#include "corvaneeditor_export.h"
#include "documents/DocManager.h"
#include "documents/PlugInManager.h"
#include "editor/app/MainDialogs.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QToolBar;
class TActionList;
class TEditActions;
class TMRUList;
class TSettings;
class TView;

class CORVANEEDITOR_EXPORT TFrmMain : public QMainWindow, public TMessageTarget {
    Q_OBJECT
public:
    using TViewFactory = std::function<TView*(TDocument& document, TFrmMain& owner)>;
    // Follows the active document: its file parser and window caption, or none.
    using TTextViewFollow = std::function<void(TMSTSParser* parser, const QString& caption)>;

    struct Setup {
        // Default: file dialogs of the toolkit.
        std::unique_ptr<TMainDialogs> Dialogs;
        // The command line, program first. Default: the application's.
        std::optional<QStringList> Arguments;
        // Where plug-ins are loaded from. Default: the program's folder.
        std::string PlugInFolder;
        // The document windows. Default: a window with the file name and warnings.
        TViewFactory ViewClass;
    };

    TFrmMain(TSettings& settings, Setup setup = {});
    ~TFrmMain() override;

    LRESULT HandleMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

    // The idle handler: shows, hides, enables and checks the commands as the
    // active document asks for.
    void UpdateActions();

    void NewDocument();
    void OpenDocumentDialog();
    // Gives a vehicle document the save mode of the settings.
    void ApplySaveMode(TDocument* document) const;
    void SaveDocument();
    void SaveDocumentAs();
    void CloseDocument();
    // Opens a file, makes it the active document; none when it failed.
    TDocument* OpenFile(const std::string& fileName);
    // Opens each vehicle file as if chosen in the open dialog; the names of
    // other files are listed in one warning.
    void OpenFiles(const std::vector<std::string>& fileNames);

    // The single tool windows that follow the active document.
    void SetTextView(QWidget* window, TTextViewFollow follow);
    void SetNavBar(TMessageTarget* navBar) { FNavBar = navBar; }
    QWidget* NavView() const { return FNavView; }

    const TDocTemplate& DocTemplate() const { return FTemplate; }
    TActionList* ActionList() const { return FActionList; }
    // Undo and redo of the active document window.
    TEditActions* EditActions() const { return FEditActions; }
    TMRUList* MRUList() const { return FMRUList; }
    const std::vector<TPlugInLoadError>& PlugInErrors() const { return FPlugInErrors; }
    TSettings& Settings() const { return FSettings; }

    QAction* ActFileNew;
    QAction* ActFileOpen;
    QAction* ActFileSave;
    QAction* ActFileSaveAs;
    QAction* ActFileClose;
    QAction* ActFileQuit;
    QAction* ActOptions;
    QAction* ActHelpHelp;
    QAction* ActHelpInfo;
    QAction* ActWindowCascade;
    QAction* ActViewMessages;
    QAction* ActViewText;

    QMenu* MenuFile;
    QMenu* MenuView;
    QMenu* MenuExtras;
    QMenu* MenuWindow;
    QMenu* MenuHelp;
    QMenu* MenuRecent;
    QMenu* MenuOpenDropDown;
    QToolBar* ToolBar;

signals:
    // The window closed for good: the program ends.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void GiveIconsShownIn(const QList<QAction*>& shown);
    void Cascade();
    void ActivateOpened(TDocument* document);
    TView* ActiveView() const;
    std::string BaseFolder(bool forNewDocument);
    LRESULT GetFolder(WPARAM which, char* buffer) const;
    void NotifyMain(WPARAM code, LPARAM lParam);
    void ViewMessagesExecuted(bool checked);
    void Guarded(const std::function<void()>& command);

    TSettings& FSettings;
    std::unique_ptr<TMainDialogs> FDialogs;
    QStringList FArguments;
    TDocTemplate FTemplate;
    TActionList* FActionList;
    TEditActions* FEditActions = nullptr;
    TMRUList* FMRUList = nullptr;
    int FNotifyLock = 0;
    bool FHeightFixed = false;
    QPointer<QWidget> FTextView;
    TTextViewFollow FTextViewFollow;
    TMSTSParser* FTextViewParser = nullptr;
    QString FTextViewCaption;
    TMessageTarget* FNavBar = nullptr;
    QPointer<QWidget> FNavView;
    std::vector<TPlugInLoadError> FPlugInErrors;
    // Actions whose standard icon (a QStyle::StandardPixmap) is still to be
    // made: only when a tool bar or menu first shows them, because the style
    // decodes every size of an icon's pictures at once.
    std::vector<std::pair<QAction*, int>> FPendingIcons;
};
