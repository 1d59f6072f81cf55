/*
 * Moves the current cell by keyboard and mouse and decides when the cell editor opens. Key presses
 * and clicks work out a target cell in grid coordinates and hand it to FocusCell, which limits it
 * to the data area, asks SelectCell for permission and sets Qt's current index. Qt then calls
 * currentChanged, which brings the editor to the new cell. The current position is not stored
 * here: Col and Row derive it from Qt's current index.
 */
#include "components/GridCtrls.h"

#include "components/GridKeys.h"
#include "components/GridModel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

// --- Current cell -----------------------------------------------------------

int TCustomDataGrid::Col() const
{
    // With no current index, Col and Row name the first data cell, so key handling has a starting
    // point.
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.column() : FirstDataCol();
}

int TCustomDataGrid::Row() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() + 1 : 1;
}

bool TCustomDataGrid::SelectCell(int col, int row)
{
    // Without a handler every cell may be selected; a handler refuses by clearing `canSelect`.
    bool canSelect = true;
    if (OnSelectCell)
        OnSelectCell(this, col, row, canSelect);
    return canSelect;
}

bool TCustomDataGrid::FocusCell(int col, int row)
{
    // Callers may overshoot, as paging does, and land on the edge. The inner max keeps the upper
    // bound from falling below the lower one, which std::clamp requires. The row has no such
    // guard, so FRowCount must be at least 2.
    col = std::clamp(col, FirstDataCol(), std::max(FirstDataCol(), ColCount() - 1));
    row = std::clamp(row, 1, FRowCount - 1);
    const QModelIndex target = FModel->index(row - 1, col);
    // Staying on the same cell counts as success and does not ask the handler again.
    if (currentIndex() == target)
        return true;
    if (!SelectCell(col, row))
        return false;
    // This must come before setCurrentIndex, while Col and Row still name the cell being left.
    UpdateText();
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    scrollTo(target);
    return true;
}

void TCustomDataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // Hooked here rather than in FocusCell, so the editor also follows moves that Qt makes itself.
    UpdateEdit();
}

int TCustomDataGrid::VisibleRowCount() const
{
    // rowAt gives -1 below the last row; the last row then counts as the bottom. Rows cut off at
    // an edge are included: rows 4 to 9 in view give 6. The minimum of 1 keeps a page step from
    // standing still.
    const int top = rowAt(0);
    int bottom = rowAt(viewport()->height() - 1);
    if (bottom < 0)
        bottom = FModel->rowCount({}) - 1;
    return std::max(1, bottom - std::max(top, 0) + 1);
}

int TCustomDataGrid::VisibleColCount() const
{
    const int left = columnAt(0);
    int right = columnAt(viewport()->width() - 1);
    if (right < 0)
        right = ColCount() - 1;
    // Fixed columns are left out: with one fixed column and columns 0 to 5 in view, the result is
    // 5.
    return std::max(1, right - std::max(left, FixedCols()) + 1);
}

// --- Keyboard and mouse -----------------------------------------------------

bool TCustomDataGrid::event(QEvent* event)
{
    // F2 opens the cell editor while the grid has the focus, before any
    // command of the program bound to the same key.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F2 && key->modifiers() == Qt::NoModifier) {
            // Accepting the override makes Qt deliver F2 as an ordinary key press, which
            // keyPressEvent then handles.
            event->accept();
            return true;
        }
    }
    // Tab has to be caught here, because QWidget's event handling would use it to move the focus
    // to another widget.
    if (event->type() == QEvent::KeyPress && HasOption(goTabs)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QTableView::event(event);
}

void TCustomDataGrid::keyPressEvent(QKeyEvent* event)
{
    // Cases that move the cell only adjust `col` and `row` and break to the shared FocusCell call
    // at the end; cases that do something else return. Targets may lie outside the grid, since
    // FocusCell clamps them.
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const int first = FirstDataCol();
    const int lastCol = ColCount() - 1;
    const int lastRow = FRowCount - 1;
    int col = Col();
    int row = Row();
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int step = event->key() == Qt::Key_Up ? -1 : 1;
        // Ctrl+Up and Ctrl+Down scroll the view and leave the current cell where it is.
        if (ctrl) {
            verticalScrollBar()->setValue(verticalScrollBar()->value() + step);
            return;
        }
        row += step;
        break;
    }
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int step = event->key() == Qt::Key_Left ? -1 : 1;
        col += ctrl ? step * VisibleColCount() : step;
        break;
    }
    case Qt::Key_PageUp:
        // With Ctrl the target is the topmost visible row: rowAt(0) of 4 is grid row 5. Without
        // it, the cell moves up by one screenful.
        row = ctrl ? std::max(rowAt(0), 0) + 1 : row - VisibleRowCount();
        break;
    case Qt::Key_PageDown:
        if (ctrl) {
            const int bottom = rowAt(viewport()->height() - 1);
            // A negative result means that the rows end above the viewport's lower edge, so the
            // last row is the lowest visible one.
            row = bottom < 0 ? lastRow : bottom + 1;
        } else {
            row += VisibleRowCount();
        }
        break;
    case Qt::Key_Home:
        col = first;
        if (ctrl)
            row = 1;
        break;
    case Qt::Key_End:
        col = lastCol;
        if (ctrl)
            row = lastRow;
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (!HasOption(goTabs)) {
            event->ignore();
            return;
        }
        // Tab runs through the data cells row by row and wraps at both ends. With data columns 1
        // to 4 and last row 9, Tab on column 4, row 9 goes to column 1, row 1, and Shift+Tab there
        // goes back.
        if (event->key() == Qt::Key_Backtab || shift) {
            if (--col < first) {
                col = lastCol;
                if (--row < 1)
                    row = lastRow;
            }
        } else if (++col > lastCol) {
            col = first;
            if (++row > lastRow)
                row = 1;
        }
        break;
    case Qt::Key_F2:
        SetEditorMode(true);
        if (FEditor && FEditor->isVisible()) {
            // The caret goes to the end with nothing selected, so typing after F2 extends the text
            // instead of replacing it.
            FEditor->deselect();
            FEditor->end(false);
        }
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!HasOption(goAlwaysShowEditor))
            SetEditorMode(!FEditorMode);
        return;
    default:
        // The key that opens the editor is passed on to it, so the first character is not lost.
        // Backspace is named separately because its text is a control character, which
        // IsPrintableKey rejects.
        if (HasOption(goEditing) && (event->key() == Qt::Key_Backspace || IsPrintableKey(event))) {
            SetEditorMode(true);
            if (FEditor && FEditor->isVisible()) {
                QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text());
                QApplication::sendEvent(FEditor, &copy);
            }
            return;
        }
        event->ignore();
        return;
    }
    if (!HasData())
        return;
    FocusCell(col, row);
}

void TCustomDataGrid::mousePressEvent(QMouseEvent* event)
{
    // The base class is not called, so Qt's own click selection and editing stay out of the way. A
    // click on another cell selects it; a click on the current cell turns editor mode on if
    // goEditing is set. UpdateEdit runs last, when cell and mode are settled.
    HideEditor();
    if (focusPolicy() != Qt::NoFocus)
        setFocus(Qt::MouseFocusReason);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && event->button() == Qt::LeftButton && index.column() >= FixedCols()) {
        const int col = index.column();
        const int row = index.row() + 1;
        if (col == Col() && row == Row()) {
            if (HasOption(goEditing))
                FEditorMode = true;
        } else {
            FocusCell(col, row);
        }
    }
    UpdateEdit();
    event->accept();
}

void TCustomDataGrid::mouseMoveEvent(QMouseEvent* event)
{
    // Swallowed, as are release and double click, so that Qt starts no drag selection or editing
    // of its own.
    event->accept();
}

void TCustomDataGrid::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void TCustomDataGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void TCustomDataGrid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // Focus that arrives while FHidingEditor is set must not bring the editor back.
    if (FEditorMode && !FHidingEditor)
        UpdateEdit();
}
