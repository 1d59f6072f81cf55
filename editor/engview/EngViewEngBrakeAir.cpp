// The air brake page of the vehicle editor window: the engine's compressor
// and main reservoir.
#include "editor/engview/FrmEngView.h"

namespace {

// clang-format off
const TPageRow EngBrakeAirRows[] = {
    {"Kompresor", "Výkon:", rkMeasured, "EdAirBrakesAirCompressorWattage", 386, "EngineDoubleValChanged"},
    {"Kompresor", "Plnící poměr:", rkMeasured, "EdAirBrakesAirCompressorPowerRating", 382, "EngineDoubleValChanged"},
    {"Kompresor", "Nejnižší tlak:", rkMeasured, "EdAirBrakesCompressorRestartPressure", 387, "EngineDoubleValChanged"},
    {"Kompresor", "Spotřeba páry:", rkMeasured, "EdAirBrakesSteamUsageRate", 388, "EngineDoubleValChanged"},
    {"Zásobník", "Nejmenší tlak:", rkMeasured, "EdAirBrakesMainMinResAirPressure", 383, "EngineDoubleValChanged"},
    {"Zásobník", "Max. objem:", rkMeasured, "EdAirBrakesMainResVolume", 385, "EngineDoubleValChanged"},
    {"Zásobník", "Max. tlak:", rkMeasured, "EdAirBrakesMainMaxAirPressure", 384, "EngineDoubleValChanged"},
    {"Zásobník", "Spotřeba vzduchu:", rkMeasured, "EdAirBrakesAirUsedPerPoundsOfBrakePipePressure", 389,
     "EngineDoubleValChanged"},
    {"Zásobník", "Minimální zkoušený tlak:", rkCheck, "CbxAirBrakesHasLowPressureTest", 390, "EngineBoolValChanged"},
    {"Zásobník", "Max. tlak brzd. potrubí:", rkMeasured, "EdAirBrakeMaxMainResPipePressure", 381,
     "EngineDoubleValChanged"},
    {nullptr, " Typ kompresoru ", rkRadio, "RgrpIsCompressorElectricOrMechanical", 391, "EngineEnumValChanged", 0,
     {.Items = "elektrický|mechanický"}},
};
// clang-format on

}  // namespace

void TFrmEngView::BuildEngBrakeAirPage() { BuildPage(piEngBrakeAir, EngBrakeAirRows); }
