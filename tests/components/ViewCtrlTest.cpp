/*
 * Drives a scrolling view with synthetic wheel and mouse events and checks the scroll position,
 * the reported coordinates and the painter origin. The fixture shows a small view over a much
 * larger range, so that each test has room to scroll. Events go to the viewport, since that is the
 * widget of a scroll area that receives them.
 */
#include "common/WidgetTestSupport.h"
#include "components/ViewCtrl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

class ViewCtrlTest : public widgettest::WidgetTest {
protected:
    void SetUp() override
    {
        view.resize(200, 150);
        view.show();
        view.SetHorzScrollRange(2000);
        view.SetVertScrollRange(3000);
    }

    void Wheel(int steps, Qt::KeyboardModifiers modifiers)
    {
        // One wheel notch is 120 units of angle delta, so `steps` counts notches; a negative count
        // scrolls down, or right with Ctrl.
        QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120 * steps), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &event);
    }

    TViewCtrl view;
};

TEST_F(ViewCtrlTest, WheelScrollsThreeIncrementsVerticallyOrSidewaysWithCtrl)
{
    view.SetIncr(20);
    // One notch moves three increments: 3 * 20 = 60.
    Wheel(-1, Qt::NoModifier);
    EXPECT_EQ(view.GetScrollPos(), QPoint(0, 60));
    Wheel(-1, Qt::ControlModifier);
    EXPECT_EQ(view.GetScrollPos(), QPoint(60, 60));
    Wheel(1, Qt::ControlModifier);
    EXPECT_EQ(view.GetScrollPos(), QPoint(0, 60));
}

TEST_F(ViewCtrlTest, IncrementNeverBelowEightAndArrowsStepByIt)
{
    view.SetIncr(3);
    EXPECT_EQ(view.Increment(), 8);
    view.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(view.GetScrollPos().y(), 8);
}

TEST_F(ViewCtrlTest, ScrollRangeLeavesTheLastPageVisible)
{
    const int page = view.viewport()->height();
    // A target far past the end stops at range minus page height, which leaves the last page
    // filling the viewport.
    view.SetScrollPos(QPoint(0, 100000));
    EXPECT_EQ(view.GetScrollPos().y(), 3000 - page);
}

TEST_F(ViewCtrlTest, MouseReportsLogicalCoordinatesAndTakesFocus)
{
    QPoint reported;
    view.SetOnMouseDown([&](TViewCtrl&, Qt::MouseButton, Qt::KeyboardModifiers, QPoint pos) { reported = pos; });
    // Logical position is scroll offset plus viewport position: 30 + 5 = 35 and 50 + 7 = 57.
    view.SetScrollPos(QPoint(30, 50));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 7), QPointF(5, 7), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &press);
    EXPECT_EQ(reported, QPoint(35, 57));

    // Tenths of a millimetre: device pixels become many more logical units.
    view.SetMapMode(mmLoMetric);
    QApplication::sendEvent(view.viewport(), &press);
    // An inch has 254 tenths of a millimetre. At 96 dpi a pixel is about 2.65 units, so 35 pixels
    // give about 93; the tolerance absorbs rounding.
    const double perPixel = 254.0 / view.logicalDpiX();
    EXPECT_NEAR(reported.x(), 35 * perPixel, 2);
}

TEST_F(ViewCtrlTest, AdjustExtentsConvertsTheLogicalSize)
{
    view.SetMapMode(mmTwips);
    // A twip is 1/1440 inch, so this size is 10 by 20 inches and the ranges come out in device
    // pixels.
    view.AdjustExtents(QSize(1440 * 10, 1440 * 20));
    EXPECT_EQ(view.HorzScrollRange(), view.logicalDpiX() * 10);
    EXPECT_EQ(view.VertScrollRange(), view.logicalDpiY() * 20);
}

TEST_F(ViewCtrlTest, PaintingFollowsTheScrollPositionExceptInTheMargin)
{
    view.SetLeftMargin(40);
    view.SetScrollPos(QPoint(100, 200));
    std::vector<QPointF> origins;
    view.SetOnPaint([&](TViewCtrl&, QPainter& canvas) { origins.push_back(canvas.transform().map(QPointF(0, 0))); });
    QImage target(view.viewport()->size(), QImage::Format_ARGB32);
    view.viewport()->render(&target);
    // One paint calls the handler twice: first for the margin, whose origin follows only the
    // vertical scroll, then for the rest, which follows both.
    ASSERT_EQ(origins.size(), 2u);
    EXPECT_EQ(origins[0], QPointF(0, -200));
    EXPECT_EQ(origins[1], QPointF(-100, -200));
}

}  // namespace
