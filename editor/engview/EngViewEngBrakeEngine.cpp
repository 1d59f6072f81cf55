// The engine brake controller page of the vehicle editor window.
#include "editor/engview/FrmEngView.h"

#include "model/Engine.h"

namespace {

constexpr int EngineBrakesControllerEmergencyBrakeTimePenaltyId = 482;

// clang-format off
const TPageRow EngBrakeEngineRows[] = {
    {"Lokomotivní brzda", "max. poměr 'Brždění':", rkMeasured, "EdEngineBrakesControllerMaxApplicationRate", 476,
     "EngineDoubleValChanged", 0, {.Default = 19}},
    {"Lokomotivní brzda", "max. poměr 'Odbrždění':", rkMeasured, "EdEngineBrakesControllerMaxReleaseRate", 478,
     "EngineDoubleValChanged", 0, {.Default = 16}},
    {"Lokomotivní brzda", "min. tlak systému:", rkMeasured, "EdEngineBrakesControllerMinSystemPressure", 480,
     "EngineDoubleValChanged"},
    {"Lokomotivní brzda", "max. tlak systému:", rkMeasured, "EdEngineBrakesControllerMaxSystemPressure", 481,
     "EngineDoubleValChanged", 0, {.Default = 70}},
    {"Lokomotivní brzda", "min. snížení tlaku:", rkMeasured, "EdEngineBrakesControllerMinPressureReduction", 483,
     "EngineDoubleValChanged"},
    {"Lokomotivní brzda", "Snížení tlaku při 'Plném brždění':", rkMeasured,
     "EdEngineBrakesControllerFullServicePressureDrop", 484, "EngineDoubleValChanged", 0,
     {.Default = 26, .Button = "EdFullServicePressureDropButtonClick"}},
    {"Lokomotivní brzda", "max. poměr při 'Odbrždění':", rkMeasured, "EdEngineBrakesControllerEmergencyApplicationRate",
     479, "EngineDoubleValChanged", 0, {.Default = 55}},
    {"Lokomotivní brzda", "Čas do nové účinnosti brzd po odbrždění:", rkMeasured,
     "EdEngineBrakesControllerEmergencyBrakeTimePenalty", 0,
     "EdEngineBrakesControllerEmergencyBrakeTimePenaltyChange", tuSeconds, {.Default = 120}},
    {"Lokomotivní brzda", "'Ovladač brzd'-Exponent:", rkMeasured, "EdEngineBrakesControllerDirectControlExponent", 455,
     "EngineDoubleValChanged"},
    {"Lokomotivní brzda", "Automat. proporcionalní Loko brzda:", rkCheck,
     "CbxEngineBrakesControllerHasProportionalBrake", 486, "EngineBoolValChanged"},
    {"Lokomotivní brzda", "Čas do nové účinnosti brzd po odbrždění:", rkUpDown,
     "UpdEngineBrakesControllerEmergencyBrakeTimePenalty", EngineBrakesControllerEmergencyBrakeTimePenaltyId, nullptr,
     0, {.Buddy = "EdEngineBrakesControllerEmergencyBrakeTimePenalty", .SpinMin = 0}},
    {"Lokomotivní brzda", "max. poměr 'Rychlé odbrždění':", rkMeasured, "EdEngineBrakesControllerMaxQuickReleaseRate",
     477, "EngineDoubleValChanged"},
    {"Lokomotivní brzda", "max. pokles tlaku při normálním brždění:", rkMeasured,
     "EdEngineBrakesControllerMaxPressureDropInNormalApplication", 485, "EngineDoubleValChanged"},
    {"Lokomotivní brzda", "Účinek přepnutí Vlaková - Loko brzda:", rkMeasured, "EdEngineBrakesProportionalBrakeLag",
     487, "EngineDoubleValChanged", 0, {.Max = 1}},
    {nullptr, " Brzdový systém ", rkRadio, "RgrpBrakesEngineBrakeType", 492, "EngineEnumValChanged", 0,
     {.Items = "1-okruhové podtl. brzdy|2-okruhové podtl. brzdy|1-okruhové tlakové brzdy|2-okruhové tlakové brzdy|"
               "EP brzdy|ECP brzdy", .PageColumn = 1}},
};
// clang-format on

}  // namespace

void TFrmEngView::BuildEngBrakeEnginePage()
{
    RegisterHandler("EdEngineBrakesControllerEmergencyBrakeTimePenaltyChange", [this](QObject* sender) {
        DirectDoubleEdit(sender, Engine()->QueryValue(EngineBrakesControllerEmergencyBrakeTimePenaltyId), true);
    });
    BuildPage(piEngBrakeEngine, EngBrakeEngineRows);
}
