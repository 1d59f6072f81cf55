// A label whose text runs downwards or upwards.
#pragma once

#include "panelkit_export.h"

#include <QWidget>

enum TTextDirection { ttdTopDown, ttdBottomUp };

class PANELKIT_EXPORT TVerticalLabel : public QWidget {
    Q_OBJECT
public:
    explicit TVerticalLabel(const QString& caption = QString(), QWidget* parent = nullptr);
    ~TVerticalLabel() override;

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& caption);
    TTextDirection TextDirection() const { return FTextDirection; }
    void SetTextDirection(TTextDirection direction);
    bool AutoSize() const { return FAutoSize; }
    // Fits the label to its text, measured with width and height swapped.
    void SetAutoSize(bool value);
    // Alignment of the text along the label's length.
    Qt::Alignment Alignment() const { return FAlignment; }
    void SetAlignment(Qt::Alignment alignment);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Adjust();

    QString FCaption;
    TTextDirection FTextDirection = ttdTopDown;
    bool FAutoSize = true;
    Qt::Alignment FAlignment = Qt::AlignLeft;
};
