// What the steam and diesel effect grids share: the vector cells "(x, y, z)"
// with their drop-down grid of three numbers, and placing a grid in a page group.
#pragma once

#include <string>

class QWidget;
class TCustomDataGrid;
class TDataGrid;
class TEffect;
class TFrmEngView;

namespace effectgrid {

// Grid columns 1 and 2 show values 0 to 2 and 3 to 5 of an effect; column 3 value 6.
constexpr int OffsetCol = 1;
constexpr int DirectionCol = 2;
constexpr int OpeningCol = 3;
constexpr int OpeningValue = 6;

// "(x, y, z)" of three values from `first` on.
std::string VectorText(const TEffect* effect, int first);
// Sets up the columns of the vector cells: drop-down grids with the rows "x", "y", "z".
void SetVectorColumn(TDataGrid* grid, int col, const char* title);
// The drop-down grid opened on a vector cell: one fixed column with the row
// names and one floating-point column with the cell's numbers.
void OpenVectorGrid(TCustomDataGrid* grid, int col, TCustomDataGrid* popup, const std::string& cellText);
// The drop-down grid closed with acceptance: its numbers go to the effect
// through the window's setter, and `text` becomes the cell's new text.
void AcceptVectorGrid(TFrmEngView& view, TEffect* effect, int col, TCustomDataGrid* popup, std::string& text);
// The number of a cell; a text that is not a number counts as 0.
double NumberOrZero(const std::string& text);
// Puts the grid at the bottom of the page's group with that caption.
void PlaceInGroup(TFrmEngView& view, int page, const char* group, QWidget* grid);

}  // namespace effectgrid
