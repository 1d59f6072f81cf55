/*
 * Edits one grid cell in place and offers its pick list. UpdateContents loads the current cell;
 * later text changes, whether typed, stepped through, picked from the list or returned by a host
 * button, go to the grid through UpdateText. Navigation keys are passed to the grid, list and
 * button keys are handled here, and the rest reaches the masked edit. TPopupListBox is a separate
 * popup window that reports how it was closed through CloseUp.
 */
#include "components/GridInplaceEdit.h"

#include "components/GridCtrls.h"
#include "components/GridKeys.h"
#include "support/ExceptionDisplay.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleOption>

#include <algorithm>

// --- TXInplaceEdit ------------------------------------------------------------

TXInplaceEdit::TXInplaceEdit(TCustomDataGrid* grid) : TXCustomMaskedEdit(grid->viewport()), FGrid(grid)
{
    setFrame(false);
    hide();
    // Stores on each change, not on leaving the cell, so the host hears of edits as they are
    // typed. UpdateText skips a hidden editor.
    connect(this, &QLineEdit::textChanged, this, [this] { FGrid->UpdateText(); });
}

TXInplaceEdit::~TXInplaceEdit()
{
    // The list is a window without a parent, so Qt does not delete it along with the editor.
    delete FPopupList;
}

void TXInplaceEdit::UpdateContents()
{
    const int col = FGrid->Col();
    const int row = FGrid->Row();
    const TGridColumn* column = FGrid->Columns().Items(col);
    // Held for the whole load: setText emits textChanged, and without this the loaded text would
    // be treated as a user's edit and could be written back to the cell.
    ++FGrid->FEditUpdate;
    CloseUp(false);
    FGridButtonStyle = column->ButtonStyle();
    SetButtonStyle(FGridButtonStyle == gbsNone ? xbsNone : xbsText);
    BeginLoad();
    SetEditStyle(column->EditStyle());
    EndLoad();
    const std::string text = FGrid->GetEditText(col, row);
    setText(QString::fromStdString(text));
    const bool modify = FGrid->CanEditModify();
    // Typing is possible only in plain and gbsUserEdit cells. The other styles get their value
    // from a list, a grid or the host; setText still works on a read-only edit.
    setReadOnly(!(modify && (FGridButtonStyle == gbsNone || FGridButtonStyle == gbsUserEdit)));
    if (FGridButtonStyle == gbsDropDown)
        FPickItems.Assign(column->DataList());
    else
        FPickItems.Clear();
    if (FGridButtonStyle == gbsEllipsis)
        FGrid->SetGridData(col, row, text);
    SetMaxLength(FGrid->GetEditLimit());
    selectAll();
    --FGrid->FEditUpdate;
}

void TXInplaceEdit::BoundsChanged(const QRect& rect)
{
    // Leaves the last pixel column and row of the cell uncovered: a 100 by 20 cell gets a 99 by 19
    // editor.
    setGeometry(rect.adjusted(0, 0, -1, -1));
}

// True with the caret at the start or with the whole text selected, as it is after UpdateContents,
// so Left leaves a freshly opened cell at once. In "abc" the ranges 0 to 0 and 0 to 3 qualify, 0
// to 2 does not.
bool TXInplaceEdit::AtLeftSide() const
{
    const int length = static_cast<int>(text().size());
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int end = hasSelectedText() ? selectionEnd() : cursorPosition();
    return start == 0 && (end == 0 || end == length);
}

// The mirror case for Right and End: in "abc" the ranges 3 to 3 and 0 to 3 qualify, 1 to 3 does
// not.
bool TXInplaceEdit::AtRightSide() const
{
    const int length = static_cast<int>(text().size());
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int end = hasSelectedText() ? selectionEnd() : cursorPosition();
    return end == length && (start == 0 || start == length);
}

bool TXInplaceEdit::event(QEvent* event)
{
    // Tab has to be caught here, because QWidget::event would use it to move the focus before
    // keyPressEvent could see it.
    if (event->type() == QEvent::KeyPress && FGrid->HasOption(goTabs)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            FGrid->keyPressEvent(key);
            return true;
        }
    }
    return TXCustomMaskedEdit::event(event);
}

void TXInplaceEdit::keyPressEvent(QKeyEvent* event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool alt = event->modifiers() & Qt::AltModifier;
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        FGrid->keyPressEvent(event);
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // In drop-down columns the plain arrows change the value instead of the row, and Alt with
        // an arrow opens or closes the list.
        if (FGridButtonStyle == gbsDropDown) {
            if (alt) {
                if (ListVisible())
                    CloseUp(true);
                else
                    DropDown();
            } else {
                StepPickItem(event->key() == Qt::Key_Up ? -1 : 1);
            }
            return;
        }
        FGrid->keyPressEvent(event);
        return;
    case Qt::Key_Home:
    case Qt::Key_Left:
        if (AtLeftSide()) {
            FGrid->keyPressEvent(event);
            return;
        }
        break;
    case Qt::Key_End:
    case Qt::Key_Right:
        if (AtRightSide()) {
            FGrid->keyPressEvent(event);
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Ctrl+Enter is the keyboard's way to the cell's button.
        if (ctrl) {
            if (FGridButtonStyle == gbsDropDown)
                DropDown();
            else if (FGridButtonStyle != gbsNone)
                DoButtonClick();
            return;
        }
        // A grid that returns true has dealt with Enter itself. Otherwise Enter switches between
        // selecting the whole text and putting the caret at its end.
        if (FGrid->EditorEnterPressed())
            return;
        if (hasSelectedText() && selectedText() == text()) {
            deselect();
            end(false);
        } else {
            selectAll();
        }
        return;
    default:
        break;
    }
    // Keys that would change the text stop here in a read-only cell; Copy still gets through.
    if (isReadOnly() && (event->key() == Qt::Key_Delete || event->matches(QKeySequence::Paste) ||
                         event->matches(QKeySequence::Cut) || event->key() == Qt::Key_Backspace))
        return;
    if (IsPrintableKey(event) && !FGrid->CanEditAcceptKey(event->text()[0])) {
        QApplication::beep();
        return;
    }
    TXCustomMaskedEdit::keyPressEvent(event);
    // Keys the edit did not use end here: the grid gets only those passed on above.
    event->accept();
}

void TXInplaceEdit::StepPickItem(int delta)
{
    const int count = FPickItems.Count();
    if (count == 0)
        return;
    const int index = FPickItems.IndexOf(text().toStdString());
    // A text that is not in the list starts at the first item going down and at the last going up.
    // Otherwise the step stops at the ends: with 5 items, Down at index 4 gives 4 again, and
    // nothing is set.
    const int next = index < 0 ? (delta > 0 ? 0 : count - 1) : std::clamp(index + delta, 0, count - 1);
    if (next == index)
        return;
    if (FPopupList)
        FPopupList->setCurrentRow(next);
    setText(QString::fromStdString(FPickItems.Strings(next)));
}

void TXInplaceEdit::mousePressEvent(QMouseEvent* event)
{
    if (FGridButtonStyle == gbsDropDown && event->button() == Qt::LeftButton &&
        ButtonRect().contains(event->position().toPoint())) {
        if (ListVisible())
            CloseUp(false);
        else
            DropDown();
        event->accept();
        return;
    }
    TXCustomMaskedEdit::mousePressEvent(event);
}

void TXInplaceEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends a double click in place of the second press, so on the button it counts as another
    // press. Elsewhere it belongs to the grid.
    if (ButtonRect().contains(event->position().toPoint())) {
        mousePressEvent(event);
        return;
    }
    // The editor lies on the grid's viewport, so the point maps up to its parent.
    const QPointF position = mapTo(FGrid->viewport(), event->position());
    QMouseEvent forwarded(event->type(), position, event->globalPosition(), event->button(), event->buttons(),
                          event->modifiers());
    QApplication::sendEvent(FGrid->viewport(), &forwarded);
}

void TXInplaceEdit::wheelEvent(QWheelEvent* event)
{
    QApplication::sendEvent(FGrid->viewport(), event);
}

void TXInplaceEdit::focusOutEvent(QFocusEvent* event)
{
    TXCustomMaskedEdit::focusOutEvent(event);
    // An opening popup also takes the focus, but the edit is not over then, so nothing is stored.
    if (event->reason() != Qt::PopupFocusReason)
        FGrid->UpdateText();
}

void TXInplaceEdit::DoButtonClick()
{
    switch (FGridButtonStyle) {
    case gbsEllipsis:
        // The flag is used up by one click: that click does nothing, and the next one toggles the
        // grid.
        if (FGrid->FIgnoreButtonRelease) {
            FGrid->FIgnoreButtonRelease = false;
            return;
        }
        FGrid->TogglePopupGrid();
        return;
    case gbsUser:
    case gbsUserEdit: {
        std::string data = text().toStdString();
        // UserButtonClick has already stored the shown text, so setText normally finds the cell
        // equal and fires no second event. A handler's exception is shown here, since it must not
        // travel through Qt's event dispatch; the editor then keeps its text.
        try {
            if (FGrid->UserButtonClick(data))
                setText(QString::fromStdString(data));
        } catch (const std::exception& error) {
            ShowException(error);
        }
        return;
    }
    case gbsNone:
    case gbsDropDown:
        return;
    }
}

void TXInplaceEdit::PaintButtonFace(QPainter& painter, const QRect& face, bool enabled)
{
    if (FGridButtonStyle != gbsDropDown) {
        TXCustomMaskedEdit::PaintButtonFace(painter, face, enabled);
        return;
    }
    QStyleOption option;
    option.initFrom(this);
    option.rect = face.adjusted(2, 2, -2, -2);
    if (!enabled)
        option.state &= ~QStyle::State_Enabled;
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, &painter, this);
}

bool TXInplaceEdit::ListVisible() const
{
    return FPopupList && FPopupList->isVisible();
}

void TXInplaceEdit::DropDown()
{
    if (FGridButtonStyle != gbsDropDown || ListVisible())
        return;
    if (!FPopupList)
        FPopupList = new TPopupListBox(this);
    // The handler changes the same list that StepPickItem walks, so its items also hold for the
    // arrow keys until the next UpdateContents.
    if (FGrid->BeforePopupList)
        FGrid->BeforePopupList(FGrid, FGrid->Col(), FGrid->Row(), FPickItems);
    FPopupList->clear();
    FPopupList->setFont(font());
    FPopupList->setPalette(palette());
    int widest = 0;
    for (int i = 0; i < FPickItems.Count(); ++i) {
        const QString item = QString::fromStdString(FPickItems.Strings(i));
        FPopupList->addItem(item);
        widest = std::max(widest, fontMetrics().horizontalAdvance(item));
    }
    const int count = FPickItems.Count();
    // At most 8 rows are shown: 12 items of 18 pixels give 8 * 18 + 4 = 148 pixels, plus a scroll
    // bar whose width is added so that it takes no room from the text. An empty list has no row to
    // measure and ends up 4 pixels high.
    const int visible = std::min(count, 8);
    const int itemHeight = count > 0 ? FPopupList->sizeHintForRow(0) : 11;
    const int height = visible * itemHeight + 4;
    int width = std::max(this->width(), widest + 4);
    if (count > 8)
        width += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    FPopupList->setVerticalScrollBarPolicy(count > 8 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    FPopupList->setCurrentRow(FPickItems.IndexOf(text().toStdString()));

    QPoint place = mapToGlobal(QPoint(0, this->height()));
    if (const QScreen* display = screen()) {
        // A list that would pass the bottom of the usable screen opens above the editor. With the
        // bottom at 1039, an editor from 980 to 1000 and a height of 148, 1148 is too low, so the
        // list starts at 980 - 148 = 832.
        if (place.y() + height > display->availableGeometry().bottom())
            place.setY(mapToGlobal(QPoint(0, 0)).y() - height);
    }
    FPopupList->setGeometry(place.x(), place.y(), width, height);
    FPopupList->show();
}

void TXInplaceEdit::CloseUp(bool accept)
{
    if (!ListVisible() || FClosingList)
        return;
    // hide() leads through hideEvent back into CloseUp, and the flag makes that nested call
    // return.
    FClosingList = true;
    const QListWidgetItem* chosen = FPopupList->currentItem();
    const QString text = chosen ? chosen->text() : QString();
    FPopupList->hide();
    FClosingList = false;
    // The grid is asked again, so even an accepted choice is dropped if the cell may not be
    // changed now.
    if (accept && chosen && FGrid->CanEditModify())
        setText(text);
}

// --- TPopupListBox ------------------------------------------------------------

TPopupListBox::TPopupListBox(TXInplaceEdit* editor) : QListWidget(nullptr), FEditor(editor)
{
    // Qt closes a popup window when the mouse is pressed outside it; that way of closing arrives
    // in hideEvent.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    setMouseTracking(true);
}

void TPopupListBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        FEditor->CloseUp(true);
        return;
    case Qt::Key_Escape:
        FEditor->CloseUp(false);
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Matches the editor, where Alt with an arrow opens the list: here it closes it and takes
        // the current row, while plain arrows move within the list.
        if (event->modifiers() & Qt::AltModifier) {
            FEditor->CloseUp(true);
            return;
        }
        break;
    default:
        break;
    }
    QListWidget::keyPressEvent(event);
}

void TPopupListBox::mouseReleaseEvent(QMouseEvent* event)
{
    // The choice is made on release, so the user may drag over the rows first. A release outside
    // the list, such as the end of the click that opened it, chooses nothing. Below the last row
    // itemAt gives null, and the current row is taken.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        if (QListWidgetItem* item = itemAt(event->position().toPoint()))
            setCurrentItem(item);
        FEditor->CloseUp(true);
        return;
    }
    QListWidget::mouseReleaseEvent(event);
}

void TPopupListBox::hideEvent(QHideEvent* event)
{
    QListWidget::hideEvent(event);
    // Closed by a click elsewhere: no selection taken.
    FEditor->CloseUp(false);
}
