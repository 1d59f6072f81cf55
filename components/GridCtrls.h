// The data grid of the vehicle editor: a table of text cells under a header row
// whose titles come from the column collection, with an optional column of
// running numbers, an in-place masked editor per column style, and per-column
// buttons (drop-down list, drop-down grid, host button). The host fills whole
// rows or columns and hears of every cell change through OnSetEditText.
#pragma once

#include "components/GridCells.h"
#include "components/GridColumns.h"
#include "components/GridInplaceEdit.h"
#include "panelkit_export.h"
#include "support/Exception.h"

#include <QPointer>
#include <QTableView>
#include <QVariant>

#include <cstdint>
#include <functional>

class TCustomDataGrid;
class TDataGridModel;
class TGridHeader;
class TPopupGrid;

// The grid's error: bad indexes and impossible row or column operations.
class PANELKIT_EXPORT EInvalidGridOperation : public Exception {
public:
    explicit EInvalidGridOperation(const std::string& message);
    ~EInvalidGridOperation() override;
};

enum TGridOption {
    goFixedVertLine,
    goFixedHorzLine,
    goVertLine,
    goHorzLine,
    goDrawFocusSelected,
    goEditing,
    goTabs,
    goAlwaysShowEditor,
    goHeaderVisible,
    goRowSizing,
    goColSizing,
    goRowMoving,
    goColMoving,
    goThumbTracking,
};
// A set of TGridOption, bit i for member i.
using TGridOptions = uint32_t;
constexpr TGridOptions GridOption(TGridOption option) { return TGridOptions(1) << option; }
// The first nine options.
inline constexpr TGridOptions DefaultGridOptions = 511;

using TSetEditEvent = std::function<void(TCustomDataGrid* sender, int col, int row, const std::string& text)>;
using TEditModifyEvent = std::function<void(TCustomDataGrid* sender, int col, int row, bool& canModify)>;
using TUserButtonClickEvent =
    std::function<void(TCustomDataGrid* sender, int col, int row, std::string& data, bool& accept)>;
using TBeforePopupListEvent = std::function<void(TCustomDataGrid* sender, int col, int row, TStrings& items)>;
// `sender` is the drop-down grid.
using TGridSetGridDataEvent = std::function<void(TCustomDataGrid* sender, int col, int row, const std::string& data)>;
using TGridGetGridDataEvent = std::function<void(TCustomDataGrid* sender, int col, int row, std::string& data)>;
using TGetTextColorEvent = std::function<void(TCustomDataGrid* sender, int col, int row, QColor& color)>;
using TSelectCellEvent = std::function<void(TCustomDataGrid* sender, int col, int row, bool& canSelect)>;

class PANELKIT_EXPORT TCustomDataGrid : public QTableView {
    Q_OBJECT
public:
    explicit TCustomDataGrid(QWidget* parent = nullptr);
    ~TCustomDataGrid() override;

    // --- Columns ---------------------------------------------------------
    TGridColumns& Columns() { return *FColumns; }
    // Empties the collection and adds one fresh column.
    void ResetColumns();
    int ColCount() const { return FColumns->Count(); }
    // The number of columns marked fixed, at most ColCount - 1.
    int FixedCols() const;
    int FirstDataCol() const { return FixedCols(); }

    // --- Rows --------------------------------------------------------------
    int RowCount() const { return FRowCount; }
    // At least 2: below 2 the grid becomes empty (row 1 kept but hidden).
    void SetRowCount(int count);
    // True when row 1 is shown.
    bool HasData() const;

    // --- Cells ---------------------------------------------------------------
    // Unwritten cells and cells outside the grid read empty.
    const std::string& Cells(int col, int row) const;
    // EInvalidGridOperation outside the grid.
    void SetCells(int col, int row, const std::string& text);
    void* Objects(int col, int row) const;
    void SetObjects(int col, int row, void* object);
    // The column's texts (and objects) below the header; empty for an empty grid.
    TStrings GetCols(int index) const;
    // From row 1 on, at most the rows there are; an empty list clears the column.
    void SetCols(int index, const TStrings& values);
    // From column 1 with running numbers, else from column 0; an empty list clears.
    void SetRows(int index, const TStrings& values);

    // Appends a row of values, one per data column after the numbering column:
    // integers (list items in drop-down columns, hexadecimal digits in
    // hexadecimal columns), floating values, strings; any other kind leaves its
    // cell empty. The new row becomes current.
    void AppendDataRow(const QVariantList& values);
    // EInvalidGridOperation unless 1 <= row < RowCount; renumbers the rows after it.
    void DeleteDataRow(int row);
    // Discards the editor and empties the grid.
    void Clear();
    void BeginUpdate();
    void EndUpdate();

    // --- Geometry and look -------------------------------------------------
    bool ConsecNums() const { return FConsecNums; }
    void SetConsecNums(bool on) { FConsecNums = on; }
    int ConsecNumStart() const { return FConsecNumStart; }
    void SetConsecNumStart(int start) { FConsecNumStart = start; }
    int DefaultRowHeight() const { return FDefaultRowHeight; }
    void SetDefaultRowHeight(int height);
    // Row 0's height; -1 while the header is not visible.
    int HeaderHeight() const;
    void SetHeaderHeight(int height);
    int ColWidths(int col) const;
    void SetColWidths(int col, int width);
    // -1 for a hidden row.
    int RowHeights(int row) const;
    void SetRowHeights(int row, int height);
    QColor FixedColor() const { return FFixedColor; }
    void SetFixedColor(const QColor& color);
    TGridOptions Options() const { return FOptions; }
    void SetOptions(TGridOptions options);
    bool HasOption(TGridOption option) const { return (FOptions & GridOption(option)) != 0; }

    // --- Current cell and editor --------------------------------------------
    int Col() const;
    int Row() const;
    // Moves the current cell (OnSelectCell may refuse); false when it did not move.
    bool FocusCell(int col, int row);
    bool EditorMode() const { return FEditorMode; }
    void SetEditorMode(bool on);
    // The in-place editor, or nullptr before first use and after Clear.
    TXInplaceEdit* InplaceEditor() const { return FEditor; }
    // The drop-down grid of gbsEllipsis columns, or nullptr before first use.
    TPopupGrid* PopupGrid() const { return FPopupGrid; }
    bool PopupGridVisible() const;
    // Opens the drop-down grid below the editor, or closes it (toggle).
    void TogglePopupGrid();
    void ClosePopupGrid(bool accept);

    TSetEditEvent OnSetEditText;
    TEditModifyEvent OnCanEditModify;
    TUserButtonClickEvent OnUserButtonClick;
    TBeforePopupListEvent BeforePopupList;
    TGridSetGridDataEvent OnSetGridData;
    TGridGetGridDataEvent OnGetGridData;
    TGetTextColorEvent OnGetTextColor;
    TSelectCellEvent OnSelectCell;

protected:
    friend class TXInplaceEdit;
    friend class TGridColumn;
    friend class TGridColumns;
    friend class TDataGridModel;
    friend class TPopupListBox;

    virtual bool CanEditShow();
    virtual bool CanEditModify();
    virtual bool CanEditAcceptKey(QChar key) const;
    virtual TXInplaceEdit* CreateEditor();
    // Hides the editor, moves the row to the end and drops it.
    virtual void DeleteRow(int row);
    virtual bool SelectCell(int col, int row);
    virtual std::string GetEditText(int col, int row);
    // Stores the text and fires OnSetEditText when it differs from the cell.
    virtual void SetEditText(int col, int row, const std::string& text);
    virtual int GetEditLimit() { return 0; }
    virtual void SetGridData(int col, int row, const std::string& data);
    virtual void GetGridData(int col, int row, std::string& data);
    // The host button of gbsUser and gbsUserEdit cells; `data` becomes the shown text.
    virtual bool UserButtonClick(std::string& data);
    // The editor's Enter: false lets the editor handle it.
    virtual bool EditorEnterPressed() { return false; }

    void ShowEditor();
    void HideEditor();
    // Shows, moves or hides the editor as editor mode and the current cell ask.
    void UpdateEdit();
    // The editor's text went to the current cell.
    void UpdateText();

    // The grid's navigation; the editor passes its navigation keys here too.
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void ColumnChanged(int index);
    void ColumnsChanged();
    void ApplyColumnWidths();
    void CellChanged(int col, int row);
    void SetRowHidden(int row, bool hidden);
    void PositionEditor();
    void RenumberRows();
    int VisibleRowCount() const;
    int VisibleColCount() const;
    void OnFocusChanged(QWidget* old, QWidget* now);

    std::unique_ptr<TGridColumns> FColumns;
    TGridCells FCells;
    TDataGridModel* FModel;
    TGridHeader* FHeader;
    int FRowCount = 2;
    bool FConsecNums = true;
    int FConsecNumStart = 0;
    int FDefaultRowHeight;
    int FHeaderHeight;
    QColor FFixedColor;
    TGridOptions FOptions = DefaultGridOptions;
    int FUpdateCount = 0;
    int FEditUpdate = 0;
    bool FEditorMode = false;
    bool FRow1Hidden = true;
    bool FHidingEditor = false;
    // Raised while rows or columns change: the editor stays hidden meanwhile.
    int FStructureChange = 0;
    // The cell the editor was last opened on.
    int FEditorCol = -1;
    int FEditorRow = -1;
    bool FIgnoreButtonRelease = false;
    TXInplaceEdit* FEditor = nullptr;
    // A control of the form, so it may go before the grid does.
    QPointer<TPopupGrid> FPopupGrid;
    QMetaObject::Connection FFocusWatch;
};

// The data grid as forms use it.
class PANELKIT_EXPORT TDataGrid : public TCustomDataGrid {
    Q_OBJECT
public:
    using TCustomDataGrid::TCustomDataGrid;
};

// The drop-down grid of gbsEllipsis columns: a flat grid without header and
// running numbers, its editor always shown, placed below the owner's editor.
// Enter closes it with acceptance, Esc without.
class PANELKIT_EXPORT TPopupGrid : public TCustomDataGrid {
    Q_OBJECT
public:
    TPopupGrid(TCustomDataGrid* owner, QWidget* parent);

    TCustomDataGrid* Owner() const { return FOwner; }

protected:
    bool EditorEnterPressed() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TCustomDataGrid* FOwner;
};
