// The general brake settings page of the vehicle editor window. The brake
// force calculator behind the maximum brake force is added with the calculator.
#include "editor/engview/FrmEngView.h"
#include "editor/engview/EngViewCalculators.h"

namespace {

// clang-format off
const TPageRow BrakeSettings2Rows[] = {
    {"Obecná nastavení", "Tlak brzd. válce pro max. brzdnou sílu:", rkMeasured,
     "EdBrakeCylinderPressureForMaxBrakeBrakeForce", 365, "WagonDoubleValChanged"},
    {"Obecná nastavení", "Netěsnost brzdového zařízení:", rkMeasured, "EdTrainPipeLeakRate", 356,
     "EngineDoubleValChanged"},
    {"Obecná nastavení", "M&ax. rychlost 'Zabržděno':", rkMeasured, "EdMaxApplicationRate", 360,
     "WagonDoubleValChanged"},
    {"Obecná nastavení", "Ma&x. rychlost 'Odbržděno':", rkMeasured, "EdMaxReleaseRate", 359,
     "WagonDoubleValChanged"},
    {"Obecná nastavení", "&Max. brzdná síla:", rkMeasured, "EdMaxBrakeForce", 347, "WagonDoubleValChanged", 0,
     {.Button = "EdMaxBrakeForceButtonClick"}},
    {"Obecná nastavení", "&Nárůst tlaku v zásobníku při +1 psi ve vedeníg:", rkMeasured,
     "EdBrakeAirPressureGainInResForOnePoundFromPipe", 378, "WagonDoubleValChanged"},
    {"Obecná nastavení", "Střední tlak brzd. válce před odpojením stroje:", rkMeasured,
     "EdBrakeCutsPowerAtBrakeCylinderPressure", 340, "EngineDoubleValChanged"},
    {"Rychlobrzda", "Rychlobrzda 'Zabržděno':", rkMeasured, "EdQuickApplicationTriggerRate", 352,
     "WagonDoubleValChanged"},
    {"Rychlobrzda", "Rychlobrzda 'Odbržděno':", rkMeasured, "EdQuickReleaseTriggerRate", 350,
     "WagonDoubleValChanged"},
    {"Rychlobrzda", "Max. hodnota 'Zabržděno':", rkMeasured, "EdQuickApplicationMagnification", 353,
     "WagonDoubleValChanged"},
    {"Rychlobrzda", "Max. hodnota 'Odbržděno':", rkMeasured, "EdQuickReleaseMagnification", 351,
     "WagonDoubleValChanged"},
    {nullptr, "Odpojení stroje brzděním ", rkCheck, "CbxDoesBrakeCutPower", 339, "EngineBoolValChanged", 0,
     {.Disabled = true}},
};
// clang-format on

}  // namespace

void TFrmEngView::BuildBrakeSettingsPage()
{
    RegisterHandler("EdMaxBrakeForceButtonClick", [this](QObject*) { OpenBrakeForceCalculator(*this); });
    BuildPage(piBrakeSettings2, BrakeSettings2Rows);
}
