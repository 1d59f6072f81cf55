/*
 * Probes for an optional shared library and calls one function in it by name. Both operations hold
 * the library through a TLibrary, so it stays loaded only for the probe or the call.
 */
#include "support/OnlUpd.h"

#include <dlfcn.h>

const char* const UpdateKitLibrary = "libupdatekit.so";
const char* const OnlineUpdateCaption = "Online-Update";

namespace {

class TLibrary {
public:
    // RTLD_NOW resolves function symbols here, so a library with unresolved ones counts as absent
    // instead of failing later in the call.
    explicit TLibrary(const std::string& name) : FHandle(::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL)) {}
    ~TLibrary()
    {
        if (FHandle)
            ::dlclose(FHandle);
    }
    TLibrary(const TLibrary&) = delete;
    TLibrary& operator=(const TLibrary&) = delete;

    bool Loaded() const { return FHandle != nullptr; }
    void* Symbol(const char* name) const { return FHandle ? ::dlsym(FHandle, name) : nullptr; }

private:
    void* FHandle;
};

}  // namespace

bool CheckOnlineUpdate(const std::string& library, const std::function<void(const std::string& caption)>& addMenuItem)
{
    // The temporary is destroyed at the end of this statement, so the library is released before
    // addMenuItem runs.
    const bool present = TLibrary(library).Loaded();
    if (present && addMenuItem)
        addMenuItem(OnlineUpdateCaption);
    return present;
}

bool CheckOnlineUpdate(const std::function<void(const std::string& caption)>& addMenuItem)
{
    return CheckOnlineUpdate(UpdateKitLibrary, addMenuItem);
}

int ExecOnlineUpdate(const std::string& library)
{
    using TExecOnlineUpdate = int (*)();
    // Must outlive execute(): the function's code is mapped only while this handle is open.
    const TLibrary updateKit(library);
    const auto execute = reinterpret_cast<TExecOnlineUpdate>(updateKit.Symbol("ExecOnlineUpdate"));
    if (!execute)
        return -4;
    return execute();
}

int ExecOnlineUpdate()
{
    return ExecOnlineUpdate(UpdateKitLibrary);
}
