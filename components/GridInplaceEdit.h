// The data grid's in-place editor over the current cell and the drop-down
// list it opens for cells that offer a fixed choice of values.
#pragma once

#include "components/GridColumns.h"
#include "components/XMaskedEdit.h"
#include "panelkit_export.h"

#include <QListWidget>

class TCustomDataGrid;
class TPopupListBox;

// The in-place editor: a masked edit over the current cell whose input style
// and button come from the cell's column.
class PANELKIT_EXPORT TXInplaceEdit : public TXCustomMaskedEdit {
    Q_OBJECT
public:
    explicit TXInplaceEdit(TCustomDataGrid* grid);
    ~TXInplaceEdit() override;

    TCustomDataGrid* Grid() const { return FGrid; }
    TGridButtonStyle GridButtonStyle() const { return FGridButtonStyle; }
    // The items the drop-down list offers (the column's DataList when opened on a cell).
    TStrings& PickItems() { return FPickItems; }

    // Takes style, text, read-only state and items from the current cell.
    virtual void UpdateContents();
    // Places the editor over `rect` (viewport coordinates).
    virtual void BoundsChanged(const QRect& rect);

    // The drop-down list of a gbsDropDown cell.
    void DropDown();
    // Closes the list; an accepted selection goes to the editor and the cell.
    void CloseUp(bool accept);
    bool ListVisible() const;
    TPopupListBox* PopupList() const { return FPopupList; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void DoButtonClick() override;
    void PaintButtonFace(QPainter& painter, const QRect& face, bool enabled) override;

private:
    // Selects the previous or next item of the closed list and shows it.
    void StepPickItem(int delta);
    bool AtLeftSide() const;
    bool AtRightSide() const;

    TCustomDataGrid* FGrid;
    bool FClosingList = false;
    TGridButtonStyle FGridButtonStyle = gbsNone;
    TStrings FPickItems;
    TPopupListBox* FPopupList = nullptr;
};

// The drop-down list: a borderless top-level list that closes with the
// selection on mouse release, Enter or Alt+Up/Down, and without it on Esc or a
// click elsewhere.
class PANELKIT_EXPORT TPopupListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TPopupListBox(TXInplaceEdit* editor);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    TXInplaceEdit* FEditor;
};
