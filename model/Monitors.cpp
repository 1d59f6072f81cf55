/*
 * Keeps at most one monitoring device of each type and builds them all from the same parameter
 * table. The device type is the index that ties everything together: it selects the token, the
 * class to create and the slot in FItems. Devices come into being through Add, which both
 * SetMonitors and a lookup by token use. A filled slot is what marks a device as present, so
 * GetMonitors and Save just walk the slots.
 */
#include "model/Monitors.h"

#include "format/CfgFile.h"
#include "support/Strings.h"

namespace {

// Every device holds these settings, written in this order; all plain numbers.
const TCatalogueRow MonitorParams[] = {
    {"MonitoringDeviceMonitorTimeLimit", 1056, vttInt},
    {"MonitoringDeviceAlarmTimeLimit", 1057, vttInt},
    {"MonitoringDevicePenaltyTimeLimit", 1058, vttInt},
    {"MonitoringDeviceCriticalLevel", 1059, vttDouble},
    {"MonitoringDeviceResetLevel", 1060, vttDouble},
    {"MonitoringDeviceAppliesFullBrake", 1061, vttInt},
    {"MonitoringDeviceAppliesEmergencyBrake", 1062, vttInt},
    {"MonitoringDeviceAppliesCutsPower", 1063, vttInt},
    {"MonitoringDeviceAppliesShutsDownEngine", 1064, vttInt},
    {"MonitoringDeviceAlarmTimeBeforeOverSpeed", 1065, vttInt},
    {"MonitoringDeviceDoesSuppressionReset", 1075, vttInt},
    {"MonitoringDeviceTriggerOnHighCurrent", 1077, vttDouble},
    {"MonitoringDeviceTriggerOnLowMainResPressire", 1078, vttDouble},
    {"MonitoringDeviceTriggerOnOverRPM", 1079, vttDouble},
    {"MonitoringDeviceTriggerOnOverspeed", 1076, vttDouble},
    {"MonitoringDeviceTriggerOnTrackOverspeed", 1080, vttInt},
    {"MonitoringDeviceTriggerOnTrackOverspeedMargin", 1081, vttDouble},
    {"MonitoringDeviceResetOnBrakeFullyOn", 1071, vttInt},
    {"MonitoringDeviceResetOnBrakeOff", 1070, vttInt},
    {"MonitoringDeviceResetOnDirectionNeutral", 1068, vttInt},
    {"MonitoringDeviceResetOnDynamicBrakeOff", 1072, vttInt},
    {"MonitoringDeviceResetOnDynamicBrakeOn", 1073, vttInt},
    {"MonitoringDeviceResetOnEngineAtIdle", 1069, vttInt},
    {"MonitoringDeviceResetOnResetButton", 1074, vttInt},
    {"MonitoringDeviceResetOnZeroSpeed", 1066, vttInt},
    {"MonitoringDeviceResetOnZeroThrottle", 1067, vttInt},
};

using TMonitorClass = TMonitorBase* (*)(TSimObjBase* parent);

template <class T>
TMonitorBase* Create(TSimObjBase* parent)
{
    return new T(parent);
}

// Same order as MonitorTokens, since one type indexes both; a swapped entry would put a device
// into the slot of another type.
const TMonitorClass MonitorClasses[MonitorTypeCount] = {
    Create<TAWSMonitor>,
    Create<TVigilanceMonitor>,
    Create<TEmergencyMonitor>,
    Create<TOverspeedMonitor>,
};

}  // namespace

const char* const MonitorTokens[MonitorTypeCount] = {
    "AWSMonitor",
    "VigilanceMonitor",
    "EmergencyStopMonitor",
    "OverspeedMonitor",
};

TMonitorBase::TMonitorBase(TSimObjBase* parent, TMonitorType type, int simId)
    : TSimObj(parent, MonitorTokens[type], simId, false, vttNone, 0, 0, smNever), FMonitorType(type)
{
    FParams.Build(this, MonitorParams);
}

void TMonitorBase::DoSave(TCfgFile* file, int indent) const
{
    FParams.Save(file, indent);
}

TAWSMonitor::TAWSMonitor(TSimObjBase* parent) : TMonitorBase(parent, mtAWS, 1082) {}
TVigilanceMonitor::TVigilanceMonitor(TSimObjBase* parent) : TMonitorBase(parent, mtVigilance, 1083) {}
TEmergencyMonitor::TEmergencyMonitor(TSimObjBase* parent) : TMonitorBase(parent, mtEmergency, 1084) {}
TOverspeedMonitor::TOverspeedMonitor(TSimObjBase* parent) : TMonitorBase(parent, mtOverspeed, 1085) {}

TMonitors::TMonitors(TSimObjBase* parent) : TSimObj(parent, "", 0, false, vttNone, 0, 0, smNever) {}

TMonitorBase* TMonitors::Add(TMonitorType type)
{
    // An existing device is returned with its settings, so a repeated call never replaces it.
    if (!FItems[type])
        FItems[type] = MonitorClasses[type](this);
    return FItems[type];
}

void TMonitors::Delete(TMonitorType type)
{
    delete FItems[type];
    // Clearing the slot matters: Add, GetMonitors and Save would otherwise take the deleted device
    // for a live one.
    FItems[type] = nullptr;
}

TMonitorTypes TMonitors::GetMonitors() const
{
    TMonitorTypes result;
    for (int i = 0; i < MonitorTypeCount; ++i)
        result[i] = FItems[i] != nullptr;
    return result;
}

void TMonitors::SetMonitors(TMonitorTypes types)
{
    for (int i = 0; i < MonitorTypeCount; ++i) {
        const auto type = static_cast<TMonitorType>(i);
        // Wanted devices that exist keep their settings, unwanted ones lose theirs. Going from AWS
        // and vigilance to vigilance and overspeed deletes the first, leaves the second alone and
        // creates the third.
        if (types[i])
            Add(type);
        else
            Delete(type);
    }
}

TSimObjBase* TMonitors::QueryValueByName(std::string_view name)
{
    for (int i = 0; i < MonitorTypeCount; ++i) {
        if (!SameText(name, MonitorTokens[i]))
            continue;
        // A second block of the same device gets null, the same answer as an unknown name, whereas
        // Add would hand back the existing device.
        if (FItems[i])
            return nullptr;
        return Add(static_cast<TMonitorType>(i));
    }
    return nullptr;
}

void TMonitors::Save(TCfgFile* file, int indent, bool blankLineAfter) const
{
    // Devices are written at the given indent, with no enclosing block. The closing blank line
    // comes even when no device exists.
    for (TMonitorBase* device : FItems)
        if (device)
            device->Save(file, indent, false);
    if (blankLineAfter)
        file->WriteLn(0);
}
