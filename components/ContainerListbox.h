// A list box with a slide-out source list: a grip strip along its right (or
// bottom) edge opens a pop-up list of the items that may still be added;
// clicking one moves (or copies) it into the list box.
#pragma once

#include "panelkit_export.h"
#include "support/StringList.h"

#include <QListWidget>
#include <QPointer>

#include <functional>
#include <string>

class QPropertyAnimation;
class QTimer;

enum TGripPosition { gpRight, gpBottom };
enum TMovingStyle { msMoving, msAdding };

class PANELKIT_EXPORT TContainerListbox : public QListWidget {
    Q_OBJECT
public:
    using TInsertItemEvent = std::function<void(TContainerListbox& sender, const std::string& item, void* object)>;

    static constexpr int GripSize = 10;

    explicit TContainerListbox(QWidget* parent = nullptr);
    ~TContainerListbox() override;

    bool Animated() const { return FAnimated; }
    void SetAnimated(bool value) { FAnimated = value; }
    // The source items, kept sorted; each may carry an object.
    const TStrings& ContainerItems() const { return FContainerItems; }
    void SetContainerItems(const TStrings& items);
    int AddContainerItem(const std::string& text, void* object = nullptr);
    TGripPosition GripPosition() const { return FGripPosition; }
    void SetGripPosition(TGripPosition position);
    int HoverTime() const { return FHoverTime; }
    void SetHoverTime(int milliseconds);
    TMovingStyle MovingStyle() const { return FMovingStyle; }
    void SetMovingStyle(TMovingStyle style) { FMovingStyle = style; }
    bool Sorted() const { return FSorted; }
    void SetSorted(bool value) { FSorted = value; }
    void SetOnInsertItem(TInsertItemEvent handler) { FOnInsertItem = std::move(handler); }

    // Adds an item to the list box (in sorted place when Sorted); returns its row.
    int AddItem(const std::string& text, void* object = nullptr);
    std::string ItemText(int index) const;
    void* ItemObject(int index) const;
    // Removes a row. With msMoving the item goes back into the container and
    // the result is its index there; with msAdding, and for a bad index, -1.
    int DeleteItem(int index);

    void DropDown();
    void CloseUp();
    bool DroppedDown() const;
    // The pop-up list while it exists.
    QListWidget* ContainerList() const { return FPopup; }
    QWidget* Grip() const { return FGrip; }
    // Moves the container item at `index` into the list box, as a click on it does.
    void InsertFromContainer(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceGrip();
    QRect PopupGeometry() const;
    void FinishClose();

    bool FAnimated = true;
    TStrings FContainerItems;
    TGripPosition FGripPosition = gpRight;
    int FHoverTime = 400;
    TMovingStyle FMovingStyle = msMoving;
    bool FSorted = true;
    TInsertItemEvent FOnInsertItem;
    QWidget* FGrip = nullptr;
    QTimer* FHoverTimer = nullptr;
    QPointer<QListWidget> FPopup;
    QPointer<QPropertyAnimation> FAnimation;
    bool FClosing = false;
};
