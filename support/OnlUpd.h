// The hook into the optional online-update library "libupdatekit.so", which
// is not part of this system: its entry is offered only when it is present.
#pragma once

#include "corekit_export.h"

#include <functional>
#include <string>

COREKIT_EXPORT extern const char* const UpdateKitLibrary;  // "libupdatekit.so"
COREKIT_EXPORT extern const char* const OnlineUpdateCaption;  // "Online-Update"

// When the update library can be loaded, calls `addMenuItem` with the entry's
// caption; the widget layer appends a separator and the item with its click
// handler. Returns whether the library is present.
COREKIT_EXPORT bool CheckOnlineUpdate(const std::function<void(const std::string& caption)>& addMenuItem);

// Loads the library, calls its export "ExecOnlineUpdate" and unloads it again,
// also when the call raises. -4 when the library or the export is missing.
COREKIT_EXPORT int ExecOnlineUpdate();

// The same for a library given by name or path.
COREKIT_EXPORT bool CheckOnlineUpdate(const std::string& library, const std::function<void(const std::string& caption)>& addMenuItem);
COREKIT_EXPORT int ExecOnlineUpdate(const std::string& library);
