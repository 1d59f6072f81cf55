// The two steam injectors of an engine. Their parameters are direct children
// of the engine; which feed rate token an injector uses follows its type.
#pragma once

#include "corvane1_export.h"
#include "model/SimObj.h"

#include <memory>
#include <string_view>

class TCfgFile;
class TSimValue;

// Injector types as `InjectorTypes` stores them.
enum TInjectorType { itLiveSteam, itExhaustSteam };

class CORVANE1_EXPORT TInjector {
public:
    TInjector(TSimObjBase* engine, int number);

    int GetNumber() const { return FNumber; }
    int GetType() const { return FType; }
    void TypeChanged(int type) { FType = type; }

    // The feed rate parameter of the current type: exhaust for 1, live for 0.
    TSimObj* GetFRM() const { return FType == itExhaustSteam ? FFeedRateExhaust : FFeedRateLive; }
    TSimObj* GetFeedRateExhaust() const { return FFeedRateExhaust; }
    TSimObj* GetFeedRateLive() const { return FFeedRateLive; }
    TSimObjArray* GetLimits() const { return FLimits; }
    TSimObj* GetWaterValveVariance() const { return FWaterValveVariance; }

    bool GetUsed() const;

    // A feed rate token also decides the injector's type.
    TSimObjBase* QueryValueByName(std::string_view name);

private:
    int FNumber;
    int FType = itLiveSteam;
    TSimObj* FFeedRateExhaust;
    TSimObj* FFeedRateLive;
    TSimObjArray* FLimits;
    TSimObj* FWaterValveVariance;
};

class CORVANE1_EXPORT TInjectors {
public:
    explicit TInjectors(TSimObjBase* engine);
    TInjectors(const TInjectors&) = delete;
    TInjectors& operator=(const TInjectors&) = delete;

    // 2 when injector 2 is used, else 1 when injector 1 is, else 0.
    int GetCount() const;
    // Injector 1 for index 0, injector 2 for index 1, none otherwise.
    TInjector* GetItem(int index) const;
    TSimObjArray* GetSizes() const { return FSizes; }
    TSimObjArray* GetTypes() const { return FTypes; }

    TSimObjBase* QueryValueByName(std::string_view name);

    void TypeChanged1(TSimValue* value);
    void TypeChanged2(TSimValue* value);

    void Save(TCfgFile* file, int indent, bool blankLineAfter) const;

private:
    TSimObjArray* FSizes;
    TSimObjArray* FTypes;
    std::unique_ptr<TInjector> FInjector1;
    std::unique_ptr<TInjector> FInjector2;
};
