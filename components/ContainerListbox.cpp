/*
 * Shows a list with a grip strip on its right or lower edge, from which a pop-up with further
 * items, the container, slides out. Pressing a pop-up entry inserts it into the list; in the
 * moving style it leaves the container, and DeleteItem puts it back there. The event filter on the
 * strip, the pop-up and its viewport drives opening, inserting and closing. Pop-up rows and
 * container indices must stay equal, because a clicked row is used directly as the container
 * index.
 */
#include "components/ContainerListbox.h"

#include "components/Picasso.h"
#include "components/XPTheme.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>

namespace {

constexpr int SlideTime = 200;
constexpr int ToneSteps = 48;

// Both sorted insertions, into the list and into the container, use this order, which ignores
// case.
int CompareNames(const std::string& a, const std::string& b)
{
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive);
}

// The grip strip: the combo-box fill of the theme with a raster of dots.
class TGripStrip : public QWidget {
public:
    TGripStrip(TContainerListbox& owner) : QWidget(&owner), FOwner(owner) { setCursor(Qt::PointingHandCursor); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QColor fill = palette().color(QPalette::Button);
        if (ThemesActive()) {
            QStyleOptionComboBox option;
            option.initFrom(this);
            fill = option.palette.color(QPalette::Button);
        }
        painter.fillRect(rect(), fill);
        const QColor light = LightenColor(fill, ToneSteps);
        const QColor dark = LightenColor(fill, -ToneSteps);
        const Qt::Orientation along = FOwner.GripPosition() == gpRight ? Qt::Vertical : Qt::Horizontal;
        QRect grip = rect().adjusted(2, 2, -2, -2);
        // The raster is 16 pixels long and centred on the strip: a height of 100 puts it on rows
        // 42 to 57.
        if (along == Qt::Vertical)
            grip = QRect(grip.left(), height() / 2 - 8, grip.width(), 16);
        else
            grip = QRect(width() / 2 - 8, grip.top(), 16, grip.height());
        DrawRasterGrip(painter, grip, light, dark, along);
    }

private:
    TContainerListbox& FOwner;
};

}  // namespace

TContainerListbox::TContainerListbox(QWidget* parent) : QListWidget(parent)
{
    FGrip = new TGripStrip(*this);
    FGrip->installEventFilter(this);
    FHoverTimer = new QTimer(this);
    FHoverTimer->setSingleShot(true);
    FHoverTimer->setInterval(FHoverTime);
    connect(FHoverTimer, &QTimer::timeout, this, [this] {
        // Focus or pointer may have gone elsewhere during the hover time, so both are checked
        // again when the timer fires.
        if (hasFocus() && FGrip->underMouse())
            DropDown();
    });
    // Comes last because it places and repaints the strip, which must exist by then.
    SetGripPosition(gpRight);
}

TContainerListbox::~TContainerListbox()
{
    // The pop-up's last events must not reach a list box that is going away.
    FGrip->removeEventFilter(this);
    if (FPopup) {
        FPopup->viewport()->removeEventFilter(this);
        FPopup->removeEventFilter(this);
        // The pop-up is also a child of this widget. Deleting it here takes it out of the child
        // list, so the base class does not delete it again, and ends a slide that is still
        // running, since the animation is its child.
        delete FPopup;
    }
}

void TContainerListbox::SetContainerItems(const TStrings& items)
{
    FContainerItems.Clear();
    // Inserted one by one, so the container is sorted whatever the order of the given items.
    for (int i = 0; i < items.Count(); ++i)
        AddContainerItem(items.Strings(i), items.Objects(i));
}

int TContainerListbox::AddContainerItem(const std::string& text, void* object)
{
    int index = 0;
    // Because of <= an equal name goes after those already there: with "alpha" and "Beta" present,
    // "BETA" gets index 2.
    while (index < FContainerItems.Count() && CompareNames(FContainerItems.Strings(index), text) <= 0)
        ++index;
    FContainerItems.Insert(index, text, object);
    return index;
}

void TContainerListbox::SetGripPosition(TGripPosition position)
{
    FGripPosition = position;
    // The margin keeps GripSize pixels free beside the viewport; PlaceGrip puts the strip into
    // that gap, so the margins have to be set first.
    if (position == gpRight)
        setViewportMargins(0, 0, GripSize, 0);
    else
        setViewportMargins(0, 0, 0, GripSize);
    PlaceGrip();
    FGrip->update();
}

void TContainerListbox::SetHoverTime(int milliseconds)
{
    FHoverTime = std::max(milliseconds, 0);
    FHoverTimer->setInterval(FHoverTime);
}

void TContainerListbox::PlaceGrip()
{
    const QRect view = viewport()->geometry();
    // QRect::right() is the last column inside: a viewport from 0 with width 100 has right() 99,
    // so the strip starts at 100.
    if (FGripPosition == gpRight)
        FGrip->setGeometry(view.right() + 1, view.top(), GripSize, view.height());
    else
        FGrip->setGeometry(view.left(), view.bottom() + 1, view.width(), GripSize);
}

void TContainerListbox::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    PlaceGrip();
}

int TContainerListbox::AddItem(const std::string& text, void* object)
{
    int row = count();
    // The scan relies on the rows being in order already; without sorting the item goes to the
    // end.
    if (FSorted) {
        row = 0;
        while (row < count() && CompareNames(ItemText(row), text) <= 0)
            ++row;
    }
    auto* item = new QListWidgetItem(QString::fromStdString(text));
    // The pointer travels as an integer in the item's user data and ItemObject casts it back. The
    // list does not own the object, and deleting a row leaves it alone.
    item->setData(Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(object)));
    insertItem(row, item);
    return row;
}

std::string TContainerListbox::ItemText(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry ? entry->text().toStdString() : std::string();
}

void* TContainerListbox::ItemObject(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry ? reinterpret_cast<void*>(entry->data(Qt::UserRole).value<quintptr>()) : nullptr;
}

// The result is the item's new index in the container, not a row of the list; it is -1 for a bad
// index and when the style is not moving.
int TContainerListbox::DeleteItem(int index)
{
    if (index < 0 || index >= count())
        return -1;
    // Text and object are read before the row goes; takeItem hands over ownership, so the item is
    // deleted here.
    const std::string text = ItemText(index);
    void* object = ItemObject(index);
    delete takeItem(index);
    if (FMovingStyle != msMoving)
        return -1;
    return AddContainerItem(text, object);
}

QRect TContainerListbox::PopupGeometry() const
{
    // Global coordinates, because the pop-up is a window of its own. A 200x300 list at (100, 50)
    // with the grip on the right gives a 200x300 pop-up at (300, 50).
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    if (FGripPosition == gpRight)
        return QRect(origin.x() + width(), origin.y(), width(), height());
    return QRect(origin.x(), origin.y() + height(), width(), height());
}

// A pop-up that is sliding shut is still visible but no longer counts as dropped down.
bool TContainerListbox::DroppedDown() const { return FPopup && FPopup->isVisible() && !FClosing; }

void TContainerListbox::DropDown()
{
    if (FContainerItems.Empty() || DroppedDown())
        return;
    if (!FPopup) {
        FPopup = new QListWidget(this);
        FPopup->setWindowFlags(Qt::Popup);
        FPopup->setMouseTracking(true);
        // Mouse events arrive at the viewport, while leaving the window is seen on the pop-up
        // itself, so both are filtered.
        FPopup->viewport()->installEventFilter(this);
        FPopup->installEventFilter(this);
    }
    // Refilled at each opening in container order, which makes row and container index equal.
    FPopup->clear();
    for (int i = 0; i < FContainerItems.Count(); ++i)
        FPopup->addItem(QString::fromStdString(FContainerItems.Strings(i)));
    FClosing = false;
    const QRect target = PopupGeometry();
    if (FAnimated) {
        // The slide starts as a one-pixel strip at the edge next to the list and grows to the full
        // size.
        QRect start = target;
        if (FGripPosition == gpRight)
            start.setWidth(1);
        else
            start.setHeight(1);
        FPopup->setGeometry(start);
        FPopup->show();
        auto* animation = new QPropertyAnimation(FPopup, "geometry", FPopup);
        animation->setDuration(SlideTime);
        animation->setStartValue(start);
        animation->setEndValue(target);
        FAnimation = animation;
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    } else {
        FPopup->setGeometry(target);
        FPopup->show();
    }
}

void TContainerListbox::CloseUp()
{
    if (!FPopup || !FPopup->isVisible() || FClosing)
        return;
    // An opening slide must stop first, or two animations would set the geometry against each
    // other.
    if (FAnimation)
        FAnimation->stop();
    if (!FAnimated) {
        FinishClose();
        return;
    }
    // Keeps a second CloseUp during the slide from starting another one. The slide begins at the
    // current geometry, so a half-open pop-up closes from where it is.
    FClosing = true;
    QRect end = FPopup->geometry();
    if (FGripPosition == gpRight)
        end.setWidth(1);
    else
        end.setHeight(1);
    auto* animation = new QPropertyAnimation(FPopup, "geometry", FPopup);
    animation->setDuration(SlideTime);
    animation->setStartValue(FPopup->geometry());
    animation->setEndValue(end);
    connect(animation, &QPropertyAnimation::finished, this, [this] { FinishClose(); });
    FAnimation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void TContainerListbox::FinishClose()
{
    FClosing = false;
    if (FPopup)
        FPopup->hide();
}

void TContainerListbox::InsertFromContainer(int index)
{
    if (index < 0 || index >= FContainerItems.Count())
        return;
    // Copied before the entry may be deleted below; the insert handler gets these values after
    // both lists have changed.
    const std::string text = FContainerItems.Strings(index);
    void* object = FContainerItems.Objects(index);
    AddItem(text, object);
    if (FMovingStyle == msMoving) {
        FContainerItems.Delete(index);
        // The same row leaves an open pop-up, so that the rows below still match their container
        // indices.
        if (FPopup)
            delete FPopup->takeItem(index);
    }
    if (FOnInsertItem)
        FOnInsertItem(*this, text, object);
    if (FContainerItems.Empty())
        CloseUp();
}

bool TContainerListbox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FGrip) {
        switch (event->type()) {
        case QEvent::Enter:
            if (hasFocus())
                FHoverTimer->start();
            break;
        case QEvent::Leave:
            FHoverTimer->stop();
            break;
        case QEvent::MouseButtonPress:
            // A press on the strip opens without the hover time and gives the list the focus that
            // hovering requires.
            setFocus(Qt::MouseFocusReason);
            DropDown();
            return true;
        default:
            break;
        }
    } else if (FPopup && (watched == FPopup->viewport() || watched == FPopup)) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // A pop-up window also gets presses outside its area; these close it. Global
            // coordinates are used because the event may come from the viewport or from the
            // pop-up, whose origins can differ.
            if (!FPopup->rect().contains(FPopup->mapFromGlobal(mouse->globalPosition().toPoint()))) {
                CloseUp();
                return true;
            }
            // indexAt expects viewport coordinates, so only presses delivered to the viewport can
            // pick an entry. The press inserts, and the release that follows closes.
            if (watched == FPopup->viewport()) {
                const QModelIndex index = FPopup->indexAt(mouse->position().toPoint());
                if (index.isValid())
                    InsertFromContainer(index.row());
            }
            return true;
        }
        case QEvent::MouseButtonRelease: {
            // The release of the click that opened the list lands outside it.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (FPopup->rect().contains(FPopup->mapFromGlobal(mouse->globalPosition().toPoint())))
                CloseUp();
            return true;
        }
        case QEvent::Leave:
            // Leaving just the viewport, for example towards a scroll bar, does not close the
            // pop-up.
            if (watched == FPopup)
                CloseUp();
            break;
        default:
            break;
        }
    }
    return QListWidget::eventFilter(watched, event);
}
