// The monitoring devices of an engine (AWS, vigilance, emergency stop and
// overspeed): four optional blocks with the same settings each.
#pragma once

#include "corvane1_export.h"
#include "model/Catalogue.h"
#include "model/SimObj.h"

#include <bitset>
#include <string_view>

enum TMonitorType { mtAWS, mtVigilance, mtEmergency, mtOverspeed };

constexpr int MonitorTypeCount = mtOverspeed + 1;
using TMonitorTypes = std::bitset<MonitorTypeCount>;

// One device block with its monitoring settings, written in catalogue order.
class CORVANE1_EXPORT TMonitorBase : public TSimObj {
public:
    TMonitorBase(TSimObjBase* parent, TMonitorType type, int simId);

    TMonitorType GetMonitorType() const { return FMonitorType; }
    const TCatalogue& Params() const { return FParams; }

    void DoSave(TCfgFile* file, int indent) const override;

private:
    TMonitorType FMonitorType;
    TCatalogue FParams;
};

class CORVANE1_EXPORT TAWSMonitor : public TMonitorBase {
public:
    explicit TAWSMonitor(TSimObjBase* parent);
};

class CORVANE1_EXPORT TVigilanceMonitor : public TMonitorBase {
public:
    explicit TVigilanceMonitor(TSimObjBase* parent);
};

class CORVANE1_EXPORT TEmergencyMonitor : public TMonitorBase {
public:
    explicit TEmergencyMonitor(TSimObjBase* parent);
};

class CORVANE1_EXPORT TOverspeedMonitor : public TMonitorBase {
public:
    explicit TOverspeedMonitor(TSimObjBase* parent);
};

// The device tokens, indexed by device type.
extern CORVANE1_EXPORT const char* const MonitorTokens[MonitorTypeCount];

// The four device slots; without a token of its own, so that name lookups of
// the engine look through it.
class CORVANE1_EXPORT TMonitors : public TSimObj {
public:
    explicit TMonitors(TSimObjBase* parent);

    TMonitorBase* Add(TMonitorType type);
    void Delete(TMonitorType type);
    TMonitorBase* GetItem(TMonitorType type) const { return FItems[type]; }

    TMonitorTypes GetMonitors() const;
    void SetMonitors(TMonitorTypes types);

    // A device token creates its device; a second block of an existing device
    // is refused.
    TSimObjBase* QueryValueByName(std::string_view name) override;
    // The existing devices in type order, then an empty line when asked for,
    // whether or not a device was written.
    void Save(TCfgFile* file, int indent, bool blankLineAfter) const override;

private:
    TMonitorBase* FItems[MonitorTypeCount] = {};
};
