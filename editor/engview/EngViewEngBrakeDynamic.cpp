// The dynamic brake page of the vehicle editor window; the number of lever
// positions can be taken from the dynamic brake controller.
#include "editor/engview/FrmEngView.h"
#include "support/Translate.h"

#include "components/MeasuredEdit.h"
#include "model/EngineControllers.h"
#include "model/Engine.h"
#include "support/MsgDlgs.h"

#include <QCoreApplication>
#include <QApplication>
#include <QPalette>

namespace {

// Used twice, and both uses must mean the same value: the up-down row carries it as its id, while
// the edit beside it has id 0 and reaches the value through its own change handler.
constexpr int DynamicBrakesDelayTimeBeforeEngagingId = 413;

// clang-format off
const TPageRow EngBrakeDynamicRows[] = {
    {QT_TRANSLATE_NOOP("TPageRow", "Nastavení"), QT_TRANSLATE_NOOP("TPageRow", "Zpoždění dyn. brzdy:"), rkMeasured, "EdDynamicBrakesDelayTimeBeforeEngaging", 0,
     "EdDynamicBrakesDelayTimeBeforeEngagingChange", tuSeconds, {.Default = 10}},
    {QT_TRANSLATE_NOOP("TPageRow", "Nastavení"), QT_TRANSLATE_NOOP("TPageRow", "Max. brzdná síla:"), rkMeasured, "EdDynamicBrakesMaximumForce", 408, "EngineDoubleValChanged", 0,
     {.Default = 11000}},
    {QT_TRANSLATE_NOOP("TPageRow", "Nastavení"), QT_TRANSLATE_NOOP("TPageRow", "Max. proud:"), rkMeasured, "EdDynamicBrakesResistorCurrentLimit", 409, "EngineDoubleValChanged", 0,
     {.Default = 700}},
    {QT_TRANSLATE_NOOP("TPageRow", "Nastavení"), QT_TRANSLATE_NOOP("TPageRow", "Max. tlak v brzdovém válci loko:"), rkMeasured, "EdDynamicBrakesMaxAirBrakePressure", 411,
     "EngineDoubleValChanged", 0, {.Default = 10}},
    {QT_TRANSLATE_NOOP("TPageRow", "Nastavení"), QT_TRANSLATE_NOOP("TPageRow", "Polohy ovládací páky:"), rkInteger, "EdDynamicBrakesNumberOfControllerNotches", 418,
     "EngineDoubleValChanged", 0, {.Button = "EdDynamicBrakesNumberOfControllerNotchesButtonClick"}},
    {QT_TRANSLATE_NOOP("TPageRow", "Nastavení"), QT_TRANSLATE_NOOP("TPageRow", "Automatické vypínání:"), rkCheck, "CbxDynamicBrakeHasAutoBailOff", 419, "EngineBoolValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Nastavení"), QT_TRANSLATE_NOOP("TPageRow", "Zpoždění dyn. brzdy:"), rkUpDown, "UpdDynamicBrakesDelayTimeBeforeEngaging",
     DynamicBrakesDelayTimeBeforeEngagingId, nullptr, 0,
     {.Buddy = "EdDynamicBrakesDelayTimeBeforeEngaging", .SpinMin = 0}},
    {QT_TRANSLATE_NOOP("TPageRow", "Rychlosti"), QT_TRANSLATE_NOOP("TPageRow", "Min. použitelná rychlost:"), rkMeasured, "EdDynamicBrakesMinUsableSpeed", 406,
     "EngineDoubleValChanged", 0, {.Default = 5}},
    {QT_TRANSLATE_NOOP("TPageRow", "Rychlosti"), QT_TRANSLATE_NOOP("TPageRow", "Nejlepší účinek při:"), rkMeasured, "EdDynamicBrakesMaximumEffectiveSpeed", 407,
     "EngineDoubleValChanged", 0, {.Default = 25}},
    {QT_TRANSLATE_NOOP("TPageRow", "Rychlosti"), QT_TRANSLATE_NOOP("TPageRow", "Počátek působení při:"), rkMeasured, "EdDynamicBrakesCutInSpeed", 410, "EngineDoubleValChanged", 0,
     {.Default = 8}},
    {QT_TRANSLATE_NOOP("TPageRow", "Rychlosti"), QT_TRANSLATE_NOOP("TPageRow", "Slábnutí účinku začíná při:"), rkMeasured, "EdDynamicBrakesFadingSpeed", 412,
     "EngineDoubleValChanged", 0, {.Default = 18}},
    {QT_TRANSLATE_NOOP("TPageRow", "Rychlosti"), QT_TRANSLATE_NOOP("TPageRow", "Účinek končí při:"), rkMeasured, "EdDynamicBrakesMaximumSpeedForFadeOut", 414,
     "EngineDoubleValChanged", 0, {.Default = 45}},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Účinek na konci:"), rkMeasured, "EdDynamicBrakesEffectAtMaximumFadeOut", 415, "EngineDoubleValChanged",
     0, {.Default = 0.35}},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Exponent nad nejlepším účinkem:"), rkMeasured, "EdDynamicBrakesHigherSpeedCurveExponent", 416,
     "EngineDoubleValChanged", 0, {.Default = 1}},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Exponent pod nejlepším účinkem:"), rkMeasured, "EdDynamicBrakesLowerSpeedCurveExponent", 417,
     "EngineDoubleValChanged", 0, {.Default = 1}},
};
// clang-format on

}  // namespace

// Two rows name handlers that belong to this page, so these are registered before BuildPage
// receives the table that refers to them. The names must match the strings in the table exactly,
// since nothing but the text connects them.
void TFrmEngView::BuildEngBrakeDynamicPage()
{
    RegisterHandler("EdDynamicBrakesDelayTimeBeforeEngagingChange", [this](QObject* sender) {
        // Engine() is asked at the moment of the change and not when the page is built, so the
        // handler keeps no pointer to an engine or value. The true passes the edit's own measure
        // along with the number.
        DirectDoubleEdit(sender, Engine()->QueryValue(DynamicBrakesDelayTimeBeforeEngagingId), true);
    });
    RegisterHandler("EdDynamicBrakesNumberOfControllerNotchesButtonClick",
                    [this](QObject* sender) { EdDynamicBrakesNumberOfControllerNotchesButtonClick(sender); });
    BuildPage(piEngBrakeDynamic, EngBrakeDynamicRows);
}

// Offers the notch count of the dynamic brake controller as the number of lever positions. There
// are three outcomes: without a controller the edit is unlocked for typing, on a refusal it stays
// as it was, and on acceptance it takes the count and is locked. The lock and the background
// colour are changed together, so that the colour shows whether the number can be typed.
void TFrmEngView::EdDynamicBrakesNumberOfControllerNotchesButtonClick(QObject* sender)
{
    // The sender has to be the measured edit that owns the button; with another kind of object
    // nothing happens.
    auto* edit = qobject_cast<TMeasuredEdit*>(sender);
    if (!edit)
        return;
    const TEngineControllers* controllers = Engine()->GetControllers();
    // An engine without a controller list and a list without a dynamic brake both end as null
    // here, so one check below covers the two cases.
    const TEngineControl* control = controllers ? controllers->GetItem(ecBrake_Dynamic) : nullptr;
    // A copy of the edit's palette, in which just the Base colour is replaced; it takes effect
    // through setPalette.
    QPalette palette = edit->palette();
    if (!control) {
        DisplayWarning("%s", QCoreApplication::translate("TFrmEngView", "Regulátor dynamické brzdy není k dispozici.").toStdString().c_str());
        // Undoes the lock of an earlier acceptance: with no controller to take the number from,
        // the user must be able to type it again. The text already in the edit is kept.
        edit->setReadOnly(false);
        palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
        edit->setPalette(palette);
        return;
    }
    const auto* continuous = dynamic_cast<const TVarControl*>(control);
    // Notches are read from a TVarControl; a control of another type counts as 0, and the question
    // then offers 0.
    const int notches = continuous ? continuous->GetNotches()->GetCount() : 0;
    const std::string question = Filled(
        QCoreApplication::translate("TFrmEngView", "Regulátor dynamické brzdy má %1 stupňů.\r\n\nPřijmout tuto hodnotu?"), notches);
    // The text goes in as an argument of "%s", so a percent sign in a translation is not read as a
    // format. A refusal returns before the edit is touched.
    if (!Question("%s", question.c_str()))
        return;
    // With a controller of 8 notches the edit now reads 8, cannot be typed into, and has the
    // colour of a button as its background.
    edit->setText(QString::number(notches));
    edit->setReadOnly(true);
    palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Button));
    edit->setPalette(palette);
}
