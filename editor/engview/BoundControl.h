// The packed id by which a bound control of the editor window names its parameter.
#pragma once

#include "components/ControlMessages.h"
#include "model/SimTypes.h"
#include "support/Messages.h"

#include <QObject>

// The packed id a bound control answers with.
inline TPackedID SimIDOf(QObject* control)
{
    return static_cast<TPackedID>(SendMessage(dynamic_cast<TMessageTarget*>(control), WMGetSimID));
}
