/*
 * Checks that the friction grid of the drives page, the model's values and the saved file agree.
 * The ten numbers are the values of parameter 321, shown as two rows of five. Changes come in
 * through the grid, through the unit control for the first row's third number, or through the
 * modal adjusting window, and are then read back from the model. Only the first row follows that
 * unit control, because the second row's speed is an angular one.
 */
#include "EngViewTestSupport.h"
#include "components/MeasuredEdit.h"
#include "editor-controls/FrictionGrid.h"
#include "editor/calc/FrmAdjustFriction.h"
#include "model/Wagon.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

using namespace engviewtest;

namespace {

// The index runs through the rows one after the other: row * 5 + column, so 0 to 4 are the first
// row and 5 to 9 the second.
TSimValue* FrictionValue(TFrmEngView* view, int index)
{
    return view->Wagon()->QueryValue(MakePackedID(321, index));
}

TFrictionGrid* Grid(TFrmEngView* view) { return view->Page(piDrives)->findChild<TFrictionGrid*>("GrdFriction"); }

TEST_F(EngViewTest, FrictionGridShowsTheFilesNumbersAndTheUnitsOfTheFirstRow)
{
    TFrmEngView* view = Open("friction.wag.txt", "friction.wag");
    ASSERT_NE(view, nullptr);
    TFrictionGrid* grid = Grid(view);
    ASSERT_NE(grid, nullptr);
    const double expected[2][5] = {{200, 0, -1, 0.5, 2}, {5.1, 1, -1, 0, 1}};
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 5; ++col)
            EXPECT_DOUBLE_EQ(grid->GetValue(row, col), expected[row][col]) << row << "/" << col;
    EXPECT_EQ(grid->CellText(0, 3), "0.5");
    auto* v2 = view->Page(piDrives)->findChild<TMeasure*>("MFrictionV2");
    ASSERT_NE(v2, nullptr);
    EXPECT_EQ(v2->Measure(), suMilesPerHour);
    EXPECT_NE(view->ControlAs<QPushButton>("BtnSetFriction"), nullptr);
    EXPECT_EQ(FDoc->Modified(), 0);
    // Navigation finds the grid by its sim id.
    view->ShowParameter(321);
    EXPECT_EQ(view->CurrentPage(), piDrives);
}

TEST_F(EngViewTest, FrictionGridChangesAreStoredAndSaved)
{
    TFrmEngView* view = Open("friction.wag.txt", "friction.wag");
    ASSERT_NE(view, nullptr);
    TFrictionGrid* grid = Grid(view);
    // Row 1, column 3 is value 1 * 5 + 3 = 8.
    grid->SetValue(1, 3, 7.25);
    EXPECT_DOUBLE_EQ(FrictionValue(view, 8)->GetDoubleVal(), 7.25);
    EXPECT_TRUE(FrictionValue(view, 8)->Assigned());
    EXPECT_NE(FDoc->Modified(), 0);
    FDoc->Save(std::string());
    const std::string saved = ReadVehicleFile(FDir.File("friction.wag"));
    EXPECT_NE(saved.find("5.1N/rad/s\t1\t-1rad/s\t7.25N/rad/s\t1"), std::string::npos) << saved;
}

TEST_F(EngViewTest, ChangingTheV2UnitConvertsPositiveSpeedsAndSetsOthersToMinusOne)
{
    TFrmEngView* view = Open("friction.wag.txt", "friction.wag");
    ASSERT_NE(view, nullptr);
    TFrictionGrid* grid = Grid(view);
    // 10 mph * 1.609344 = 16.09344 km/h once the unit is changed.
    grid->SetValue(0, 2, 10);
    auto* v2 = view->Page(piDrives)->findChild<TMeasure*>("MFrictionV2");
    v2->SetMeasure(suKmh);
    EXPECT_NEAR(grid->GetValue(0, 2), 16.09344, 1e-6);
    EXPECT_NEAR(FrictionValue(view, 2)->GetDoubleVal(), 16.09344, 1e-6);
    EXPECT_EQ(FrictionValue(view, 2)->Measure(), suKmh);
    // The sideways row counts in angular velocity and keeps its number.
    EXPECT_EQ(grid->GetValue(1, 2), -1);
    // Zero is not a positive speed, so the next change of unit replaces it with -1 instead of
    // converting it.
    grid->SetValue(0, 2, 0);
    v2->SetMeasure(suMeterPerSec);
    EXPECT_EQ(grid->GetValue(0, 2), -1);
    EXPECT_EQ(FrictionValue(view, 2)->GetDoubleVal(), -1);
}

TEST_F(EngViewTest, AdjustingARowStoresItsFiveNumbersWithTheChosenSpeedUnit)
{
    TFrmEngView* view = Open("friction.wag.txt", "friction.wag");
    ASSERT_NE(view, nullptr);
    TFrictionGrid* grid = Grid(view);
    // The current cell tells the button which row to adjust.
    grid->setCurrentCell(0, 1);
    // Queued before the click, because the click does not return until the modal window is closed.
    // The timer then fires while that window is open and works it.
    QTimer::singleShot(0, [] {
        auto* window = qobject_cast<TFrmAdjustFriction*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        EXPECT_DOUBLE_EQ(window->Value(0), 200);
        EXPECT_EQ(window->SpeedUnit(), suMilesPerHour);
        window->ClickPosition(0, -1000);  // c1 = 100
        // The 30 is entered while the unit is still mph. The change to km/h that follows converts
        // it to 30 * 1.609344 = 48.28032, so swapping these two steps would give another result.
        window->Edit(2)->SetValue(30);
        window->SpeedLabel()->SetMeasure(suKmh);
        window->AcceptButton()->click();
    });
    view->ControlAs<QPushButton>("BtnSetFriction")->click();
    EXPECT_EQ(grid->GetValue(0, 0), 100);
    EXPECT_DOUBLE_EQ(FrictionValue(view, 0)->GetDoubleVal(), 100);
    EXPECT_NEAR(FrictionValue(view, 2)->GetDoubleVal(), 48.28032, 1e-6);
    EXPECT_EQ(FrictionValue(view, 2)->Measure(), suKmh);
    EXPECT_EQ(view->Page(piDrives)->findChild<TMeasure*>("MFrictionV2")->Measure(), suKmh);
    // The fifth number was not touched in the window and must come back as it was.
    EXPECT_DOUBLE_EQ(FrictionValue(view, 4)->GetDoubleVal(), 2);
    EXPECT_NE(FDoc->Modified(), 0);
}

}  // namespace
