// Plug-ins: "*.crv" libraries in the program's folder that register actions
// and hear of document events. The manager keeps them loaded for the life of
// the process and unloads them in reverse order.
#pragma once

#include "corvane1_export.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TDocManager;
class TDocument;

enum TPlugInFlag : uint8_t {
    plgfDocOpened = 1,
    plgfDocClosed = 2,
    plgfDocActivated = 4,
    plgfItemChanged = 8,
    plgfUseMenu = 16,
    plgfUseAction = 32,
};
using TPlugInFlags = uint8_t;

// Filled partly by the host, partly by the plug-in. Every field is
// pointer-sized so that the record is the same for host and plug-in builds.
struct TPlugInRecord {
    void* Module;             // host: the plug-in's own library handle
    TDocManager* DocManager;  // host
    void* ActionList;         // host: the main window's action list
    intptr_t ActionCount;     // plug-in: entries in Actions
    void** Actions;           // plug-in: malloc'd array, freed by the host after registration
};

extern "C" {
using TRegisterPlugInProc = TPlugInFlags (*)(TPlugInRecord* record);
using TNotifyPlugInProc = void (*)(TPlugInFlags flags, TDocument* document, int value);
using TUnregisterPlugInProc = void (*)();
}

class CORVANE1_EXPORT TPlugInManager {
public:
    struct Entry {
        void* Module;
        TPlugInFlags Flags;
        TNotifyPlugInProc Notify;
        TUnregisterPlugInProc Unregister;
    };

    static TPlugInManager& GetInstance();
    // Unregisters and unloads every plug-in, last first.
    static void Done();

    static void Add(void* module, TPlugInFlags flags, TNotifyPlugInProc notify, TUnregisterPlugInProc unregister);
    static void Notify(TPlugInFlags flags, TDocument* document, int value);

    void DoAdd(void* module, TPlugInFlags flags, TNotifyPlugInProc notify, TUnregisterPlugInProc unregister);
    void DoNotify(TPlugInFlags flags, TDocument* document, int value) const;

    const std::vector<Entry>& Entries() const { return FEntries; }
    ~TPlugInManager();

private:
    TPlugInManager() = default;
    std::vector<Entry> FEntries;
};

// Called for each action of a plug-in that asked for menu entries.
using TAddMenuEntryProc = std::function<void(void* action)>;

struct TPlugInLoadError {
    std::string FileName;
    std::string Message;
};

// Loads every "*.crv" in the folder (default: the running program's folder).
// Files that are no library or lack an export are skipped and reported in the result.
CORVANE1_EXPORT std::vector<TPlugInLoadError> CheckPlugIns(void* actionList, const TAddMenuEntryProc& addMenuEntry,
                                                           const std::string& folder = std::string());

// The folder of the running program, with trailing separator.
CORVANE1_EXPORT std::string ProgramFolder();
