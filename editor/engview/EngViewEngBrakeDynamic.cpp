// The dynamic brake page of the vehicle editor window; the number of lever
// positions can be taken from the dynamic brake controller.
#include "editor/engview/FrmEngView.h"

#include "components/MeasuredEdit.h"
#include "model/EngineControllers.h"
#include "model/Engine.h"
#include "support/MsgDlgs.h"

#include <QApplication>
#include <QPalette>

namespace {

constexpr int DynamicBrakesDelayTimeBeforeEngagingId = 413;

// clang-format off
const TPageRow EngBrakeDynamicRows[] = {
    {"Nastavení", "Zpoždění dyn. brzdy:", rkMeasured, "EdDynamicBrakesDelayTimeBeforeEngaging", 0,
     "EdDynamicBrakesDelayTimeBeforeEngagingChange", tuSeconds, {.Default = 10}},
    {"Nastavení", "Max. brzdná síla:", rkMeasured, "EdDynamicBrakesMaximumForce", 408, "EngineDoubleValChanged", 0,
     {.Default = 11000}},
    {"Nastavení", "Max. proud:", rkMeasured, "EdDynamicBrakesResistorCurrentLimit", 409, "EngineDoubleValChanged", 0,
     {.Default = 700}},
    {"Nastavení", "Max. tlak v brzdovém válci loko:", rkMeasured, "EdDynamicBrakesMaxAirBrakePressure", 411,
     "EngineDoubleValChanged", 0, {.Default = 10}},
    {"Nastavení", "Polohy ovládací páky:", rkInteger, "EdDynamicBrakesNumberOfControllerNotches", 418,
     "EngineDoubleValChanged", 0, {.Button = "EdDynamicBrakesNumberOfControllerNotchesButtonClick"}},
    {"Nastavení", "Automatické vypínání:", rkCheck, "CbxDynamicBrakeHasAutoBailOff", 419, "EngineBoolValChanged"},
    {"Nastavení", "Zpoždění dyn. brzdy:", rkUpDown, "UpdDynamicBrakesDelayTimeBeforeEngaging",
     DynamicBrakesDelayTimeBeforeEngagingId, nullptr, 0,
     {.Buddy = "EdDynamicBrakesDelayTimeBeforeEngaging", .SpinMin = 0}},
    {"Rychlosti", "Min. použitelná rychlost:", rkMeasured, "EdDynamicBrakesMinUsableSpeed", 406,
     "EngineDoubleValChanged", 0, {.Default = 5}},
    {"Rychlosti", "Nejlepší účinek při:", rkMeasured, "EdDynamicBrakesMaximumEffectiveSpeed", 407,
     "EngineDoubleValChanged", 0, {.Default = 25}},
    {"Rychlosti", "Počátek působení při:", rkMeasured, "EdDynamicBrakesCutInSpeed", 410, "EngineDoubleValChanged", 0,
     {.Default = 8}},
    {"Rychlosti", "Slábnutí účinku začíná při:", rkMeasured, "EdDynamicBrakesFadingSpeed", 412,
     "EngineDoubleValChanged", 0, {.Default = 18}},
    {"Rychlosti", "Účinek končí při:", rkMeasured, "EdDynamicBrakesMaximumSpeedForFadeOut", 414,
     "EngineDoubleValChanged", 0, {.Default = 45}},
    {nullptr, "Účinek na konci:", rkMeasured, "EdDynamicBrakesEffectAtMaximumFadeOut", 415, "EngineDoubleValChanged",
     0, {.Default = 0.35}},
    {nullptr, "Exponent nad nejlepším účinkem:", rkMeasured, "EdDynamicBrakesHigherSpeedCurveExponent", 416,
     "EngineDoubleValChanged", 0, {.Default = 1}},
    {nullptr, "Exponent pod nejlepším účinkem:", rkMeasured, "EdDynamicBrakesLowerSpeedCurveExponent", 417,
     "EngineDoubleValChanged", 0, {.Default = 1}},
};
// clang-format on

}  // namespace

void TFrmEngView::BuildEngBrakeDynamicPage()
{
    RegisterHandler("EdDynamicBrakesDelayTimeBeforeEngagingChange", [this](QObject* sender) {
        DirectDoubleEdit(sender, Engine()->QueryValue(DynamicBrakesDelayTimeBeforeEngagingId), true);
    });
    RegisterHandler("EdDynamicBrakesNumberOfControllerNotchesButtonClick",
                    [this](QObject* sender) { EdDynamicBrakesNumberOfControllerNotchesButtonClick(sender); });
    BuildPage(piEngBrakeDynamic, EngBrakeDynamicRows);
}

void TFrmEngView::EdDynamicBrakesNumberOfControllerNotchesButtonClick(QObject* sender)
{
    auto* edit = qobject_cast<TMeasuredEdit*>(sender);
    if (!edit)
        return;
    const TEngineControllers* controllers = Engine()->GetControllers();
    const TEngineControl* control = controllers ? controllers->GetItem(ecBrake_Dynamic) : nullptr;
    QPalette palette = edit->palette();
    if (!control) {
        DisplayWarning("%s", "Regulátor dynamické brzdy není k dispozici.");
        edit->setReadOnly(false);
        palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
        edit->setPalette(palette);
        return;
    }
    const auto* continuous = dynamic_cast<const TVarControl*>(control);
    const int notches = continuous ? continuous->GetNotches()->GetCount() : 0;
    if (!Question("Regulátor dynamické brzdy má %d stupňů.\r\n\nPřijmout tuto hodnotu?", notches))
        return;
    edit->setText(QString::number(notches));
    edit->setReadOnly(true);
    palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Button));
    edit->setPalette(palette);
}
