// The steam engine page of the vehicle editor window: tender, smoke and steam
// output, heating, water scoop and priming.
#include "editor/engview/FrmEngView.h"

namespace {

// clang-format off
const TPageRow SteamEngineRows[] = {
    {QT_TRANSLATE_NOOP("TPageRow", "Tendr"), QT_TRANSLATE_NOOP("TPageRow", "Tendr nezbytný:"), rkCheck, "CbxIsTenderRequired", 537, "EngineBoolValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Tendr"), QT_TRANSLATE_NOOP("TPageRow", "Kapacita uhlí:"), rkMeasured, "EdMaxTenderCoalMass", 304, "EngineDoubleValChanged", 0,
     {.Default = 11500}},
    {QT_TRANSLATE_NOOP("TPageRow", "Tendr"), QT_TRANSLATE_NOOP("TPageRow", "Kapacita vody:"), rkMeasured, "EdMaxTenderWaterMass", 305, "EngineDoubleValChanged", 0,
     {.Default = 35000}},
    {QT_TRANSLATE_NOOP("TPageRow", "Kouř/Vývin páry"), QT_TRANSLATE_NOOP("TPageRow", "Max. vývin kouře:"), rkMeasured, "EdExhaustLimit", 283, "EngineDoubleValChanged", 0,
     {.Default = 30000}},
    {QT_TRANSLATE_NOOP("TPageRow", "Kouř/Vývin páry"), QT_TRANSLATE_NOOP("TPageRow", "Koeficient vývinu:"), rkMeasured, "EdBlastExponent", 284, "EngineDoubleValChanged", 0,
     {.Max = 1, .Default = 0.85}},
    {QT_TRANSLATE_NOOP("TPageRow", "Kouř/Vývin páry"), QT_TRANSLATE_NOOP("TPageRow", "Množ. kouře na jedn. uhlí:"), rkMeasured, "EdSteamSmokeUnitsPerPoundOfFuel", 325,
     "EngineDoubleValChanged", 0, {.Default = 4}},
    {QT_TRANSLATE_NOOP("TPageRow", "Kouř/Vývin páry"), QT_TRANSLATE_NOOP("TPageRow", "Max. úbytek vývinu kouře:"), rkMeasured, "EdSteamMaxSmokeUnitsReleaseRate", 326,
     "EngineDoubleValChanged", 0, {.Default = 3}},
    {QT_TRANSLATE_NOOP("TPageRow", "Kouř/Vývin páry"), QT_TRANSLATE_NOOP("TPageRow", "Spalování kouře:"), rkCheck, "CbxSmokeCombustion", 296, "EngineBoolValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Ostatní"), QT_TRANSLATE_NOOP("TPageRow", "Běžná spotřeba páry:"), rkMeasured, "EdBasicSteamUsage", 302, "EngineDoubleValChanged", 0,
     {.Default = 600}},
    {QT_TRANSLATE_NOOP("TPageRow", "Ostatní"), QT_TRANSLATE_NOOP("TPageRow", "Max. tlak horké páry:"), rkMeasured, "EdMaxSteamHeatingPressure", 300, "EngineDoubleValChanged", 0,
     {.Default = 50}},
    {QT_TRANSLATE_NOOP("TPageRow", "Vodní sběrač"), QT_TRANSLATE_NOOP("TPageRow", "Min. rychlost:"), rkMeasured, "EdSteamWaterScoopMinPickupSpeed", 508, "EngineDoubleValChanged",
     0, {.Default = 25, .PageColumn = 1}},
    {QT_TRANSLATE_NOOP("TPageRow", "Vodní sběrač"), QT_TRANSLATE_NOOP("TPageRow", "Max. rychlost:"), rkMeasured, "EdSteamWaterScoopMaxPickupSpeed", 509, "EngineDoubleValChanged",
     0, {.Default = 60}},
    {QT_TRANSLATE_NOOP("TPageRow", "Vodní sběrač"), QT_TRANSLATE_NOOP("TPageRow", "Odolnost sběrače:"), rkMeasured, "EdSteamWaterScoopResistance", 510, "EngineDoubleValChanged", 0,
     {.Default = 6000}},
    {QT_TRANSLATE_NOOP("TPageRow", "Vodní sběrač"), QT_TRANSLATE_NOOP("TPageRow", "Max. rychl. čerpání:"), rkMeasured, "EdSteamWaterScoopMaxPickupRate", 511,
     "EngineDoubleValChanged", 0, {.Default = 100}},
    {QT_TRANSLATE_NOOP("TPageRow", "Zpětný plamen"), QT_TRANSLATE_NOOP("TPageRow", "Faktor:"), rkMeasured, "EdPrimingFactor", 294, "EngineDoubleValChanged", 0,
     {.Default = 1, .PageColumn = 1}},
    {QT_TRANSLATE_NOOP("TPageRow", "Zpětný plamen"), QT_TRANSLATE_NOOP("TPageRow", "Selhání injektoru:"), rkMeasured, "EdSteamPrimingInjectorsFailAtLevel", 332,
     "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Zpětný plamen"), QT_TRANSLATE_NOOP("TPageRow", "Faktor úbytku výkonu:"), rkMeasured, "EdSteamPrimingPowerLossProportion", 330,
     "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Zpětný plamen"), QT_TRANSLATE_NOOP("TPageRow", "Snížení zpět. plamene otevřením válců:"), rkMeasured,
     "EdSteamPrimingReductionWithCylinderCocksOpen", 333, "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Zpětný plamen"), QT_TRANSLATE_NOOP("TPageRow", "Zvýšení úbytku vody:"), rkMeasured, "EdSteamPrimingWaterUsageIncreaseProportion", 331,
     "EngineDoubleValChanged"},
};
// clang-format on

}  // namespace

// Hands the rows above to BuildPage together with the page's own index, piSteamEngine. Rows of one
// group stand together and repeat its title. The PageColumn entry stands only on the first row of
// the water scoop group and of the priming group. Every row names one of two handlers,
// EngineDoubleValChanged for the measured values and EngineBoolValChanged for the check boxes, and
// RegisterGenericHandlers registers both. In a row's last braces the fields must keep their
// declared order, Max before Default before PageColumn, as the blast exponent does with its upper
// limit of 1 and its default of 0.85.
void TFrmEngView::BuildSteamEnginePage() { BuildPage(piSteamEngine, SteamEngineRows); }
