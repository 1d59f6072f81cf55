// Start and end of the editor program, and the program-wide objects that
// live between them.
#pragma once

#include "corvaneeditor_export.h"

class TFrmMain;
class TSettings;

// Runs the editor: application object, settings, main window, plug-ins, the
// file named on the command line, the message loop; returns the exit code.
CORVANEEDITOR_EXPORT int RunCorvane(int argc, char* argv[]);

// The program-wide objects while the editor runs, else none.
CORVANEEDITOR_EXPORT TSettings* Settings();
CORVANEEDITOR_EXPORT TFrmMain* FrmMain();
