/*
 * Runs a modal calculator for a force edit and writes the accepted result back into that edit.
 * Both functions look up their controls by name, open the dialog with the present numbers and
 * units, and leave the edit alone when it is cancelled. They differ in the units: the brake force
 * is converted to the edit's unit, while the other calculator's unit is put on the edit.
 */
#include "editor/engview/EngViewCalculators.h"

#include "components/MeasuredEdit.h"
#include "editor/calc/FrmBrakeForceCalculator.h"
#include "editor/calc/FrmCalc1.h"
#include "editor/engview/FrmEngView.h"
#include "support/ExceptionDisplay.h"
#include "support/MsgDlgs.h"

#include <QCoreApplication>

namespace {

// A value in the edit's unit expressed in `to`; an edit without unit counts in `to`.
double InUnit(const TMeasuredEdit* edit, TConvType to)
{
    // A value of 3 in tonnes asked for in kilograms gives 3000; with no unit it stays 3.
    const TConvType from = edit->GetMeasure();
    return from && from != to ? Convert(edit->Value(), from, to) : edit->Value();
}

}  // namespace

void OpenBrakeForceCalculator(TFrmEngView& view)
{
    auto* mass = view.ControlAs<TMeasuredEdit>("EdMass");
    auto* force = view.ControlAs<TMeasuredEdit>("EdMaxBrakeForce");
    if (!force)
        return;
    // A missing mass edit is treated like a mass of 0. The message comes before the dialog is
    // made.
    if (!mass || mass->Value() == 0) {
        MessageResDlg(mtWarning, mbOK, QCoreApplication::translate("TFrmEngView", "%s").toStdString().c_str(), "Hmotnost vozidla nebyla ještě dostatečně určena.");
        return;
    }
    try {
        auto* velocity = view.ControlAs<TMeasuredEdit>("EdMaxVelocity");
        TFrmBrakeForceCalculator calculator(&view);
        // The velocity is optional: without its edit the dialog starts at 0 miles per hour.
        calculator.Open(mass->GetMeasure(), velocity ? velocity->GetMeasure() : suMilesPerHour, force->GetMeasure(),
                        force->Value(), velocity ? velocity->Value() : 0, mass->Value());
        if (calculator.exec() != QDialog::Accepted)
            return;
        double value = calculator.Force();
        // An edit without a unit takes the calculator's number unconverted.
        if (force->GetMeasure() && calculator.ForceUnit() != force->GetMeasure())
            value = Convert(value, calculator.ForceUnit(), force->GetMeasure());
        force->SetValue(value);
    } catch (const std::exception& error) {
        ShowException(error);
    }
}

void OpenForceCalculator(TFrmEngView& view, const char* editName, double defaultAccel)
{
    auto* edit = view.ControlAs<TMeasuredEdit>(editName);
    if (!edit)
        return;
    try {
        auto* mass = view.ControlAs<TMeasuredEdit>("EdMass");
        const double massValue = mass ? mass->Value() : 0;
        const TConvType massUnit = mass && mass->GetMeasure() ? mass->GetMeasure() : muKilograms;
        const double kg = mass ? InUnit(mass, muKilograms) : 0;
        // Works the acceleration back from the present force: 50000 N on 25000 kg gives 2 m/s². An
        // empty edit or a mass of 0 takes the default, which also avoids dividing by zero.
        const double accel = !edit->text().isEmpty() && kg > 0 ? InUnit(edit, fuNewton) / kg : defaultAccel;
        TFrmCalc1 calculator(&view);
        // The caption is the edit's name without its "Ed".
        calculator.Open(QStringLiteral(" ") + QString::fromUtf8(editName + 2), massUnit, massValue, accel);
        if (calculator.exec() != QDialog::Accepted)
            return;
        // The unit goes first, so the number written next is already in the unit shown.
        if (TMeasure* unit = edit->MeasureControl())
            unit->SetMeasure(calculator.ResultUnit());
        edit->SetValue(calculator.Result());
    } catch (const std::exception& error) {
        ShowException(error);
    }
}
