// Helpers of the editor window tests: the application object, vehicle files
// written from the UTF-8 fixtures, a document opened with its window, and
// recorders for exception boxes, message boxes and messages to the main window.
#pragma once

#include "common/TestSupport.h"
#include "documents/EngDocument.h"
#include "editor/engview/EditorWindowSize.h"
#include "editor/engview/FrmEngView.h"
#include "support/ExceptionDisplay.h"
#include "support/MsgDlgs.h"
#include "support/Registry.h"
#include "support/Settings.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <utility>
#include <vector>

class TCustomDataGrid;
class TMeasuredEdit;
class TXInplaceEdit;

namespace engviewtest {

// The text of a fixture below tests/data/editor.
std::string Fixture(const std::string& name);
// A vehicle file in the simulator's format (byte-order mark, header, UTF-16) from UTF-8 text.
void WriteVehicleFile(const std::string& path, const std::string& text);
// The body of a saved vehicle file as UTF-8.
std::string ReadVehicleFile(const std::string& path);

TSimValue* EngineValue(TFrmEngView* view, TPackedID id);
TMeasuredEdit* Edit(TFrmEngView* view, const char* name);
// Focuses a cell of the grid and opens its in-place editor, as the user would.
TXInplaceEdit* EditCell(TCustomDataGrid* grid, int col, int row);
using testsupport::Count;
using testsupport::Texts;

class TMainWindowRecorder : public TMessageTarget {
public:
    LRESULT HandleMessage(unsigned message, WPARAM wParam, LPARAM lParam) override
    {
        Messages.push_back({message, wParam, lParam});
        return 0;
    }
    struct TMessage {
        unsigned Message;
        WPARAM WParam;
        LPARAM LParam;
    };
    std::vector<TMessage> Messages;
};

class TDialogRecorder : public TMessageDialogs {
public:
    int MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons, int) override
    {
        Texts.push_back({type, text});
        return Answer;
    }
    std::vector<std::pair<TMsgDlgType, std::string>> Texts;
    int Answer = mrOk;
};

// One document opened from a fixture with its editor window; the folder holds
// the vehicle and "copyright.txt".
class EngViewTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens `fileName` in the scratch folder, written from the fixture.
    TFrmEngView* Open(const std::string& fixture, const std::string& fileName);
    // Opens as above and shows the window.
    TFrmEngView* OpenShown(const std::string& fixture, const std::string& fileName);
    // Saves the document and returns the body of the file it was opened from.
    std::string Saved();

    testsupport::TempDir FDir;
    TDocTemplate FTemplate;
    TEngDocument* FDoc = nullptr;
    TFrmEngView* FView = nullptr;
    TMainWindowRecorder FMain;
    TDialogRecorder FDialogs;
    std::vector<std::string> FErrors;
    TExceptionHandler FOldHandler;

private:
    std::string FFileName;
};

// A window fixture whose editor windows keep their opening size in scratch
// settings, as the program's do: a window opened after the first measurement
// builds each page when it is first needed. Without settings every window
// measures, and so builds, every page.
template <class Base>
class TWithKeptEditorSize : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        TRegistry::SetRootFile(rrCurrentUser, this->FDir.File("user.ini"));
        TRegistry::SetRootFile(rrLocalMachine, this->FDir.File("machine.ini"));
        FSettings = std::make_unique<TSettings>(this->FDir.File("Corvane"));
        SetEditorSizeSettings(FSettings.get());
    }
    void TearDown() override
    {
        SetEditorSizeSettings(nullptr);
        ForgetFittingEditorSize();
        Base::TearDown();
        FSettings.reset();
        TRegistry::SetRootFile(rrCurrentUser, {});
        TRegistry::SetRootFile(rrLocalMachine, {});
    }

    std::unique_ptr<TSettings> FSettings;
};

}  // namespace engviewtest
