/*
 * Scrolls and scales a drawing that callbacks paint in logical units. MappingTransform turns those
 * units into device pixels and CanvasTransform then subtracts the scroll position; invalidating
 * and mouse events go through the same transform as painting. Ranges, increment and left margin
 * are in device pixels, and their setters end in UpdateScrollBars. The content right of the margin
 * scrolls both ways, while the margin strip follows only the vertical bar.
 */
#include "components/ViewCtrl.h"

#include "components/XPTheme.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// The smallest increment SetIncr stores, which also keeps the divisor used for snapping away from
// 0.
constexpr int MinIncrement = 8;
constexpr int WheelLines = 3;

}  // namespace

TViewCtrl::TViewCtrl(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    verticalScrollBar()->setTracking(true);
    horizontalScrollBar()->setTracking(true);
    // Without smooth tracking the thumb snaps to whole increments.
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()})
        connect(bar, &QScrollBar::sliderMoved, this, [this, bar](int value) {
            // With an increment of 20, a thumb dragged to 47 snaps to 40 and one at 50 to 60. The
            // maximum need not be a multiple of the increment, so the result is capped there to
            // keep the end reachable. Only dragging sends sliderMoved; other scrolling is not
            // snapped.
            if (!FSmoothTracking) {
                const int snapped = static_cast<int>(std::lround(static_cast<double>(value) / FIncrement)) * FIncrement;
                bar->setValue(std::min(snapped, bar->maximum()));
            }
        });
    UpdateFrame();
    UpdateScrollBars();
}

TViewCtrl::~TViewCtrl() = default;

void TViewCtrl::SetHorzScrollRange(int range)
{
    FHorzRange = std::max(range, 0);
    UpdateScrollBars();
}

void TViewCtrl::SetVertScrollRange(int range)
{
    FVertRange = std::max(range, 0);
    UpdateScrollBars();
}

void TViewCtrl::SetIncr(int increment)
{
    FIncrement = std::max(increment, MinIncrement);
    UpdateScrollBars();
}

void TViewCtrl::SetLeftMargin(int width)
{
    FLeftMargin = std::max(width, 0);
    UpdateScrollBars();
    viewport()->update();
}

void TViewCtrl::SetMapMode(TMapMode mode)
{
    FMapMode = mode;
    viewport()->update();
}

void TViewCtrl::SetWindowExt(QSize extent)
{
    // At least 1 each way, because MappingTransform divides by these numbers.
    FWindowExt = QSize(std::max(extent.width(), 1), std::max(extent.height(), 1));
    viewport()->update();
}

void TViewCtrl::SetViewportExt(QSize extent)
{
    // At least 1 each way, so that the scale is never 0 and DeviceToLogical can invert the
    // transform.
    FViewportExt = QSize(std::max(extent.width(), 1), std::max(extent.height(), 1));
    viewport()->update();
}

void TViewCtrl::SetBorderStyle(TBorderStyle style)
{
    FBorderStyle = style;
    UpdateFrame();
}

void TViewCtrl::SetVisualStyle(bool value)
{
    FVisualStyle = value;
    UpdateFrame();
}

void TViewCtrl::UpdateFrame()
{
    if (FBorderStyle == bsNone)
        setFrameStyle(QFrame::NoFrame);
    else if (FVisualStyle && ThemesActive())
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    else
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
}

// The bars run to the range less the visible page: a range of 1000 in a viewport 300 wide with a
// margin of 50 has a page of 250 and a maximum of 750. Content smaller than the page gives a
// maximum of 0.
void TViewCtrl::UpdateScrollBars()
{
    const QSize page = viewport()->size();
    QScrollBar* horz = horizontalScrollBar();
    QScrollBar* vert = verticalScrollBar();
    const int horzPage = std::max(page.width() - FLeftMargin, 0);
    horz->setRange(0, std::max(FHorzRange - horzPage, 0));
    horz->setPageStep(std::max(horzPage, 1));
    horz->setSingleStep(FIncrement);
    vert->setRange(0, std::max(FVertRange - page.height(), 0));
    vert->setPageStep(std::max(page.height(), 1));
    vert->setSingleStep(FIncrement);
}

QPoint TViewCtrl::GetScrollPos() const
{
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void TViewCtrl::SetScrollPos(QPoint pos)
{
    horizontalScrollBar()->setValue(pos.x());
    verticalScrollBar()->setValue(pos.y());
}

// The fixed modes divide the screen's dots per inch by the units in an inch: at 96 dpi, 254 units
// of mmLoMetric cover 96 pixels. No mode flips the y axis; it grows downwards throughout.
QTransform TViewCtrl::MappingTransform() const
{
    const double dpiX = logicalDpiX();
    const double dpiY = logicalDpiY();
    switch (FMapMode) {
    case mmText:
        return QTransform();
    case mmLoMetric:
        return QTransform::fromScale(dpiX / 254.0, dpiY / 254.0);
    case mmHiMetric:
        return QTransform::fromScale(dpiX / 2540.0, dpiY / 2540.0);
    case mmLoEnglish:
        return QTransform::fromScale(dpiX / 100.0, dpiY / 100.0);
    case mmHiEnglish:
        return QTransform::fromScale(dpiX / 1000.0, dpiY / 1000.0);
    case mmTwips:
        return QTransform::fromScale(dpiX / 1440.0, dpiY / 1440.0);
    case mmIsotropic: {
        // The smaller ratio serves both axes, so the whole window fits undistorted: a 100 x 100
        // window in a 300 x 200 viewport is scaled by 2.
        const double scale = std::min(static_cast<double>(FViewportExt.width()) / FWindowExt.width(),
                                      static_cast<double>(FViewportExt.height()) / FWindowExt.height());
        return QTransform::fromScale(scale, scale);
    }
    case mmAnisotropic:
        return QTransform::fromScale(static_cast<double>(FViewportExt.width()) / FWindowExt.width(),
                                     static_cast<double>(FViewportExt.height()) / FWindowExt.height());
    }
    return QTransform();
}

QTransform TViewCtrl::CanvasTransform() const
{
    const QPoint scroll = GetScrollPos();
    // Qt applies the left factor first, so the shift comes after scaling and stays in device
    // pixels, like the scroll bars.
    return MappingTransform() * QTransform::fromTranslate(-scroll.x(), -scroll.y());
}

QPoint TViewCtrl::DeviceToLogical(QPoint windowPos) const
{
    return CanvasTransform().inverted().map(windowPos);
}

// Rounded up so that a last partial pixel can still be reached: 37.8 becomes 38. SetMapMode and
// the extent setters do not recalculate the ranges, so this has to be called again after them.
void TViewCtrl::AdjustExtents(QSize logicalSize)
{
    const QRectF device = MappingTransform().mapRect(QRectF(QPointF(0, 0), QSizeF(logicalSize)));
    FHorzRange = static_cast<int>(std::ceil(device.width()));
    FVertRange = static_cast<int>(std::ceil(device.height()));
    UpdateScrollBars();
}

void TViewCtrl::InvalidateRect(const QRect& logicalRect)
{
    // One pixel more on each side covers edges that rounding or a pen's width pushes outside the
    // mapped rectangle.
    const QRect device = CanvasTransform().mapRect(logicalRect).adjusted(-1, -1, 1, 1);
    viewport()->update(device);
}

// The horizontal scroll is a parameter so that the margin strip can be painted at 0. FOnPrepareDC
// runs after the transform is set and may therefore adjust it before FOnPaint draws.
void TViewCtrl::PaintPart(QPainter& painter, int horzScroll)
{
    const QPoint scroll = GetScrollPos();
    painter.setTransform(MappingTransform() * QTransform::fromTranslate(-horzScroll, -scroll.y()));
    if (FOnPrepareDC)
        FOnPrepareDC(*this, painter);
    if (FOnPaint)
        FOnPaint(*this, painter);
}

// With a left margin the callbacks run twice for one event, under different clips, so they must
// not count on one call per repaint.
void TViewCtrl::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.setClipRegion(event->region());
    if (FLeftMargin > 0) {
        // The margin strip does not scroll sideways.
        const QRect margin(0, 0, FLeftMargin, viewport()->height());
        painter.save();
        painter.setClipRect(margin, Qt::IntersectClip);
        PaintPart(painter, 0);
        // Takes back the transform PaintPart set. Clip regions are read in the painter's current
        // coordinates, so the next clip would otherwise be scaled and shifted.
        painter.restore();
        painter.setClipRegion(event->region().subtracted(margin));
    }
    PaintPart(painter, GetScrollPos().x());
}

void TViewCtrl::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
    if (FOnResize)
        FOnResize(*this);
}

// Moves the pixels already on screen and lets Qt repaint only what is uncovered. Sideways the
// margin strip is left out; vertically the whole viewport moves.
void TViewCtrl::scrollContentsBy(int dx, int dy)
{
    if (dx != 0) {
        const QRect contents(FLeftMargin, 0, std::max(viewport()->width() - FLeftMargin, 0), viewport()->height());
        viewport()->scroll(dx, 0, contents);
    }
    if (dy != 0)
        viewport()->scroll(0, dy);
}

void TViewCtrl::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    // One notch of a usual wheel is 120 units. Smaller movements divide to 0 and are passed on to
    // the parent. Two notches with an increment of 8 move 2 * 3 * 8 = 48 pixels.
    const int steps = (delta.y() != 0 ? delta.y() : delta.x()) / 120;
    if (steps == 0) {
        event->ignore();
        return;
    }
    QScrollBar* bar = (event->modifiers() & Qt::ControlModifier) ? horizontalScrollBar() : verticalScrollBar();
    bar->setValue(bar->value() - steps * WheelLines * FIncrement);
    event->accept();
}

// Handlers get the position in logical units. For a move the button is Qt::NoButton, even while
// one is held down.
void TViewCtrl::Mouse(const TMouseEvent& handler, QMouseEvent* event)
{
    if (handler)
        handler(*this, event->button(), event->modifiers(), DeviceToLogical(event->position().toPoint()));
}

void TViewCtrl::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    Mouse(FOnMouseDown, event);
}

void TViewCtrl::mouseReleaseEvent(QMouseEvent* event) { Mouse(FOnMouseUp, event); }

void TViewCtrl::mouseMoveEvent(QMouseEvent* event) { Mouse(FOnMouseMove, event); }

void TViewCtrl::mouseDoubleClickEvent(QMouseEvent* event) { Mouse(FOnDblClick, event); }

void TViewCtrl::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    // ThemesActive may answer differently under the new style, so the frame is chosen again.
    if (event->type() == QEvent::StyleChange) {
        UpdateFrame();
        viewport()->update();
    }
}
