#include "tools/cli/PictureModule.h"

#include <dlfcn.h>
#include <stdexcept>
#include <string>

namespace cli {

namespace {

std::string LoadError()
{
    const char* text = ::dlerror();
    return std::string("cannot load the picture module ") + PictureModuleName + ": " + (text ? text : "unknown error");
}

TPictureModule Load()
{
    // By its bare name, the module is looked up along the program's run path,
    // as the program's own libraries are, in the build as installed. It is
    // never unloaded: Qt Gui, once loaded, stays registered with Qt Core.
    void* module = ::dlopen(PictureModuleName, RTLD_NOW | RTLD_LOCAL);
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
