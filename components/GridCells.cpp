/*
 * Keeps grid cells in a vector of optionally allocated rows, each only as long as its highest
 * written column. Reads go through Find, which never allocates, and writes through At, which grows
 * the store as needed. Growing may move cells, so references into the store should not be held
 * across writes.
 */
#include "components/GridCells.h"

#include <algorithm>

namespace {
const std::string EmptyText;
}

const TGridCells::Cell* TGridCells::Find(int col, int row) const
{
    // A null result covers negative, unallocated and too short alike; the readers turn it into an
    // empty text or a null object.
    if (row < 0 || col < 0 || row >= static_cast<int>(FRows.size()) || !FRows[row])
        return nullptr;
    const Row& cells = *FRows[row];
    return col < static_cast<int>(cells.size()) ? &cells[col] : nullptr;
}

TGridCells::Cell& TGridCells::At(int col, int row)
{
    // Both indexes must be non-negative here, as only the upper ends are handled.
    if (row >= static_cast<int>(FRows.size()))
        FRows.resize(row + 1);
    if (!FRows[row])
        FRows[row] = std::make_unique<Row>();
    Row& cells = *FRows[row];
    if (col >= static_cast<int>(cells.size()))
        cells.resize(col + 1);
    return cells[col];
}

const std::string& TGridCells::Text(int col, int row) const
{
    const Cell* cell = Find(col, row);
    return cell ? cell->text : EmptyText;
}

void* TGridCells::Object(int col, int row) const
{
    const Cell* cell = Find(col, row);
    return cell ? cell->object : nullptr;
}

void TGridCells::SetText(int col, int row, const std::string& text)
{
    // Clearing a cell that was never written must not allocate its row.
    if (text.empty() && !Find(col, row))
        return;
    At(col, row).text = text;
}

void TGridCells::SetObject(int col, int row, void* object)
{
    if (!object && !Find(col, row))
        return;
    At(col, row).object = object;
}

bool TGridCells::RowAllocated(int row) const
{
    return row >= 0 && row < static_cast<int>(FRows.size()) && FRows[row];
}

void TGridCells::ClearRow(int row)
{
    if (RowAllocated(row))
        FRows[row].reset();
}

void TGridCells::TruncateRows(int row)
{
    if (row < static_cast<int>(FRows.size()))
        FRows.resize(std::max(row, 0));
}

void TGridCells::TruncateColumns(int col)
{
    for (auto& cells : FRows)
        if (cells && col < static_cast<int>(cells->size()))
            cells->resize(std::max(col, 0));
}

void TGridCells::MoveRow(int from, int to)
{
    if (from == to || from < 0 || to < 0)
        return;
    const int needed = std::max(from, to) + 1;
    if (static_cast<int>(FRows.size()) < needed)
        FRows.resize(needed);
    // With rows A B C D, moving 1 to 3 gives A C D B; moving 3 to 1 gives A D B C.
    if (from < to)
        std::rotate(FRows.begin() + from, FRows.begin() + from + 1, FRows.begin() + to + 1);
    else
        std::rotate(FRows.begin() + to, FRows.begin() + from, FRows.begin() + from + 1);
}
