// A scrolling drawing surface: the owner paints on a canvas whose origin
// follows the scroll position and whose units follow a mapping mode, and
// hears of mouse events in those logical units.
#pragma once

#include "panelkit_export.h"

#include <QAbstractScrollArea>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTransform>

#include <functional>

class QPainter;

enum TMapMode { mmText, mmLoMetric, mmHiMetric, mmLoEnglish, mmHiEnglish, mmTwips, mmIsotropic, mmAnisotropic };
enum TBorderStyle { bsNone, bsSingle };

class PANELKIT_EXPORT TViewCtrl : public QAbstractScrollArea {
    Q_OBJECT
public:
    using TPaintEvent = std::function<void(TViewCtrl& sender, QPainter& canvas)>;
    using TMouseEvent = std::function<void(TViewCtrl& sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos)>;
    using TNotifyEvent = std::function<void(TViewCtrl& sender)>;

    explicit TViewCtrl(QWidget* parent = nullptr);
    ~TViewCtrl() override;

    int HorzScrollRange() const { return FHorzRange; }
    int VertScrollRange() const { return FVertRange; }
    void SetHorzScrollRange(int range);
    void SetVertScrollRange(int range);
    int Increment() const { return FIncrement; }
    // The line step; never below 8 pixels.
    void SetIncr(int increment);
    int LeftMargin() const { return FLeftMargin; }
    void SetLeftMargin(int width);
    TMapMode MapMode() const { return FMapMode; }
    void SetMapMode(TMapMode mode);
    // Window and viewport extents of the isotropic and anisotropic modes.
    void SetWindowExt(QSize extent);
    void SetViewportExt(QSize extent);
    bool SmoothTracking() const { return FSmoothTracking; }
    void SetSmoothTracking(bool value) { FSmoothTracking = value; }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle style);
    bool VisualStyle() const { return FVisualStyle; }
    void SetVisualStyle(bool value);

    void SetOnPaint(TPaintEvent handler) { FOnPaint = std::move(handler); }
    void SetOnPrepareDC(TPaintEvent handler) { FOnPrepareDC = std::move(handler); }
    void SetOnMouseDown(TMouseEvent handler) { FOnMouseDown = std::move(handler); }
    void SetOnMouseUp(TMouseEvent handler) { FOnMouseUp = std::move(handler); }
    void SetOnMouseMove(TMouseEvent handler) { FOnMouseMove = std::move(handler); }
    void SetOnDblClick(TMouseEvent handler) { FOnDblClick = std::move(handler); }
    void SetOnResize(TNotifyEvent handler) { FOnResize = std::move(handler); }

    // (horizontal, vertical) scroll position in device units.
    QPoint GetScrollPos() const;
    void SetScrollPos(QPoint pos);
    // Makes a logical size the scroll range.
    void AdjustExtents(QSize logicalSize);
    // Repaints the window area of a logical rectangle, grown by one pixel.
    void InvalidateRect(const QRect& logicalRect);

    // Device units per logical unit of the mapping mode, without scrolling.
    QTransform MappingTransform() const;
    // Logical to window coordinates: mapping, then the scroll position.
    QTransform CanvasTransform() const;
    QPoint DeviceToLogical(QPoint windowPos) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void UpdateScrollBars();
    void UpdateFrame();
    void PaintPart(QPainter& painter, int horzScroll);
    void Mouse(const TMouseEvent& handler, QMouseEvent* event);

    int FHorzRange = 100;
    int FVertRange = 100;
    int FIncrement = 16;
    int FLeftMargin = 0;
    TMapMode FMapMode = mmText;
    QSize FWindowExt{1, 1};
    QSize FViewportExt{1, 1};
    bool FSmoothTracking = true;
    TBorderStyle FBorderStyle = bsSingle;
    bool FVisualStyle = true;
    TPaintEvent FOnPaint;
    TPaintEvent FOnPrepareDC;
    TMouseEvent FOnMouseDown;
    TMouseEvent FOnMouseUp;
    TMouseEvent FOnMouseMove;
    TMouseEvent FOnDblClick;
    TNotifyEvent FOnResize;
};
