// The air brake page of the vehicle editor window: the engine's compressor
// and main reservoir.
#include "editor/engview/FrmEngView.h"

namespace {

// clang-format off
const TPageRow EngBrakeAirRows[] = {
    {QT_TRANSLATE_NOOP("TPageRow", "Kompresor"), QT_TRANSLATE_NOOP("TPageRow", "Výkon:"), rkMeasured, "EdAirBrakesAirCompressorWattage", 386, "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Kompresor"), QT_TRANSLATE_NOOP("TPageRow", "Plnící poměr:"), rkMeasured, "EdAirBrakesAirCompressorPowerRating", 382, "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Kompresor"), QT_TRANSLATE_NOOP("TPageRow", "Nejnižší tlak:"), rkMeasured, "EdAirBrakesCompressorRestartPressure", 387, "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Kompresor"), QT_TRANSLATE_NOOP("TPageRow", "Spotřeba páry:"), rkMeasured, "EdAirBrakesSteamUsageRate", 388, "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Zásobník"), QT_TRANSLATE_NOOP("TPageRow", "Nejmenší tlak:"), rkMeasured, "EdAirBrakesMainMinResAirPressure", 383, "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Zásobník"), QT_TRANSLATE_NOOP("TPageRow", "Max. objem:"), rkMeasured, "EdAirBrakesMainResVolume", 385, "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Zásobník"), QT_TRANSLATE_NOOP("TPageRow", "Max. tlak:"), rkMeasured, "EdAirBrakesMainMaxAirPressure", 384, "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Zásobník"), QT_TRANSLATE_NOOP("TPageRow", "Spotřeba vzduchu:"), rkMeasured, "EdAirBrakesAirUsedPerPoundsOfBrakePipePressure", 389,
     "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Zásobník"), QT_TRANSLATE_NOOP("TPageRow", "Minimální zkoušený tlak:"), rkCheck, "CbxAirBrakesHasLowPressureTest", 390, "EngineBoolValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Zásobník"), QT_TRANSLATE_NOOP("TPageRow", "Max. tlak brzd. potrubí:"), rkMeasured, "EdAirBrakeMaxMainResPipePressure", 381,
     "EngineDoubleValChanged"},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", " Typ kompresoru "), rkRadio, "RgrpIsCompressorElectricOrMechanical", 391, "EngineEnumValChanged", 0,
     {.Items = QT_TRANSLATE_NOOP("TPageRow", "elektrický|mechanický")}},
};
// clang-format on

}  // namespace

// The table alone is enough for this page, with no RegisterHandler call, because its rows name
// just the shared handlers: measured edits go to EngineDoubleValChanged, the check box to
// EngineBoolValChanged and the radio group to EngineEnumValChanged. A new row has to pair its kind
// with the matching handler in the same way. Handlers are named by text, so the compiler does not
// notice a misspelt or renamed one. The number in a row picks the engine value it edits; the
// eleven rows use 381 to 391, one number apiece, though not in order, so a copied row needs its
// own number.
void TFrmEngView::BuildEngBrakeAirPage() { BuildPage(piEngBrakeAir, EngBrakeAirRows); }
