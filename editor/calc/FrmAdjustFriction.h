// The friction adjustment window: the five numbers of one friction row on
// track bars and edits, with the force curve they give drawn as a line chart.
#pragma once

#include "corvanecharts_export.h"
#include "support/Units.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineSeries;
class QPushButton;
class QSlider;
class QValueAxis;
class TMeasure;
class TMeasuredEdit;

class CORVANECHARTS_EXPORT TFrmAdjustFriction : public QDialog {
    Q_OBJECT
public:
    static constexpr int Count = 5;  // c1, e1, v2, c2, e2

    explicit TFrmAdjustFriction(QWidget* owner = nullptr);
    ~TFrmAdjustFriction() override;

    // Fills the window as the caller does before showing it: v2 is in `speedUnit`.
    void Load(const std::array<double, Count>& values, TConvType speedUnit);
    double Value(int index) const;
    TConvType SpeedUnit() const;

    QSlider* Track(int index) const { return FTracks.at(index); }
    TMeasuredEdit* Edit(int index) const { return FEdits.at(index); }
    TMeasure* SpeedLabel() const { return FSpeed; }
    QPushButton* AcceptButton() const { return FOk; }
    QLabel* ErrorLabel() const { return FError; }
    QLineSeries* Series() const { return FSeries; }
    QValueAxis* LeftAxis() const { return FLeft; }
    QValueAxis* BottomAxis() const { return FBottom; }
    // What clicking a position label does.
    void ClickPosition(int index, int position);

private:
    void TrackMoved(int index);
    void EditChanged(int index);
    void SpeedUnitChanged();
    void DrawCurve();

    std::array<QSlider*, Count> FTracks{};
    std::array<TMeasuredEdit*, Count> FEdits{};
    std::array<double, Count> FOpening{};
    TMeasure* FSpeed = nullptr;
    QLabel* FTopSpeedLabel = nullptr;
    QLabel* FError = nullptr;
    QPushButton* FOk = nullptr;
    QLineSeries* FSeries = nullptr;
    QValueAxis* FLeft = nullptr;
    QValueAxis* FBottom = nullptr;
    int FLoading = 0;
    bool FGuard = false;
    bool FV2Pending = false;  // a unit change whose converted v2 is still to be shown
    double FV2Converted = 0;
};
