// The diesel engine page of the vehicle editor window: transmission, oil and
// temperature limits, fuel and engine speeds.
#include "editor/engview/FrmEngView.h"

namespace {

// clang-format off
const TPageRow DieselEngineRows[] = {
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", " Přenos síly "), rkRadio, "RgrpDieselEngineType", 205, "EngineEnumValChanged", 0,
     {.Items = QT_TRANSLATE_NOOP("TPageRow", "elektrický|hydraulický|mechanický"), .Columns = 3}},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Max. tlak oleje:"), rkMeasured, "EdMaxOilPressure", 306, "EngineDoubleValChanged", 0, {.Default = 90}},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Max. teplota:"), rkMeasured, "EdMaxTemperature", 307, "EngineDoubleValChanged", 0, {.Default = 100}},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Rychlost pro nejlepší účinnost:"), rkMeasured, "EdDieselEngineSpeedOfMaxTractiveEffort", 337,
     "EngineDoubleValChanged", 0, {.Default = 13}},
    {QT_TRANSLATE_NOOP("TPageRow", "Pohonná látka"), QT_TRANSLATE_NOOP("TPageRow", "Objem nádrží:"), rkMeasured, "EdMaxDieselLevel", 322, "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Pohonná látka"), QT_TRANSLATE_NOOP("TPageRow", "Maximální náplň:"), rkMeasured, "EdCurrentDieselLevel", 587, "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Pohonná látka"), QT_TRANSLATE_NOOP("TPageRow", "Spotřeba v klidu:"), rkMeasured, "EdDieselUsedPerHourAtIdle", 324, "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Pohonná látka"), QT_TRANSLATE_NOOP("TPageRow", "Spotřeba na max. výkon:"), rkMeasured, "EdDieselUsedPerHourAtMaxPower", 323,
     "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Otáčky motoru (v U/min)"), QT_TRANSLATE_NOOP("TPageRow", "Naprázdno:"), rkMeasured, "EdDieselEngineIdleRPM", 335, "EngineDoubleValChanged", 0,
     {.Default = 315}},
    {QT_TRANSLATE_NOOP("TPageRow", "Otáčky motoru (v U/min)"), QT_TRANSLATE_NOOP("TPageRow", "Plné zatížení:"), rkMeasured, "EdDieselEngineMaxRPM", 334, "EngineDoubleValChanged",
     0, {.Default = 900}},
    {QT_TRANSLATE_NOOP("TPageRow", "Otáčky motoru (v U/min)"), QT_TRANSLATE_NOOP("TPageRow", "Ztlumený:"), rkMeasured, "EdDieselEngineStallRPM", 336, "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Otáčky motoru (v U/min)"), QT_TRANSLATE_NOOP("TPageRow", "Max. změna za sec.:"), rkMeasured, "EdDieselEngineMaxRPMChangeRate", 338,
     "EngineDoubleValChanged", 0, {.Default = 150}},
};
// clang-format on

}  // namespace

// Builds the diesel engine page from its row table alone, with a single BuildPage call and no fill
// step or grid added here. A row gives the group title (or nullptr for none), the label, the kind
// of control, the control's name, the number of the engine value, the name of the change handler
// and then optional settings such as a default. The handlers named are the general ones for engine
// numbers and enumerations, which this page does not register itself. Rows of one group repeat the
// same title text, and some defaults are preset, for example 315 for idle and 900 for full load.
void TFrmEngView::BuildDieselEnginePage() { BuildPage(piDieselEngine, DieselEngineRows); }
