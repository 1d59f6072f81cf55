#include "editor/app/Application.h"

#include "CorvaneVersion.h"
#include "documents/DocManager.h"
#include "documents/PlugInManager.h"
#include "editor/app/FontSetUp.h"
#include "editor/app/GuiSetUp.h"
#include "editor/app/MainWindow.h"
#include "editor/app/MessageBoxes.h"
#include "editor/dialogs/DlgOptions.h"
#include "editor/engview/FrmEngView.h"
#include "editor/navigation/NavigationWindows.h"
#include "support/Languages.h"
#include "support/Messages.h"
#include "support/Settings.h"

#include <QApplication>
#include <QCommandLineParser>

#include <string_view>

namespace {

TSettings* TheSettings = nullptr;
TFrmMain* TheMainWindow = nullptr;

void NameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Corvane"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Corvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CORVANE_VERSION));
}

void InstallStartLanguage()
{
    const std::string folder = QCoreApplication::applicationDirPath().toStdString();
    const std::string program = QCoreApplication::applicationFilePath().toStdString();
    if (const std::string language = EditorLanguage(folder, TSettings::StartLanguageCode(program)); !language.empty())
        InstallLanguage(folder, language);
}

void DescribeCommandLine(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QCoreApplication::translate("RunCorvane", "Editor souborů vozidel Microsoft Train Simulatoru (vozy *.wag, lokomotivy *.eng)."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("files"), QCoreApplication::translate("RunCorvane", "Soubory vozidel, které se otevřou."),
                                 QStringLiteral("[FILE...]"));
}

bool AsksForHelpOrVersion(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            break;
        if (argument == "-h" || argument == "--help" || argument == "-?" || argument == "--help-all" || argument == "-v" ||
            argument == "--version")
            return true;
    }
    return false;
}

}  // namespace

TSettings* Settings() { return TheSettings; }
TFrmMain* FrmMain() { return TheMainWindow; }

int RunCorvane(int argc, char* argv[])
{
    // --help and --version print and end the program before any window, and
    // so must not need a display.
    if (AsksForHelpOrVersion(argc, argv)) {
        QCoreApplication core(argc, argv);
        NameApplication();
        InstallStartLanguage();
        QCommandLineParser parser;
        DescribeCommandLine(parser);
        parser.process(core);
    }
    const TFontSetUp fonts;
    QApplication application(argc, argv);
    NameApplication();
    // The language comes before the first window: a first run opens the
    // options dialog from the settings' creation.
    InstallStartLanguage();
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    parser.process(application);
    // After the command line, which may end the program at once: the worker
    // must not be using Qt while the program's static objects go.
    const TGuiSetUp gui;
    QStringList arguments{QCoreApplication::applicationFilePath()};
    arguments += parser.positionalArguments();
    // The program ends with its main window, not with its last document window.
    QApplication::setQuitOnLastWindowClosed(false);
    TMessageBoxInstaller boxes;
    {
        // On a first run the options dialog comes before any other window.
        TSettings settings({}, [](TSettings& firstRun) {
            TFontSetUp::Wait();
            ExecuteOptionsDialog(firstRun, nullptr, true);
        });
        TheSettings = &settings;
        {
            TFrmMain::Setup setup;
            setup.Arguments = arguments;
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
