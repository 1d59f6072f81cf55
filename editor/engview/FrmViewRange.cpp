/*
 * Lets the user set an angle by dragging in a dial and shows it as a pie or a line, with its value
 * in whole degrees. TRangeView turns mouse positions into radians and passes them through OnTrack
 * to SetAngle, where a start value arrives as well. SetAngle derives the shape, the value and the
 * label from the current mode, and Paint draws that shape when the view repaints. SetMode
 * therefore has to come before SetStartValue, as it clears the arc and decides how the angle is
 * read.
 */
#include "editor/engview/FrmViewRange.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

namespace {

// In view pixels: the circle runs from 64 - 56 = 8 to 64 + 56 = 120.
constexpr int Centre = 64;
constexpr int Radius = 56;

// One hook serves the whole process; while it is empty, Execute runs the real dialog.
std::function<int(TFrmViewRange&)> ExecuteHook;

double RadToDeg(double radians) { return radians * 180 / std::numbers::pi; }
double DegToRad(double degrees) { return degrees * std::numbers::pi / 180; }

// A head of 48 x 64 pixels: seen from the side (with the nose to the right)
// for the first value, from the front for the second.
QPixmap HeadPicture(bool side)
{
    QPixmap picture(48, 64);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.setBrush(QColor(230, 200, 170));
    if (side) {
        painter.drawEllipse(QRect(4, 4, 36, 42));
        painter.drawPolygon(QPolygon({QPoint(38, 20), QPoint(46, 28), QPoint(38, 30)}));
        painter.drawRect(QRect(14, 44, 16, 18));
        painter.setBrush(Qt::black);
        painter.drawEllipse(QRect(30, 16, 4, 4));
    } else {
        painter.drawEllipse(QRect(6, 4, 36, 42));
        painter.drawRect(QRect(16, 44, 16, 18));
        painter.setBrush(Qt::black);
        painter.drawEllipse(QRect(15, 18, 4, 4));
        painter.drawEllipse(QRect(29, 18, 4, 4));
    }
    return picture;
}

}  // namespace

TRangeView::TRangeView(QWidget* parent)
    : TBareWindow(parent), FSilverPen(QColor(192, 192, 192), 1, Qt::SolidLine), FRedPen(QColor(255, 0, 0), 1, Qt::SolidLine)
{
    // With 129 pixels, pixel 64 is the exact middle, with 64 on either side.
    setFixedSize(129, 129);
    SetOnEraseBkgnd([](TBareWindow& sender, QPainter& canvas) { canvas.fillRect(sender.rect(), Qt::white); });
}

void TRangeView::SetPicture(const QPixmap& picture, QPoint position)
{
    FPicture = picture;
    FPicturePos = position;
    update();
}

// Screen y grows downwards, so angles grow clockwise: a point straight above the centre gives
// -pi/2. Only the direction counts, not the distance, and the centre itself gives 0.
double TRangeView::AngleAt(QPointF at) const
{
    return std::atan2((at.y() - Centre) / Centre, (at.x() - Centre) / Centre);
}

void TRangeView::mousePressEvent(QMouseEvent* event)
{
    // The press reports its position too, so a click without a drag sets the angle.
    FTracking = true;
    if (OnTrack)
        OnTrack(AngleAt(event->position()));
}

void TRangeView::mouseMoveEvent(QMouseEvent* event)
{
    if (FTracking && OnTrack)
        OnTrack(AngleAt(event->position()));
}

void TRangeView::mouseReleaseEvent(QMouseEvent*)
{
    FTracking = false;
}

TFrmViewRange::TFrmViewRange(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QCoreApplication::translate("TFrmEngView", " Nastavení zobrazení"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(258, 129);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FView = new TRangeView(this);
    FView->setObjectName("RangeView");
    layout->addWidget(FView);
    auto* panel = new QWidget(this);
    panel->setFixedWidth(129);
    auto* column = new QVBoxLayout(panel);
    FLabel = new QLabel("0°", panel);
    FLabel->setObjectName("LblValue");
    FLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    FLabel->setAlignment(Qt::AlignCenter);
    FOk = new QPushButton(QCoreApplication::translate("TFrmEngView", "Přijmout"), panel);
    FOk->setObjectName("BtnOk");
    FOk->setDefault(true);
    FCancel = new QPushButton(QCoreApplication::translate("TFrmEngView", "Zrušit"), panel);
    FCancel->setObjectName("BtnCancel");
    column->addWidget(FLabel);
    column->addStretch();
    column->addWidget(FOk);
    column->addWidget(FCancel);
    layout->addWidget(panel);
    connect(FOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
    FView->OnTrack = [this](double theta) { SetAngle(theta, true); };
    FView->SetOnPaint([this](TBareWindow&, QPainter& canvas) { Paint(canvas); });
    if (owner)
        move(owner->geometry().center() - rect().center());
}

void TFrmViewRange::SetMode(bool range)
{
    FRangeMode = range;
    FArcStart = 0;
    FArcSweep = 0;
    setWindowTitle(range ? tr(" Dosah") : tr(" Zobrazovač"));
}

void TFrmViewRange::SetOrientation(bool first)
{
    FFirstValue = first;
    // The position is the picture's top left corner in the view. From the side, the eye at (32,
    // 18) in the picture comes to (66, 66), close to the dial's centre.
    FView->SetPicture(HeadPicture(first), first ? QPoint(34, 48) : QPoint(30, 34));
}

void TFrmViewRange::SetStartValue(double degrees)
{
    // Values count upwards from the axis while screen angles count downwards, hence the sign: 45
    // becomes -45 degrees and the line ends at (104, 24).
    SetAngle(DegToRad(-degrees), false);
}

void TFrmViewRange::SetAngle(double theta, bool fromMouse)
{
    FLineEnd = QPoint(Centre + static_cast<int>(std::lround(Radius * std::cos(theta))),
                      Centre + static_cast<int>(std::lround(Radius * std::sin(theta))));
    const double d = RadToDeg(theta);
    if (FRangeMode) {
        // Qt counts pie angles counter-clockwise, and the sweep runs back across the axis: d = 30
        // starts at 30 and sweeps -60, d = -30 starts at -30 and sweeps 60, so both give the same
        // pie.
        FArcStart = d;
        FArcSweep = d >= 0 ? -2 * std::fabs(d) : 2 * std::fabs(d);
        FValue = static_cast<int32_t>(std::abs(std::lround(d)));
        FLabel->setText(QString::asprintf("±%d°", FValue));
    } else {
        // Upwards is positive here and downwards negative; straight left, at d = 180, reads -180.
        FValue = static_cast<int32_t>(-std::lround(d));
        FLabel->setText(QString::asprintf("%d°", FValue));
    }
    if (fromMouse) {
        // During a drag the place of the former shape is repainted together with the new one, or
        // remains of it would stay; the extra pixel allows for the pen.
        const QRect drawn = DrawnRect();
        FView->update(FLastRect.adjusted(-1, -1, 1, 1).united(drawn.adjusted(-1, -1, 1, 1)));
        FLastRect = drawn;
    }
}

QRect TFrmViewRange::DrawnRect() const
{
    if (FRangeMode)
        return QRect(Centre - Radius, Centre - Radius, 2 * Radius + 1, 2 * Radius + 1);
    return QRect(QPoint(Centre, Centre), FLineEnd).normalized();
}

void TFrmViewRange::Paint(QPainter& canvas)
{
    // Drawn off screen first, then copied, so that tracking does not flicker.
    QPixmap buffer(FView->size());
    buffer.fill(Qt::white);
    QPainter painter(&buffer);
    painter.drawPixmap(FView->FPicturePos, FView->FPicture);
    painter.setPen(FView->SilverPen());
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRect(QPoint(8, 8), QPoint(120, 120)));
    painter.drawLine(8, 64, 120, 64);
    painter.drawLine(64, 8, 64, 120);
    painter.setPen(FView->RedPen());
    // drawPie takes sixteenths of a degree: a start of 30 and a sweep of -60 become 480 and -960.
    if (FRangeMode)
        painter.drawPie(QRect(Centre - Radius, Centre - Radius, 2 * Radius, 2 * Radius),
                        static_cast<int>(std::lround(FArcStart * 16)), static_cast<int>(std::lround(FArcSweep * 16)));
    else
        painter.drawLine(QPoint(Centre, Centre), FLineEnd);
    painter.end();
    canvas.drawPixmap(0, 0, buffer);
}

int TFrmViewRange::Execute(TFrmViewRange& form)
{
    return ExecuteHook ? ExecuteHook(form) : form.exec();
}

void TFrmViewRange::SetExecuteHook(std::function<int(TFrmViewRange&)> hook)
{
    ExecuteHook = std::move(hook);
}
