// The sparse cell store of the data grid: text cells with an object slot each,
// a row allocated only when its first cell is written; unwritten cells read empty.
#pragma once

#include "panelkit_export.h"

#include <memory>
#include <string>
#include <vector>

class PANELKIT_EXPORT TGridCells {
public:
    const std::string& Text(int col, int row) const;
    void* Object(int col, int row) const;
    void SetText(int col, int row, const std::string& text);
    void SetObject(int col, int row, void* object);

    bool RowAllocated(int row) const;
    // Forgets every cell of the row.
    void ClearRow(int row);
    // Forgets every row from `row` on, and every cell from column `col` on.
    void TruncateRows(int row);
    void TruncateColumns(int col);
    // Moves the row's cells to `to`, shifting the rows between.
    void MoveRow(int from, int to);
    void Clear() { FRows.clear(); }

private:
    struct Cell {
        std::string text;
        void* object = nullptr;
    };
    using Row = std::vector<Cell>;
    Cell& At(int col, int row);
    const Cell* Find(int col, int row) const;

    std::vector<std::unique_ptr<Row>> FRows;
};
