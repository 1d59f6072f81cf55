/*
 * Turns constant tables of brake parameters into nodes below a group object and writes them back
 * in table order. A group's constructor sets its prefix first and then hands its table to FParams,
 * which records the rows and creates a node only once something asks for it. Both brake
 * controllers are built from one shared table whose rows carry sim id 0; a second table, selected
 * by the controller index, supplies the ids by position. Saving and lookup by token are common to
 * all groups and work through FParams alone.
 */
#include "model/Brakes.h"

#include "support/Exception.h"
#include "support/Strings.h"
#include "support/Units.h"

// The position is the enumerator's value, so the order must follow TBrakesEngineController: entry
// 3, "Dynamic", belongs to becDynamic.
const char* const BrakesEngineControllerNames[7] = {
    "Combined", "Train", "Independent", "Dynamic", "Steam", "Blended", "Hand",
};

namespace {

// Every brake parameter is a single value written on one line.
constexpr TCatalogueRow Param(const char* token, int simId, TSimValType type, TConvFamily family, TConvType unit,
                              TSaveMeasure save)
{
    // Count stays 1 and flags stay 0, so BuildCatalogueNode makes an inline TSimObj from the row.
    // No member names can be passed here, which is why the one enumeration row is spelled out in
    // full.
    return TCatalogueRow{.token = token, .simId = simId, .type = type, .family = family, .unit = unit, .save = save};
}

// Needs static storage, because the row keeps only a view of this list.
const char* const CompressorKindNames[] = {"0", "1"};

// Prefix "AirBrake": most child tokens start with "s", giving "AirBrakes...".
const TCatalogueRow AirBrakesTable[] = {
    Param("sAirCompressorPowerRating", 382, vttDouble, cbFillRate, fuCubicFeetPerSec, smNever),
    Param("sAirCompressorWattage", 386, vttDouble, cbPower, puWatts, smIfNotDefault),
    Param("sAirUsedPerPoundsOfBrakePipePressure", 389, vttDouble, cbMass, muPounds, smConvert),
    Param("sCompressorRestartPressure", 387, vttDouble, cbPressure, puPsi, smConvert),
    Param("sHasLowPressureTest", 390, vttInt, 0, 0, smNever),
    {.token = "sIsCompressorElectricOrMechanical", .simId = 391, .type = vttEnum, .names = CompressorKindNames},
    Param("sMainMaxAirPressure", 384, vttDouble, cbPressure, puPsi, smConvert),
    Param("sMainMinResAirPressure", 383, vttDouble, cbPressure, puPsi, smConvert),
    Param("sMainResVolume", 385, vttDouble, cbVolume, vuCubicFeet, smConvert),
    Param("MaxMainResPipePressure", 381, vttDouble, cbPressure, puPsi, smConvert),
    Param("sSteamUsageRate", 388, vttDouble, cbConsumption, cuPoundsPerHour, smNever),
};

// Prefix "DynamicBrake".
const TCatalogueRow DynamicBrakesTable[] = {
    Param("sMinUsableSpeed", 406, vttDouble, cbVelocity, suMilesPerHour, smConvert),
    Param("sMaximumEffectiveSpeed", 407, vttDouble, cbVelocity, suMilesPerHour, smConvert),
    Param("sMaximumForce", 408, vttDouble, cbForce, fuNewton, smAlways),
    Param("sResistorCurrentLimit", 409, vttDouble, cbCurrent, cuAmperes, smConvert),
    Param("sCutInSpeed", 410, vttDouble, cbVelocity, suMilesPerHour, smConvert),
    Param("sMaxAirBrakePressure", 411, vttDouble, cbPressure, puPsi, smConvert),
    Param("sFadingSpeed", 412, vttDouble, cbVelocity, suMilesPerHour, smConvert),
    Param("sDelayTimeBeforeEngaging", 413, vttDouble, cbTime, tuSeconds, smNever),
    Param("sMaximumSpeedForFadeOut", 414, vttDouble, cbVelocity, suMilesPerHour, smConvert),
    Param("sEffectAtMaximumFadeOut", 415, vttDouble, 0, 0, smNever),
    Param("sHigherSpeedCurveExponent", 416, vttDouble, 0, 0, smNever),
    Param("sLowerSpeedCurveExponent", 417, vttDouble, 0, 0, smNever),
    Param("sNumberOfControllerNotches", 418, vttInt, 0, 0, smNever),
    Param("HasAutoBailOff", 419, vttInt, 0, 0, smNever),
};

// Prefix "VacuumBrakes".
const TCatalogueRow VacuumBrakesTable[] = {
    Param("SmallEjectorPowerRating", 399, vttDouble, 0, 0, smNever),
    Param("SmallEjectorUsageRate", 401, vttDouble, 0, 0, smNever),
    Param("MinBoilerPressureMaxVacuum", 400, vttDouble, cbPressure, puPsi, smConvert),
    Param("LargeEjectorUsageRate", 402, vttDouble, 0, 0, smNever),
    Param("HasVacuumPump", 403, vttInt, 0, 0, smNever),
};

// Both controllers, in written order; the sim ids come from ControllerSimIds.
const TCatalogueRow ControllerTable[] = {
    Param("MinPressureReduction", 0, vttDouble, cbPressure, puPsi, smConvert),
    Param("MaxApplicationRate", 0, vttDouble, cbPressureFlow, puPsiPerSec, smConvert),
    Param("MaxReleaseRate", 0, vttDouble, cbPressureFlow, puPsiPerSec, smConvert),
    Param("MaxQuickReleaseRate", 0, vttDouble, cbPressureFlow, puPsiPerSec, smConvert),
    Param("EmergencyApplicationRate", 0, vttDouble, cbPressureFlow, puPsiPerSec, smConvert),
    Param("MinSystemPressure", 0, vttDouble, cbPressure, puPsi, smConvert),
    Param("MaxSystemPressure", 0, vttDouble, cbPressure, puPsi, smConvert),
    Param("MaxPressureDropInNormalApplication", 0, vttDouble, cbPressure, puPsi, smConvert),
    Param("EmergencyBrakeTimePenalty", 0, vttDouble, cbTime, tuSeconds, smNever),
    Param("FullServicePressureDrop", 0, vttDouble, cbPressure, puPsi, smConvert),
    Param("DirectControlExponent", 0, vttDouble, 0, 0, smNever),
};

// Row 0: train brake controller, row 1: engine brake controller.
const int ControllerSimIds[2][std::size(ControllerTable)] = {
    {450, 443, 445, 444, 446, 447, 448, 452, 449, 451, 420},
    {483, 476, 478, 477, 479, 480, 481, 485, 482, 484, 455},
};

// Written after the shared controller parameters.
const TCatalogueRow EngineControllerTable[] = {
    Param("HasProportionalBrake", 486, vttInt, 0, 0, smNever),
};

}  // namespace

// ---- TBrakesBase ----

TBrakesBase::TBrakesBase(TSimObjBase* parent, const std::string& prefix)
    : TSimObj(parent, "", 0, false, vttNone, 0, 0, smNever)
{
    // Must happen before any row is looked up by name: the catalogue strips this prefix from the
    // name and searches its tables for the rest. With "AirBrake", the name
    // "AirBrakesMainResVolume" leaves "sMainResVolume".
    SetPrefix(prefix);
}

void TBrakesBase::Save(TCfgFile* file, int indent, bool) const { DoSave(file, indent); }

// Saving creates no nodes: rows still waiting are passed over and write nothing.
void TBrakesBase::DoSave(TCfgFile* file, int indent) const { FParams.Save(file, indent); }

TSimObjBase* TBrakesBase::Param(std::string_view token) const
{
    // Entries() first builds every row still waiting, so one lookup creates all nodes of the
    // group, even when nothing matches. The first match in written order wins.
    for (const TCatalogueEntry& entry : FParams.Entries())
        if (entry.node && (entry.node->HasName(token) || SameText(entry.node->Name(), token)))
            return entry.node;
    return nullptr;
}

// ---- the groups ----

TAirBrakes::TAirBrakes(TSimObjBase* parent) : TBrakesBase(parent, "AirBrake") { FParams.Build(this, AirBrakesTable); }

// The prefix ends before the "s", since one token does without it: "DynamicBrakeHasAutoBailOff"
// beside "DynamicBrakesCutInSpeed".
TDynamicBrakes::TDynamicBrakes(TSimObjBase* parent) : TBrakesBase(parent, "DynamicBrake")
{
    FParams.Build(this, DynamicBrakesTable);
}

// Here the prefix already holds the final "s", so the table's tokens start with the parameter's
// own word, as in "VacuumBrakesHasVacuumPump".
TVacuumBrakes::TVacuumBrakes(TSimObjBase* parent) : TBrakesBase(parent, "VacuumBrakes")
{
    FParams.Build(this, VacuumBrakesTable);
}

TBrakesController::TBrakesController(TSimObjBase* parent, int index, const std::string& prefix)
    : TBrakesBase(parent, prefix), FIndex(index)
{
    // BrakesControllerSimIds answers every index but 1 with the train ids, so an index of 2 would
    // otherwise quietly build a second train controller.
    if (index < 0 || index > 1)
        throw Exception(Format("Invalid brake controller index %d.", index));
    // Row i takes id i of the list in place of its own 0. MaxApplicationRate, row 1, becomes 443
    // for index 0 and 476 for index 1.
    FParams.Build(this, ControllerTable, {.simIds = BrakesControllerSimIds(index)});
}

TEngineBrakesController::TEngineBrakesController(TSimObjBase* parent)
    : TBrakesController(parent, 1, "EngineBrakesController")
{
    // Appends to the entries the base constructor has already made, so this row becomes entry 11
    // after the shared 0 to 10. No id list is passed, and the row keeps its own id 486.
    FParams.Build(this, EngineControllerTable);
}

// Adds no rows: the shared table with the ids of index 0 is the whole group.
TTrainBrakesController::TTrainBrakesController(TSimObjBase* parent)
    : TBrakesController(parent, 0, "TrainBrakesController")
{
}

// ---- tables ----

std::span<const TCatalogueRow> AirBrakesRows() { return AirBrakesTable; }
std::span<const TCatalogueRow> DynamicBrakesRows() { return DynamicBrakesTable; }
std::span<const TCatalogueRow> VacuumBrakesRows() { return VacuumBrakesTable; }
// The rows' own sim ids are all 0, so pair row i with element i of BrakesControllerSimIds.
// HasProportionalBrake is not among them, as it belongs to the engine controller's extra table.
std::span<const TCatalogueRow> BrakesControllerRows() { return ControllerTable; }

std::span<const int> BrakesControllerSimIds(int index)
{
    // Both rows have static storage, so the span stays valid for callers that keep it.
    return index == 1 ? std::span<const int>(ControllerSimIds[1]) : std::span<const int>(ControllerSimIds[0]);
}
