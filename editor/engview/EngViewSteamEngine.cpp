// The steam engine page of the vehicle editor window: tender, smoke and steam
// output, heating, water scoop and priming.
#include "editor/engview/FrmEngView.h"

namespace {

// clang-format off
const TPageRow SteamEngineRows[] = {
    {"Tendr", "Tendr nezbytný:", rkCheck, "CbxIsTenderRequired", 537, "EngineBoolValChanged"},
    {"Tendr", "Kapacita uhlí:", rkMeasured, "EdMaxTenderCoalMass", 304, "EngineDoubleValChanged", 0,
     {.Default = 11500}},
    {"Tendr", "Kapacita vody:", rkMeasured, "EdMaxTenderWaterMass", 305, "EngineDoubleValChanged", 0,
     {.Default = 35000}},
    {"Kouř/Vývin páry", "Max. vývin kouře:", rkMeasured, "EdExhaustLimit", 283, "EngineDoubleValChanged", 0,
     {.Default = 30000}},
    {"Kouř/Vývin páry", "Koeficient vývinu:", rkMeasured, "EdBlastExponent", 284, "EngineDoubleValChanged", 0,
     {.Max = 1, .Default = 0.85}},
    {"Kouř/Vývin páry", "Množ. kouře na jedn. uhlí:", rkMeasured, "EdSteamSmokeUnitsPerPoundOfFuel", 325,
     "EngineDoubleValChanged", 0, {.Default = 4}},
    {"Kouř/Vývin páry", "Max. úbytek vývinu kouře:", rkMeasured, "EdSteamMaxSmokeUnitsReleaseRate", 326,
     "EngineDoubleValChanged", 0, {.Default = 3}},
    {"Kouř/Vývin páry", "Spalování kouře:", rkCheck, "CbxSmokeCombustion", 296, "EngineBoolValChanged"},
    {"Ostatní", "Běžná spotřeba páry:", rkMeasured, "EdBasicSteamUsage", 302, "EngineDoubleValChanged", 0,
     {.Default = 600}},
    {"Ostatní", "Max. tlak horké páry:", rkMeasured, "EdMaxSteamHeatingPressure", 300, "EngineDoubleValChanged", 0,
     {.Default = 50}},
    {"Vodní sběrač", "Min. rychlost:", rkMeasured, "EdSteamWaterScoopMinPickupSpeed", 508, "EngineDoubleValChanged",
     0, {.Default = 25, .PageColumn = 1}},
    {"Vodní sběrač", "Max. rychlost:", rkMeasured, "EdSteamWaterScoopMaxPickupSpeed", 509, "EngineDoubleValChanged",
     0, {.Default = 60}},
    {"Vodní sběrač", "Odolnost sběrače:", rkMeasured, "EdSteamWaterScoopResistance", 510, "EngineDoubleValChanged", 0,
     {.Default = 6000}},
    {"Vodní sběrač", "Max. rychl. čerpání:", rkMeasured, "EdSteamWaterScoopMaxPickupRate", 511,
     "EngineDoubleValChanged", 0, {.Default = 100}},
    {"Zpětný plamen", "Faktor:", rkMeasured, "EdPrimingFactor", 294, "EngineDoubleValChanged", 0,
     {.Default = 1, .PageColumn = 1}},
    {"Zpětný plamen", "Selhání injektoru:", rkMeasured, "EdSteamPrimingInjectorsFailAtLevel", 332,
     "EngineDoubleValChanged"},
    {"Zpětný plamen", "Faktor úbytku výkonu:", rkMeasured, "EdSteamPrimingPowerLossProportion", 330,
     "EngineDoubleValChanged"},
    {"Zpětný plamen", "Snížení zpět. plamene otevřením válců:", rkMeasured,
     "EdSteamPrimingReductionWithCylinderCocksOpen", 333, "EngineDoubleValChanged"},
    {"Zpětný plamen", "Zvýšení úbytku vody:", rkMeasured, "EdSteamPrimingWaterUsageIncreaseProportion", 331,
     "EngineDoubleValChanged"},
};
// clang-format on

}  // namespace

void TFrmEngView::BuildSteamEnginePage() { BuildPage(piSteamEngine, SteamEngineRows); }
