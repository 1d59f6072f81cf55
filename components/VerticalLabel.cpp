/*
 * Paints a single line of text turned by 90 degrees by rotating the painter, not the text. Changes
 * that affect the size (caption, font, auto size) go through Adjust, while direction and alignment
 * only repaint.
 */
#include "components/VerticalLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

TVerticalLabel::TVerticalLabel(const QString& caption, QWidget* parent) : QWidget(parent), FCaption(caption)
{
    Adjust();
}

TVerticalLabel::~TVerticalLabel() = default;

void TVerticalLabel::SetCaption(const QString& caption)
{
    FCaption = caption;
    Adjust();
}

void TVerticalLabel::SetTextDirection(TTextDirection direction)
{
    FTextDirection = direction;
    update();
}

void TVerticalLabel::SetAutoSize(bool value)
{
    FAutoSize = value;
    Adjust();
}

void TVerticalLabel::SetAlignment(Qt::Alignment alignment)
{
    FAlignment = alignment;
    update();
}

// Text 60 wide and 14 high gives 16 x 62: the sides swap, and one pixel is left on each edge,
// matching the inset in paintEvent.
QSize TVerticalLabel::sizeHint() const
{
    const QSize text = fontMetrics().size(Qt::TextSingleLine, FCaption);
    return QSize(text.height(), text.width()) + QSize(2, 2);
}

QSize TVerticalLabel::minimumSizeHint() const { return sizeHint(); }

void TVerticalLabel::Adjust()
{
    updateGeometry();
    if (FAutoSize)
        resize(sizeHint());
    update();
}

void TVerticalLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    // A font turned clockwise reads downwards, one turned anticlockwise upwards.
    QRect along;
    if (FTextDirection == ttdTopDown) {
        // From the top right corner, after the clockwise turn, x runs down and y runs left, so a
        // rectangle of height() by width() covers the widget. The other branch starts at the
        // bottom left for the same reason.
        painter.translate(width(), 0);
        painter.rotate(90);
    } else {
        painter.translate(0, height());
        painter.rotate(-90);
    }
    along = QRect(0, 0, height(), width());
    Qt::Alignment horizontal = FAlignment & Qt::AlignHorizontal_Mask;
    if (!horizontal)
        horizontal = Qt::AlignLeft;
    painter.drawText(along.adjusted(1, 1, -1, -1), static_cast<int>(horizontal | Qt::AlignVCenter), FCaption);
}

void TVerticalLabel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        Adjust();
}
