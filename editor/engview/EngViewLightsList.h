// The lights page's list of lights, which drags its selected lights to the
// lists of other editor windows, and the light clipboard's contents.
#pragma once

#include "corvaneeditor_export.h"

#include <QListWidget>
#include <QPointer>

#include <memory>

class TEngViewLights;
class TLight;
class TLights;

// The lights list: drags its selected lights to the lists of other windows.
class CORVANEEDITOR_EXPORT TLightsListBox : public QListWidget {
    Q_OBJECT
public:
    TLightsListBox(TEngViewLights& page, QWidget* parent);
    TEngViewLights& Page() const { return FPage; }
    TLight* LightAt(int row) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    TEngViewLights& FPage;
    bool FDragAllowed = false;
};

// What the light clipboard holds: copies of the lights taken, and the list
// they were taken from, so that they are not pasted back into their own list.
// The copies keep the clipboard usable after the source window has closed.
class CORVANEEDITOR_EXPORT TLightClip {
public:
    explicit TLightClip(const TLightsListBox& source);
    ~TLightClip();
    const QListWidget* Source() const { return FSource; }
    const TLights& Lights() const { return *FLights; }

private:
    QPointer<const QListWidget> FSource;
    std::unique_ptr<TLights> FLights;
};
