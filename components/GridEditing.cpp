/*
 * Decides when the in-place editor appears over the current cell, and carries text between the
 * editor, the cell store and the host's handlers. UpdateEdit creates, loads and shows the editor,
 * while HideEditor stores its text before hiding it. FEditUpdate is raised around writes, so a
 * change signal that comes back from the editor meanwhile is neither stored nor reported again.
 */
#include "components/GridCtrls.h"

#include "components/GridModel.h"

// --- Editor -------------------------------------------------------------------

void TCustomDataGrid::SetEditorMode(bool on)
{
    // With goAlwaysShowEditor set, a request to leave editor mode is ignored. HideEditor can still
    // hide the widget, as it leaves FEditorMode alone.
    if (!on && HasOption(goAlwaysShowEditor))
        return;
    FEditorMode = on;
    if (on)
        UpdateEdit();
    else
        HideEditor();
}

bool TCustomDataGrid::CanEditShow()
{
    if (!HasOption(goEditing) || !HasData() || ColCount() <= FixedCols())
        return false;
    // The window remembers its focus widget even while it is inactive, so switching to another
    // application does not by itself rule out the editor.
    QWidget* active = window()->focusWidget();
    const bool activeGrid = active == this || (FEditor && active == FEditor);
    return activeGrid && CanEditModify();
}

bool TCustomDataGrid::CanEditModify()
{
    // A limit of -1 starts out as a refusal, but the handler has the last word.
    bool canModify = GetEditLimit() != -1;
    if (OnCanEditModify)
        OnCanEditModify(this, Col(), Row(), canModify);
    return canModify;
}

bool TCustomDataGrid::CanEditAcceptKey(QChar /*key*/) const
{
    return true;
}

TXInplaceEdit* TCustomDataGrid::CreateEditor()
{
    return new TXInplaceEdit(this);
}

void TCustomDataGrid::ShowEditor()
{
    FEditorMode = true;
    UpdateEdit();
}

void TCustomDataGrid::UpdateEdit()
{
    // HideEditor moves the focus, which may lead back here; a nested call must not show the editor
    // again.
    if (FStructureChange > 0 || FHidingEditor)
        return;
    if (!FEditorMode || !CanEditShow()) {
        HideEditor();
        return;
    }
    const bool hadFocus = hasFocus() || (FEditor && FEditor->hasFocus());
    if (!FEditor)
        FEditor = CreateEditor();
    // A repeated call for the same cell only repositions the editor, so the caret and selection
    // survive.
    if (!FEditor->isVisible() || FEditorCol != Col() || FEditorRow != Row()) {
        FEditorCol = Col();
        FEditorRow = Row();
        FEditor->UpdateContents();
    }
    FEditor->show();
    PositionEditor();
    if (hadFocus)
        FEditor->setFocus();
}

void TCustomDataGrid::HideEditor()
{
    if (!FEditor || !FEditor->isVisible() || FHidingEditor)
        return;
    FHidingEditor = true;
    UpdateText();
    FEditor->CloseUp(false);
    ClosePopupGrid(false);
    // Read before hide(), which takes the focus away from the editor.
    const bool hadFocus = FEditor->hasFocus();
    FEditor->hide();
    if (hadFocus)
        setFocus();
    FHidingEditor = false;
}

void TCustomDataGrid::UpdateText()
{
    if (FEditor && FEditor->isVisible())
        SetEditText(Col(), Row(), FEditor->text().toStdString());
}

void TCustomDataGrid::PositionEditor()
{
    // Model rows leave out the header: grid row 1 is model row 0.
    if (FEditor && FEditor->isVisible())
        FEditor->BoundsChanged(visualRect(FModel->index(Row() - 1, Col())));
}

std::string TCustomDataGrid::GetEditText(int col, int row)
{
    return Cells(col, row);
}

void TCustomDataGrid::SetEditText(int col, int row, const std::string& text)
{
    if (FEditUpdate != 0 || text == Cells(col, row))
        return;
    ++FEditUpdate;
    SetCells(col, row, text);
    --FEditUpdate;
    if (OnSetEditText)
        OnSetEditText(this, col, row, text);
}

void TCustomDataGrid::SetGridData(int col, int row, const std::string& data)
{
    if (!FPopupGrid)
        FPopupGrid = new TPopupGrid(this, window());
    if (OnSetGridData)
        OnSetGridData(FPopupGrid, col, row, data);
}

void TCustomDataGrid::GetGridData(int col, int row, std::string& data)
{
    if (OnGetGridData && FPopupGrid)
        OnGetGridData(FPopupGrid, col, row, data);
}

bool TCustomDataGrid::UserButtonClick(std::string& data)
{
    const int col = Col();
    const int row = Row();
    bool accept = true;
    if (OnUserButtonClick)
        OnUserButtonClick(this, col, row, data, accept);
    if (!accept)
        return false;
    // The cell and the editor get only the part before the first '|', the handler the whole
    // string: "12|abc" shows 12 but reports "12|abc". Without a '|', substr keeps everything.
    const std::string shown = data.substr(0, data.find('|'));
    if (shown != Cells(col, row)) {
        ++FEditUpdate;
        SetCells(col, row, shown);
        --FEditUpdate;
        if (OnSetEditText)
            OnSetEditText(this, col, row, data);
    }
    data = shown;
    return true;
}
