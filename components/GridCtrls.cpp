/*
 * Drives a table view as a classic grid in which row 0 is the header and data starts at row 1, so
 * grid row r is model row r - 1. Texts and objects live in the cell store, and the model is told
 * when to refresh. The row count includes the header and never drops below 2 through SetRowCount:
 * an empty grid is one whose row 1 is hidden. Changes to columns or rows hide the in-place editor
 * first and call UpdateEdit once store, model and view agree again.
 */
#include "components/GridCtrls.h"

#include "components/GridModel.h"
#include "support/Strings.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace {

const char* const IndexOutOfRange = "Grid index out of range";

[[noreturn]] void RaiseIndexError()
{
    throw EInvalidGridOperation(IndexOutOfRange);
}

// Only the low 32 bits are kept, so -1 becomes FFFFFFFF and 255 becomes FF.
std::string HexText(long long value)
{
    return QString::number(static_cast<uint32_t>(value), 16).toUpper().toStdString();
}

} // namespace

EInvalidGridOperation::EInvalidGridOperation(const std::string& message) : Exception(message) {}

EInvalidGridOperation::~EInvalidGridOperation() = default;

// --- TCustomDataGrid --------------------------------------------------------

TCustomDataGrid::TCustomDataGrid(QWidget* parent)
    : QTableView(parent), FColumns(std::make_unique<TGridColumns>(this)), FModel(new TDataGridModel(this)),
      FHeader(new TGridHeader(this))
{
    // The classic grid's 14- and 16-pixel rows, grown to what the font needs.
    FDefaultRowHeight = std::max(14, fontMetrics().height() + 2);
    FHeaderHeight = std::max(16, fontMetrics().height() + 4);
    FFixedColor = palette().color(QPalette::Button);
    setModel(FModel);
    setHorizontalHeader(FHeader);
    FHeader->SetHeight(FHeaderHeight);
    FHeader->setSectionsClickable(false);
    FHeader->setHighlightSections(false);
    // Lets ApplyColumnWidths shrink a column to nothing.
    FHeader->setMinimumSectionSize(0);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(FDefaultRowHeight);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    connect(FHeader, &QHeaderView::sectionResized, this, [this] { PositionEditor(); });
    resize(209, 97);

    // The model must have its row before row 1 can be hidden below, since the view ignores hiding
    // a section that does not exist.
    FModel->SetRowCount(FRowCount - 1);
    FColumns->Add();
    SetRowHidden(1, true);
    SetOptions(FOptions);
}

TCustomDataGrid::~TCustomDataGrid()
{
    disconnect(FFocusWatch);
    delete FPopupGrid.data();
    // The columns must not call back into a grid that is going away.
    FColumns->FGrid = nullptr;
}

// --- Columns ----------------------------------------------------------------

void TCustomDataGrid::ResetColumns()
{
    // Empties the list directly, so the grid is not told of a state without columns; Add then
    // reports the finished set once.
    FColumns->FItems.clear();
    FColumns->Add();
}

int TCustomDataGrid::FixedCols() const
{
    int fixed = 0;
    for (int i = 0; i < FColumns->Count(); ++i)
        if (FColumns->Items(i)->Fixed())
            ++fixed;
    // At least one column stays unfixed: three columns all marked fixed count as two.
    return std::max(0, std::min(fixed, ColCount() - 1));
}

void TCustomDataGrid::ColumnChanged(int index)
{
    if (index < 0)
        return;
    HideEditor();
    // Row 0 of the store mirrors the column titles, so a changed title has to be copied there.
    FCells.SetText(index, 0, FColumns->Items(index)->Text());
    ApplyColumnWidths();
    if (FUpdateCount == 0)
        FModel->AllChanged();
    UpdateEdit();
}

void TCustomDataGrid::ColumnsChanged()
{
    HideEditor();
    ++FStructureChange;
    // Cells beyond the last column are dropped, so that a column added later does not show old
    // texts.
    FCells.TruncateColumns(ColCount());
    FModel->SetColCount(ColCount());
    for (int i = 0; i < ColCount(); ++i)
        FCells.SetText(i, 0, FColumns->Items(i)->Text());
    ApplyColumnWidths();
    FModel->AllChanged();
    --FStructureChange;
    UpdateEdit();
}

// Works from left to right because an auto-sized last column takes what the others leave. With a
// viewport of 300 and 200 used, it gets 100, then kept within its own bounds.
void TCustomDataGrid::ApplyColumnWidths()
{
    const int count = ColCount();
    int used = 0;
    for (int i = 0; i < count; ++i) {
        const TGridColumn* column = FColumns->Items(i);
        int width = column->EffectiveWidth();
        if (i == count - 1 && column->AutoSize())
            width = std::clamp(viewport()->width() - used, column->MinWidth(), column->MaxWidth());
        // The default minimum is -1, so a negative width can get this far.
        width = std::max(width, 0);
        // Skipping equal widths avoids resize signals, each of which would reposition the editor.
        if (FHeader->sectionSize(i) != width)
            FHeader->resizeSection(i, width);
        used += width;
    }
}

// --- Rows -------------------------------------------------------------------

void TCustomDataGrid::SetRowHidden(int row, bool hidden)
{
    // Remembered separately because HasData judges by this flag whether the grid is empty.
    if (row == 1)
        FRow1Hidden = hidden;
    QTableView::setRowHidden(row - 1, hidden);
    // A row that is shown gets the default height; a caller that wants another must set it
    // afterwards.
    if (!hidden)
        setRowHeight(row - 1, FDefaultRowHeight);
}

bool TCustomDataGrid::HasData() const
{
    return !FRow1Hidden;
}

void TCustomDataGrid::SetRowCount(int count)
{
    HideEditor();
    ++FStructureChange;
    // Any count below 2 means no data. Row 1 is kept but hidden, so FRowCount stays 2 and the
    // model keeps one row. A count of 5 gives four data rows, 1 to 4, and shows row 1 again if it
    // was hidden.
    if (count < 2) {
        SetRowHidden(1, true);
        FModel->SetRowCount(1);
        FRowCount = 2;
        FCells.TruncateRows(2);
        // A hidden row holds nothing: what is appended later starts empty.
        FCells.ClearRow(1);
        FModel->AllChanged();
    } else {
        FModel->SetRowCount(count - 1);
        FRowCount = count;
        // Rows that are dropped take their cells with them.
        FCells.TruncateRows(count);
        if (FRow1Hidden)
            SetRowHidden(1, false);
    }
    --FStructureChange;
    UpdateEdit();
}

// --- Cells ------------------------------------------------------------------

const std::string& TCustomDataGrid::Cells(int col, int row) const
{
    return FCells.Text(col, row);
}

void* TCustomDataGrid::Objects(int col, int row) const
{
    return FCells.Object(col, row);
}

void TCustomDataGrid::SetCells(int col, int row, const std::string& text)
{
    // Row 0 is accepted too, but a text written there lasts only until the column next reports a
    // change, which copies its own title back.
    if (col < 0 || col >= ColCount() || row < 0 || row >= FRowCount)
        RaiseIndexError();
    FCells.SetText(col, row, text);
    CellChanged(col, row);
}

void TCustomDataGrid::SetObjects(int col, int row, void* object)
{
    if (col < 0 || col >= ColCount() || row < 0 || row >= FRowCount)
        RaiseIndexError();
    FCells.SetObject(col, row, object);
}

void TCustomDataGrid::CellChanged(int col, int row)
{
    // Within BeginUpdate and EndUpdate the single notice is left out, as the outermost EndUpdate
    // refreshes everything.
    if (FUpdateCount == 0)
        FModel->CellChanged(col, row);
    // An open editor on this cell must follow the new text. The counter is raised around setText
    // so that a nested call does not write to the editor again.
    if (FEditUpdate == 0 && FEditor && FEditor->isVisible() && col == Col() && row == Row()) {
        ++FEditUpdate;
        FEditor->setText(QString::fromStdString(GetEditText(col, row)));
        --FEditUpdate;
    }
}

TStrings TCustomDataGrid::GetCols(int index) const
{
    if (index < 0 || index >= ColCount())
        RaiseIndexError();
    TStrings list;
    // Row 1 still exists in an empty grid, so without this test the list would hold one blank
    // entry. Otherwise entry 0 is row 1.
    if (!HasData())
        return list;
    for (int row = 1; row < FRowCount; ++row)
        list.Add(Cells(index, row), Objects(index, row));
    return list;
}

void TCustomDataGrid::SetCols(int index, const TStrings& values)
{
    if (index < 0 || index >= ColCount())
        RaiseIndexError();
    BeginUpdate();
    // An empty list clears the whole column, whereas a short one leaves the remaining rows as they
    // are. Surplus values are dropped: with FRowCount 3, three values fill only rows 1 and 2.
    if (values.Empty()) {
        for (int row = 1; row < FRowCount; ++row) {
            SetCells(index, row, {});
            SetObjects(index, row, nullptr);
        }
    } else {
        for (int i = 0; i < values.Count() && i + 1 < FRowCount; ++i) {
            SetCells(index, i + 1, values.Strings(i));
            SetObjects(index, i + 1, values.Objects(i));
        }
    }
    EndUpdate();
}

void TCustomDataGrid::SetRows(int index, const TStrings& values)
{
    if (index < 0 || index >= FRowCount)
        RaiseIndexError();
    // With consecutive numbers on, column 0 belongs to the numbering and the values start at
    // column 1.
    const int start = FConsecNums ? 1 : 0;
    BeginUpdate();
    if (values.Empty()) {
        for (int col = start; col < ColCount(); ++col) {
            SetCells(col, index, {});
            SetObjects(col, index, nullptr);
        }
    } else {
        for (int i = 0; i < values.Count() && start + i < ColCount(); ++i) {
            SetCells(start + i, index, values.Strings(i));
            SetObjects(start + i, index, values.Objects(i));
        }
    }
    EndUpdate();
}

void TCustomDataGrid::AppendDataRow(const QVariantList& values)
{
    int row;
    // The first append to an empty grid reuses the hidden row 1; later ones grow the grid by one
    // row.
    if (FRow1Hidden) {
        SetRowHidden(1, false);
        row = 1;
    } else {
        SetRowCount(FRowCount + 1);
        row = FRowCount - 1;
    }
    BeginUpdate();
    // The first data row carries the start number itself: with a start of 10, row 3 gets 12.
    if (FConsecNums)
        SetCells(0, row, std::to_string(FConsecNumStart + row - 1));
    const int offset = FConsecNums ? 1 : 0;
    TStrings texts;
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& value = values[i];
        const int col = i + offset;
        // There may be more values than columns. The extra ones are converted without a column and
        // then dropped by SetRows.
        const TGridColumn* column = col < ColCount() ? FColumns->Items(col) : nullptr;
        std::string text;
        switch (value.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::ULong: {
            const long long number = value.toLongLong();
            // In a drop-down column an integer is an index into the list, not a number to show;
            // one out of range leaves the cell empty. This is tested before the hex style, so it
            // wins when both are set.
            if (column && column->ButtonStyle() == gbsDropDown) {
                if (number >= 0 && number < column->DataList().Count())
                    text = column->DataList().Strings(static_cast<int>(number));
            } else if (column && column->EditStyle() == gesHex) {
                text = HexText(number);
            } else {
                text = std::to_string(number);
            }
            break;
        }
        case QMetaType::Double:
        case QMetaType::Float:
            text = FloatToStrG(value.toDouble());
            break;
        case QMetaType::QString:
            text = value.toString().toStdString();
            break;
        default:
            // Other kinds leave their cell empty, so later values keep their columns.
            break;
        }
        texts.Add(text);
    }
    SetRows(row, texts);
    EndUpdate();
    // Focus moves only after EndUpdate, when the model has been told of the new contents unless an
    // outer update is still open.
    FocusCell(FirstDataCol(), row);
    if (row == 1)
        UpdateEdit();
}

void TCustomDataGrid::DeleteDataRow(int row)
{
    if (row < 1 || row >= FRowCount)
        RaiseIndexError();
    DeleteRow(row);
    // DeleteRow leaves the numbers alone, so the rows that moved up still carry their old ones
    // here.
    if (FConsecNums)
        RenumberRows();
}

void TCustomDataGrid::DeleteRow(int row)
{
    HideEditor();
    // Column and row are read before the model changes, because removing a row can move the
    // current index.
    const int col = Col();
    const int current = Row();
    // The only data row is not removed but emptied and hidden, which SetRowCount does.
    if (FRowCount == 2) {
        SetRowCount(1);
        return;
    }
    ++FStructureChange;
    // Moving the row's cells to the end closes the gap, and the truncation below then drops them.
    // With FRowCount 5, deleting row 2 turns rows 3 and 4 into 2 and 3, and the deleted cells go
    // with row 4.
    FCells.MoveRow(row, FRowCount - 1);
    FModel->RemoveRow(row - 1);
    --FRowCount;
    FCells.TruncateRows(FRowCount);
    // The selection keeps its row number unless that row is gone: with the last of rows 1 to 4
    // current, it goes to row 3.
    const int target = std::min(current, FRowCount - 1);
    selectionModel()->setCurrentIndex(FModel->index(target - 1, col), QItemSelectionModel::ClearAndSelect);
    --FStructureChange;
    UpdateEdit();
}

// From the last row upwards until a row carries its number already.
void TCustomDataGrid::RenumberRows()
{
    if (!HasData())
        return;
    // After a deletion the wrong numbers are all at the bottom, so the scan can stop early.
    // Numbers 1, 3, 4 become 1, 2, 3: rows 3 and 2 are rewritten and row 1 ends the loop.
    for (int row = FRowCount - 1; row >= 1; --row) {
        const std::string number = std::to_string(FConsecNumStart + row - 1);
        if (Cells(0, row) == number)
            break;
        SetCells(0, row, number);
    }
}

void TCustomDataGrid::Clear()
{
    HideEditor();
    if (FEditor) {
        // The grid takes the focus back before the editor is deleted, so that it does not pass to
        // some other widget.
        if (FEditor->hasFocus())
            setFocus();
        delete FEditor;
        // CellChanged tests this pointer, so it must not outlive the editor.
        FEditor = nullptr;
    }
    SetRowCount(1);
}

void TCustomDataGrid::BeginUpdate()
{
    ++FUpdateCount;
}

void TCustomDataGrid::EndUpdate()
{
    // Calls nest, and only the outermost one refreshes; a call without a matching BeginUpdate does
    // nothing.
    if (FUpdateCount > 0 && --FUpdateCount == 0) {
        FModel->AllChanged();
        viewport()->update();
    }
}

// --- Geometry, look and painting ----------------------------------------------

void TCustomDataGrid::SetDefaultRowHeight(int height)
{
    FDefaultRowHeight = height;
    verticalHeader()->setDefaultSectionSize(height);
    // Replaces heights set for single rows as well. Hidden rows are left out, as SetRowHidden
    // gives them this height when they are shown.
    for (int row = 1; row < FRowCount; ++row)
        if (!isRowHidden(row - 1))
            setRowHeight(row - 1, height);
}

int TCustomDataGrid::HeaderHeight() const
{
    // The stored height survives while the header is hidden, and -1 reports the hidden state, as
    // RowHeights does for data rows.
    return HasOption(goHeaderVisible) ? FHeaderHeight : -1;
}

void TCustomDataGrid::SetHeaderHeight(int height)
{
    FHeaderHeight = height;
    FHeader->SetHeight(height);
    // The view has to lay out its header and viewport again for the new height.
    updateGeometries();
}

int TCustomDataGrid::ColWidths(int col) const
{
    if (col < 0 || col >= ColCount())
        RaiseIndexError();
    return columnWidth(col);
}

void TCustomDataGrid::SetColWidths(int col, int width)
{
    if (col < 0 || col >= ColCount())
        RaiseIndexError();
    // Goes through the column so that its bounds apply: a width of 5 with a minimum of 20 shows as
    // 20. ColWidths reads the width on screen, not the one asked for.
    FColumns->Items(col)->SetWidth(width);
}

int TCustomDataGrid::RowHeights(int row) const
{
    if (row < 0 || row >= FRowCount)
        RaiseIndexError();
    if (row == 0)
        return HeaderHeight();
    return isRowHidden(row - 1) ? -1 : rowHeight(row - 1);
}

void TCustomDataGrid::SetRowHeights(int row, int height)
{
    if (row < 0 || row >= FRowCount)
        RaiseIndexError();
    if (row == 0) {
        SetHeaderHeight(height);
        return;
    }
    // A negative height hides the row, matching the -1 that RowHeights returns for it. For row 1
    // this also makes HasData false.
    if (height < 0) {
        if (row == Row())
            HideEditor();
        SetRowHidden(row, true);
        return;
    }
    // Must come first, because showing the row resets it to the default height.
    SetRowHidden(row, false);
    setRowHeight(row - 1, height);
}

void TCustomDataGrid::SetFixedColor(const QColor& color)
{
    FFixedColor = color;
    viewport()->update();
}

void TCustomDataGrid::SetOptions(TGridOptions options)
{
    FOptions = options;
    FHeader->setVisible(HasOption(goHeaderVisible));
    // The view can only switch all its grid lines together, so either option turns them on.
    setShowGrid(HasOption(goVertLine) || HasOption(goHorzLine));
    FHeader->setSectionResizeMode(HasOption(goColSizing) ? QHeaderView::Interactive : QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(HasOption(goRowSizing) ? QHeaderView::Interactive : QHeaderView::Fixed);
    FHeader->setSectionsMovable(HasOption(goColMoving));
    // Without goEditing the editor mode is forced off, and goAlwaysShowEditor has no effect. With
    // goEditing alone the current mode is left as it is.
    if (!HasOption(goEditing)) {
        HideEditor();
        FEditorMode = false;
    } else if (HasOption(goAlwaysShowEditor)) {
        FEditorMode = true;
        UpdateEdit();
    }
}

void TCustomDataGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    // Runs after the base call, when the viewport has its new width, so that an auto-sized last
    // column fills it. The editor follows last because the cells may have moved.
    ApplyColumnWidths();
    PositionEditor();
}

void TCustomDataGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    PositionEditor();
}

void TCustomDataGrid::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    // An empty grid has no visible cell to show the focus, so a frame one default row high is
    // drawn across the top instead.
    if (!HasData() && hasFocus()) {
        QPainter painter(viewport());
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = QRect(0, 0, viewport()->width(), FDefaultRowHeight);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}
