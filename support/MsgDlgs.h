// Message boxes with formatted texts. corekit shows nothing itself: the widget
// layer installs a TMessageDialogs that opens modal message boxes. Without
// one, texts go to standard error and every box answers mrNone.
#pragma once

#include "support/ResString.h"

#include <cstdarg>
#include <cstdint>
#include <string>

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn : uint32_t {
    mbYes = 1u << 0,
    mbNo = 1u << 1,
    mbOK = 1u << 2,
    mbCancel = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
    mbAll = 1u << 7,
    mbNoToAll = 1u << 8,
    mbYesToAll = 1u << 9,
    mbHelp = 1u << 10,
};
using TMsgDlgButtons = uint32_t;

// The button a box was closed with.
enum TModalResult {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8,
    mrNoToAll = 9,
    mrYesToAll = 10,
};

class COREKIT_EXPORT TMessageDialogs {
public:
    virtual ~TMessageDialogs();
    // A modal box with the text, icon type, buttons and help context; returns a TModalResult.
    virtual int MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext) = 0;
};

// Installs the boxes (not owned); nullptr goes back to standard error.
COREKIT_EXPORT void SetMessageDialogs(TMessageDialogs* dialogs);
COREKIT_EXPORT TMessageDialogs* MessageDialogs();

#define COREKIT_PRINTF(f, a) __attribute__((format(printf, f, a)))

COREKIT_EXPORT void DisplayWarning(const char* format, ...) COREKIT_PRINTF(1, 2);
COREKIT_EXPORT void DisplayWarning(PResStringRec resource, ...);
COREKIT_EXPORT int MessageResDlg(TMsgDlgType type, TMsgDlgButtons buttons, const char* format, ...) COREKIT_PRINTF(3, 4);
COREKIT_EXPORT int MessageResDlg(TMsgDlgType type, TMsgDlgButtons buttons, PResStringRec resource, ...);
// True when Yes was pressed.
COREKIT_EXPORT bool Question(const char* format, ...) COREKIT_PRINTF(1, 2);
COREKIT_EXPORT bool Question(PResStringRec resource, ...);
