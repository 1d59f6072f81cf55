/*
 * Paints a window through its owner's handlers, background first and content over it; while the
 * update counter is above 0 nothing is drawn.
 */
#include "components/BareWindow.h"

#include <QPaintEvent>
#include <QPainter>

TBareWindow::TBareWindow(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
}

TBareWindow::~TBareWindow() = default;

void TBareWindow::SetTransparent(bool value)
{
    FTransparent = value;
    update();
}

void TBareWindow::EndUpdate()
{
    // An EndUpdate without a BeginUpdate is ignored, so the counter stays at 0.
    if (FUpdateCount > 0 && --FUpdateCount == 0)
        update();
}

void TBareWindow::paintEvent(QPaintEvent* event)
{
    if (FUpdateCount > 0)
        return;
    QPainter painter(this);
    painter.setClipRegion(event->region());
    if (!FTransparent) {
        if (FOnEraseBkgnd)
            FOnEraseBkgnd(*this, painter);
        else
            painter.fillRect(rect(), palette().window());
    }
    if (FOnPaint)
        FOnPaint(*this, painter);
}
