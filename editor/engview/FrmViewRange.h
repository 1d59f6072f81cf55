// The small window that shows and sets a passenger-view angle graphically:
// a range (a pie symmetric about the forward axis) or a direction (a line),
// drawn over a picture of the head seen from the side or from the front.
#pragma once

#include "components/BareWindow.h"
#include "corvaneeditor_export.h"

#include <QDialog>
#include <QPen>
#include <QPixmap>

#include <functional>

class QLabel;
class QPushButton;

class CORVANEEDITOR_EXPORT TRangeView : public TBareWindow {
    Q_OBJECT
public:
    explicit TRangeView(QWidget* parent = nullptr);

    void SetPicture(const QPixmap& picture, QPoint position);
    QPen SilverPen() const { return FSilverPen; }
    QPen RedPen() const { return FRedPen; }

    // Mouse presses and moves while tracking, as an angle in radians.
    std::function<void(double theta)> OnTrack;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend class TFrmViewRange;
    double AngleAt(QPointF at) const;

    QPen FSilverPen;
    QPen FRedPen;
    QPixmap FPicture;
    QPoint FPicturePos;
    bool FTracking = false;
};

class CORVANEEDITOR_EXPORT TFrmViewRange : public QDialog {
    Q_OBJECT
public:
    explicit TFrmViewRange(QWidget* owner = nullptr);

    // Range (true) or direction mode; resets the arc and sets the caption.
    void SetMode(bool range);
    // The first (true) or second value of the vector: chooses the picture.
    void SetOrientation(bool first);
    // The edit's value in degrees.
    void SetStartValue(double degrees);
    double Value() const { return FValue; }
    bool RangeMode() const { return FRangeMode; }

    // Sets the angle (radians, clockwise on the screen from the rightward axis).
    void SetAngle(double theta, bool fromMouse);

    TRangeView* View() const { return FView; }
    QLabel* ValueLabel() const { return FLabel; }
    double ArcStart() const { return FArcStart; }
    double ArcSweep() const { return FArcSweep; }
    QPoint LineEnd() const { return FLineEnd; }

    // Shows the window modally; replaceable so that tests can answer it.
    static int Execute(TFrmViewRange& form);
    static void SetExecuteHook(std::function<int(TFrmViewRange&)> hook);

private:
    void Paint(QPainter& canvas);
    QRect DrawnRect() const;

    TRangeView* FView;
    QLabel* FLabel;
    QPushButton* FOk;
    QPushButton* FCancel;
    bool FRangeMode = false;
    bool FFirstValue = true;
    int32_t FValue = 0;
    QPoint FLineEnd{64, 64};
    double FArcStart = 0;
    double FArcSweep = 0;
    QRect FLastRect;
};
