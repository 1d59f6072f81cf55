// The brake force calculator: the brake force that stops the vehicle from its
// top speed within a stopping distance chosen on a track bar.
#pragma once

#include "corvaneeditor_export.h"
#include "support/Units.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class TMeasure;
class TMeasuredEdit;

class CORVANEEDITOR_EXPORT TFrmBrakeForceCalculator : public QDialog {
    Q_OBJECT
public:
    explicit TFrmBrakeForceCalculator(QWidget* owner = nullptr);
    ~TFrmBrakeForceCalculator() override;

    // Fills the window; force, speed and mass are in their units.
    void Open(TConvType massUnit, TConvType speedUnit, TConvType forceUnit, double force, double speed, double mass);
    // The result handed back: the force as shown, in the force label's unit.
    double Force() const;
    TConvType ForceUnit() const;

    QSlider* TrackBar() const { return FTrack; }
    TMeasuredEdit* SpeedEdit() const { return FSpeed; }
    TMeasuredEdit* DistanceEdit() const { return FDistance; }
    TMeasuredEdit* ForceEdit() const { return FForce; }
    TMeasuredEdit* AccelEdit() const { return FAccel; }
    TMeasuredEdit* TimeEdit() const { return FTime; }
    TMeasure* SpeedLabel() const { return FSpeedUnit; }
    TMeasure* ForceLabel() const { return FForceUnit; }
    QGroupBox* DistanceGroup() const { return FDistanceGroup; }
    QPushButton* AcceptButton() const { return FOk; }
    double Distance() const { return FS; }

private:
    void ComputeFromDistance();
    // A distance typed into its edit: the results and the bar follow.
    void DistanceTyped();
    void SpeedChanged();
    void TrackMoved();

    TMeasuredEdit* FSpeed;
    TMeasuredEdit* FMass;
    QLabel* FMassUnit;
    TMeasure* FSpeedUnit;
    QGroupBox* FDistanceGroup;
    QSlider* FTrack;
    TMeasuredEdit* FDistance;
    TMeasuredEdit* FForce;
    TMeasure* FForceUnit;
    TMeasuredEdit* FAccel;
    TMeasuredEdit* FTime;
    QPushButton* FOk;
    double FM = 0;    // kg
    double FV = 0;    // m/s
    double FS = 100;  // m
    double FF = 0;    // kN
    bool FBusy = false;
};
