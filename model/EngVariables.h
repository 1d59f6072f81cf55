// EngineVariables: nine numbers for a steam engine, the first one for a diesel
// engine, none for an electric one. A tenth number read from a file is taken
// in by a one-time repair that drops the fifth.
#pragma once

#include "corvane1_export.h"
#include "model/SimObj.h"
#include "support/ResString.h"

#include <string>

// Which values are written; the order follows TEngineType.
enum TEngVarType { evtSteam, evtDiesel, evtInvalid };

// The warning the reader shows after the repair.
CORVANE1_EXPORT extern const TResStringRec SEngVarsSurplusValues;

class CORVANE1_EXPORT TEngVariables : public TSimObjArray {
public:
    static constexpr int VariableCount = 9;

    explicit TEngVariables(TSimObjBase* parent);

    TEngVarType GetVarType() const { return FVarType; }
    void SetVarType(TEngVarType type) { FVarType = type; }
    int GetRepairs() const { return FRepairs; }

    double GetVariable(int index) const;
    void SetVariable(int index, double value);

    // Read error handler: for the tenth number (index 9), once per object,
    // drops value 4 to make room and explains why in `message`.
    void ErrorHandler(int index, bool& handled, std::string& message);

    void DoSave(TCfgFile* file, int indent) const override;
    // After the repair, the tenth number goes into value 8.
    TSimValue* SecondChance(int index) override;

private:
    TEngVarType FVarType = evtSteam;
    int FRepairs = 0;
};
