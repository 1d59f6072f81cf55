// The vacuum brake page of the vehicle editor window: the engine's ejectors
// and vacuum pump.
#include "editor/engview/FrmEngView.h"

namespace {

// clang-format off
const TPageRow EngBrakeVacuumRows[] = {
    {QT_TRANSLATE_NOOP("TPageRow", "Podtlakové brzdy"), QT_TRANSLATE_NOOP("TPageRow", "Výkon malého sacího čerpadla při max. tlaku kotle:"), rkMeasured,
     "EdVacuumBrakesSmallEjectorPowerRating", 399, "EngineDoubleValChanged", 0, {.Default = 4}},
    {QT_TRANSLATE_NOOP("TPageRow", "Podtlakové brzdy"), QT_TRANSLATE_NOOP("TPageRow", "Spotřeba páry malého sacího čerpadla:"), rkMeasured, "EdVacuumBrakesSmallEjectorUsageRate",
     401, "EngineDoubleValChanged", 0, {.Default = 500}},
    {QT_TRANSLATE_NOOP("TPageRow", "Podtlakové brzdy"), QT_TRANSLATE_NOOP("TPageRow", "Spotřeba páry velkého sacího čerpadla:"), rkMeasured, "EdVacuumBrakesLargeEjectorUsageRate",
     402, "EngineDoubleValChanged", 0, {.Default = 2700}},
    {QT_TRANSLATE_NOOP("TPageRow", "Podtlakové brzdy"), QT_TRANSLATE_NOOP("TPageRow", "Min tlak v kotli pro max. podtlak:"), rkMeasured, "EdVacuumBrakesMinBoilerPressureMaxVacuum",
     400, "EngineDoubleValChanged", 0, {.Default = 100}},
    {QT_TRANSLATE_NOOP("TPageRow", "Podtlakové brzdy"), QT_TRANSLATE_NOOP("TPageRow", "Podtlaková čerpadla k dispozici:"), rkCheck, "CbxVacuumBrakesHasVacuumPump", 403,
     "EngineBoolValChanged"},
};
// clang-format on

}  // namespace

// This page needs no handlers of its own. Its four measured rows go through EngineDoubleValChanged
// and carry defaults, 4, 500, 2700 and 100, while the check box for the pump uses
// EngineBoolValChanged and has none. The five rows edit the engine values 399 to 403, but not in
// that order: the boiler pressure row, fourth on the page, has 400, so the ids cannot be derived
// from the position in the table.
void TFrmEngView::BuildEngBrakeVacuumPage() { BuildPage(piEngBrakeVacuum, EngBrakeVacuumRows); }
