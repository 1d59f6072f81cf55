/*
 * Holds the grid's column descriptions and reports changes to the grid. A column finds its own
 * index through its collection and passes it on, while adding, deleting or clearing reports a
 * change of the whole set. Without a grid both stay silent.
 */
#include "components/GridColumns.h"

#include "components/GridCtrls.h"

#include <algorithm>

TGridColumn::TGridColumn(TGridColumns* owner) : FOwner(owner) {}

int TGridColumn::Index() const
{
    return FOwner->IndexOf(this);
}

void TGridColumn::Changed()
{
    if (TCustomDataGrid* grid = FOwner->Grid())
        grid->ColumnChanged(Index());
}

void TGridColumn::SetText(const std::string& text)
{
    FText = text;
    Changed();
}

void TGridColumn::SetWidth(int width)
{
    FWidth = width;
    Changed();
}

void TGridColumn::SetMinWidth(int width)
{
    // The two setters together keep FMinWidth <= FMaxWidth <= 10000, which std::clamp needs. With
    // a minimum of 50, a maximum of 30 is stored as 50.
    FMinWidth = std::min(width, FMaxWidth);
    Changed();
}

void TGridColumn::SetMaxWidth(int width)
{
    FMaxWidth = std::clamp(width, FMinWidth, 10000);
    Changed();
}

int TGridColumn::EffectiveWidth() const
{
    // The wished width is stored unbounded, so it comes back when the bounds widen again.
    return std::clamp(FWidth, FMinWidth, FMaxWidth);
}

void TGridColumn::SetAutoSize(bool autoSize)
{
    FAutoSize = autoSize;
    Changed();
}

void TGridColumn::SetAlignment(TAlignment alignment)
{
    FAlignment = alignment;
    Changed();
}

void TGridColumn::SetFixed(bool fixed)
{
    FFixed = fixed;
    Changed();
}

TGridColumns::TGridColumns(TCustomDataGrid* grid) : FGrid(grid) {}

TGridColumns::~TGridColumns() = default;

TGridColumn* TGridColumns::Items(int index) const
{
    if (index < 0 || index >= Count())
        throw EInvalidGridOperation(Format("List index out of bounds (%d)", index));
    return FItems[index].get();
}

TGridColumn* TGridColumns::Add()
{
    FItems.push_back(std::make_unique<TGridColumn>(this));
    if (FGrid)
        FGrid->ColumnsChanged();
    return FItems.back().get();
}

void TGridColumns::Delete(int index)
{
    // Called only for its range check, which throws before anything is erased.
    Items(index);
    FItems.erase(FItems.begin() + index);
    if (FGrid)
        FGrid->ColumnsChanged();
}

void TGridColumns::Clear()
{
    FItems.clear();
    if (FGrid)
        FGrid->ColumnsChanged();
}

int TGridColumns::IndexOf(const TGridColumn* column) const
{
    // A column that is not in this collection gives -1, which ColumnChanged ignores.
    for (int i = 0; i < Count(); ++i)
        if (FItems[i].get() == column)
            return i;
    return -1;
}
