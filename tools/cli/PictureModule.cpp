#include "tools/cli/PictureModule.h"

#include "documents/PlugInManager.h"

#include <dlfcn.h>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace cli {

namespace {

std::string LoadError()
{
    const char* text = ::dlerror();
    return std::string("cannot load the picture module ") + PictureModuleName + ": " + (text ? text : "unknown error");
}

// Beside the program in the build; installed, the program sits in bin/ and
// the module in the program folder lib/corvane/. (A bare name would depend on
// who calls dlopen: under the sanitizers that is their runtime, not the program.)
std::string ModulePath()
{
    const std::string own = ProgramFolder() + PictureModuleName;
    std::error_code error;
    if (std::filesystem::exists(own, error))
        return own;
    return ProgramFolder() + "../lib/corvane/" + PictureModuleName;
}

TPictureModule Load()
{
    // Bound lazily, as the libraries linked to a program are: binding all of Qt
    // Gui at once would cost more than a conversion. Never unloaded: Qt Gui,
    // once loaded, stays registered with Qt Core.
    void* module = ::dlopen(ModulePath().c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!module)
        throw std::runtime_error(LoadError());
    TPictureModule loaded;
    loaded.BitmapToPng = reinterpret_cast<TBitmapToPngProc>(::dlsym(module, BitmapToPngExport));
    loaded.ReadPicture = reinterpret_cast<TReadPictureProc>(::dlsym(module, ReadPictureExport));
    if (!loaded.BitmapToPng || !loaded.ReadPicture)
        throw std::runtime_error(LoadError());
    return loaded;
}

}  // namespace

const TPictureModule& PictureModule()
{
    static const TPictureModule module = Load();
    return module;
}

}  // namespace cli
