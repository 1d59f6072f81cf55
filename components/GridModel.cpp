/*
 * Lets Qt's table view read the grid without a copy of its cells. Text, alignment and colours are
 * fetched from the grid whenever the view asks for a role, so a changed cell needs only a
 * notification. The model's own state is a pair of counts, changed between the begin and end calls
 * through which the view keeps its selection and current index in step.
 */
#include "components/GridModel.h"

#include "components/GridCtrls.h"

namespace {

Qt::Alignment ToQt(TAlignment alignment)
{
    switch (alignment) {
    case taRightJustify: return Qt::AlignRight;
    case taCenter: return Qt::AlignHCenter;
    case taLeftJustify: break;
    }
    return Qt::AlignLeft;
}

} // namespace

TDataGridModel::TDataGridModel(TCustomDataGrid* grid) : QAbstractTableModel(grid), FGrid(grid) {}

QVariant TDataGridModel::data(const QModelIndex& index, int role) const
{
    const int col = index.column();
    const int row = index.row() + 1;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return QString::fromStdString(FGrid->Cells(col, row));
    case Qt::TextAlignmentRole:
        // Alignment belongs to the column, not the cell; headerData applies the same value, so a
        // heading lines up with its cells.
        return static_cast<int>(ToQt(FGrid->FColumns->Items(col)->Alignment()) | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        if (col < FGrid->FixedCols())
            return FGrid->FixedColor();
        return {};
    case Qt::ForegroundRole:
        if (col >= FGrid->FixedCols() && FGrid->OnGetTextColor) {
            // The handler starts from the palette's text colour, so one that leaves `color` alone
            // keeps the normal look.
            QColor color = FGrid->palette().color(QPalette::Text);
            FGrid->OnGetTextColor(FGrid, col, row, color);
            return color;
        }
        return {};
    default:
        return {};
    }
}

QVariant TDataGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= FCols)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromStdString(FGrid->Cells(section, 0));
    if (role == Qt::TextAlignmentRole)
        return static_cast<int>(ToQt(FGrid->FColumns->Items(section)->Alignment()) | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags TDataGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Fixed columns stay enabled so that they paint normally, but they cannot be selected.
    return index.column() < FGrid->FixedCols() ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void TDataGridModel::SetRowCount(int rows)
{
    if (rows > FRows) {
        // Qt takes an inclusive range: growing from 3 to 5 rows announces 3 to 4, shrinking from 5
        // to 3 also removes 3 to 4. FRows must change between the begin and end calls.
        beginInsertRows({}, FRows, rows - 1);
        FRows = rows;
        endInsertRows();
    } else if (rows < FRows) {
        beginRemoveRows({}, rows, FRows - 1);
        FRows = rows;
        endRemoveRows();
    }
}

void TDataGridModel::RemoveRow(int row)
{
    // `row` is a zero-based model row and must exist, since no check is made here.
    beginRemoveRows({}, row, row);
    --FRows;
    endRemoveRows();
}

void TDataGridModel::SetColCount(int cols)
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

void TDataGridModel::CellChanged(int col, int row)
{
    // `row` is a grid row: 0 refreshes a heading, 3 refreshes model row 2. Cells beyond the
    // model's counts send no signal.
    if (row == 0)
        emit headerDataChanged(Qt::Horizontal, col, col);
    else if (row - 1 < FRows && col < FCols)
        emit dataChanged(index(row - 1, col), index(row - 1, col));
}

void TDataGridModel::AllChanged()
{
    if (FCols > 0) {
        emit headerDataChanged(Qt::Horizontal, 0, FCols - 1);
        if (FRows > 0)
            emit dataChanged(index(0, 0), index(FRows - 1, FCols - 1));
    }
}

void TGridHeader::SetHeight(int height)
{
    // updateGeometry makes the layout ask sizeHint again, which is where the new height takes
    // effect.
    FHeight = height;
    updateGeometry();
}

QSize TGridHeader::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    size.setHeight(FHeight);
    return size;
}
