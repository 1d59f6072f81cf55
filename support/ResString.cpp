#include "support/ResString.h"

#include <QCoreApplication>

std::string LoadResString(PResStringRec resource)
{
    if (!resource || !resource->Text)
        return std::string();
    // Resource strings share one translation context; without a translation
    // the built-in text comes back unchanged.
    return QCoreApplication::translate("ResString", resource->Text).toStdString();
}
