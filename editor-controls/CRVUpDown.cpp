/*
 * Pairs two arrow buttons with a line edit and keeps a position, its limits and an in-use flag in
 * step with the edit's text. Typing reaches BuddyTextChanged, which updates the state but leaves
 * the text alone; arrows and setters change the state and write the text through SetBuddyValue.
 * FGuard tells the two directions apart. An empty text stands for a parameter not in use.
 */
#include "editor-controls/CRVUpDown.h"

#include "support/Exception.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

TCRVUpDown::TCRVUpDown(QWidget* parent)
    : QWidget(parent), FUp(new QToolButton(this)), FDown(new QToolButton(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton* arrow : {FUp, FDown}) {
        arrow->setAutoRepeat(true);
        // Clicking an arrow leaves the keyboard focus where it was, for example in the edit.
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(arrow);
    }
    FUp->setArrowType(Qt::UpArrow);
    FDown->setArrowType(Qt::DownArrow);
    connect(FUp, &QToolButton::clicked, this, [this] { ArrowClick(true); });
    connect(FDown, &QToolButton::clicked, this, [this] { ArrowClick(false); });
}

TCRVUpDown::~TCRVUpDown()
{
    Unhook();
}

QSize TCRVUpDown::sizeHint() const
{
    return QSize(16, FBuddy ? FBuddy->height() : 22);
}

void TCRVUpDown::Unhook()
{
    // Disconnecting a connection that was never made has no effect, so this also serves an
    // unlinked spinner.
    disconnect(FTextHook);
    disconnect(FDestroyWatch);
    FBuddy = nullptr;
}

void TCRVUpDown::SetBuddy(QLineEdit* edit)
{
    // Checked before Unhook, so the exception leaves the present link intact.
    if (edit && parentWidget()) {
        for (TCRVUpDown* other : parentWidget()->findChildren<TCRVUpDown*>(Qt::FindDirectChildrenOnly))
            if (other != this && other->FBuddy == edit)
                throw Exception(Format("'%s' is already associated with '%s'", edit->objectName().toStdString().c_str(),
                                       other->objectName().toStdString().c_str()));
    }
    Unhook();
    // The geometry below is in the parent's coordinates and fits only an edit of the same parent.
    if (!edit || edit->parentWidget() != parentWidget())
        return;
    setGeometry(edit->x() + edit->width(), edit->y(), 16, edit->height());
    FBuddy = edit;
    FTextHook = connect(edit, &QLineEdit::textChanged, this, &TCRVUpDown::BuddyTextChanged);
    // The edit is going away: forget it without touching it.
    FDestroyWatch = connect(edit, &QObject::destroyed, this, [this] {
        disconnect(FTextHook);
        disconnect(FDestroyWatch);
        FBuddy = nullptr;
    });
    // Linking replaces the edit's text: with the position, or with nothing when not in use.
    SetBuddyValue(FPosition);
}

void TCRVUpDown::BuddyTextChanged(const QString& text)
{
    if (FGuard != 0)
        return;
    // The position follows the typed text without rewriting it.
    if (text.isEmpty()) {
        // Back to the minimum, so that the next click up shows that value first.
        FPosition = FMin;
        FUsed = false;
        return;
    }
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        return;
    // With a maximum of 100, typing 150 sets the position to 100 while the edit keeps 150.
    FPosition = Clamped(value);
    FUsed = true;
}

void TCRVUpDown::SetBuddyValue(int position)
{
    if (!FBuddy)
        return;
    ++FGuard;
    FBuddy->setText(FUsed ? QString::number(position) : QString());
    --FGuard;
}

void TCRVUpDown::SetUsed(bool used)
{
    if (used == FUsed)
        return;
    FUsed = used;
    SetBuddyValue(FPosition);
}

int TCRVUpDown::Clamped(int position) const
{
    position = std::clamp(position, int(INT16_MIN), int(INT16_MAX));
    // std::clamp needs its bounds in ascending order, so reversed limits are swapped: Min 10 and
    // Max 0 allow 0 to 10.
    if (FMin <= FMax)
        return std::clamp(position, FMin, FMax);
    return std::clamp(position, FMax, FMin);
}

void TCRVUpDown::SetMin(int value)
{
    FMin = std::clamp(value, int(INT16_MIN), int(INT16_MAX));
    FPosition = Clamped(FPosition);
}

void TCRVUpDown::SetMax(int value)
{
    FMax = std::clamp(value, int(INT16_MIN), int(INT16_MAX));
    FPosition = Clamped(FPosition);
}

void TCRVUpDown::SetPosition(int position)
{
    FPosition = Clamped(position);
    if (FGuard == 0 && FBuddy)
        SetBuddyValue(FPosition);
}

void TCRVUpDown::SetValue(int16_t value, bool used)
{
    // The flag goes first, because it decides whether SetPosition writes the number or an empty
    // text.
    SetUsed(used);
    const int oldPosition = FPosition;
    SetPosition(value);
    if (!FBuddy || !FUsed || FPosition != oldPosition)
        return;
    bool ok = false;
    int shown = FBuddy->text().toInt(&ok);
    if (!ok)
        shown = 0;
    if (shown != value) {
        ++FGuard;
        FBuddy->setText(QString::number(value));
        --FGuard;
    }
}

void TCRVUpDown::ArrowClick(bool up)
{
    int change = up ? FIncrement : -FIncrement;
    // The first click on a spinner not in use shows the current position
    // (normally the minimum) instead of stepping past it.
    if (!FUsed && change > 0)
        change = 0;
    const int low = std::min(FMin, FMax);
    const int high = std::max(FMin, FMax);
    // At 100 with limits 0 and 100, a click up aims at 101 and ends at 100, or at 0 with FWrap.
    int target = FPosition + change;
    if (target > high)
        target = FWrap ? low : high;
    else if (target < low)
        target = FWrap ? high : low;
    // Judged by the unlimited step: with Min 0 and position 0, a click down reaches -1, so the
    // spinner goes out of use and the buddy is emptied. The first click up reaches 0 and puts it
    // in use.
    const int16_t reached = static_cast<int16_t>(FPosition + change);
    FPosition = target;
    FUsed = reached >= FMin;
    SetBuddyValue(FPosition);
    // Emitted last, so receivers read the new position and state.
    emit Clicked(up);
}

LRESULT TCRVUpDown::HandleMessage(unsigned message, WPARAM, LPARAM)
{
    return message == WMGetSimID ? FID : 0;
}
