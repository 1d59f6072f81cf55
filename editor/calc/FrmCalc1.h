// The force calculator F = m · a for the handbrake and derailment forces.
#pragma once

#include "corvaneeditor_export.h"
#include "support/Units.h"

#include <QDialog>

class QPushButton;
class TMeasure;
class TMeasuredEdit;

class CORVANEEDITOR_EXPORT TFrmCalc1 : public QDialog {
    Q_OBJECT
public:
    explicit TFrmCalc1(QWidget* owner = nullptr);
    ~TFrmCalc1() override;

    // Fills the window (no calculation until it is filled); a in m/s².
    void Open(const QString& caption, TConvType massUnit, double mass, double accel);
    // The result, in newtons or kilonewtons.
    double Result() const;
    TConvType ResultUnit() const;

    TMeasuredEdit* AccelEdit() const { return FAccel; }
    TMeasuredEdit* MassEdit() const { return FMass; }
    TMeasuredEdit* ResultEdit() const { return FResult; }
    QPushButton* AcceptButton() const { return FOk; }

private:
    void Calculate();

    TMeasuredEdit* FAccel;
    TMeasuredEdit* FMass;
    TMeasure* FMassUnit;
    TMeasuredEdit* FResult;
    TMeasure* FResultUnit;
    QPushButton* FOk;
    int FUpdating = 0;
};
