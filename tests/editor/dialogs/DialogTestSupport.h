// The frame of the dialog tests: the application object, both registry roots
// in the test's scratch folder, a program path whose name gives the settings
// key, and recorded message and exception boxes.
#pragma once

#include "../EditorTestSupport.h"

#include <string>
#include <vector>

namespace dialogtest {

inline const char* const AppKey = "Software\\Quorlin\\Corvane";
inline const char* const SimulatorKey = "Software\\Microsoft\\Microsoft Games\\Train Simulator\\1.0";

class DialogTest : public ::testing::Test {
protected:
    DialogTest() { widgettest::EnsureApplication(); }

    void SetUp() override
    {
        TRegistry::SetRootFile(rrCurrentUser, FDir.File("user.ini"));
        TRegistry::SetRootFile(rrLocalMachine, FDir.File("machine.ini"));
        std::filesystem::create_directory(FDir.Path() / "bin");
        Program = FDir.File("bin/Corvane");
        testsupport::WriteFile(Program, "");
        FPreviousHandler = SetExceptionHandler([this](const std::exception& e) { Shown.push_back(e.what()); });
        SetMessageDialogs(&Boxes);
    }

    void TearDown() override
    {
        SetMessageDialogs(nullptr);
        SetExceptionHandler(std::move(FPreviousHandler));
        TRegistry::SetRootFile(rrCurrentUser, {});
        TRegistry::SetRootFile(rrLocalMachine, {});
    }

    void InstallSimulator()
    {
        TRegistry machine(rrLocalMachine);
        ASSERT_TRUE(machine.OpenKey(SimulatorKey, true));
        machine.WriteString("Path", "/games/Train Simulator/");
    }

    // A value of the user's root as a previous run left it, or as the last run wrote it.
    TRegistry& Key(const char* key = AppKey)
    {
        FKey.CloseKey();
        EXPECT_TRUE(FKey.OpenKey(key, true));
        return FKey;
    }

    std::string Folder(const std::string& name) const { return FDir.File(name); }

    std::string Program;
    editortest::ScriptedBoxes Boxes;
    std::vector<std::string> Shown;

private:
    testsupport::TempDir FDir;
    TRegistry FKey;
    TExceptionHandler FPreviousHandler;
};

}  // namespace dialogtest
