// Start-up and shut-down of the two tool windows that follow the active
// editor window: the navigation bar and the text view.
#pragma once

#include "corvaneeditor_export.h"

class TFrmMain;
class TSettings;

// Creates both windows below the main window, makes them the program-wide
// ones, lets the main window and the editor windows reach the navigation bar
// and the warnings list reach the text view, and shows the navigation bar.
CORVANEEDITOR_EXPORT void CreateNavigationWindows(TFrmMain& mainWindow, TSettings* settings);
// Destroys both (the navigation bar saves its search history).
CORVANEEDITOR_EXPORT void DestroyNavigationWindows(TFrmMain& mainWindow);
