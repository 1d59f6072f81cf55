/*
 * Opens a second grid below the cell editor of a gbsEllipsis cell and carries its result back into
 * that editor. TogglePopupGrid creates, places and focuses the drop-down; ClosePopupGrid ends it,
 * with or without taking the data. While it is open, an application-wide focus watch closes it as
 * soon as the focus goes elsewhere, and its own Enter and Esc keys lead to the same close method.
 */
#include "components/GridCtrls.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>

// --- Drop-down grid -----------------------------------------------------------

bool TCustomDataGrid::PopupGridVisible() const
{
    return FPopupGrid && FPopupGrid->isVisible();
}

void TCustomDataGrid::TogglePopupGrid()
{
    if (PopupGridVisible()) {
        ClosePopupGrid(true);
        return;
    }
    if (!FEditor || !FEditor->isVisible() || FEditor->GridButtonStyle() != gbsEllipsis)
        return;
    // Created at the first use and then kept. Its parent is the window, not the grid, so it can
    // reach beyond the grid's edges; Qt deletes it with that window.
    if (!FPopupGrid)
        FPopupGrid = new TPopupGrid(this, window());
    QWidget* form = FPopupGrid->parentWidget();
    const QPoint editorTopLeft = FEditor->mapTo(form, QPoint(0, 0));
    const int frame = 2 * FPopupGrid->frameWidth();
    int needed = frame;
    for (int col = 0; col < FPopupGrid->ColCount(); ++col)
        needed += FPopupGrid->FColumns->Items(col)->EffectiveWidth();
    int height = frame + std::max(0, FPopupGrid->HeaderHeight());
    for (int row = 1; row < FPopupGrid->RowCount(); ++row)
        height += std::max(0, FPopupGrid->RowHeights(row));
    const int width = std::max(FEditor->width(), needed);
    // A drop-down wider than the editor grows to the left, keeping the right edges aligned: an
    // editor 80 wide at x 300 with 200 needed gives left 180. If 60 is enough, it takes the
    // editor's width and left edge.
    const int left = needed > FEditor->width() ? editorTopLeft.x() + FEditor->width() - width : editorTopLeft.x();
    FPopupGrid->setGeometry(left, editorTopLeft.y() + FEditor->height(), width, height);
    FPopupGrid->raise();
    FPopupGrid->show();
    FPopupGrid->ApplyColumnWidths();
    FFocusWatch = connect(qApp, &QApplication::focusChanged, this, &TCustomDataGrid::OnFocusChanged);
    FPopupGrid->setFocus();
    FPopupGrid->FocusCell(FPopupGrid->FirstDataCol(), 1);
    FPopupGrid->UpdateEdit();
}

void TCustomDataGrid::ClosePopupGrid(bool accept)
{
    if (!PopupGridVisible())
        return;
    // The watch must end first: hiding the drop-down and focusing the editor both move the focus
    // and would otherwise call OnFocusChanged again.
    disconnect(FFocusWatch);
    FPopupGrid->HideEditor();
    std::string data;
    if (accept)
        GetGridData(Col(), Row(), data);
    FPopupGrid->hide();
    if (FEditor && FEditor->isVisible()) {
        FEditor->setFocus();
        if (accept && CanEditModify())
            FEditor->setText(QString::fromStdString(data));
    }
}

void TCustomDataGrid::OnFocusChanged(QWidget* /*old*/, QWidget* now)
{
    if (!PopupGridVisible())
        return;
    // The drop-down's own cell editor is a descendant, so moving into it does not count as
    // leaving.
    if (now && (now == FPopupGrid || FPopupGrid->isAncestorOf(now)))
        return;
    if (now && now == FEditor) {
        // A click back on the editor: its button's release must not reopen the grid.
        FIgnoreButtonRelease = QApplication::mouseButtons() != Qt::NoButton;
        ClosePopupGrid(true);
        return;
    }
    // Any other target, including none when the application loses the focus, discards the data.
    ClosePopupGrid(false);
}

// --- TPopupGrid -------------------------------------------------------------

TPopupGrid::TPopupGrid(TCustomDataGrid* owner, QWidget* parent) : TCustomDataGrid(parent), FOwner(owner)
{
    hide();
    SetConsecNums(false);
    SetOptions(GridOption(goFixedVertLine) | GridOption(goFixedHorzLine) | GridOption(goVertLine) |
               GridOption(goHorzLine) | GridOption(goEditing) | GridOption(goAlwaysShowEditor));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::ClickFocus);
    setFrameShape(QFrame::Box);
}

bool TPopupGrid::EditorEnterPressed()
{
    // Enter typed in the drop-down's cell editor does the same as Enter in the grid itself.
    FOwner->ClosePopupGrid(true);
    return true;
}

void TPopupGrid::keyPressEvent(QKeyEvent* event)
{
    // Enter and Esc are taken before the base class, whose Enter handling would only concern the
    // cell editor.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        FOwner->ClosePopupGrid(true);
        return;
    case Qt::Key_Escape:
        FOwner->ClosePopupGrid(false);
        return;
    default:
        TCustomDataGrid::keyPressEvent(event);
    }
}
