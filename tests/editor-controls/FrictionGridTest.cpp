/*
 * Checks a grid of two rows with five friction values each, behind a first column of captions. A
 * cell has a value, a default, optional limits and a text, and the text may be empty while the
 * value is not 0. SetValue rounds and limits, then shows and reports the result if something
 * changed. A message applies the defaults to the cells, in a way that depends on the grid's
 * default type.
 */
#include "editor-controls/FrictionGrid.h"

#include "components/ControlMessages.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

// Collects the reports of one grid. The callback holds the address of this object, so a recorder
// must not be copied or moved and has to live as long as the grid can still report.
struct Recorder {
    explicit Recorder(TFrictionGrid& grid)
    {
        grid.OnValueChanged = [this](TFrictionGrid*, int row, int col, double value) {
            events.emplace_back(row, col, value);
        };
    }
    std::vector<std::tuple<int, int, double>> events;
};

TEST(FrictionGrid, LayoutCaptionsAndDefaults)
{
    TFrictionGrid grid;
    // Value columns are counted without the captions: five values and one caption column make 6.
    EXPECT_EQ(grid.ColCount(), 6);
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.columnCount(), 6);
    EXPECT_EQ(grid.item(0, 0)->text(), "gerade");
    EXPECT_EQ(grid.item(1, 0)->text(), "seitlich");
    EXPECT_EQ(grid.columnWidth(1), 49);
    EXPECT_EQ(grid.rowHeight(1), 18);
    const double defaults[2][5] = {{150, 1, -1, 0, 1}, {5.1, 1, -1, 0, 1}};
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 5; ++col) {
            EXPECT_EQ(grid.GetDefVal(row, col), defaults[row][col]);
            EXPECT_EQ(grid.GetValue(row, col), 0);
            EXPECT_TRUE(grid.CellText(row, col).isEmpty());
        }
    // Cells are numbered row by row with five to a row: 1 * 5 + 2 = 7.
    EXPECT_EQ(TFrictionGrid::Index(1, 2), 7);
    EXPECT_EQ(grid.HasDefaultValue(), dvFixed);
}

TEST(FrictionGrid, SetValueRoundsShowsAndReportsOnlyChanges)
{
    TFrictionGrid grid;
    Recorder rec(grid);
    grid.SetValue(0, 2, 12.3456789);
    // Rounded to six decimals; 12.3456791 below gives the same 12.345679 and so counts as no
    // change.
    EXPECT_DOUBLE_EQ(grid.GetValue(0, 2), 12.345679);
    EXPECT_EQ(grid.CellText(0, 2), "12.345679");
    ASSERT_EQ(rec.events.size(), 1u);
    EXPECT_EQ(std::get<0>(rec.events[0]), 0);
    EXPECT_EQ(std::get<1>(rec.events[0]), 2);
    EXPECT_DOUBLE_EQ(std::get<2>(rec.events[0]), 12.345679);
    grid.SetValue(0, 2, 12.3456789);
    grid.SetValue(0, 2, 12.3456791);  // same after rounding
    EXPECT_EQ(rec.events.size(), 1u);
    // An empty cell with value 0 still takes and reports a first 0.
    grid.SetValue(1, 4, 0);
    EXPECT_EQ(grid.CellText(1, 4), "0");
    EXPECT_EQ(rec.events.size(), 2u);
}

TEST(FrictionGrid, LimitsApplyOnlyWhenOneIsSet)
{
    TFrictionGrid grid;
    Recorder rec(grid);
    grid.SetValue(0, 0, 150);
    EXPECT_EQ(grid.GetValue(0, 0), 150);
    // With both limits at 0 none applied, which is why 150 was accepted. Setting one puts the pair
    // in force, here 0 to 100.
    grid.SetMaxVal(0, 0, 100);
    // The stored value and the default are limited; the text stays.
    EXPECT_EQ(grid.GetValue(0, 0), 100);
    EXPECT_EQ(grid.GetDefVal(0, 0), 100);
    EXPECT_EQ(grid.CellText(0, 0), "150");
    grid.SetValue(0, 0, 250);
    EXPECT_EQ(grid.GetValue(0, 0), 100);
    EXPECT_EQ(grid.CellText(0, 0), "100");
    EXPECT_DOUBLE_EQ(std::get<2>(rec.events.back()), 100);
    grid.SetMinVal(0, 1, -5);
    grid.SetDefVal(0, 1, 7);  // the maximum 0 is in force together with -5
    // Only the minimum was set, so the range is -5 to 0 and the default 7 is cut to 0. Column 3
    // below has no limits and keeps its 7.
    EXPECT_EQ(grid.GetDefVal(0, 1), 0);
    grid.SetDefVal(0, 3, 7);
    EXPECT_EQ(grid.GetDefVal(0, 3), 7);
}

TEST(FrictionGrid, ApplyDefValueByDefaultType)
{
    // A fixed default ignores the base and gives 150, a calculated one is multiplied by it (150 *
    // 2 = 300), and without defaults the cell is emptied but its value stays 42.
    struct Case {
        TDefaultValueType type;
        double base;
        double expected00;  // value of cell (0, 0) afterwards
        bool emptied;
    };
    const Case cases[] = {
        {dvFixed, 3, 150, false},
        {dvCalculated, 2, 300, false},
        {dvNone, 2, 42, true},
    };
    for (const Case& c : cases) {
        TFrictionGrid grid;
        grid.SetValue(0, 0, 42);
        grid.SetHasDefaultValue(c.type);
        SendMessage(&grid, MMApplyDefValue, DoubleParam(c.base));
        EXPECT_EQ(grid.GetValue(0, 0), c.expected00) << c.type;
        EXPECT_EQ(grid.CellText(0, 0).isEmpty(), c.emptied) << c.type;
        if (!c.emptied) {
            EXPECT_DOUBLE_EQ(grid.GetValue(1, 0), 5.1 * (c.type == dvCalculated ? c.base : 1));
        }
    }
}

TEST(FrictionGrid, EmptiedCellReportsTheSameValueAgain)
{
    TFrictionGrid grid;
    Recorder rec(grid);
    grid.SetValue(0, 3, 4);
    grid.SetHasDefaultValue(dvNone);
    SendMessage(&grid, MMApplyDefValue, DoubleParam(1));
    // Counted after the cells were emptied, so only the report of the repeated 4 is measured. The
    // stored value is still 4; the empty text makes it a change.
    const auto before = rec.events.size();
    grid.SetValue(0, 3, 4);
    EXPECT_EQ(rec.events.size(), before + 1);
    EXPECT_EQ(grid.CellText(0, 3), "4");
}

TEST(FrictionGrid, DynamicDefaultIsIgnoredAndIdIsAnswered)
{
    TFrictionGrid grid;
    grid.SetHasDefaultValue(dvCalculated);
    // The type set before stays in force, so the first call is needed to tell a refusal from the
    // grid's initial fixed type.
    grid.SetHasDefaultValue(dvDynamic);
    EXPECT_EQ(grid.HasDefaultValue(), dvCalculated);
    grid.SetID(321);
    EXPECT_EQ(SendMessage(&grid, WMGetSimID), 321);
}

}  // namespace
