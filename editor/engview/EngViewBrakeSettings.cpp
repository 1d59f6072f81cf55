// The general brake settings page of the vehicle editor window. The brake
// force calculator behind the maximum brake force is added with the calculator.
#include "editor/engview/FrmEngView.h"
#include "editor/engview/EngViewCalculators.h"

namespace {

// clang-format off
const TPageRow BrakeSettings2Rows[] = {
    {QT_TRANSLATE_NOOP("TPageRow", "Obecná nastavení"), QT_TRANSLATE_NOOP("TPageRow", "Tlak brzd. válce pro max. brzdnou sílu:"), rkMeasured,
     "EdBrakeCylinderPressureForMaxBrakeBrakeForce", 365, "WagonDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Obecná nastavení"), QT_TRANSLATE_NOOP("TPageRow", "Netěsnost brzdového zařízení:"), rkMeasured, "EdTrainPipeLeakRate", 356,
     "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Obecná nastavení"), QT_TRANSLATE_NOOP("TPageRow", "M&ax. rychlost 'Zabržděno':"), rkMeasured, "EdMaxApplicationRate", 360,
     "WagonDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Obecná nastavení"), QT_TRANSLATE_NOOP("TPageRow", "Ma&x. rychlost 'Odbržděno':"), rkMeasured, "EdMaxReleaseRate", 359,
     "WagonDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Obecná nastavení"), QT_TRANSLATE_NOOP("TPageRow", "&Max. brzdná síla:"), rkMeasured, "EdMaxBrakeForce", 347, "WagonDoubleValChanged", 0,
     {.Button = "EdMaxBrakeForceButtonClick"}},
    {QT_TRANSLATE_NOOP("TPageRow", "Obecná nastavení"), QT_TRANSLATE_NOOP("TPageRow", "&Nárůst tlaku v zásobníku při +1 psi ve vedeníg:"), rkMeasured,
     "EdBrakeAirPressureGainInResForOnePoundFromPipe", 378, "WagonDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Obecná nastavení"), QT_TRANSLATE_NOOP("TPageRow", "Střední tlak brzd. válce před odpojením stroje:"), rkMeasured,
     "EdBrakeCutsPowerAtBrakeCylinderPressure", 340, "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Rychlobrzda"), QT_TRANSLATE_NOOP("TPageRow", "Rychlobrzda 'Zabržděno':"), rkMeasured, "EdQuickApplicationTriggerRate", 352,
     "WagonDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Rychlobrzda"), QT_TRANSLATE_NOOP("TPageRow", "Rychlobrzda 'Odbržděno':"), rkMeasured, "EdQuickReleaseTriggerRate", 350,
     "WagonDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Rychlobrzda"), QT_TRANSLATE_NOOP("TPageRow", "Max. hodnota 'Zabržděno':"), rkMeasured, "EdQuickApplicationMagnification", 353,
     "WagonDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Rychlobrzda"), QT_TRANSLATE_NOOP("TPageRow", "Max. hodnota 'Odbržděno':"), rkMeasured, "EdQuickReleaseMagnification", 351,
     "WagonDoubleValChanged"},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Odpojení stroje brzděním "), rkCheck, "CbxDoesBrakeCutPower", 339, "EngineBoolValChanged", 0,
     {.Disabled = true}},
};
// clang-format on

}  // namespace

// Only the maximum brake force button needs a handler of its own here. The other handler names in
// the table are not registered in this method, so they have to be known to the window by other
// means before an edit can reach the model. The rows mix two targets: ids 356, 340 and 339 name
// engine handlers, the rest wagon handlers, so a new row must name the one whose object holds its
// id.
void TFrmEngView::BuildBrakeSettingsPage()
{
    // The string has to equal the .Button note of the row with id 347, as the name is the only
    // link between the two. The sender is ignored: the calculator gets the whole window, not the
    // edit to fill.
    RegisterHandler("EdMaxBrakeForceButtonClick", [this](QObject*) { OpenBrakeForceCalculator(*this); });
    // Comes after the registration, so that the button's handler name is already known when the
    // rows are turned into controls.
    BuildPage(piBrakeSettings2, BrakeSettings2Rows);
}
