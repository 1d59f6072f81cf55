#include "editor/app/Application.h"

#include "CorvaneVersion.h"
#include "documents/DocManager.h"
#include "documents/PlugInManager.h"
#include "editor/app/MainWindow.h"
#include "editor/app/MessageBoxes.h"
#include "editor/dialogs/DlgOptions.h"
#include "editor/engview/FrmEngView.h"
#include "editor/navigation/NavigationWindows.h"
#include "support/Languages.h"
#include "support/Messages.h"
#include "support/Settings.h"

#include <QApplication>

namespace {

TSettings* TheSettings = nullptr;
TFrmMain* TheMainWindow = nullptr;

}  // namespace

TSettings* Settings() { return TheSettings; }
TFrmMain* FrmMain() { return TheMainWindow; }

int RunCorvane(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Corvane"));
    QApplication::setApplicationVersion(QStringLiteral(CORVANE_VERSION));
    // The language comes before the first window: a first run opens the
    // options dialog from the settings' creation.
    const std::string folder = QCoreApplication::applicationDirPath().toStdString();
    const std::string program = QCoreApplication::applicationFilePath().toStdString();
    if (const std::string language = EditorLanguage(folder, TSettings::StartLanguageCode(program)); !language.empty())
        InstallLanguage(folder, language);
    // The program ends with its main window, not with its last document window.
    QApplication::setQuitOnLastWindowClosed(false);
    TMessageBoxInstaller boxes;
    {
        // On a first run the options dialog comes before any other window.
        TSettings settings({}, [](TSettings& firstRun) { ExecuteOptionsDialog(firstRun, nullptr, true); });
        TheSettings = &settings;
        {
            TFrmMain::Setup setup;
            setup.ViewClass = [](TDocument& document, TFrmMain& owner) -> TView* {
                return TFrmEngView::Create(document, &owner);
            };
            TFrmMain mainWindow(settings, std::move(setup));
            TheMainWindow = &mainWindow;
            QObject::connect(&mainWindow, &TFrmMain::Closed, &application, &QApplication::quit, Qt::QueuedConnection);
            mainWindow.show();
            CreateNavigationWindows(mainWindow, &settings);
            QApplication::exec();
            DestroyNavigationWindows(mainWindow);
            TheMainWindow = nullptr;
        }
        // Plug-ins leave before the application object that their actions need.
        TPlugInManager::Done();
        DoneDocManager();
        TheSettings = nullptr;
    }
    return GetExitCode();
}
