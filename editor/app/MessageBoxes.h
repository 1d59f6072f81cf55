// The editor's message boxes: the formatted boxes of the non-visual library
// and the application's exception box, as QMessageBoxes.
#pragma once

#include "corvaneeditor_export.h"
#include "support/ExceptionDisplay.h"
#include "support/MsgDlgs.h"

class QWidget;

class CORVANEEDITOR_EXPORT TMessageBoxes : public TMessageDialogs {
public:
    int MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext) override;
};

// Installs the message boxes and the exception box for its lifetime and puts
// back what was there before.
class CORVANEEDITOR_EXPORT TMessageBoxInstaller {
public:
    TMessageBoxInstaller();
    ~TMessageBoxInstaller();
    TMessageBoxInstaller(const TMessageBoxInstaller&) = delete;
    TMessageBoxInstaller& operator=(const TMessageBoxInstaller&) = delete;

private:
    TMessageBoxes FBoxes;
    TMessageDialogs* FPreviousDialogs;
    TExceptionHandler FPreviousHandler;
};

// The exception box: the message in an error box over the active window.
CORVANEEDITOR_EXPORT void ShowExceptionBox(const std::exception& error);

// The window a message box is centred over: an open dialog, or the active
// window, unless that is
// a tool window (the navigation bar, the text view) or there is none; then the
// active document's window, which the message is about.
CORVANEEDITOR_EXPORT QWidget* MessageBoxOwner();
