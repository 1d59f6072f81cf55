/*
 * Works out the force, deceleration and time needed to stop a mass from a given speed within a
 * chosen distance, and refreshes them while the user edits. The working values stay in fixed units
 * in FM, FV, FS and FF, while the edits show numbers in the units of their labels. Open seeds
 * these members; after that a typed speed, a move of the bar or a typed distance updates its own
 * member and goes through ComputeFromDistance. FBusy is the shared guard that stops changes made
 * by code from running the handlers again.
 */
#include "editor/calc/FrmBrakeForceCalculator.h"

#include "components/MeasuredEdit.h"
#include "editor/calc/BrakeForce.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// Edits start read-only. The constructor unlocks the distance, and Open unlocks the speed if the
// caller has none to give.
TMeasuredEdit* ResultEdit(QWidget* parent, const char* name, int precision)
{
    auto* edit = new TMeasuredEdit(parent);
    edit->setObjectName(QString::fromUtf8(name));
    edit->SetEditStyle(gesFloat);
    edit->SetPrecision(precision);
    edit->SetReadOnly(true);
    edit->setFixedWidth(120);
    return edit;
}

// A unit label offering exactly the given units of its family.
void Offer(TMeasure* label, std::initializer_list<TConvType> offered)
{
    // Bit n stands for the n-th unit that GetConvTypes returns for the label's family, so units at
    // positions 0 and 2 give 1 | 4 = 5. The family must therefore be set on the label before this
    // is called, and the 64-bit mask can describe no more than 64 units.
    uint64_t mask = 0;
    const std::vector<TConvType> units = GetConvTypes(label->Family());
    for (size_t bit = 0; bit < units.size(); ++bit)
        if (std::find(offered.begin(), offered.end(), units[bit]) != offered.end())
            mask |= uint64_t{1} << bit;
    label->SetValidUnits(mask);
}

}  // namespace

TFrmBrakeForceCalculator::TFrmBrakeForceCalculator(QWidget* owner) : QDialog(owner, Qt::Tool)
{
    setWindowTitle(QCoreApplication::translate("TFrmBrakeForceCalculator", "Výpočet brzdné síly"));
    setFixedSize(437, 353);
    auto* layout = new QVBoxLayout(this);

    auto* input = new QGroupBox(QCoreApplication::translate("TFrmBrakeForceCalculator", " Zadání "), this);
    auto* inputGrid = new QGridLayout(input);
    FSpeed = ResultEdit(input, "EdSpeed", -2);
    QPalette info = FSpeed->palette();
    info.setColor(QPalette::Base, info.color(QPalette::ToolTipBase));
    FSpeed->setPalette(info);
    FSpeedUnit = new TMeasure(input);
    FSpeedUnit->setObjectName(QStringLiteral("MSpeed"));
    FSpeedUnit->SetFamily(cbVelocity);
    FSpeedUnit->SetMeasure(suMilesPerHour);
    Offer(FSpeedUnit, {suMeterPerSec, suKmh, suMilesPerHour});
    FMass = ResultEdit(input, "EdMass", -2);
    FMassUnit = new QLabel(input);
    inputGrid->addWidget(new QLabel(QCoreApplication::translate("TFrmBrakeForceCalculator", "Max. rychlost:"), input), 0, 0);
    inputGrid->addWidget(FSpeed, 0, 1);
    inputGrid->addWidget(FSpeedUnit, 0, 2);
    inputGrid->addWidget(new QLabel(QCoreApplication::translate("TFrmBrakeForceCalculator", "Hmotnost:"), input), 1, 0);
    inputGrid->addWidget(FMass, 1, 1);
    inputGrid->addWidget(FMassUnit, 1, 2);
    layout->addWidget(input);

    FDistanceGroup = new QGroupBox(QCoreApplication::translate("TFrmBrakeForceCalculator", " Odhad brzdné dráhy "), this);
    auto* distanceGrid = new QGridLayout(FDistanceGroup);
    FTrack = new QSlider(Qt::Horizontal, FDistanceGroup);
    FTrack->setObjectName(QStringLiteral("TrackBar1"));
    FTrack->setRange(0, BrakeTrackMax);
    // Position 9 is the mark labelled 100 and agrees with the initial FS of 100 m. The slider is
    // not connected yet, so this computes nothing.
    FTrack->setValue(9);
    FTrack->setTickInterval(1);
    FTrack->setTickPosition(QSlider::TicksBelow);
    // A click beside the handle moves it one mark, not a quarter of the bar.
    FTrack->setPageStep(1);
    distanceGrid->addWidget(FTrack, 0, 0, 1, 4);
    // The marks stand under positions 0, 9, 17 and 27 of the bar.
    auto* marks = new QHBoxLayout;
    // Each stretch is the gap to the next mark: 9 - 0 = 9, 17 - 9 = 8 and 27 - 17 = 10. The last
    // mark has nothing after it, hence 0. If the scale of the bar changes, these numbers have to
    // change with it.
    const std::pair<const char*, int> markAt[] = {{"10", 9}, {"100", 8}, {"500", 10}, {"1500", 0}};
    for (const auto& [mark, stretch] : markAt) {
        marks->addWidget(new QLabel(QString::fromUtf8(mark), FDistanceGroup));
        if (stretch)
            marks->addStretch(stretch);
    }
    distanceGrid->addLayout(marks, 1, 0, 1, 4);
    distanceGrid->setColumnStretch(0, 1);
    FDistance = ResultEdit(FDistanceGroup, "EdTrack", 0);
    FDistance->setFixedWidth(80);
    FDistance->SetEditStyle(gesInt);
    // The distance can be typed as well as chosen on the bar.
    FDistance->SetReadOnly(false);
    distanceGrid->addWidget(FDistance, 0, 4);
    distanceGrid->addWidget(new QLabel(QCoreApplication::translate("TFrmBrakeForceCalculator", "m"), FDistanceGroup), 0, 5);
    // No distance can be chosen until there is a speed. Open or SpeedChanged enables the group.
    FDistanceGroup->setEnabled(false);
    layout->addWidget(FDistanceGroup);

    auto* results = new QGroupBox(QCoreApplication::translate("TFrmBrakeForceCalculator", " Výsledky "), this);
    auto* resultGrid = new QGridLayout(results);
    FForce = ResultEdit(results, "EdForce", -2);
    FForceUnit = new TMeasure(results);
    FForceUnit->setObjectName(QStringLiteral("MForce"));
    FForceUnit->SetFamily(cbForce);
    FForceUnit->SetMeasure(fuKiloNewton);
    Offer(FForceUnit, {fuNewton, fuPoundsForce, fuKiloNewton});
    FAccel = ResultEdit(results, "EdAccel", -2);
    FTime = ResultEdit(results, "EdTime", -2);
    resultGrid->addWidget(new QLabel(QCoreApplication::translate("TFrmBrakeForceCalculator", "Nutná brzdná síla:"), results), 0, 0);
    resultGrid->addWidget(FForce, 0, 1);
    resultGrid->addWidget(FForceUnit, 0, 2);
    resultGrid->addWidget(new QLabel(QCoreApplication::translate("TFrmBrakeForceCalculator", "Brzdné zpomalení:"), results), 1, 0);
    resultGrid->addWidget(FAccel, 1, 1);
    resultGrid->addWidget(new QLabel(QCoreApplication::translate("TFrmBrakeForceCalculator", "m/s²"), results), 1, 2);
    resultGrid->addWidget(new QLabel(QCoreApplication::translate("TFrmBrakeForceCalculator", "Čas do zastavení:"), results), 2, 0);
    resultGrid->addWidget(FTime, 2, 1);
    resultGrid->addWidget(new QLabel(QCoreApplication::translate("TFrmBrakeForceCalculator", "s"), results), 2, 2);
    layout->addWidget(results);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    FOk = new QPushButton(QCoreApplication::translate("TFrmBrakeForceCalculator", "Přijmout"), this);
    FOk->setDefault(true);
    // Open does not enable this button. It takes a change of speed, bar or distance, so a window
    // opened with complete values starts with nothing to accept.
    FOk->setEnabled(false);
    auto* cancel = new QPushButton(QCoreApplication::translate("TFrmBrakeForceCalculator", "Zrušit"), this);
    connect(FOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(FOk);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    FDistance->SetValue(FS);
    connect(FSpeed, &QLineEdit::textChanged, this, [this] { SpeedChanged(); });
    connect(FTrack, &QSlider::valueChanged, this, [this] { TrackMoved(); });
    // textEdited reports typing only, unlike textChanged, so the distance written by TrackMoved
    // does not come back here as if the user had entered it.
    connect(FDistance, &QLineEdit::textEdited, this, [this] { DistanceTyped(); });
    // Changing the unit rewrites the number but not the speed itself: 36 km/h becomes 10 m/s and
    // FV stays as it is. FBusy keeps the rewritten text from reaching SpeedChanged. While Open
    // holds the flag nothing is converted, because Open writes a speed that is already in the new
    // unit.
    FSpeedUnit->OnChangeUnit = [this](TMeasure*, TConvType oldUnit, TConvType newUnit, bool& allowed) {
        allowed = true;
        if (FBusy)
            return;
        FBusy = true;
        FSpeed->SetValue(Convert(FSpeed->Value(), oldUnit, newUnit));
        FBusy = false;
    };
    // Converts from FF, which is in kilonewtons, and not from the number on display, so rounding
    // in one switch is not carried into the next.
    FForceUnit->OnChangeUnit = [this](TMeasure*, TConvType, TConvType newUnit, bool& allowed) {
        allowed = true;
        if (!FBusy)
            FForce->SetValue(Convert(FF, fuKiloNewton, newUnit));
    };
}

TFrmBrakeForceCalculator::~TFrmBrakeForceCalculator() = default;

void TFrmBrakeForceCalculator::Open(TConvType massUnit, TConvType speedUnit, TConvType forceUnit, double force,
                                    double speed, double mass)
{
    // Held until the end of Open, so that filling the widgets one by one does not start
    // calculations from half-set members.
    FBusy = true;
    // A zero mass unit means the mass is already in kilograms. The edit shows the caller's number
    // in the caller's unit; only FM is converted.
    FM = massUnit ? Convert(mass, massUnit, muKilograms) : mass;
    FMass->SetValue(mass);
    FMassUnit->setText(QString::fromStdString(ConvShortDescription(massUnit ? massUnit : muKilograms)));
    // A unit of another family is ignored. The label then keeps its unit, and the speed below is
    // read in that one.
    if (ConvFamily(speedUnit) == cbVelocity)
        FSpeedUnit->SetMeasure(speedUnit);
    if (speed > 0) {
        FV = Convert(speed, FSpeedUnit->Measure(), suMeterPerSec);
        FSpeed->SetValue(speed);
        if (ConvFamily(forceUnit) == cbForce)
            FForceUnit->SetMeasure(forceUnit);
        // With a force given the calculation runs backwards: the force yields the distance, and
        // the distance yields time and deceleration.
        if (force > 0) {
            FF = Convert(force, FForceUnit->Measure(), fuKiloNewton);
            // A force too large for a metre of distance still gives a finite deceleration.
            FS = std::max(1.0, StoppingDistanceOfForce(FM, FV, FF));
            // The bar can only stand on a whole position, so it may not match FS exactly. FBusy
            // keeps TrackMoved from replacing FS with the distance of that position.
            FTrack->setValue(StoppingPosition(FS));
            const TBrakeResult result = BrakeForFromDistance(FM, FV, FS);
            FDistance->SetValue(FS);
            FTime->SetValue(result.Time);
            // Shows the force as the caller gave it, not result.Force. The two differ when the
            // distance was raised to the 1 m minimum.
            FForce->SetValue(force);
            FAccel->SetValue(-result.Decel);
        } else {
            // Without a force the current distance is the starting point, 100 m in a new window.
            ComputeFromDistance();
        }
        FDistanceGroup->setEnabled(true);
    } else {
        // Without a speed the user has to type one, so the edit is unlocked and loses its
        // information colour. The first nonzero value lets SpeedChanged open the rest of the
        // window.
        FSpeed->SetReadOnly(false);
        QPalette colours = FSpeed->palette();
        colours.setColor(QPalette::Base, palette().color(QPalette::Base));
        colours.setColor(QPalette::Text, palette().color(QPalette::WindowText));
        FSpeed->setPalette(colours);
        QPalette blue = FSpeedUnit->palette();
        blue.setColor(QPalette::WindowText, Qt::blue);
        FSpeedUnit->setPalette(blue);
    }
    FBusy = false;
}

// Takes its input from FM, FV and FS alone, so a caller must update the member it changed first.
// FF is stored in kilonewtons before display, ready for a later change of the force unit.
void TFrmBrakeForceCalculator::ComputeFromDistance()
{
    const TBrakeResult result = BrakeForFromDistance(FM, FV, FS);
    FF = result.Force;
    FTime->SetValue(result.Time);
    FForce->SetValue(Convert(FF, fuKiloNewton, FForceUnit->Measure()));
    FAccel->SetValue(-result.Decel);
}

void TFrmBrakeForceCalculator::SpeedChanged()
{
    if (FBusy)
        return;
    const double value = FSpeed->Value();
    const bool valid = value != 0;
    // At zero FV and the results keep their last values, but the distance group and the accept
    // button are disabled, so those old results cannot be accepted.
    if (valid) {
        FV = Convert(value, FSpeedUnit->Measure(), suMeterPerSec);
        ComputeFromDistance();
    }
    FDistanceGroup->setEnabled(valid);
    FOk->setEnabled(valid);
}

void TFrmBrakeForceCalculator::TrackMoved()
{
    if (FBusy)
        return;
    // The distance is derived from the position and replaces one typed earlier.
    FS = StoppingDistance(FTrack->value());
    FDistance->SetValue(FS);
    ComputeFromDistance();
    FOk->setEnabled(true);
}

void TFrmBrakeForceCalculator::DistanceTyped()
{
    if (FBusy || FDistance->text().isEmpty())
        return;
    const double distance = FDistance->Value();
    // An empty field or a value below 1 m counts as unfinished typing: FS, the results and the bar
    // stay as they were. Typing 250 passes through 2 and 25, and each is calculated in turn.
    if (distance < 1)
        return;
    FS = distance;
    // The bar follows to its nearest mark without overwriting the typed distance.
    FBusy = true;
    FTrack->setValue(StoppingPosition(FS));
    FBusy = false;
    ComputeFromDistance();
    FOk->setEnabled(true);
}

// Read back from the edit and not from FF, so it means something only together with ForceUnit: 12
// kN shown in newtons returns 12000.
double TFrmBrakeForceCalculator::Force() const { return FForce->Value(); }

TConvType TFrmBrakeForceCalculator::ForceUnit() const { return FForceUnit->Measure(); }
