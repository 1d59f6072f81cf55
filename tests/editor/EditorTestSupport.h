// The frame of the editor's window tests: the application object, settings
// in the scratch registry, recorded exception boxes and message boxes, file
// dialogs that answer from a script, and small vehicle files.
#pragma once

#include "common/TestSupport.h"
#include "common/WidgetTestSupport.h"
#include "documents/DocManager.h"
#include "documents/PlugInManager.h"
#include "editor/app/MainDialogs.h"
#include "editor/app/MainWindow.h"
#include "support/ExceptionDisplay.h"
#include "support/MsgDlgs.h"
#include "support/Registry.h"
#include "support/Settings.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace editortest {

// What the file dialogs were asked and will answer.
struct DialogScript {
    // Answers are used up from the front, one for each dialog, so a test fills them in the order
    // in which the dialogs will come.
    std::deque<std::string> OpenAnswers;
    std::deque<std::string> SaveAnswers;
    std::deque<std::string> FolderAnswers;
    std::vector<std::string> OpenCalls;  // folder
    struct SaveCall {
        std::string Folder, FileName, DefaultExt;
        int FilterIndex;
    };
    std::vector<SaveCall> SaveCalls;
    std::vector<std::string> BrowseCalls;  // prompt
};

class ScriptedDialogs : public TMainDialogs {
public:
    // Keeps a reference only: the main window owns the dialogs, while the script stays with the
    // test, which can add answers and read the calls while the window lives.
    explicit ScriptedDialogs(DialogScript& script) : FScript(script) {}
    std::string OpenFileName(const std::string& folder) override
    {
        FScript.OpenCalls.push_back(folder);
        return Next(FScript.OpenAnswers);
    }
    std::string SaveFileName(const std::string& folder, const std::string& fileName, const std::string& ext, int filter) override
    {
        FScript.SaveCalls.push_back({folder, fileName, ext, filter});
        return Next(FScript.SaveAnswers);
    }
    std::string BrowseFolder(const std::string& prompt) override
    {
        FScript.BrowseCalls.push_back(prompt);
        return Next(FScript.FolderAnswers);
    }

private:
    static std::string Next(std::deque<std::string>& answers)
    {
        // A script that has run out gives an empty name instead of failing, so a dialog the test
        // did not foresee shows up only in the recorded calls.
        if (answers.empty())
            return {};
        std::string answer = answers.front();
        answers.pop_front();
        return answer;
    }
    DialogScript& FScript;
};

// Message boxes answer from a script (default: No) and record their texts.
class ScriptedBoxes : public TMessageDialogs {
public:
    int MessageDlg(const std::string& text, TMsgDlgType, TMsgDlgButtons, int) override
    {
        // Recorded before the answer is chosen, so questions that get the default No are listed
        // too.
        Texts.push_back(text);
        if (Answers.empty())
            return mrNo;
        const int answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    std::vector<std::string> Texts;
    std::deque<int> Answers;
};

// SetUp replaces the global exception handler and message boxes and prepares the settings, but
// makes no window: a test first writes its files and scripts its answers, then calls Main.
// TearDown takes everything down in the reverse direction.
class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() { widgettest::EnsureApplication(); }

    void SetUp() override
    {
        // The handler refers to this fixture, so the previous one is kept and put back at the end
        // of TearDown.
        FPreviousHandler = SetExceptionHandler([this](const std::exception& e) { Shown.push_back(e.what()); });
        SetMessageDialogs(&Boxes);
        // Removes the list of recent files that an earlier test may have left, before the settings
        // and the window are created.
        TRegistry().DeleteKey("Software\\Quorlin\\Corvane\\Recent File List");
        FSettings = std::make_unique<TSettings>();
        FSettings->SetPathMode(pmUser);
        FSettings->SetUserPath(Base().string());
    }

    void TearDown() override
    {
        // The window goes first, because it works with the settings, the plug-ins and the
        // documents released below. The events processed next carry out deletions it has postponed
        // while those objects still exist. Boxes and handler are restored last, so messages during
        // the teardown are still recorded and do not open real windows.
        FMain.reset();
        ProcessEvents();
        TPlugInManager::Done();
        DoneDocManager();
        FSettings.reset();
        SetMessageDialogs(nullptr);
        SetExceptionHandler(std::move(FPreviousHandler));
    }

    // The vehicles folder of the test.
    std::filesystem::path Base() const { return FDir.Path() / "vehicles"; }

    // `viewClass`: the document windows; default: the main window's plain ones.
    TFrmMain& Main(QStringList arguments = {QStringLiteral("Corvane")}, const std::string& plugInFolder = std::string(),
                   TFrmMain::TViewFactory viewClass = {})
    {
        TFrmMain::Setup setup;
        setup.ViewClass = std::move(viewClass);
        setup.Dialogs = std::make_unique<ScriptedDialogs>(Script);
        setup.Arguments = std::move(arguments);
        // Unless a test names a folder, plug-ins are looked for in an empty one, so none installed
        // on the machine can take part.
        setup.PlugInFolder = plugInFolder.empty() ? FNoPlugIns.Path().string() : plugInFolder;
        // Destroys an earlier window before the new one is constructed; the assignment alone would
        // have both alive for a while. References from a previous call of Main are invalid
        // afterwards.
        FMain.reset();
        FMain = std::make_unique<TFrmMain>(*FSettings, std::move(setup));
        return *FMain;
    }

    static void ProcessEvents()
    {
        QCoreApplication::processEvents();
        // Outside a running event loop, processEvents leaves objects marked with deleteLater
        // alone, so their deletion is requested explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A small engine file with the simulator's header; `extra` goes into the wagon section.
    std::string WriteVehicle(const std::string& relativePath, const std::string& extra = std::string())
    {
        // Relative to the temporary folder, not to Base(): a file meant for the vehicles folder
        // needs "vehicles/" in front. Missing folders are created.
        const std::filesystem::path path = FDir.Path() / relativePath;
        std::filesystem::create_directories(path.parent_path());
        // The closing parenthesis follows `extra` directly, so `extra` must consist of whole lines
        // with their line ends.
        testsupport::WriteFile(path, testsupport::VehicleFile("Wagon ( Test\r\n\tType ( Engine )\r\n\tMass ( 80t )\r\n" + extra +
                                                              ")\r\nEngine ( Test\r\n\tType ( Electric )\r\n\tMaxPower ( 3000kW )\r\n)\r\n"));
        return path.string();
    }

    TSettings& Settings() { return *FSettings; }
    TDocManager& Manager() { return *DocManager(); }

    DialogScript Script;
    ScriptedBoxes Boxes;
    // Texts of the exceptions that reached the handler. A test that expects none should check that
    // this is empty, since the handler itself fails nothing.
    std::vector<std::string> Shown;

private:
    testsupport::TempDir FDir;
    // A folder of its own, so files that a test writes to FDir are not taken for plug-ins.
    testsupport::TempDir FNoPlugIns;
    std::unique_ptr<TSettings> FSettings;
    // Declared after the settings it refers to, so it is also destroyed before them if TearDown
    // has not released it.
    std::unique_ptr<TFrmMain> FMain;
    TExceptionHandler FPreviousHandler;
};

}  // namespace editortest
