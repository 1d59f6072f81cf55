// The cylinder and safety valve page of the vehicle editor window, with the
// cylinder volume worked out from count, stroke and diameter.
#include "editor/engview/FrmEngView.h"

#include "components/MeasuredEdit.h"
#include "editor-controls/CRVControls.h"
#include "model/Engine.h"
#include "support/MsgDlgs.h"

#include <QCoreApplication>
#include <QApplication>

#include <numbers>

namespace {

// These ids are used twice, in the row table and in the change handlers that store the values, so
// both stay in step through the constants. The cylinder count is a special case: its edit has id
// 0, and NumCylindersId sits on the up-down row whose buddy is that edit.
constexpr int CylinderStrokeId = 289;
constexpr int CylinderDiameterId = 290;
constexpr int NumCylindersId = 291;

// clang-format off
const TPageRow CylinderRows[] = {
    {QT_TRANSLATE_NOOP("TPageRow", "Válce"), QT_TRANSLATE_NOOP("TPageRow", "Počet válců:"), rkInteger, "EdNumCylinders", 0, "EdNumCylindersChange", NoUnit,
     {.Min = 2, .Max = 10, .Default = 2}},
    {QT_TRANSLATE_NOOP("TPageRow", "Válce"), QT_TRANSLATE_NOOP("TPageRow", "Zdvih:"), rkMeasured, "EdCylinderStroke", CylinderStrokeId, "EdCylinderStrokeChange", 0,
     {.Default = 24}},
    {QT_TRANSLATE_NOOP("TPageRow", "Válce"), QT_TRANSLATE_NOOP("TPageRow", "Průměr:"), rkMeasured, "EdCylinderDiameter", CylinderDiameterId, "EdCylinderDiameterChange", 0,
     {.Default = 18}},
    {QT_TRANSLATE_NOOP("TPageRow", "Válce"), QT_TRANSLATE_NOOP("TPageRow", "Objem:"), rkMeasured, "EdCylinderVolume", 273, "EngineDoubleValChanged", 0,
     {.Button = "EdCylinderVolumeButtonClick"}},
    {QT_TRANSLATE_NOOP("TPageRow", "Válce"), QT_TRANSLATE_NOOP("TPageRow", "Efektivita:"), rkMeasured, "EdCylinderEffectivity", 274, "EngineDoubleValChanged", 0, {.Default = 1}},
    {QT_TRANSLATE_NOOP("TPageRow", "Válce"), QT_TRANSLATE_NOOP("TPageRow", "Počet válců:"), rkUpDown, "UpdNumCylinders", NumCylindersId, nullptr, 0,
     {.Buddy = "EdNumCylinders", .SpinMin = 2, .SpinMax = 8}},
    {QT_TRANSLATE_NOOP("TPageRow", "Válce"), QT_TRANSLATE_NOOP("TPageRow", "Efektivita při otevřených válcích:"), rkMeasured, "EdCylinderCocksPowerEfficiency", 310,
     "EngineDoubleValChanged", 0, {.Default = 0.85}},
    {QT_TRANSLATE_NOOP("TPageRow", "Válce"), QT_TRANSLATE_NOOP("TPageRow", "Autom. přepočet:"), rkCheck, "CbxAutoCalcCylinderVolume", 0, "CbxAutoCalcCylinderVolumeClick"},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", " Ovládání uzávěrů válců "), rkRadio, "RgrpSteamCylinderCocksOperation", 532, "EngineEnumValChanged", 0,
     {.Items = QT_TRANSLATE_NOOP("TPageRow", "automatické|ruční"), .Columns = 2, .PageColumn = 1}},
    {QT_TRANSLATE_NOOP("TPageRow", "Pojistný ventil"), QT_TRANSLATE_NOOP("TPageRow", "Množství páry:"), rkMeasured, "EdSafetyValvesSteamUsage", 288, "EngineDoubleValChanged", 0,
     {.Default = 800, .PageColumn = 1}},
    {QT_TRANSLATE_NOOP("TPageRow", "Pojistný ventil"), QT_TRANSLATE_NOOP("TPageRow", "Tolerance tlaku:"), rkMeasured, "EdSafetyValvePressureDifference", 153,
     "EngineDoubleValChanged", 0, {.Default = 5}},
};
// clang-format on

// The edit's number in metres; an edit without a unit counts as metres.
double InMeters(const TMeasuredEdit* edit)
{
    // An edit showing 600 in millimetres gives 0.6; one showing 0.6 without a unit gives 0.6 as
    // well.
    const TConvType unit = edit->GetMeasure();
    return unit == 0 || unit == duMeters ? edit->Value() : Convert(edit->Value(), unit, duMeters);
}

}  // namespace

// Registers the page's own handlers under the names used in CylinderRows, then builds the page.
// The other rows name the general engine handlers.
void TFrmEngView::BuildCylinderPage()
{
    using THandlerMember = void (TFrmEngView::*)(QObject*);
    // The table can be static and shared by several windows because it holds member pointers and
    // no window; the lambdas below add `this`. A handler renamed in CylinderRows must be renamed
    // here too.
    static const std::pair<const char*, THandlerMember> handlers[] = {
        {"EdNumCylindersChange", &TFrmEngView::EdNumCylindersChange},
        {"EdCylinderStrokeChange", &TFrmEngView::EdCylinderStrokeChange},
        {"EdCylinderDiameterChange", &TFrmEngView::EdCylinderDiameterChange},
        {"EdCylinderVolumeButtonClick", &TFrmEngView::EdCylinderVolumeButtonClick},
        {"CbxAutoCalcCylinderVolumeClick", &TFrmEngView::CbxAutoCalcCylinderVolumeClick},
    };
    for (const auto& [name, member] : handlers)
        RegisterHandler(name, [this, member](QObject* sender) { (this->*member)(sender); });
    BuildPage(piCylinder, CylinderRows);
}

// Works out the total volume of the cylinders from the edits, not from the engine, and returns it
// in the volume edit's unit, ready for SetValue.
double TFrmEngView::ComputedCylinderVolume() const
{
    const double diameter = InMeters(ControlAs<TMeasuredEdit>("EdCylinderDiameter"));
    const double stroke = InMeters(ControlAs<TMeasuredEdit>("EdCylinderStroke"));
    const double count = ControlAs<TMeasuredEdit>("EdNumCylinders")->Value();
    // Circle area π·d²/4 times stroke times count. A diameter of 0.5 m, a stroke of 0.6 m and 2
    // cylinders give about 0.236 m³. Both lengths must be in metres by now, whatever units their
    // edits show.
    const double cubicMeters = std::numbers::pi * diameter * diameter * stroke * count / 4;
    const TConvType unit = ControlAs<TMeasuredEdit>("EdCylinderVolume")->GetMeasure();
    return unit == 0 || unit == vuCubicMeters ? cubicMeters : Convert(cubicMeters, vuCubicMeters, unit);
}

// Refreshes the volume after a change of count, stroke or diameter, provided the automatic
// calculation is on.
void TFrmEngView::RecalcCylinderVolume()
{
    // During an update the edits are set one after another, so a result taken in between could mix
    // old and new numbers and replace the stored volume.
    if (FUpdating > 0 || !ControlAs<TCRVCheckBox>("CbxAutoCalcCylinderVolume")->isChecked())
        return;
    // The volume edit stores the number through its own handler.
    ControlAs<TMeasuredEdit>("EdCylinderVolume")->SetValue(ComputedCylinderVolume());
}

// Recalculates first and stores second; the order does no harm, as the calculation reads the count
// from its edit and not from the engine.
void TFrmEngView::EdNumCylindersChange(QObject* sender)
{
    RecalcCylinderVolume();
    // The third argument tells whether the edit has any text, which keeps an empty edit apart from
    // an entered 0. The cast drops a fraction.
    if (auto* edit = qobject_cast<TMeasuredEdit*>(sender))
        SetIntValue(Engine()->QueryValue(NumCylindersId), static_cast<int>(edit->Value()), !edit->text().isEmpty(),
                    edit->GetMeasure());
}

// Same course as for the cylinder count, but the stroke is stored as a double in the edit's own
// unit; the conversion to metres is confined to the volume calculation.
void TFrmEngView::EdCylinderStrokeChange(QObject* sender)
{
    RecalcCylinderVolume();
    if (auto* edit = qobject_cast<TMeasuredEdit*>(sender))
        SetDoubleValue(Engine()->QueryValue(CylinderStrokeId), edit->Value(), !edit->text().isEmpty(),
                       edit->GetMeasure());
}

// Stores the diameter as shown, with its unit. It enters the volume squared, so doubling it makes
// the automatic volume four times as large.
void TFrmEngView::EdCylinderDiameterChange(QObject* sender)
{
    RecalcCylinderVolume();
    if (auto* edit = qobject_cast<TMeasuredEdit*>(sender))
        SetDoubleValue(Engine()->QueryValue(CylinderDiameterId), edit->Value(), !edit->text().isEmpty(),
                       edit->GetMeasure());
}

// Calculates once on request. It bypasses RecalcCylinderVolume, which would do nothing here while
// the automatic calculation is off.
void TFrmEngView::EdCylinderVolumeButtonClick(QObject*)
{
    if (Question(QCoreApplication::translate("TFrmEngView", "%s").toStdString().c_str(), "Vypočítat objem válců?"))
        ControlAs<TMeasuredEdit>("EdCylinderVolume")->SetValue(ComputedCylinderVolume());
}

// Switches the volume edit between typed and calculated. The handler itself stores nothing about
// the switch; the engine is reached through the volume edit if the number is recalculated.
void TFrmEngView::CbxAutoCalcCylinderVolumeClick(QObject* sender)
{
    auto* box = qobject_cast<TCRVCheckBox*>(sender);
    auto* volume = ControlAs<TMeasuredEdit>("EdCylinderVolume");
    const bool automatic = box && box->isChecked();
    // While the volume is automatic, typing is blocked and the button is taken away, since the
    // next recalculation would replace a number entered by hand.
    volume->SetReadOnly(automatic);
    volume->SetHasButton(!automatic);
    QPalette palette = volume->palette();
    // Both colours come from the application's palette, not from the edit's, so switching off
    // brings back the normal background however often the box was toggled.
    palette.setColor(QPalette::Base, automatic ? QApplication::palette().color(QPalette::Button)
                                               : QApplication::palette().color(QPalette::Base));
    volume->setPalette(palette);
    // Brings the volume up to date as soon as the box is ticked. When it has been unticked the
    // call returns at once and the last number stays as a starting point for typing.
    RecalcCylinderVolume();
}
