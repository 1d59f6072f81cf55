/*
 * Draws small ornaments and turned pictures with a caller's QPainter, and offers an off-screen
 * image with a painter of its own. DrawSplitter only chooses the area and direction and leaves the
 * dots to DrawRasterGrip. DrawRotateBitmap centres on the box from CalcRotatedBitmapDimensions, so
 * space reserved with that function fits what is drawn.
 */
#include "components/Picasso.h"

#include <QTransform>

#include <algorithm>
#include <cmath>

// The alpha value is kept. A channel of 250 with 20 steps stops at 255.
QColor LightenColor(const QColor& color, int steps)
{
    const auto shift = [steps](int channel) { return std::clamp(channel + steps, 0, 255); };
    return QColor(shift(color.red()), shift(color.green()), shift(color.blue()), color.alpha());
}

void DrawRasterGrip(QPainter& painter, const QRect& rect, const QColor& light, const QColor& dark, Qt::Orientation along)
{
    // Dots of 2 x 2 pixels every 4 pixels: the light one, its shadow one pixel down and right.
    painter.save();
    painter.setPen(Qt::NoPen);
    const int across = along == Qt::Vertical ? rect.width() : rect.height();
    // Centres the leftover pixels across the grip: 7 % 4 = 3, halved to 1, puts the light dots at
    // 1 and 5 of 7 pixels.
    const int offset = std::max((across % 4) / 2, 0);
    for (int y = rect.top() + (along == Qt::Horizontal ? offset : 0); y + 2 <= rect.bottom() + 1; y += 4)
        for (int x = rect.left() + (along == Qt::Vertical ? offset : 0); x + 2 <= rect.right() + 1; x += 4) {
            painter.fillRect(QRect(x + 1, y + 1, 2, 2), dark);
            painter.fillRect(QRect(x, y, 2, 2), light);
        }
    painter.restore();
}

void DrawSplitter(QPainter& painter, const QRect& splitter, const QColor& light, const QColor& dark)
{
    if (splitter.width() >= splitter.height()) {
        // A splitter 200 pixels wide gets a grip from 50 to 150. A square one counts as
        // horizontal.
        const int length = splitter.width() / 2;
        DrawRasterGrip(painter, QRect(splitter.left() + splitter.width() / 4, splitter.top(), length, splitter.height()), light,
                       dark, Qt::Horizontal);
    } else {
        const int length = splitter.height() / 2;
        DrawRasterGrip(painter, QRect(splitter.left(), splitter.top() + splitter.height() / 4, splitter.width(), length), light,
                       dark, Qt::Vertical);
    }
}

// Starting at the smaller coordinate makes the pattern independent of the drawing direction: 3 to
// 8 and 8 to 3 both paint 3, 5 and 7. A slanted line is drawn upright at from.x().
void DrawAlternateLine(QPainter& painter, QPoint from, QPoint to, const QColor& color)
{
    painter.save();
    painter.setPen(color);
    if (from.y() == to.y()) {
        for (int x = std::min(from.x(), to.x()); x <= std::max(from.x(), to.x()); x += 2)
            painter.drawPoint(x, from.y());
    } else {
        for (int y = std::min(from.y(), to.y()); y <= std::max(from.y(), to.y()); y += 2)
            painter.drawPoint(from.x(), y);
    }
    painter.restore();
}

// The absolute values keep the sizes positive beyond 90 degrees. A 100 x 40 picture turned by 90
// degrees gives 40 x 100, and rounding removes the tiny remainder of the cosine.
QSize CalcRotatedBitmapDimensions(QSize size, double degrees)
{
    const double radians = degrees * M_PI / 180.0;
    const double c = std::abs(std::cos(radians));
    const double s = std::abs(std::sin(radians));
    return QSize(static_cast<int>(std::lround(size.width() * c + size.height() * s)),
                 static_cast<int>(std::lround(size.width() * s + size.height() * c)));
}

void DrawRotateBitmap(QPainter& painter, QPoint pos, const QImage& picture, double degrees)
{
    const QSize box = CalcRotatedBitmapDimensions(picture.size(), degrees);
    painter.save();
    // The origin moves to the centre of the box before the turn, so the picture, drawn around the
    // origin, rotates about its own middle.
    painter.translate(pos.x() + box.width() / 2.0, pos.y() + box.height() / 2.0);
    painter.rotate(degrees);
    painter.drawImage(QPointF(-picture.width() / 2.0, -picture.height() / 2.0), picture);
    painter.restore();
}

TMemoryCanvas::TMemoryCanvas(QSize size, const QColor& background) : FImage(size, QImage::Format_ARGB32_Premultiplied)
{
    FImage.fill(background);
    FPainter = std::make_unique<QPainter>(&FImage);
}

// FPainter is declared after FImage and so is destroyed first, which ends painting while the image
// still exists.
TMemoryCanvas::~TMemoryCanvas() = default;

// Reopening the painter resets pen, font and transform to their defaults, so callers must set them
// again. The reference is to the live image, which later drawing changes.
const QImage& TMemoryCanvas::Image()
{
    FPainter->end();
    FPainter->begin(&FImage);
    return FImage;
}

void TMemoryCanvas::Draw(QPainter& target, QPoint pos)
{
    target.drawImage(pos, Image());
}
