// The data grid's Qt side: the table model through which QTableView sees the
// grid's cells, and the header row whose height the grid sets. Only the grid's
// own sources use them.
#pragma once

#include <QAbstractTableModel>
#include <QHeaderView>

class TCustomDataGrid;

// The grid's cells as Qt's view sees them: model row r is grid row r + 1, the
// header row 0 is the horizontal header. The model keeps its own counts so
// that rows and columns change through the proper begin/end steps.
class TDataGridModel : public QAbstractTableModel {
public:
    explicit TDataGridModel(TCustomDataGrid* grid);

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : FRows; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : FCols; }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void SetRowCount(int rows);
    void RemoveRow(int row);
    void SetColCount(int cols);
    void CellChanged(int col, int row);
    void AllChanged();

private:
    TCustomDataGrid* FGrid;
    int FRows = 0;
    int FCols = 0;
};

// The header row: its height is the grid's HeaderHeight, whatever the font asks.
class TGridHeader : public QHeaderView {
public:
    explicit TGridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

    void SetHeight(int height);
    QSize sizeHint() const override;

private:
    int FHeight = 16;
};
