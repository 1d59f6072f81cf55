// The friction grid: the ten friction numbers of a wagon as two rows ("gerade",
// "seitlich") of five numbers, each cell with a default and optional limits.
#pragma once

#include "components/ControlMessages.h"
#include "components/MeasuredEdit.h"
#include "editkit_export.h"

#include <QTableWidget>

#include <array>
#include <functional>

class TFrictionGrid;

using TValueChangedEvent = std::function<void(TFrictionGrid* sender, int row, int col, double value)>;

class EDITKIT_EXPORT TFrictionGrid : public QTableWidget, public TMessageTarget {
    Q_OBJECT
public:
    static constexpr int DataCols = 5;
    static constexpr int Rows = 2;

    explicit TFrictionGrid(QWidget* parent = nullptr);
    ~TFrictionGrid() override;

    // Grid columns including the caption column, and rows; both fixed.
    int ColCount() const { return DataCols + 1; }
    int RowCount() const { return Rows; }

    TDefaultValueType HasDefaultValue() const { return FHasDefaultValue; }
    // dvDynamic is ignored.
    void SetHasDefaultValue(TDefaultValueType type);
    TPackedID ID() const { return FID; }
    void SetID(TPackedID id) { FID = id; }
    TValueChangedEvent OnValueChanged;

    // `col` is the data column 0..4 throughout.
    static int Index(int row, int col) { return row * DataCols + col; }
    double GetValue(int row, int col) const { return FValues.at(Index(row, col)); }
    // Rounds to six decimals; stores, shows and reports the value when it
    // differs from the stored one or the cell is empty.
    void SetValue(int row, int col, double value);
    // Empties the cell's text (a value not in the file); the stored value stays.
    void ClearText(int row, int col);
    double GetDefVal(int row, int col) const { return FDefaults.at(Index(row, col)); }
    double GetMinVal(int row, int col) const { return FMinima.at(Index(row, col)); }
    double GetMaxVal(int row, int col) const { return FMaxima.at(Index(row, col)); }
    void SetDefVal(int row, int col, double value);
    void SetMinVal(int row, int col, double value);
    void SetMaxVal(int row, int col, double value);
    // The shown text of a data cell.
    QString CellText(int row, int col) const;

    LRESULT HandleMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

private:
    bool Limited(int index) const { return FMinima[index] != 0 || FMaxima[index] != 0; }
    double Limit(int index, double value) const;
    void LimitCell(int index);
    void ApplyDefValue(double base);

    using TCells = std::array<double, Rows * DataCols>;
    TCells FDefaults{150, 1, -1, 0, 1, 5.1, 1, -1, 0, 1};
    TCells FMinima{};
    TCells FMaxima{};
    TCells FValues{};
    TDefaultValueType FHasDefaultValue = dvFixed;
    TPackedID FID = 0;
};
