// Reads the system's font configuration on a worker thread while the program
// starts, so that the first text of the main window need not wait for all of it.
#pragma once

#include "corvaneeditor_export.h"

#include <future>
#include <thread>

struct _FcConfig;

class CORVANEEDITOR_EXPORT TFontSetUp {
public:
    // Starts fontconfig on a worker thread; make it before the application
    // object, whose start-up runs meanwhile.
    TFontSetUp();
    ~TFontSetUp();
    TFontSetUp(const TFontSetUp&) = delete;
    TFontSetUp& operator=(const TFontSetUp&) = delete;

    // Waits until the running set-up, if any, has fontconfig ready. Call it
    // before the program's first text: Qt would otherwise start fontconfig
    // a second time instead of waiting for the worker's.
    static void Wait();

    // The system's font configuration with its fonts, as fontconfig's own
    // start reads it, or null when it cannot be read that way (the caller
    // then leaves it to fontconfig). The caller owns the reference.
    static _FcConfig* LoadConfiguration();

private:
    std::shared_future<void> FReady;
    std::thread FWorker;
};
