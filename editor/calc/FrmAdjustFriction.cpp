/*
 * Lets the user adjust five friction numbers, each through a track bar and an edit field that
 * follow one another, and redraws the force curve on changes. The edit fields hold the numbers
 * that count; the bars are a coarser view of them. FGuard stops a bar and its field from answering
 * each other, and FLoading holds back drawing and the accept button while Load fills the window. A
 * change of speed unit first converts v2, then resizes its bar, then stores the converted number.
 * The exported function at the end runs the dialog and copies the numbers out on acceptance.
 */
#include "editor/calc/FrmAdjustFriction.h"

#include "components/MeasuredEdit.h"
#include "editor/calc/ChartModule.h"
#include "editor/calc/FrictionCurve.h"

#include <QCoreApplication>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QValueAxis>
#include <QVBoxLayout>

#include <cmath>
#include <type_traits>

namespace {

// Bars count in whole steps with the sign reversed: the number is -position / Scale. A Min of
// -2000 therefore means 200 at Scale 10 and 20 at Scale 100.
struct TGroupInfo {
    const char* Title;
    const char* Track;
    const char* Edit;
    int Min;
    int Tick;
    int Scale;
};

// The order is that of TFrictionValues, c1, e1, v2, c2, e2. One index serves this table, the bars,
// the fields and the values handed in and out, so the rows cannot be reordered alone.
const TGroupInfo Groups[TFrmAdjustFriction::Count] = {
    {" Konstanta 1 ", "TbrConst1", "EdConst1", -2000, 200, 10},
    {" Exponent 1 ", "TbrExp1", "EdExp1", -200, 20, 100},
    {" Rychl. 2 ", "TbrVelocity2", "EdVelocity2", -2000, 200, 10},
    {" Konstanta 2 ", "TbrConst2", "EdConst2", -2000, 200, 100},
    {" Exponent 2 ", "TbrExp2", "EdExp2", -200, 20, 100},
};

// Position is in bar steps, not in the units of the caption, so it has to agree with the group's
// Scale: caption "1" of an exponent is -100.
struct TPositionLabel {
    int Group;
    const char* Caption;
    int Position;
};

const TPositionLabel PositionLabels[] = {
    {0, "0", 0},   {0, "200", -2000}, {1, "0", 0},   {1, "1", -100}, {1, "2", -200}, {2, "-1", 10},
    {3, "0", 0},   {3, "20", -2000},  {4, "0", 0},   {4, "1", -100}, {4, "2", -200},
};

// Index of the v2 row in Groups; its bar alone changes range with the speed unit.
constexpr int V2 = 2;

// A label that moves its track bar to its Tag when clicked.
class TPositionClick : public QLabel {
public:
    TPositionClick(const QString& text, std::function<void()> click, QWidget* parent)
        : QLabel(text, parent), FClick(std::move(click))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            FClick();
    }

private:
    std::function<void()> FClick;
};

}  // namespace

TFrmAdjustFriction::TFrmAdjustFriction(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QCoreApplication::translate("TFrmAdjustFriction", "Nastavení třecí síly"));
    setFixedSize(562, 521);
    auto* layout = new QVBoxLayout(this);
    auto* strip = new QHBoxLayout;
    layout->addLayout(strip);
    for (int i = 0; i < Count; ++i) {
        const TGroupInfo& info = Groups[i];
        auto* box = new QGroupBox(QString::fromUtf8(info.Title), this);
        auto* grid = new QGridLayout(box);
        auto* track = new QSlider(Qt::Vertical, box);
        track->setObjectName(QString::fromUtf8(info.Track));
        // The v2 bar goes on to 10, which is the number -1; the other bars end at 0.
        track->setRange(info.Min, i == V2 ? 10 : 0);
        track->setPageStep(50);
        track->setTickPosition(QSlider::TicksBothSides);
        track->setTickInterval(info.Tick);
        track->setInvertedAppearance(true);  // the lowest position, the largest value, at the top
        track->setFixedHeight(150);
        grid->addWidget(track, 0, 0, 3, 1);
        auto* edit = new TMeasuredEdit(box);
        edit->setObjectName(QString::fromUtf8(info.Edit));
        edit->SetEditStyle(gesFloat);
        edit->SetButtonStyle(xbsPicture);
        edit->SetButtonEnabled(false);
        edit->setFixedWidth(70);
        // The button puts back the number given to Load. It is disabled last, because the text
        // change caused by SetValue runs EditChanged, which enables it.
        edit->OnButtonClick = [this, i](QObject*) {
            FEdits[i]->SetValue(FOpening[i]);
            FEdits[i]->SetButtonEnabled(false);
        };
        grid->addWidget(edit, 3, 0, 1, 2);
        FTracks[i] = track;
        FEdits[i] = edit;
        int labelRow = 0;
        if (i == V2) {
            // The minimum is read at the time of the click, since SpeedUnitChanged moves it; a
            // position stored here would go stale.
            FTopSpeedLabel = new TPositionClick(QStringLiteral("200"), [this] { ClickPosition(V2, FTracks[V2]->minimum()); },
                                                box);
            grid->addWidget(FTopSpeedLabel, labelRow++, 1, Qt::AlignTop);
        }
        for (const TPositionLabel& label : PositionLabels)
            if (label.Group == i) {
                const int position = label.Position;
                auto* click = new TPositionClick(QString::fromUtf8(label.Caption),
                                                 [this, i, position] { ClickPosition(i, position); }, box);
                // Adding 2 skips the "Ed" of the field's name, so "EdConst1" with caption "200"
                // gives "LblConst1_200".
                click->setObjectName(QStringLiteral("Lbl%1_%2").arg(info.Edit + 2).arg(label.Caption));
                // The lowest position goes in the top row, zero and above in the bottom row and
                // the rest between them, matching the inverted bar. For an exponent, -200, -100
                // and 0 land in rows 0, 1 and 2.
                const bool top = position == info.Min;
                const bool end = position == 0 || position > 0;
                grid->addWidget(click, top ? 0 : (end ? 2 : 1), 1,
                                top ? Qt::AlignTop : (end ? Qt::AlignBottom : Qt::AlignVCenter));
            }
        if (i == V2) {
            FSpeed = new TMeasure(box);
            FSpeed->setObjectName(QStringLiteral("MSpeed"));
            FSpeed->SetFamily(cbVelocity);
            FSpeed->SetMeasure(suMilesPerHour);
            grid->addWidget(FSpeed, 4, 0, 1, 2);
        }
        connect(track, &QSlider::valueChanged, this, [this, i] { TrackMoved(i); });
        connect(edit, &QLineEdit::textChanged, this, [this, i] { EditChanged(i); });
        strip->addWidget(box);
    }
    // A bit stands for an index in the list from GetConvTypes, not for the unit's own value. Units
    // at indices 0 and 2 would give the mask 5.
    uint64_t offered = 0;
    const std::vector<TConvType> units = GetConvTypes(cbVelocity);
    for (size_t bit = 0; bit < units.size(); ++bit)
        if (units[bit] == suMeterPerSec || units[bit] == suKmh || units[bit] == suMilesPerHour)
            offered |= uint64_t{1} << bit;
    FSpeed->SetValidUnits(offered);
    // The user's change of unit carries v2 over; the caller's filling sets v2 itself.
    FSpeed->OnChangeUnit = [this](TMeasure*, TConvType oldUnit, TConvType newUnit, bool& allowed) {
        allowed = true;
        // The number is converted now, while the field still holds it in the old unit, and kept
        // for SpeedUnitChanged to store. While loading nothing is kept, as the caller's v2 is
        // already in the new unit.
        FV2Pending = !FLoading && CompatibleConversionTypes(oldUnit, newUnit);
        if (FV2Pending)
            FV2Converted = Convert(Value(V2), oldUnit, newUnit);
    };
    FSpeed->OnChanged = [this](QObject*, void*, TChangedReason) { SpeedUnitChanged(); };

    FSeries = new QLineSeries;
    QPen pen(Qt::green);
    pen.setWidth(2);
    FSeries->setPen(pen);
    auto* chart = new QChart;
    chart->addSeries(FSeries);
    chart->legend()->hide();
    FBottom = new QValueAxis;
    FLeft = new QValueAxis;
    FBottom->setLabelFormat(QStringLiteral("%g"));
    FLeft->setLabelFormat(QStringLiteral("%g"));
    FBottom->setTitleText(QCoreApplication::translate("TFrmAdjustFriction", "Rychlost v mph"));
    FLeft->setTitleText(QCoreApplication::translate("TFrmAdjustFriction", "Síla v N"));
    chart->addAxis(FBottom, Qt::AlignBottom);
    chart->addAxis(FLeft, Qt::AlignLeft);
    // An axis can be attached to a series only once both belong to the chart, hence after
    // addSeries and addAxis.
    FSeries->attachAxis(FBottom);
    FSeries->attachAxis(FLeft);
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, palette().color(QPalette::ToolTipBase));
    chart->setBackgroundBrush(gradient);
    auto* view = new QChartView(chart, this);
    view->setRenderHint(QPainter::Antialiasing);
    layout->addWidget(view, 1);

    auto* bottom = new QHBoxLayout;
    FError = new QLabel(this);
    FError->setObjectName(QStringLiteral("LblError"));
    bottom->addWidget(FError, 1);
    FOk = new QPushButton(QCoreApplication::translate("TFrmAdjustFriction", "Přijmout"), this);
    FOk->setDefault(true);
    FOk->setEnabled(false);
    connect(FOk, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(QCoreApplication::translate("TFrmAdjustFriction", "Zrušit"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    bottom->addWidget(FOk);
    bottom->addWidget(cancel);
    layout->addLayout(bottom);
    // This stays at the end because it draws the curve, which needs the series, both axes and the
    // error label.
    SpeedUnitChanged();
}

TFrmAdjustFriction::~TFrmAdjustFriction() = default;

void TFrmAdjustFriction::Load(const std::array<double, Count>& values, TConvType speedUnit)
{
    // While this is above zero DrawCurve returns at once, the accept button is left alone and a
    // unit change does not convert v2.
    ++FLoading;
    const TConvFamily family = ConvFamily(speedUnit);
    // A zero family or unit means none was given and leaves the current choice in place.
    if (family && family != FSpeed->Family())
        FSpeed->SetFamily(family);
    if (speedUnit)
        FSpeed->SetMeasure(speedUnit);
    // The v2 bar gets its range before its number: 250 km/h is position -2500, which the range for
    // miles per hour, ending at -2000, would cut off.
    SpeedUnitChanged();
    for (int i = 0; i < Count; ++i) {
        // The text change moves the bar through EditChanged, which does so during loading as well.
        FEdits[i]->SetValue(values[i]);
        FOpening[i] = values[i];
    }
    --FLoading;
    // Drawing has to wait until the counter is back down; the curve then appears once for the
    // whole row instead of after each number.
    DrawCurve();
}

double TFrmAdjustFriction::Value(int index) const { return FEdits.at(index)->Value(); }

TConvType TFrmAdjustFriction::SpeedUnit() const { return FSpeed->Measure(); }

void TFrmAdjustFriction::ClickPosition(int index, int position) { FTracks.at(index)->setValue(position); }

void TFrmAdjustFriction::TrackMoved(int index)
{
    // The bar is being moved by EditChanged or SpeedUnitChanged, and writing back would replace
    // the typed number with the bar's rounded or clamped one.
    if (FGuard)
        return;
    FGuard = true;
    FEdits[index]->SetValue(-static_cast<double>(FTracks[index]->value()) / Groups[index].Scale);
    FGuard = false;
    if (!FLoading)
        FOk->setEnabled(true);
    DrawCurve();
}

void TFrmAdjustFriction::EditChanged(int index)
{
    if (!FGuard) {
        FGuard = true;
        // Rounding absorbs binary fractions: 1.15 * 100 comes out just under 115 and would be cut
        // to 114. A number beyond the bar's range stops the bar at its end, while the field keeps
        // what was typed.
        FTracks[index]->setValue(-static_cast<int>(std::lround(FEdits[index]->Value() * Groups[index].Scale)));
        FGuard = false;
        if (!FLoading) {
            FEdits[index]->SetButtonEnabled(true);
            FOk->setEnabled(true);
        }
    }
    // Outside the guard test, so the curve also follows text that TrackMoved has written.
    DrawCurve();
}

// The axis title, the v2 bar's range and ticks and the number of points follow the speed unit.
void TFrmAdjustFriction::SpeedUnitChanged()
{
    const TFrictionSpeedScale scale = FrictionSpeedScale(FSpeed->Measure());
    // A higher minimum can push the bar to a new position; the guard keeps that move from
    // overwriting v2 in the field.
    FGuard = true;
    FBottom->setTitleText(QCoreApplication::translate("TFrmAdjustFriction", "Rychlost v ") + FSpeed->text());
    FTracks[V2]->setMinimum(scale.TrackMin);
    FTracks[V2]->setTickInterval(scale.Tick);
    FTopSpeedLabel->setText(QString::number(scale.Tick));
    // Placed anew from the field, because the old range may have held the bar short of the number.
    FTracks[V2]->setValue(-static_cast<int>(std::lround(FEdits[V2]->Value() * Groups[V2].Scale)));
    FGuard = false;
    // Stored after the range is set and the guard is off, so that EditChanged moves the bar. 190
    // mph becomes about 305.8 km/h, position -3058, which fits only the new range.
    if (FV2Pending) {
        FV2Pending = false;
        FEdits[V2]->SetValue(FV2Converted);
    }
    DrawCurve();
}

void TFrmAdjustFriction::DrawCurve()
{
    if (FLoading)
        return;
    FError->clear();
    const TFrictionRow row{Value(0), Value(1), Value(2), Value(3), Value(4)};
    // v2 goes in as shown, in the selected unit, and is converted there. A failed calculation
    // comes back as text in Error with the points before it, so the partial curve is still drawn.
    const TFrictionCurve curve = ComputeFrictionCurve(row, FSpeed->Measure());
    FSeries->clear();
    QList<QPointF> points;
    for (size_t i = 0; i < curve.Values.size(); ++i)
        points.append(QPointF(static_cast<double>(i), curve.Values[i]));
    FSeries->replace(points);
    FLeft->setTitleText(curve.KiloNewtons ? tr("Síla v kN") : tr("Síla v N"));
    FLeft->setRange(0, curve.AxisMax);
    // The width comes from the unit's planned points, not from the values returned, so a curve cut
    // short by an error keeps its scale. 140 points give an axis from 0 to 139.
    FBottom->setRange(0, std::max<int>(1, FrictionSpeedScale(FSpeed->Measure()).Points - 1));
    if (!curve.Error.empty())
        FError->setText(QString::fromStdString(curve.Error));
}

// The editor reaches this window only through here (see ChartModule.h).
extern "C" CORVANECHARTS_EXPORT bool CorvaneAdjustFriction(QWidget* owner, chartmodule::TFrictionValues& values,
                                                           TConvType& speedUnit)
{
    TFrmAdjustFriction window(owner);
    window.Load(values, speedUnit);
    // Load takes copies, so on cancelling the caller's numbers and unit are unchanged.
    if (window.exec() != QDialog::Accepted)
        return false;
    for (int i = 0; i < TFrmAdjustFriction::Count; ++i)
        values[i] = window.Value(i);
    speedUnit = window.SpeedUnit();
    return true;
}
// The caller obtains this function through dlsym and a cast, which checks no types, so the
// signature is compared at compile time here.
static_assert(std::is_same_v<decltype(&CorvaneAdjustFriction), chartmodule::TAdjustFrictionProc>);
// The copying loop above indexes the caller's array up to Count, so the two sizes must agree.
static_assert(std::tuple_size_v<chartmodule::TFrictionValues> == TFrmAdjustFriction::Count);
