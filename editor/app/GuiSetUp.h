// Loads, on a worker thread while the program starts, what Qt would
// otherwise load on the main thread for the main window's first image and
// first text: its image format plug-ins and its list of fonts.
#pragma once

#include "corvaneeditor_export.h"

#include <thread>

class CORVANEEDITOR_EXPORT TGuiSetUp {
public:
    // Make it once the application object exists (the plug-ins are looked
    // for in its library paths, the fonts asked of its platform) and end it
    // before that object goes.
    TGuiSetUp();
    ~TGuiSetUp();
    TGuiSetUp(const TGuiSetUp&) = delete;
    TGuiSetUp& operator=(const TGuiSetUp&) = delete;

private:
    std::thread FWorker;
};
