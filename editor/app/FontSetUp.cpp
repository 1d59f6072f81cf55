#include "editor/app/FontSetUp.h"

#include <fontconfig/fontconfig.h>

#include <atomic>

namespace {

std::atomic<TFontSetUp*> Running{nullptr};

}  // namespace

// fontconfig parses its configuration files and loads its font caches when
// first used: several milliseconds that the application object, the settings
// and the main window's icons take as well. It needs no Qt, and Qt's own
// start of it (FcInit again) returns at once once it is done.
TFontSetUp::TFontSetUp()
{
    std::promise<void> ready;
    FReady = ready.get_future().share();
    std::promise<void> started;
    std::future<void> running = started.get_future();
    FWorker = std::thread([ready = std::move(ready), started = std::move(started)]() mutable {
        started.set_value();
        if (FcConfig* config = LoadConfiguration()) {
            FcConfigSetCurrent(config);
            FcConfigDestroy(config);
        } else {
            FcInit();
        }
        ready.set_value();
    });
    // A thread that gets its thread data while the application object loads
    // Qt's platform plug-in would wait for that load: start it first.
    running.wait();
    Running = this;
}

// FcInit also parses every configuration file that fontconfig ships unused,
// only so that they can be listed (a third of its start). The configuration
// in use, its cache folders and its fonts are the same without that. Where
// the configuration does not load cleanly, or names no cache folder,
// fontconfig's own start has fall-backs and warnings of its own: leave it
// to that.
FcConfig* TFontSetUp::LoadConfiguration()
{
    FcConfig* config = FcConfigCreate();
    if (!config)
        return nullptr;
    bool cached = false;
    if (FcConfigParseAndLoad(config, nullptr, FcTrue))
        if (FcStrList* folders = FcConfigGetCacheDirs(config)) {
            cached = FcStrListNext(folders) != nullptr;
            FcStrListDone(folders);
        }
    if (!cached || !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

TFontSetUp::~TFontSetUp()
{
    Running = nullptr;
    FWorker.join();
}

void TFontSetUp::Wait()
{
    if (TFontSetUp* running = Running.load())
        running->FReady.wait();
}
