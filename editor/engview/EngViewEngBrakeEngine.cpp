// The engine brake controller page of the vehicle editor window.
#include "editor/engview/FrmEngView.h"

#include "model/Engine.h"

namespace {

// Ties the two controls of one value together: the up-down row names this id directly, and the
// edit it is buddy to writes to the same id in its change handler. If they differed, the arrows
// and the typed text would act on different values.
constexpr int EngineBrakesControllerEmergencyBrakeTimePenaltyId = 482;

// clang-format off
const TPageRow EngBrakeEngineRows[] = {
    {QT_TRANSLATE_NOOP("TPageRow", "Lokomotivní brzda"), QT_TRANSLATE_NOOP("TPageRow", "max. poměr 'Brždění':"), rkMeasured, "EdEngineBrakesControllerMaxApplicationRate", 476,
     "EngineDoubleValChanged", 0, {.Default = 19}},
    {QT_TRANSLATE_NOOP("TPageRow", "Lokomotivní brzda"), QT_TRANSLATE_NOOP("TPageRow", "max. poměr 'Odbrždění':"), rkMeasured, "EdEngineBrakesControllerMaxReleaseRate", 478,
     "EngineDoubleValChanged", 0, {.Default = 16}},
    {QT_TRANSLATE_NOOP("TPageRow", "Lokomotivní brzda"), QT_TRANSLATE_NOOP("TPageRow", "min. tlak systému:"), rkMeasured, "EdEngineBrakesControllerMinSystemPressure", 480,
     "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Lokomotivní brzda"), QT_TRANSLATE_NOOP("TPageRow", "max. tlak systému:"), rkMeasured, "EdEngineBrakesControllerMaxSystemPressure", 481,
     "EngineDoubleValChanged", 0, {.Default = 70}},
    {QT_TRANSLATE_NOOP("TPageRow", "Lokomotivní brzda"), QT_TRANSLATE_NOOP("TPageRow", "min. snížení tlaku:"), rkMeasured, "EdEngineBrakesControllerMinPressureReduction", 483,
     "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Lokomotivní brzda"), QT_TRANSLATE_NOOP("TPageRow", "Snížení tlaku při 'Plném brždění':"), rkMeasured,
     "EdEngineBrakesControllerFullServicePressureDrop", 484, "EngineDoubleValChanged", 0,
     {.Default = 26, .Button = "EdFullServicePressureDropButtonClick"}},
    {QT_TRANSLATE_NOOP("TPageRow", "Lokomotivní brzda"), QT_TRANSLATE_NOOP("TPageRow", "max. poměr při 'Odbrždění':"), rkMeasured, "EdEngineBrakesControllerEmergencyApplicationRate",
     479, "EngineDoubleValChanged", 0, {.Default = 55}},
    {QT_TRANSLATE_NOOP("TPageRow", "Lokomotivní brzda"), QT_TRANSLATE_NOOP("TPageRow", "Čas do nové účinnosti brzd po odbrždění:"), rkMeasured,
     "EdEngineBrakesControllerEmergencyBrakeTimePenalty", 0,
     "EdEngineBrakesControllerEmergencyBrakeTimePenaltyChange", tuSeconds, {.Default = 120}},
    {QT_TRANSLATE_NOOP("TPageRow", "Lokomotivní brzda"), QT_TRANSLATE_NOOP("TPageRow", "'Ovladač brzd'-Exponent:"), rkMeasured, "EdEngineBrakesControllerDirectControlExponent", 455,
     "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Lokomotivní brzda"), QT_TRANSLATE_NOOP("TPageRow", "Automat. proporcionalní Loko brzda:"), rkCheck,
     "CbxEngineBrakesControllerHasProportionalBrake", 486, "EngineBoolValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Lokomotivní brzda"), QT_TRANSLATE_NOOP("TPageRow", "Čas do nové účinnosti brzd po odbrždění:"), rkUpDown,
     "UpdEngineBrakesControllerEmergencyBrakeTimePenalty", EngineBrakesControllerEmergencyBrakeTimePenaltyId, nullptr,
     0, {.Buddy = "EdEngineBrakesControllerEmergencyBrakeTimePenalty", .SpinMin = 0}},
    {QT_TRANSLATE_NOOP("TPageRow", "Lokomotivní brzda"), QT_TRANSLATE_NOOP("TPageRow", "max. poměr 'Rychlé odbrždění':"), rkMeasured, "EdEngineBrakesControllerMaxQuickReleaseRate",
     477, "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Lokomotivní brzda"), QT_TRANSLATE_NOOP("TPageRow", "max. pokles tlaku při normálním brždění:"), rkMeasured,
     "EdEngineBrakesControllerMaxPressureDropInNormalApplication", 485, "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Lokomotivní brzda"), QT_TRANSLATE_NOOP("TPageRow", "Účinek přepnutí Vlaková - Loko brzda:"), rkMeasured, "EdEngineBrakesProportionalBrakeLag",
     487, "EngineDoubleValChanged", 0, {.Max = 1}},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", " Brzdový systém "), rkRadio, "RgrpBrakesEngineBrakeType", 492, "EngineEnumValChanged", 0,
     {.Items = QT_TRANSLATE_NOOP("TPageRow", "1-okruhové podtl. brzdy|2-okruhové podtl. brzdy|1-okruhové tlakové brzdy|2-okruhové tlakové brzdy|"
               "EP brzdy|ECP brzdy"), .PageColumn = 1}},
};
// clang-format on

}  // namespace

// Of the two handlers special to the brake controller pages, this one registers just the time
// penalty. The button of the full service pressure drop row names
// EdFullServicePressureDropButtonClick, which BuildEngBrakeTrainPage registers; one handler can
// serve both pages because it writes its result into the edit that sent the click.
void TFrmEngView::BuildEngBrakeEnginePage()
{
    // The penalty edit's row has id 0, so the row itself does not say which value to change; this
    // handler supplies it.
    RegisterHandler("EdEngineBrakesControllerEmergencyBrakeTimePenaltyChange", [this](QObject* sender) {
        // A typed 120 is passed on as 120 with the measure of the edit, whose row is set up in
        // seconds. An emptied edit is passed on as having no value, which is not the same as 0.
        DirectDoubleEdit(sender, Engine()->QueryValue(EngineBrakesControllerEmergencyBrakeTimePenaltyId), true);
    });
    // The brake system row packs its six choices into one string parted by "|". The string is
    // written as two adjacent literals that the compiler joins, so the bar at the end of the first
    // must stay, or the fourth and fifth choices would run together. The train brake page has the
    // same six choices but edits value 493, where this page edits 492.
    BuildPage(piEngBrakeEngine, EngBrakeEngineRows);
}
