/*
 * Supplies the engine section as one ordered, read-only table, so that layout lives in data
 * instead of in saving code. Slot() and EmptyLine() build the rows that hold no value, while
 * parameter rows are written out column by column; both kinds sit in one array because their
 * relative position matters. The name arrays above the table are the member lists that its enum
 * rows point to. EngineCatalogue() hands out a view of the array, which is built once and then
 * shared by all callers. Brake names and their aliases come from the brake model, not from here.
 */
#include "model/EngineCatalogue.h"

#include "model/Brakes.h"
#include "model/WagonTypes.h"

// The index of a name is the number of the enum member, so Steam is 0, Diesel 1 and Electric 2.
// The controller table in EngineControllers.cpp orders its three class columns the same way.
// Swapping two names here would make a stored number appear under the wrong token without any
// compile error.
const char* const EngineTypeNames[3] = {"Steam", "Diesel", "Electric"};
// Runs parallel to TDieselEngineType: "Electric" at 0 belongs to detElectrical, "Hydraulic" at 1
// to detHydraulical and "Mechanical" at 2 to detMechanical. The spelling differs between token and
// enumerator, so only the position ties them together. A new member needs the same place in both
// lists, and the array size in the header must grow too.
const char* const DieselEngineTypeNames[3] = {"Electric", "Hydraulic", "Mechanical"};
// Runs parallel to TRegulatorValveType, with "single_port" at 0 for rvtSinglePort and "twin_port"
// at 1 for rvtTwinPort. The RegulatorValveType row, which carries cfSteam, points here.
const char* const RegulatorValveTypeNames[2] = {"single_port", "twin_port"};
// The header declares no enum beside this list, so code that works with the number has only the
// position to go by: 0 is "automatic" and 1 is "manual". Append new members at the end, since
// inserting one shifts the numbers after it.
const char* const CylinderCocksOperationNames[2] = {"automatic", "manual"};

namespace {

// A sub-object the engine creates and writes itself at this place.
TCatalogueRow Slot(const char* token, unsigned flags)
{
    // Only token and flags are named, so the other columns get their defaults and carry nothing
    // specific to the slot. cfSlot is added here, which lets callers pass just the extras:
    // Slot(EngineSlot::GearBox, cfDiesel) ends up with cfSlot | cfDiesel. The token has to be one
    // of the EngineSlot constants, as it identifies a sub-object and not a parameter.
    return {.token = token, .flags = cfSlot | flags};
}

// Makes the empty line a row of its own, for places where it must not hang on a neighbouring
// parameter. cfBlankAfter ties the line to one row instead. The argument takes engine type flags:
// EmptyLine(cfDiesel) closes the diesel group, and EmptyLine(0) names no type.
TCatalogueRow EmptyLine(unsigned engineTypes)
{
    // cfEmptyLine is what marks the row; the engine types are merged into the same flag word, just
    // as on parameter rows.
    return {.token = "", .flags = cfEmptyLine | engineTypes};
}

}  // namespace

// Columns: token, sim id, type, number of values, family, default unit, unit
// mode, member names, flags (block form, empty line after, engine types).
std::span<const TCatalogueRow> EngineCatalogue()
{
    // Row order is output order, so moving a row moves its line in the section. Read MaxPower as
    // an example: sim id 261, one double, family cbPower with watts as default unit, mode
    // smAlways, no member names and no flags. Vigilance holds two ints and HeadOut three doubles.
    // A unit only has meaning together with its family: tuSeconds goes with cbTime, tuCelsius with
    // cbTemperature. Having a family does not settle the mode either, as MaxSandingTime has one
    // and still uses smNever. The two brake type rows carry an extra last column with aliases for
    // their names.
    static const TCatalogueRow rows[] = {
        Slot(EngineSlot::Effects, cfBlankAfter),  // the Effects section
        {"Wagon", 9999, vttString, 1, 0, 0, smNever, {}, 0},
        {"Type", 1184, vttEnum, 1, 0, 0, smNever, EngineTypeNames, 0},
        {"MaxPower", 261, vttDouble, 1, cbPower, puWatts, smAlways, {}, 0},
        {"MaxForce", 262, vttDouble, 1, cbForce, fuNewton, smAlways, {}, 0},
        {"MaxContinuousForce", 263, vttDouble, 1, cbForce, fuNewton, smAlways, {}, 0},
        {"MaxVelocity", 299, vttDouble, 1, cbVelocity, suMilesPerHour, smAlways, {}, 0},
        {"RunUpTimeToMaxForce", 1175, vttDouble, 1, 0, 0, smNever, {}, 0},
        {"MaxCurrent", 260, vttDouble, 1, cbCurrent, cuAmperes, smAlways, {}, cfDiesel | cfElectric},
        {"WheelRadius", 2022, vttDouble, 1, cbDistance, duInches, smAlways, {}, 0},
        {"Vigilance", 2011, vttInt, 2, 0, 0, smNever, {}, 0},
        {"Sanding", 169, vttDouble, 1, cbVelocity, suMilesPerHour, smAlways, {}, 0},
        {"MaxSandingTime", 202, vttDouble, 1, cbTime, tuSeconds, smNever, {}, 0},
        {"NumWheels", 2020, vttInt, 1, 0, 0, smNever, {}, 0},
        {"MaxTemperature", 307, vttDouble, 1, cbTemperature, tuCelsius, smConvert, {}, cfDiesel},
        {"MaxOilPressure", 306, vttDouble, 1, cbPressure, puPsi, smConvert, {}, cfDiesel},
        EmptyLine(0),
        {"HeadOut", 544, vttDouble, 3, cbDistance, duMeters, smAlways, {}, cfBlankAfter},
        Slot(EngineSlot::AirBrakes, 0),
        Slot(EngineSlot::VacuumBrakes, 0),
        Slot(EngineSlot::EngineBrakesController, 0),
        Slot(EngineSlot::TrainBrakesController, 0),
        {"EngineBrakesProportionalBrakeLag", 487, vttDouble, 1, 0, 0, smNever, {}, cfBlankAfter},
        Slot(EngineSlot::DynamicBrakes, 0),
        {"BrakesEngineBrakeType", 492, vttEnum, 1, 0, 0, smNever, BrakeSystemNames, 0, {BrakeSystemAlias, BrakeSystemAliasObjs}},
        {"BrakesTrainBrakeType", 493, vttEnum, 1, 0, 0, smNever, BrakeSystemNames, 0, {BrakeSystemAlias, BrakeSystemAliasObjs}},
        {"TrainPipeLeakRate", 356, vttDouble, 1, cbPressureFlow, puPsiPerSec, smConvert, {}, 0},
        {"BrakesEngineControllers", 497, vttSet, 1, 0, 0, smNever, BrakesEngineControllerNames, 0},
        {"BrakeCutsPowerAtBrakeCylinderPressure", 340, vttDouble, 1, cbPressure, puPsi, smConvert, {}, 0},
        {"DoesBrakeCutPower", 339, vttInt, 1, 0, 0, smNever, {}, cfBlankAfter},
        {"CabView", 810, vttString, 1, 0, 0, smNever, {}, cfBlankAfter},
        {"DieselEngineType", 205, vttEnum, 1, 0, 0, smNever, DieselEngineTypeNames, cfDiesel},
        {"MaxDieselLevel", 322, vttDouble, 1, cbVolume, vuUKGallons, smAlways, {}, cfDiesel},
        {"DieselUsedPerHourAtMaxPower", 323, vttDouble, 1, cbVolume, vuUKGallons, smAlways, {}, cfDiesel},
        {"DieselUsedPerHourAtIdle", 324, vttDouble, 1, cbVolume, vuUKGallons, smAlways, {}, cfDiesel},
        {"DieselSmokeEffectInitialMagnitude", 342, vttDouble, 1, 0, 0, smNever, {}, cfDiesel},
        {"DieselSmokeEffectMaxMagnitude", 341, vttDouble, 1, 0, 0, smNever, {}, cfDiesel},
        {"DieselSmokeEffectInitialSmokeRate", 343, vttDouble, 1, 0, 0, smNever, {}, cfDiesel},
        {"DieselSmokeEffectMaxSmokeRate", 344, vttDouble, 1, 0, 0, smNever, {}, cfDiesel},
        {"DieselEngineStallRPM", 336, vttDouble, 1, 0, 0, smNever, {}, cfDiesel},
        {"DieselEngineIdleRPM", 335, vttDouble, 1, 0, 0, smNever, {}, cfDiesel},
        {"DieselEngineMaxRPM", 334, vttDouble, 1, 0, 0, smNever, {}, cfDiesel},
        {"DieselEngineMaxRPMChangeRate", 338, vttDouble, 1, 0, 0, smNever, {}, cfDiesel},
        {"DieselEngineSpeedOfMaxTractiveEffort", 337, vttDouble, 1, cbVelocity, suMilesPerHour, smAlways, {}, cfDiesel},
        Slot(EngineSlot::GearBox, cfDiesel),
        EmptyLine(cfDiesel),
        {"BasicCoalUsage", 303, vttDouble, 1, cbConsumption, cuPoundsPerHour, smAlways, {}, cfSteam},
        {"BasicSteamUsage", 302, vttDouble, 1, cbConsumption, cuPoundsPerHour, smAlways, {}, cfSteam},
        {"BlastExponent", 284, vttDouble, 1, 0, 0, smNever, {}, cfSteam},
        {"BoilerEffectivity", 270, vttDouble, 1, 0, 0, smNever, {}, cfSteam},
        {"BoilerLength", 311, vttDouble, 1, cbDistance, duMeters, smAlways, {}, cfSteam},
        {"BoilerResponsiveness", 269, vttDouble, 1, 0, 0, smNever, {}, cfSteam},
        {"BoilerVolume", 268, vttDouble, 1, cbVolume, vuCubicFeet, smAlways, {}, cfSteam},
        {"CoalBurnage", 271, vttDouble, 1, cbConsumption, cuPoundsPerHorsePowerAndHour, smAlways, {}, cfSteam},
        {"CutoffMaxForward", 534, vttDouble, 1, 0, 0, smNever, {}, cfSteam},
        {"CutoffMaxReverse", 533, vttDouble, 1, 0, 0, smNever, {}, cfSteam},
        {"CylinderCocksPowerEfficiency", 310, vttDouble, 1, 0, 0, smNever, {}, cfSteam},
        {"CylinderDiameter", 290, vttDouble, 1, cbDistance, duInches, smAlways, {}, cfSteam},
        {"CylinderEffectivity", 274, vttDouble, 1, 0, 0, smNever, {}, cfSteam},
        {"CylinderStroke", 289, vttDouble, 1, cbDistance, duInches, smAlways, {}, cfSteam},
        {"CylinderVolume", 273, vttDouble, 1, cbVolume, vuCubicFeet, smAlways, {}, cfSteam},
        {"DraftingEffect", 313, vttDouble, 1, 0, 0, smNever, {}, cfSteam},
        {"ExhaustLimit", 283, vttDouble, 1, cbConsumption, cuPoundsPerHour, smAlways, {}, cfSteam},
        {"IdealFireMass", 301, vttDouble, 1, cbMass, muPounds, smAlways, {}, cfSteam},
        Slot(EngineSlot::Injectors, cfSteam),
        {"IsTenderRequired", 537, vttInt, 1, 0, 0, smNever, {}, cfSteam},
        {"MaxBoilerOutput", 272, vttDouble, 1, cbConsumption, cuPoundsPerHour, smAlways, {}, cfSteam},
        {"MaxBoilerPressure", 285, vttDouble, 1, cbPressure, puPsi, smConvert, {}, cfSteam},
        {"MaxFireMass", 286, vttDouble, 1, cbMass, muPounds, smAlways, {}, cfSteam},
        {"MaxSteamHeatingPressure", 300, vttDouble, 1, cbPressure, puPsi, smConvert, {}, cfSteam},
        {"MaxTenderCoalMass", 304, vttDouble, 1, cbMass, muPounds, smAlways, {}, cfSteam},
        {"MaxTenderWaterMass", 305, vttDouble, 1, cbMass, muPounds, smAlways, {}, cfSteam},
        {"MaxWaterMass", 287, vttDouble, 1, cbMass, muPounds, smAlways, {}, cfSteam},
        {"NumberOfDamperSteps", 536, vttInt, 1, 0, 0, smNever, {}, cfSteam},
        {"NumCylinders", 291, vttInt, 1, 0, 0, smNever, {}, cfSteam},
        {"PrimingFactor", 294, vttDouble, 1, 0, 0, smNever, {}, cfSteam},
        {"RegulatorMainValveInitialOpenning", 503, vttDouble, 1, 0, 0, smNever, {}, cfSteam},
        {"RegulatorPilotValveExponent", 500, vttDouble, 1, 0, 0, smNever, {}, cfSteam},
        {"RegulatorPilotValveFullOpenning", 502, vttDouble, 1, 0, 0, smNever, {}, cfSteam},
        {"RegulatorSecondValveExponent", 501, vttDouble, 1, 0, 0, smNever, {}, cfSteam},
        {"RegulatorSecondValveStartPosition", 499, vttDouble, 1, 0, 0, smNever, {}, cfSteam},
        {"RegulatorValveType", 498, vttEnum, 1, 0, 0, smNever, RegulatorValveTypeNames, cfSteam},
        {"SafetyValvePressureDifference", 153, vttDouble, 1, 0, 0, smNever, {}, cfSteam},
        {"SafetyValvesSteamUsage", 288, vttDouble, 1, cbConsumption, cuPoundsPerHour, smAlways, {}, cfSteam},
        {"ShovelCoalMass", 295, vttDouble, 1, cbMass, muPounds, smAlways, {}, cfSteam},
        {"SmokeCombustion", 296, vttInt, 1, 0, 0, smNever, {}, cfSteam},
        {"SteamBlowerEffectExponent", 504, vttDouble, 1, 0, 0, smNever, {}, cfSteam},
        {"SteamBlowerEfficiencyExponent", 505, vttDouble, 1, 0, 0, smNever, {}, cfSteam},
        {"SteamBlowerMaxProportionOfBlastEffect", 507, vttDouble, 1, 0, 0, smNever, {}, cfSteam},
        {"SteamBlowerMaxSteamUsageRate", 506, vttDouble, 1, cbConsumption, cuPoundsPerHour, smNever, {}, cfSteam},
        {"SteamCylinderCocksOperation", 532, vttEnum, 1, 0, 0, smNever, CylinderCocksOperationNames, cfSteam},
        {"SteamFiremanConditionGainRateConstant", 513, vttDouble, 1, 0, 0, smNever, {}, cfSteam},
        {"SteamFiremanConditionLossRateConstant", 512, vttDouble, 1, 0, 0, smNever, {}, cfSteam},
        {"SteamFiremanEnergyGainRateConstant", 515, vttDouble, 1, 0, 0, smNever, {}, cfSteam},
        {"SteamFiremanEnergyLossRateConstant", 514, vttDouble, 1, 0, 0, smNever, {}, cfSteam},
        {"SteamFiremanEnergyUsedPerPoundOfCoal", 518, vttDouble, 1, 0, 0, smNever, {}, cfSteam},
        {"SteamFiremanIsMechanicalStoker", 519, vttInt, 1, 0, 0, smNever, {}, cfSteam},
        {"SteamFiremanMaxConstantFiringRate", 516, vttDouble, 1, 0, 0, smNever, {}, cfSteam},
        {"SteamFiremanMaxPossibleFiringRate", 517, vttDouble, 1, 0, 0, smNever, {}, cfSteam},
        {"SteamGaugeGlassHeight", 327, vttDouble, 1, 0, 0, smNever, {}, cfSteam},
        {"SteamMaxSmokeUnitsReleaseRate", 326, vttDouble, 1, 0, 0, smNever, {}, cfSteam},
        {"SteamPrimingInjectorsFailAtLevel", 332, vttDouble, 1, 0, 0, smNever, {}, cfSteam},
        {"SteamPrimingPowerLossProportion", 330, vttDouble, 1, 0, 0, smNever, {}, cfSteam},
        {"SteamPrimingReductionWithCylinderCocksOpen", 333, vttDouble, 1, 0, 0, smNever, {}, cfSteam},
        {"SteamPrimingWaterUsageIncreaseProportion", 331, vttDouble, 1, 0, 0, smNever, {}, cfSteam},
        {"SteamSmallestCutoff", 535, vttDouble, 1, 0, 0, smNever, {}, cfSteam},
        {"SteamSmokeUnitsPerPoundOfFuel", 325, vttDouble, 1, 0, 0, smNever, {}, cfSteam},
        {"SteamWaterScoopMaxPickupRate", 511, vttDouble, 1, 0, 0, smNever, {}, cfSteam},
        {"SteamWaterScoopMaxPickupSpeed", 509, vttDouble, 1, cbVelocity, suMilesPerHour, smAlways, {}, cfSteam},
        {"SteamWaterScoopMinPickupSpeed", 508, vttDouble, 1, cbVelocity, suMilesPerHour, smAlways, {}, cfSteam},
        {"SteamWaterScoopResistance", 510, vttDouble, 1, cbForce, fuNewton, smAlways, {}, cfSteam},
        {"SuperHeater", 316, vttDouble, 1, 0, 0, smNever, {}, cfSteam},
        EmptyLine(cfSteam),
        {"DoesHornTriggerBell", 203, vttInt, 1, 0, 0, smNever, {}, cfBlankAfter},
        Slot(EngineSlot::Monitors, cfBlankAfter),  // its empty line comes always
        Slot(EngineSlot::Controllers, cfBlankAfter),
        {"Name", 1202, vttString, 1, 0, 0, smNever, {}, 0},
        {"Sound", 2021, vttString, 1, 0, 0, smNever, {}, cfBlankAfter},
        Slot(EngineSlot::EngineVariables, cfBlankAfter | cfSteam | cfDiesel),
        {"Description", 849, vttText, 1, 0, 0, smNever, {}, cfBlock},
        {"EngineOperatingProcedures", 560, vttText, 1, 0, 0, smNever, {}, cfBlock},
    };
    // The span takes its length from the array, so an added row is included without a count to
    // update. The array is a function-level static: it is initialised on the first call and lives
    // until the program ends, which keeps the returned span and pointers to its rows valid after
    // the call. Callers get const rows and share them, so anything that differs between two
    // engines has to be kept in the engine's own nodes.
    return rows;
}
