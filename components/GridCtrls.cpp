#include "components/GridCtrls.h"

#include "support/ExceptionDisplay.h"
#include "support/Strings.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace {

const char* const IndexOutOfRange = "Grid index out of range";

[[noreturn]] void RaiseIndexError()
{
    throw EInvalidGridOperation(IndexOutOfRange);
}

Qt::Alignment ToQt(TAlignment alignment)
{
    switch (alignment) {
    case taRightJustify: return Qt::AlignRight;
    case taCenter: return Qt::AlignHCenter;
    case taLeftJustify: break;
    }
    return Qt::AlignLeft;
}

std::string HexText(long long value)
{
    return QString::number(static_cast<uint32_t>(value), 16).toUpper().toStdString();
}

bool IsPrintable(const QKeyEvent* event)
{
    const QString text = event->text();
    return !text.isEmpty() && text[0].unicode() >= 32 && text[0].unicode() != 127 &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

} // namespace

EInvalidGridOperation::EInvalidGridOperation(const std::string& message) : Exception(message) {}

EInvalidGridOperation::~EInvalidGridOperation() = default;

// --- Model and header -------------------------------------------------------

// The grid's cells as Qt's view sees them: model row r is grid row r + 1, the
// header row 0 is the horizontal header. The model keeps its own counts so
// that rows and columns change through the proper begin/end steps.
class TDataGridModel : public QAbstractTableModel {
public:
    explicit TDataGridModel(TCustomDataGrid* grid) : QAbstractTableModel(grid), FGrid(grid) {}

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : FRows; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : FCols; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const int col = index.column();
        const int row = index.row() + 1;
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return QString::fromStdString(FGrid->Cells(col, row));
        case Qt::TextAlignmentRole:
            return static_cast<int>(ToQt(FGrid->FColumns->Items(col)->Alignment()) | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            if (col < FGrid->FixedCols())
                return FGrid->FixedColor();
            return {};
        case Qt::ForegroundRole:
            if (col >= FGrid->FixedCols() && FGrid->OnGetTextColor) {
                QColor color = FGrid->palette().color(QPalette::Text);
                FGrid->OnGetTextColor(FGrid, col, row, color);
                return color;
            }
            return {};
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= FCols)
            return {};
        if (role == Qt::DisplayRole)
            return QString::fromStdString(FGrid->Cells(section, 0));
        if (role == Qt::TextAlignmentRole)
            return static_cast<int>(ToQt(FGrid->FColumns->Items(section)->Alignment()) | Qt::AlignVCenter);
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        return index.column() < FGrid->FixedCols() ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    void SetRowCount(int rows)
    {
        if (rows > FRows) {
            beginInsertRows({}, FRows, rows - 1);
            FRows = rows;
            endInsertRows();
        } else if (rows < FRows) {
            beginRemoveRows({}, rows, FRows - 1);
            FRows = rows;
            endRemoveRows();
        }
    }

    void RemoveRow(int row)
    {
        beginRemoveRows({}, row, row);
        --FRows;
        endRemoveRows();
    }

    void SetColCount(int cols)
    {
        if (cols > FCols) {
            beginInsertColumns({}, FCols, cols - 1);
            FCols = cols;
            endInsertColumns();
        } else if (cols < FCols) {
            beginRemoveColumns({}, cols, FCols - 1);
            FCols = cols;
            endRemoveColumns();
        }
    }

    void CellChanged(int col, int row)
    {
        if (row == 0)
            emit headerDataChanged(Qt::Horizontal, col, col);
        else if (row - 1 < FRows && col < FCols)
            emit dataChanged(index(row - 1, col), index(row - 1, col));
    }

    void AllChanged()
    {
        if (FCols > 0) {
            emit headerDataChanged(Qt::Horizontal, 0, FCols - 1);
            if (FRows > 0)
                emit dataChanged(index(0, 0), index(FRows - 1, FCols - 1));
        }
    }

private:
    TCustomDataGrid* FGrid;
    int FRows = 0;
    int FCols = 0;
};

// The header row: its height is the grid's HeaderHeight, whatever the font asks.
class TGridHeader : public QHeaderView {
public:
    explicit TGridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

    void SetHeight(int height)
    {
        FHeight = height;
        updateGeometry();
    }

    QSize sizeHint() const override
    {
        QSize size = QHeaderView::sizeHint();
        size.setHeight(FHeight);
        return size;
    }

private:
    int FHeight = 16;
};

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
    FColumns->FItems.clear();
    FColumns->Add();
}

int TCustomDataGrid::FixedCols() const
{
    int fixed = 0;
    for (int i = 0; i < FColumns->Count(); ++i)
        if (FColumns->Items(i)->Fixed())
            ++fixed;
    return std::max(0, std::min(fixed, ColCount() - 1));
}

void TCustomDataGrid::ColumnChanged(int index)
{
    if (index < 0)
        return;
    HideEditor();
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
    FCells.TruncateColumns(ColCount());
    FModel->SetColCount(ColCount());
    for (int i = 0; i < ColCount(); ++i)
        FCells.SetText(i, 0, FColumns->Items(i)->Text());
    ApplyColumnWidths();
    FModel->AllChanged();
    --FStructureChange;
    UpdateEdit();
}

void TCustomDataGrid::ApplyColumnWidths()
{
    const int count = ColCount();
    int used = 0;
    for (int i = 0; i < count; ++i) {
        const TGridColumn* column = FColumns->Items(i);
        int width = column->EffectiveWidth();
        if (i == count - 1 && column->AutoSize())
            width = std::clamp(viewport()->width() - used, column->MinWidth(), column->MaxWidth());
        width = std::max(width, 0);
        if (FHeader->sectionSize(i) != width)
            FHeader->resizeSection(i, width);
        used += width;
    }
}

// --- Rows -------------------------------------------------------------------

void TCustomDataGrid::SetRowHidden(int row, bool hidden)
{
    if (row == 1)
        FRow1Hidden = hidden;
    QTableView::setRowHidden(row - 1, hidden);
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
    if (FUpdateCount == 0)
        FModel->CellChanged(col, row);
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
    if (FRow1Hidden) {
        SetRowHidden(1, false);
        row = 1;
    } else {
        SetRowCount(FRowCount + 1);
        row = FRowCount - 1;
    }
    BeginUpdate();
    if (FConsecNums)
        SetCells(0, row, std::to_string(FConsecNumStart + row - 1));
    const int offset = FConsecNums ? 1 : 0;
    TStrings texts;
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& value = values[i];
        const int col = i + offset;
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
    FocusCell(FirstDataCol(), row);
    if (row == 1)
        UpdateEdit();
}

void TCustomDataGrid::DeleteDataRow(int row)
{
    if (row < 1 || row >= FRowCount)
        RaiseIndexError();
    DeleteRow(row);
    if (FConsecNums)
        RenumberRows();
}

void TCustomDataGrid::DeleteRow(int row)
{
    HideEditor();
    const int col = Col();
    const int current = Row();
    if (FRowCount == 2) {
        SetRowCount(1);
        return;
    }
    ++FStructureChange;
    FCells.MoveRow(row, FRowCount - 1);
    FModel->RemoveRow(row - 1);
    --FRowCount;
    FCells.TruncateRows(FRowCount);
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
        if (FEditor->hasFocus())
            setFocus();
        delete FEditor;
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
    if (FUpdateCount > 0 && --FUpdateCount == 0) {
        FModel->AllChanged();
        viewport()->update();
    }
}

// --- Geometry -----------------------------------------------------------------

void TCustomDataGrid::SetDefaultRowHeight(int height)
{
    FDefaultRowHeight = height;
    verticalHeader()->setDefaultSectionSize(height);
    for (int row = 1; row < FRowCount; ++row)
        if (!isRowHidden(row - 1))
            setRowHeight(row - 1, height);
}

int TCustomDataGrid::HeaderHeight() const
{
    return HasOption(goHeaderVisible) ? FHeaderHeight : -1;
}

void TCustomDataGrid::SetHeaderHeight(int height)
{
    FHeaderHeight = height;
    FHeader->SetHeight(height);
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
    if (height < 0) {
        if (row == Row())
            HideEditor();
        SetRowHidden(row, true);
        return;
    }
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
    setShowGrid(HasOption(goVertLine) || HasOption(goHorzLine));
    FHeader->setSectionResizeMode(HasOption(goColSizing) ? QHeaderView::Interactive : QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(HasOption(goRowSizing) ? QHeaderView::Interactive : QHeaderView::Fixed);
    FHeader->setSectionsMovable(HasOption(goColMoving));
    if (!HasOption(goEditing)) {
        HideEditor();
        FEditorMode = false;
    } else if (HasOption(goAlwaysShowEditor)) {
        FEditorMode = true;
        UpdateEdit();
    }
}

// --- Current cell -----------------------------------------------------------

int TCustomDataGrid::Col() const
{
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
    bool canSelect = true;
    if (OnSelectCell)
        OnSelectCell(this, col, row, canSelect);
    return canSelect;
}

bool TCustomDataGrid::FocusCell(int col, int row)
{
    col = std::clamp(col, FirstDataCol(), std::max(FirstDataCol(), ColCount() - 1));
    row = std::clamp(row, 1, FRowCount - 1);
    const QModelIndex target = FModel->index(row - 1, col);
    if (currentIndex() == target)
        return true;
    if (!SelectCell(col, row))
        return false;
    UpdateText();
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    scrollTo(target);
    return true;
}

void TCustomDataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    UpdateEdit();
}

int TCustomDataGrid::VisibleRowCount() const
{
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
    return std::max(1, right - std::max(left, FixedCols()) + 1);
}

// --- Editor -------------------------------------------------------------------

void TCustomDataGrid::SetEditorMode(bool on)
{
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
    QWidget* active = window()->focusWidget();
    const bool activeGrid = active == this || (FEditor && active == FEditor);
    return activeGrid && CanEditModify();
}

bool TCustomDataGrid::CanEditModify()
{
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
    if (FStructureChange > 0 || FHidingEditor)
        return;
    if (!FEditorMode || !CanEditShow()) {
        HideEditor();
        return;
    }
    const bool hadFocus = hasFocus() || (FEditor && FEditor->hasFocus());
    if (!FEditor)
        FEditor = CreateEditor();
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
    if (now && (now == FPopupGrid || FPopupGrid->isAncestorOf(now)))
        return;
    if (now && now == FEditor) {
        // A click back on the editor: its button's release must not reopen the grid.
        FIgnoreButtonRelease = QApplication::mouseButtons() != Qt::NoButton;
        ClosePopupGrid(true);
        return;
    }
    ClosePopupGrid(false);
}

// --- Keyboard and mouse -----------------------------------------------------

bool TCustomDataGrid::event(QEvent* event)
{
    // F2 opens the cell editor while the grid has the focus, before any
    // command of the program bound to the same key.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F2 && key->modifiers() == Qt::NoModifier) {
            event->accept();
            return true;
        }
    }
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
        row = ctrl ? std::max(rowAt(0), 0) + 1 : row - VisibleRowCount();
        break;
    case Qt::Key_PageDown:
        if (ctrl) {
            const int bottom = rowAt(viewport()->height() - 1);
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
        if (HasOption(goEditing) && (event->key() == Qt::Key_Backspace || IsPrintable(event))) {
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
    if (FEditorMode && !FHidingEditor)
        UpdateEdit();
}

void TCustomDataGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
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
    if (!HasData() && hasFocus()) {
        QPainter painter(viewport());
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = QRect(0, 0, viewport()->width(), FDefaultRowHeight);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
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
    FOwner->ClosePopupGrid(true);
    return true;
}

void TPopupGrid::keyPressEvent(QKeyEvent* event)
{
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

// --- TXInplaceEdit ------------------------------------------------------------

TXInplaceEdit::TXInplaceEdit(TCustomDataGrid* grid) : TXCustomMaskedEdit(grid->viewport()), FGrid(grid)
{
    setFrame(false);
    hide();
    connect(this, &QLineEdit::textChanged, this, [this] { FGrid->UpdateText(); });
}

TXInplaceEdit::~TXInplaceEdit()
{
    delete FPopupList;
}

void TXInplaceEdit::UpdateContents()
{
    const int col = FGrid->Col();
    const int row = FGrid->Row();
    const TGridColumn* column = FGrid->Columns().Items(col);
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
    setGeometry(rect.adjusted(0, 0, -1, -1));
}

bool TXInplaceEdit::AtLeftSide() const
{
    const int length = static_cast<int>(text().size());
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int end = hasSelectedText() ? selectionEnd() : cursorPosition();
    return start == 0 && (end == 0 || end == length);
}

bool TXInplaceEdit::AtRightSide() const
{
    const int length = static_cast<int>(text().size());
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int end = hasSelectedText() ? selectionEnd() : cursorPosition();
    return end == length && (start == 0 || start == length);
}

bool TXInplaceEdit::event(QEvent* event)
{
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
        if (ctrl) {
            if (FGridButtonStyle == gbsDropDown)
                DropDown();
            else if (FGridButtonStyle != gbsNone)
                DoButtonClick();
            return;
        }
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
    if (isReadOnly() && (event->key() == Qt::Key_Delete || event->matches(QKeySequence::Paste) ||
                         event->matches(QKeySequence::Cut) || event->key() == Qt::Key_Backspace))
        return;
    if (IsPrintable(event) && !FGrid->CanEditAcceptKey(event->text()[0])) {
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
    if (event->reason() != Qt::PopupFocusReason)
        FGrid->UpdateText();
}

void TXInplaceEdit::DoButtonClick()
{
    switch (FGridButtonStyle) {
    case gbsEllipsis:
        if (FGrid->FIgnoreButtonRelease) {
            FGrid->FIgnoreButtonRelease = false;
            return;
        }
        FGrid->TogglePopupGrid();
        return;
    case gbsUser:
    case gbsUserEdit: {
        std::string data = text().toStdString();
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
    FClosingList = true;
    const QListWidgetItem* chosen = FPopupList->currentItem();
    const QString text = chosen ? chosen->text() : QString();
    FPopupList->hide();
    FClosingList = false;
    if (accept && chosen && FGrid->CanEditModify())
        setText(text);
}

// --- TPopupListBox ------------------------------------------------------------

TPopupListBox::TPopupListBox(TXInplaceEdit* editor) : QListWidget(nullptr), FEditor(editor)
{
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
