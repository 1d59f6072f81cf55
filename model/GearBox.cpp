/*
 * Registers the gearbox parameters on the engine from one table, then reads and changes them by
 * token. The gear count has no field of its own: it lives in the catalogue value, and AddGear and
 * DelGear rewrite that value. GearValue reads it again on each call, so a new count at once moves
 * the range of indexes the per-gear getters accept.
 */
#include "model/GearBox.h"

#include "support/Units.h"

namespace {

// Positions follow the enums of the header: "direct_drive" at 1 matches gebDirectDrive, so names
// and enumerators must keep the same order.
const char* const OperationNames[] = {"manual", "automatic"};
const char* const EngineBrakingNames[] = {"none", "direct_drive", "all_gears"};

const char* const NumberOfGears = "GearBoxNumberOfGears";
const char* const MaxSpeedForGears = "GearBoxMaxSpeedForGears";
const char* const MaxTractiveForceForGears = "GearBoxMaxTractiveForceForGears";

const TCatalogueRow GearBoxParams[] = {
    {NumberOfGears, 206, vttInt},
    {"GearBoxDirectDriveGear", 207, vttInt},
    {MaxSpeedForGears, 208, vttDouble, GearBoxMaxGears, cbVelocity, suMilesPerHour, smConvert},
    {MaxTractiveForceForGears, 209, vttDouble, GearBoxMaxGears, cbForce, fuNewton, smAlways},
    {"GearBoxOverspeedPercentageForFailure", 210, vttDouble},
    {"GearBoxBackLoadForce", 211, vttDouble, 1, cbForce, fuNewton, smIfNotDefault},
    {"GearBoxCoastingForce", 212, vttDouble, 1, cbForce, fuNewton, smIfNotDefault},
    {"GearBoxUpGearProportion", 213, vttDouble},
    {"GearBoxDownGearProportion", 214, vttDouble},
    {"GearBoxOperation", 215, vttEnum, 1, 0, 0, smNever, OperationNames},
    {"GearBoxEngineBraking", 216, vttEnum, 1, 0, 0, smNever, EngineBrakingNames},
};

}  // namespace

TGearBox::TGearBox(TSimObjBase* engine)
{
    FParams.Build(engine, GearBoxParams);
}

int TGearBox::GetNumberOfGears() const
{
    const TSimValue* count = FParams.Value(NumberOfGears);
    return count->Assigned() ? count->GetIntVal() : 0;
}

void TGearBox::SetNumberOfGears(int count)
{
    FParams.Value(NumberOfGears)->ChangeValue(&count, true, 0, 0);
}

void TGearBox::AddGear()
{
    SetNumberOfGears(GetNumberOfGears() + 1);
}

void TGearBox::DelGear()
{
    const int count = GetNumberOfGears();
    // An unassigned count also reads as 0, so it stays unassigned here instead of becoming -1.
    if (count > 0)
        SetNumberOfGears(count - 1);
}

TSimValue* TGearBox::GearValue(const char* token, int index) const
{
    // With a count of 4, indexes 0 to 3 pass and 4 gives null, although the array has a value
    // there.
    if (index < 0 || index >= GetNumberOfGears())
        return nullptr;
    return FParams.Value(token, index);
}

TSimValue* TGearBox::GetMaxSpeedForGears(int index) const
{
    return GearValue(MaxSpeedForGears, index);
}

TSimValue* TGearBox::GetMaxTractiveForceForGears(int index) const
{
    return GearValue(MaxTractiveForceForGears, index);
}

void TGearBox::Save(TCfgFile* file, int indent, bool) const
{
    FParams.Save(file, indent);
}
