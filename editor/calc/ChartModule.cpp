#include "editor/calc/ChartModule.h"

#include <QCoreApplication>
#include <QString>

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace chartmodule {

namespace {

// By full path: the library sits with the editor's own libraries in the
// program's folder, in the build as installed. Bound lazily, like the
// libraries linked to the program; never unloaded, as Qt keeps the types
// its modules register.
TAdjustFrictionProc Load()
{
    const std::string path = (QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(LibraryName)).toStdString();
    void* library = ::dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    auto* adjust = library ? reinterpret_cast<TAdjustFrictionProc>(::dlsym(library, AdjustFrictionExport)) : nullptr;
    if (!adjust) {
        const char* error = ::dlerror();
        throw std::runtime_error(QCoreApplication::translate("ChartModule", "Knihovnu grafů %1 nelze načíst: %2")
                                     .arg(QString::fromStdString(path), QString::fromUtf8(error ? error : ""))
                                     .toStdString());
    }
    return adjust;
}

}  // namespace

bool AdjustFriction(QWidget* owner, TFrictionValues& values, TConvType& speedUnit)
{
    static const TAdjustFrictionProc adjust = Load();
    return adjust(owner, values, speedUnit);
}

}  // namespace chartmodule
