/*
 * Loads shared libraries as plug-ins, keeps a list of them and passes document events on to those
 * that asked for them. CheckPlugIns finds the files and hands each to LoadPlugIn, which opens it,
 * looks up its three entry points, registers it and adds it to the single manager. Events then go
 * from Notify through DoNotify to the stored callbacks. Done destroys the manager, whose
 * destructor unregisters and closes the libraries.
 */
#include "documents/PlugInManager.h"

#include "documents/DocManager.h"

#include <algorithm>
#include <cstdlib>
#include <dlfcn.h>
#include <exception>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

std::unique_ptr<TPlugInManager>& Instance()
{
    // The pointer is empty before the first GetInstance and again after Done, so users of it have
    // to test it.
    static std::unique_ptr<TPlugInManager> instance;
    return instance;
}

std::string DlError()
{
    // dlerror clears the pending message as it returns it, so it is called once and the result
    // kept.
    const char* text = ::dlerror();
    return text ? text : "unknown error";
}

}  // namespace

TPlugInManager& TPlugInManager::GetInstance()
{
    if (!Instance())
        Instance().reset(new TPlugInManager);
    return *Instance();
}

void TPlugInManager::Done()
{
    Instance().reset();
}

TPlugInManager::~TPlugInManager()
{
    // Unregister is code inside the library, so it has to run before dlclose takes that code away.
    for (auto it = FEntries.rbegin(); it != FEntries.rend(); ++it) {
        if (it->Unregister)
            it->Unregister();
        if (it->Module)
            ::dlclose(it->Module);
    }
}

void TPlugInManager::Add(void* module, TPlugInFlags flags, TNotifyPlugInProc notify, TUnregisterPlugInProc unregister)
{
    GetInstance().DoAdd(module, flags, notify, unregister);
}

void TPlugInManager::Notify(TPlugInFlags flags, TDocument* document, int value)
{
    // Nothing to tell when no plug-in was ever loaded; do not create the manager for it.
    if (Instance())
        Instance()->DoNotify(flags, document, value);
}

void TPlugInManager::DoAdd(void* module, TPlugInFlags flags, TNotifyPlugInProc notify, TUnregisterPlugInProc unregister)
{
    FEntries.push_back({module, flags, notify, unregister});
}

void TPlugInManager::DoNotify(TPlugInFlags flags, TDocument* document, int value) const
{
    // A plug-in registered with flags 17 (16 + 1) hears an event of 1, since 17 & 1 is 1, but not
    // an event of 2, since 17 & 2 is 0.
    for (const Entry& entry : FEntries)
        if ((entry.Flags & flags) != 0 && entry.Notify)
            entry.Notify(flags, document, value);
}

std::string ProgramFolder()
{
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return "./";
    return exe.parent_path().string() + "/";
}

static void LoadPlugIn(const std::string& fileName, void* actionList, const TAddMenuEntryProc& addMenuEntry,
                       std::vector<TPlugInLoadError>& errors)
{
    // RTLD_NOW resolves the symbols here, so an unresolved one fails the load and not a later
    // call.
    void* module = ::dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        errors.push_back({fileName, DlError()});
        return;
    }
    try {
        auto notify = reinterpret_cast<TNotifyPlugInProc>(::dlsym(module, "NotifyPlugIn"));
        auto registerProc = reinterpret_cast<TRegisterPlugInProc>(::dlsym(module, "RegisterPlugIn"));
        auto unregister = reinterpret_cast<TUnregisterPlugInProc>(::dlsym(module, "UnregisterPlugIn"));
        if (!notify || !registerProc || !unregister) {
            errors.push_back({fileName, "missing export"});
            ::dlclose(module);
            return;
        }
        // Zeroed first, so a plug-in that sets no actions leaves a null array and a count of 0,
        // which the loop and free both accept.
        TPlugInRecord record{};
        record.Module = module;
        record.DocManager = DocManager();
        record.ActionList = actionList;
        const TPlugInFlags flags = registerProc(&record);
        // The array belongs to the host once registration returns.
        std::unique_ptr<void*, decltype(&std::free)> actions(record.Actions, &std::free);
        if ((flags & plgfUseMenu) && addMenuEntry && record.Actions)
            for (intptr_t i = 0; i < record.ActionCount; ++i)
                addMenuEntry(record.Actions[i]);
        TPlugInManager::Add(module, flags, notify, unregister);
    } catch (const std::exception& e) {
        errors.push_back({fileName, e.what()});
        ::dlclose(module);
    }
}

std::vector<TPlugInLoadError> CheckPlugIns(void* actionList, const TAddMenuEntryProc& addMenuEntry, const std::string& folder)
{
    std::vector<TPlugInLoadError> errors;
    const fs::path dir = folder.empty() ? fs::path(ProgramFolder()) : fs::path(folder);
    std::vector<std::string> files;
    std::error_code error;
    // With the error argument, a folder that cannot be opened gives an end iterator and so no
    // files. The extension must match in case too.
    for (const auto& entry : fs::directory_iterator(dir, error))
        if (entry.path().extension() == ".crv" && entry.is_regular_file(error))
            files.push_back(entry.path().string());
    // Directory order is arbitrary; loading in name order keeps the menus stable.
    std::sort(files.begin(), files.end());
    for (const std::string& file : files)
        LoadPlugIn(file, actionList, addMenuEntry, errors);
    return errors;
}
