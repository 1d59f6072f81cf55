// Drawing helpers of the package: raster grips and splitters, dotted lines,
// rotated pictures and an off-screen canvas.
#pragma once

#include "panelkit_export.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <memory>

// A colour `steps` lighter (negative: darker) in each channel, clamped.
PANELKIT_EXPORT QColor LightenColor(const QColor& color, int steps);

// A raster of two-coloured dots filling `rect`, in rows along `along`.
PANELKIT_EXPORT void DrawRasterGrip(QPainter& painter, const QRect& rect, const QColor& light, const QColor& dark,
                                    Qt::Orientation along);
// The grip of a splitter: a raster in the middle half of its length.
PANELKIT_EXPORT void DrawSplitter(QPainter& painter, const QRect& splitter, const QColor& light, const QColor& dark);
// A horizontal or vertical line of every other pixel.
PANELKIT_EXPORT void DrawAlternateLine(QPainter& painter, QPoint from, QPoint to, const QColor& color);

// The bounding size of a picture turned by `degrees`.
PANELKIT_EXPORT QSize CalcRotatedBitmapDimensions(QSize size, double degrees);
// Draws the picture turned by `degrees` about its centre, its bounding box
// (CalcRotatedBitmapDimensions) with the top left corner at `pos`.
PANELKIT_EXPORT void DrawRotateBitmap(QPainter& painter, QPoint pos, const QImage& picture, double degrees);

// A canvas on an off-screen picture.
class PANELKIT_EXPORT TMemoryCanvas {
public:
    explicit TMemoryCanvas(QSize size, const QColor& background = Qt::white);
    ~TMemoryCanvas();
    TMemoryCanvas(const TMemoryCanvas&) = delete;
    TMemoryCanvas& operator=(const TMemoryCanvas&) = delete;

    QPainter& Canvas() { return *FPainter; }
    QSize Size() const { return FImage.size(); }
    // Ends drawing and gives the picture; drawing may go on afterwards.
    const QImage& Image();
    // Copies the picture onto another canvas.
    void Draw(QPainter& target, QPoint pos);

private:
    QImage FImage;
    std::unique_ptr<QPainter> FPainter;
};
