// A bare window that its owner paints: erase and paint events on a canvas,
// and an update counter that holds both back while changes are made.
#pragma once

#include "panelkit_export.h"

#include <QWidget>

#include <functional>

class QPainter;

class PANELKIT_EXPORT TBareWindow : public QWidget {
    Q_OBJECT
public:
    using TCanvasEvent = std::function<void(TBareWindow& sender, QPainter& canvas)>;

    explicit TBareWindow(QWidget* parent = nullptr);
    ~TBareWindow() override;

    // A transparent window leaves its parent's background showing.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);

    // Without an erase handler the background is the window colour.
    void SetOnEraseBkgnd(TCanvasEvent handler) { FOnEraseBkgnd = std::move(handler); }
    void SetOnPaint(TCanvasEvent handler) { FOnPaint = std::move(handler); }

    void BeginUpdate() { ++FUpdateCount; }
    // Repaints when the counter returns to 0.
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool FTransparent = false;
    int FUpdateCount = 0;
    TCanvasEvent FOnEraseBkgnd;
    TCanvasEvent FOnPaint;
};
