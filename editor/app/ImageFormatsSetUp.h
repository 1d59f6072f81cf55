// Loads Qt's image format plug-ins on a worker thread while the program
// starts, so that the main window's first image read does not load them.
#pragma once

#include "corvaneeditor_export.h"

#include <thread>

class CORVANEEDITOR_EXPORT TImageFormatsSetUp {
public:
    // Make it once the application object exists: the plug-ins are looked
    // for in its library paths.
    TImageFormatsSetUp();
    ~TImageFormatsSetUp();
    TImageFormatsSetUp(const TImageFormatsSetUp&) = delete;
    TImageFormatsSetUp& operator=(const TImageFormatsSetUp&) = delete;

private:
    std::thread FWorker;
};
