// The diesel engine page of the vehicle editor window: transmission, oil and
// temperature limits, fuel and engine speeds.
#include "editor/engview/FrmEngView.h"

namespace {

// clang-format off
const TPageRow DieselEngineRows[] = {
    {nullptr, " Přenos síly ", rkRadio, "RgrpDieselEngineType", 205, "EngineEnumValChanged", 0,
     {.Items = "elektrický|hydraulický|mechanický", .Columns = 3}},
    {nullptr, "Max. tlak oleje:", rkMeasured, "EdMaxOilPressure", 306, "EngineDoubleValChanged", 0, {.Default = 90}},
    {nullptr, "Max. teplota:", rkMeasured, "EdMaxTemperature", 307, "EngineDoubleValChanged", 0, {.Default = 100}},
    {nullptr, "Rychlost pro nejlepší účinnost:", rkMeasured, "EdDieselEngineSpeedOfMaxTractiveEffort", 337,
     "EngineDoubleValChanged", 0, {.Default = 13}},
    {"Pohonná látka", "Objem nádrží:", rkMeasured, "EdMaxDieselLevel", 322, "EngineDoubleValChanged"},
    {"Pohonná látka", "Maximální náplň:", rkMeasured, "EdCurrentDieselLevel", 587, "EngineDoubleValChanged"},
    {"Pohonná látka", "Spotřeba v klidu:", rkMeasured, "EdDieselUsedPerHourAtIdle", 324, "EngineDoubleValChanged"},
    {"Pohonná látka", "Spotřeba na max. výkon:", rkMeasured, "EdDieselUsedPerHourAtMaxPower", 323,
     "EngineDoubleValChanged"},
    {"Otáčky motoru (v U/min)", "Naprázdno:", rkMeasured, "EdDieselEngineIdleRPM", 335, "EngineDoubleValChanged", 0,
     {.Default = 315}},
    {"Otáčky motoru (v U/min)", "Plné zatížení:", rkMeasured, "EdDieselEngineMaxRPM", 334, "EngineDoubleValChanged",
     0, {.Default = 900}},
    {"Otáčky motoru (v U/min)", "Ztlumený:", rkMeasured, "EdDieselEngineStallRPM", 336, "EngineDoubleValChanged"},
    {"Otáčky motoru (v U/min)", "Max. změna za sec.:", rkMeasured, "EdDieselEngineMaxRPMChangeRate", 338,
     "EngineDoubleValChanged", 0, {.Default = 150}},
};
// clang-format on

}  // namespace

void TFrmEngView::BuildDieselEnginePage() { BuildPage(piDieselEngine, DieselEngineRows); }
