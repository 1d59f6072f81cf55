// The intake point grid of the freight page: filling, cell edits with units
// and freight types, adding and deleting rows, and which vehicles have it.
#include "EngViewTestSupport.h"

#include "components/GridCtrls.h"
#include "editor-controls/CRVControls.h"
#include "model/Wagon.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

using namespace engviewtest;

namespace {

// Gives null when the freight page holds no such grid, which the first test checks for.
TDataGrid* IntakeGrid(TFrmEngView* view)
{
    return view->PageContent(piFreight)->findChild<TDataGrid*>("GrdIntakePoint");
}

// What the grid does when the user leaves a changed cell.
void EditCell(TDataGrid* grid, int col, int row, const std::string& text)
{
    // Two steps are needed: the first puts the text into the cell, the second tells the form about
    // it as the grid would. Without the call the test would not rely on anything reaching the
    // model.
    grid->SetCells(col, row, text);
    grid->OnSetEditText(grid, col, row, text);
}

// Points count from 0 while row 0 of the grid is the header, so grid row 2 is point 1. Indexes 0
// and 1 are the two lengths and 2 is the freight type. The cast selects the const GetValue of the
// base class.
TSimValue* PointValue(TFrmEngView* view, int point, int index)
{
    return static_cast<const TSimObjBase*>(view->Wagon()->IntakePoints()->GetItem(point))->GetValue(index);
}

}  // namespace

TEST_F(EngViewTest, TheIntakeGridShowsOneRowPerIntakePointWithTheWagonsFreightTypes)
{
    TFrmEngView* view = Open("freight.wag.txt", "freight.wag");
    ASSERT_NE(view, nullptr);
    TDataGrid* grid = IntakeGrid(view);
    ASSERT_NE(grid, nullptr);
    // The header and three points.
    ASSERT_EQ(grid->RowCount(), 4);
    // Column 0 is a running number, columns 1 and 3 hold the lengths, each followed by its unit,
    // and column 5 holds the freight type. The loop takes rows[row - 1] because the header has no
    // entry here.
    const std::vector<std::vector<std::string>> rows = {
        {"1", "1.5", "m", "2", "m", "Uhlí"},
        {"2", "-2.5", "m", "1", "m", "Štěrk"},
        {"3", "4", "m", "0.5", "m", "Pošta"},
    };
    for (int row = 1; row <= 3; ++row)
        for (int col = 0; col < 6; ++col)
            EXPECT_EQ(grid->Cells(col, row), rows[row - 1][col]) << col << "/" << row;
    EXPECT_EQ(Texts(grid->Columns().Items(5)->DataList()),
              (std::vector<std::string>{"Zrní", "Uhlí", "Štěrk", "Písek", "Pošta"}));
    EXPECT_EQ(grid->Columns().Items(1)->Text(), "Vzdálenost");
    EXPECT_EQ(Texts(grid->Columns().Items(2)->DataList()), (std::vector<std::string>{"cm", "in", "m"}));
    EXPECT_TRUE(view->ControlAs<QPushButton>("BtnDelIntake")->isEnabled());
    // The grid's parent is the group around it, whose enabled state shows whether this vehicle can
    // have intake points.
    EXPECT_TRUE(grid->parentWidget()->isEnabled());
    EXPECT_EQ(FDoc->Modified(), 0);
}

TEST_F(EngViewTest, ChangingAnIntakeUnitConvertsTheNumberInGridAndModel)
{
    TFrmEngView* view = Open("freight.wag.txt", "freight.wag");
    ASSERT_NE(view, nullptr);
    TDataGrid* grid = IntakeGrid(view);
    // Column 2 is the unit of the number in column 1: 1.5 m becomes 150 cm, and the model takes
    // over both the number and the unit.
    EditCell(grid, 2, 1, "cm");
    EXPECT_EQ(grid->Cells(1, 1), "150");
    EXPECT_DOUBLE_EQ(PointValue(view, 0, 0)->GetDoubleVal(), 150);
    EXPECT_EQ(PointValue(view, 0, 0)->Measure(), duCentimeters);
    EXPECT_GT(FDoc->Modified(), 0);

    // Inches round to six decimals; anything but cm and in means metres.
    EditCell(grid, 4, 3, "in");
    EXPECT_EQ(grid->Cells(3, 3), "19.685039");
    EXPECT_DOUBLE_EQ(PointValue(view, 2, 1)->GetDoubleVal(), 19.685039);
    // The rounded inches give 19.685039 * 0.0254 = 0.49999999 m. The test expects 0.5 again, so
    // rounding has to work in this direction too.
    EditCell(grid, 4, 3, "m");
    EXPECT_DOUBLE_EQ(PointValue(view, 2, 1)->GetDoubleVal(), 0.5);
    EXPECT_EQ(PointValue(view, 2, 1)->Measure(), duMeters);

    // The file keeps the lengths: distances are written in metres.
    FDoc->Save(std::string());
    // The first point now stands at 150 cm in the grid and the model, yet the file must say 1.5.
    EXPECT_NE(ReadVehicleFile(FDir.File("freight.wag")).find("IntakePoint ( 1.5 2 FreightCoal )"), std::string::npos)
        << ReadVehicleFile(FDir.File("freight.wag"));
}

TEST_F(EngViewTest, IntakeCellEditsStoreNumbersAndFreightTypesAndEmptyCellsUnassign)
{
    TFrmEngView* view = Open("freight.wag.txt", "freight.wag");
    ASSERT_NE(view, nullptr);
    TDataGrid* grid = IntakeGrid(view);
    EditCell(grid, 1, 2, "-3.25");
    EXPECT_DOUBLE_EQ(PointValue(view, 1, 0)->GetDoubleVal(), -3.25);
    EditCell(grid, 3, 2, "1.75");
    EXPECT_DOUBLE_EQ(PointValue(view, 1, 1)->GetDoubleVal(), 1.75);
    EditCell(grid, 5, 2, "Písek");
    EXPECT_EQ(view->Wagon()->IntakePoints()->GetItem(1)->GetType(), ftFreightSand);
    // A name the freight wagon does not offer counts as the first freight type.
    EditCell(grid, 5, 2, "Voda");
    EXPECT_EQ(view->Wagon()->IntakePoints()->GetItem(1)->GetType(), ftFreightGrain);
    EXPECT_GT(FDoc->Modified(), 0);

    // Emptying a cell unassigns that one value only: the width goes while the distance of the same
    // point stays assigned.
    EditCell(grid, 3, 2, "");
    EXPECT_FALSE(PointValue(view, 1, 1)->Assigned());
    EXPECT_TRUE(PointValue(view, 1, 0)->Assigned());
    EditCell(grid, 5, 2, "");
    EXPECT_FALSE(PointValue(view, 1, 2)->Assigned());

    // A number that does not convert is reported and changes nothing.
    EditCell(grid, 1, 1, "1.2.3");
    EXPECT_EQ(FErrors.size(), 1u);
    FErrors.clear();
    EXPECT_DOUBLE_EQ(PointValue(view, 0, 0)->GetDoubleVal(), 1.5);
}

TEST_F(EngViewTest, AddingAndDeletingIntakePointsChangesModelAndFile)
{
    TFrmEngView* view = Open("freight.wag.txt", "freight.wag");
    ASSERT_NE(view, nullptr);
    TDataGrid* grid = IntakeGrid(view);
    auto* add = view->ControlAs<QPushButton>("BtnAddIntake");
    auto* del = view->ControlAs<QPushButton>("BtnDelIntake");

    // The last of three goes from the grid, the model and the file.
    ASSERT_TRUE(grid->FocusCell(1, 3));
    del->click();
    EXPECT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(view->Wagon()->IntakePoints()->Count(), 2);
    EXPECT_GT(FDoc->Modified(), 0);
    FDoc->Save(std::string());
    std::string text = ReadVehicleFile(FDir.File("freight.wag"));
    EXPECT_EQ(Count(text, "IntakePoint"), 2) << text;
    // SpecialMail is the type of the third point, so its absence shows that the right one was
    // removed.
    EXPECT_EQ(text.find("SpecialMail"), std::string::npos) << text;

    add->click();
    // A new point goes to the end with the next number, 0 as its distance and metres for both
    // lengths.
    ASSERT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(grid->Cells(0, 3), "3");
    EXPECT_EQ(grid->Cells(1, 3), "0");
    EXPECT_EQ(grid->Cells(2, 3), "m");
    EXPECT_EQ(grid->Cells(4, 3), "m");
    EXPECT_EQ(view->Wagon()->IntakePoints()->Count(), 3);
    EditCell(grid, 1, 3, "6");
    EditCell(grid, 3, 3, "0.8");
    EditCell(grid, 5, 3, "Zrní");
    FDoc->Save(std::string());
    text = ReadVehicleFile(FDir.File("freight.wag"));
    EXPECT_NE(text.find("IntakePoint ( 6 0.8 FreightGrain )"), std::string::npos) << text;

    // Deleting every row leaves the delete button disabled.
    for (int i = 0; i < 3; ++i) {
        // The remaining points move up after each deletion, so row 1 is the next one every time.
        ASSERT_TRUE(grid->FocusCell(1, 1));
        del->click();
    }
    EXPECT_FALSE(grid->HasData());
    EXPECT_EQ(view->Wagon()->IntakePoints()->Count(), 0);
    EXPECT_FALSE(del->isEnabled());
}

TEST_F(EngViewTest, VehiclesWithoutIntakePointsLoseThemAndTheGroup)
{
    TFrmEngView* view = Open("freight.wag.txt", "freight.wag");
    ASSERT_NE(view, nullptr);
    TDataGrid* grid = IntakeGrid(view);
    // Clicking the button takes the same way as the user, so the form reacts to the new type. The
    // points are removed from the model as well as from the grid, and a later change of type does
    // not bring them back.
    view->ControlAs<TCRVRadioGroup>("RgrpWagonType")->Button(wtCarriage)->click();
    EXPECT_FALSE(grid->HasData());
    EXPECT_EQ(view->Wagon()->IntakePoints()->Count(), 0);
    EXPECT_FALSE(grid->parentWidget()->isEnabled());
    EXPECT_FALSE(view->ControlAs<QPushButton>("BtnDelIntake")->isEnabled());
    FDoc->Save(std::string());
    EXPECT_EQ(ReadVehicleFile(FDir.File("freight.wag")).find("IntakePoint"), std::string::npos);

    // A tender takes water and coal; its coal is the fuel.
    view->ControlAs<TCRVRadioGroup>("RgrpWagonType")->Button(wtTender)->click();
    EXPECT_TRUE(grid->parentWidget()->isEnabled());
    EXPECT_EQ(Texts(grid->Columns().Items(5)->DataList()), (std::vector<std::string>{"Voda", "Uhlí"}));
    view->ControlAs<QPushButton>("BtnAddIntake")->click();
    // The same word means different types depending on the vehicle: the freight wagon's "Uhlí" is
    // saved as FreightCoal, the tender's is stored as ftFuelCoal.
    EditCell(grid, 5, 1, "Uhlí");
    EXPECT_EQ(view->Wagon()->IntakePoints()->GetItem(0)->GetType(), ftFuelCoal);

    // An engine offers diesel, a steam engine water and coal, an electric engine nothing.
    view->ControlAs<TCRVRadioGroup>("RgrpWagonType")->Button(wtEngine)->click();
    view->ControlAs<TCRVRadioGroup>("RgrpEngineType")->Button(etDiesel)->click();
    EXPECT_EQ(Texts(grid->Columns().Items(5)->DataList()), (std::vector<std::string>{"Nafta"}));
    view->ControlAs<TCRVRadioGroup>("RgrpEngineType")->Button(etSteam)->click();
    EXPECT_EQ(Texts(grid->Columns().Items(5)->DataList()), (std::vector<std::string>{"Voda", "Uhlí"}));
    // The point added for the tender is still there after the changes to diesel and steam. It goes
    // only with the electric engine, which has no list of types to offer.
    EXPECT_EQ(view->Wagon()->IntakePoints()->Count(), 1);
    view->ControlAs<TCRVRadioGroup>("RgrpEngineType")->Button(etElectric)->click();
    EXPECT_EQ(view->Wagon()->IntakePoints()->Count(), 0);
    EXPECT_FALSE(grid->parentWidget()->isEnabled());
}
