// The gearbox of a diesel engine: gear count and per-gear speed and force
// arrays. Its parameters are direct children of the engine.
#pragma once

#include "corvane1_export.h"
#include "model/Catalogue.h"
#include "model/SimObj.h"

class TCfgFile;
class TSimValue;

enum TGearBoxOperation { gboManual, gboAutomatic };
enum TGearBoxEngineBraking { gebNone, gebDirectDrive, gebAllGears };

// The per-gear arrays always hold this many values; the gear count says how
// many of them mean something.
constexpr int GearBoxMaxGears = 20;

class CORVANE1_EXPORT TGearBox {
public:
    explicit TGearBox(TSimObjBase* engine);
    TGearBox(const TGearBox&) = delete;
    TGearBox& operator=(const TGearBox&) = delete;

    // The gear count, 0 while unassigned.
    int GetNumberOfGears() const;
    void AddGear();
    // Does nothing at a count of 0.
    void DelGear();

    // Value i of the array while i is below the gear count, none otherwise.
    TSimValue* GetMaxSpeedForGears(int index) const;
    TSimValue* GetMaxTractiveForceForGears(int index) const;

    const TCatalogue& Params() const { return FParams; }

    // The parameters in catalogue order, each only when assigned; the flag is
    // not used.
    void Save(TCfgFile* file, int indent, bool blankLineAfter) const;

private:
    TSimValue* GearValue(const char* token, int index) const;
    void SetNumberOfGears(int count);

    TCatalogue FParams;
};
