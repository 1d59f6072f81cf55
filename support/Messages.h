// The synchronous message layer between documents, windows and plug-ins: a
// target answers numbered messages with two parameters, as window messages do,
// so that lower layers can reach windows without knowing their classes.
#pragma once

#include "corekit_export.h"

#include <cstdint>

using WPARAM = std::intptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

class COREKIT_EXPORT TMessageTarget {
public:
    virtual ~TMessageTarget();
    virtual LRESULT HandleMessage(unsigned message, WPARAM wParam, LPARAM lParam) = 0;
};

// Sends a message synchronously; a missing target answers 0.
COREKIT_EXPORT LRESULT SendMessage(TMessageTarget* target, unsigned message, WPARAM wParam = 0, LPARAM lParam = 0);

// Private messages of the editor.
enum : unsigned {
    PM_GETFOLDER = 0x466,
    PM_GETWINDOWMENU = 0x467,
    PM_UPDATEVIEW = 0x468,
    PM_NOTIFYMAIN = 0x469,
    PM_FINDACTION = 0x46A,
    PM_SETNAVVIEW = 0x46B,
};

// Flags of PM_UPDATEVIEW in WParam besides 1 (fill the controls) and 2 (the warnings).
enum : WPARAM {
    UpdatePreferredUnits = 4,
};

// Codes of PM_NOTIFYMAIN in WParam.
enum : WPARAM {
    nmOpenCommandLine = 0,
    nmMruAdd = 1,
    nmMruDelete = 2,
    nmTextViewShown = 3,
    nmWarningsShown = 4,
    nmClearFolder = 5,
    // lParam: a const std::vector<std::string>* of files to open as if chosen
    // in the open dialog (files dropped onto a document window).
    nmOpenFiles = 6,
};

// The process exit code: documents destroyed while holding warnings set it to
// 1, and the programs return it from main.
COREKIT_EXPORT int GetExitCode();
COREKIT_EXPORT void SetExitCode(int code);
