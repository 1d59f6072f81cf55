// The diesel pages of the editor window on a diesel engine: filling, the
// gearbox with its grid and rules, and the exhaust grid.
#include "EngViewTestSupport.h"

#include "components/GridCtrls.h"
#include "components/MeasuredEdit.h"
#include "editor-controls/CRVControls.h"
#include "editor-controls/CRVUpDown.h"
#include "model/Effects.h"
#include "model/Engine.h"
#include "model/GearBox.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

using namespace engviewtest;

namespace {

// Each test opens the same diesel fixture in a shown window, acts through the page controls or
// grids, and then compares three things: what the window shows, what the model behind it holds
// and, where it matters, the text that saving gives. Every test opens its own window, so none
// relies on edits made by another.
class DieselPagesTest : public EngViewTest {
protected:
    TFrmEngView* OpenDiesel() { return OpenShown("diesel.eng.txt", "diesel.eng"); }
    // Looks the grid up through FView and not through a test's local variable, so a window must be
    // open first. The search stays within the content of the gearbox page.
    TDataGrid* Gears() { return FView->PageContent(piDieselGearbox)->findChild<TDataGrid*>("GrdGearParams"); }
};

}  // namespace

// Pins the fixture values that the other tests start from, along with which controls are enabled
// for them.
TEST_F(DieselPagesTest, FillingShowsEngineGearsAndExhausts)
{
    TFrmEngView* view = OpenDiesel();
    ASSERT_NE(view, nullptr);
    // A mask test against a range passes if at least one page of the range is offered; the negated
    // form for steam demands that none is.
    EXPECT_TRUE(view->PageMask() & PageRange(piDieselEngine, piDieselGearbox));
    EXPECT_FALSE(view->PageMask() & PageRange(piSteamEngine, piSteamVars));

    EXPECT_EQ(view->ControlAs<TCRVRadioGroup>("RgrpDieselEngineType")->ItemIndex(), 2);
    EXPECT_EQ(Edit(view, "EdMaxDieselLevel")->text(), "3000");
    EXPECT_EQ(ConvShortDescription(Edit(view, "EdMaxDieselLevel")->GetMeasure()), "l");
    EXPECT_EQ(Edit(view, "EdCurrentDieselLevel")->text(), "2500");
    EXPECT_EQ(Edit(view, "EdDieselEngineMaxRPM")->text(), "1500");
    EXPECT_EQ(Edit(view, "EdGearBoxNumberOfGears")->text(), "3");

    TDataGrid* grid = Gears();
    ASSERT_NE(grid, nullptr);
    // One heading row plus three gears. Grid rows therefore count gears from 1, while the model's
    // gear arrays count from 0. Columns 1 and 2 hold the speed and its unit, columns 3 and 4 the
    // force and its unit.
    ASSERT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(grid->Cells(0, 1), "1");
    EXPECT_EQ(grid->Cells(1, 2), "60");
    EXPECT_EQ(grid->Cells(2, 2), "km/h");
    EXPECT_EQ(grid->Cells(3, 3), "50");
    EXPECT_EQ(grid->Cells(4, 3), "kN");

    // Braking on one gear offers the direct drive gear, up to the gear count.
    auto* braking = view->ControlAs<TCRVRadioGroup>("RgrpGearBoxEngineBraking");
    EXPECT_TRUE(braking->isEnabled());
    EXPECT_EQ(braking->ItemIndex(), gebDirectDrive);
    EXPECT_TRUE(Edit(view, "EdGearBoxDirectDriveGear")->isEnabled());
    EXPECT_EQ(Edit(view, "EdGearBoxDirectDriveGear")->text(), "2");
    EXPECT_EQ(view->ControlAs<TCRVUpDown>("UpdGearBoxDirectDriveGear")->Max(), 3);
    EXPECT_TRUE(Edit(view, "EdGearBoxUpGearProportion")->isEnabled());

    auto* exhausts = view->PageContent(piDieselEffects)->findChild<TDataGrid*>("GrdDieselFX");
    ASSERT_NE(exhausts, nullptr);
    ASSERT_EQ(exhausts->RowCount(), 2);
    EXPECT_EQ(exhausts->Cells(1, 1), "(0.5, 4.2, 1.8)");
    EXPECT_EQ(exhausts->Cells(3, 1), "0.2");
    EXPECT_TRUE(view->ControlAs<QPushButton>("BtnAddDieselEffect")->isEnabled());
    EXPECT_TRUE(view->ControlAs<QPushButton>("BtnDelDieseleffect")->isEnabled());
    // Filling sets many controls whose change handlers also serve the user's edits; none of that
    // may count as a change to the document.
    EXPECT_EQ(FDoc->Modified(), 0);

    // The gear arrays lead to the gear grid.
    EXPECT_EQ(view->ControlList().Find(208), grid);
    EXPECT_EQ(view->ControlList().Find(209), grid);
}

// The count field drives the model, the grid's rows and the limit of the direct drive gear
// together, so each step checks more than one of them.
TEST_F(DieselPagesTest, TheGearCountAddsAndRemovesGearsUpToTwenty)
{
    TFrmEngView* view = OpenDiesel();
    ASSERT_NE(view, nullptr);
    TGearBox* gearBox = view->Engine()->GetGearBox();
    TMeasuredEdit* count = Edit(view, "EdGearBoxNumberOfGears");

    // 25 is cut to 20, which gives 21 grid rows with the heading, and the direct drive limit
    // follows the cut value, not the typed one.
    count->setText("25");
    EXPECT_EQ(gearBox->GetNumberOfGears(), 20);
    EXPECT_EQ(Gears()->RowCount(), 21);
    EXPECT_EQ(Gears()->Cells(1, 20), "0");
    EXPECT_EQ(view->ControlAs<TCRVUpDown>("UpdGearBoxDirectDriveGear")->Max(), 20);
    EXPECT_GT(FDoc->Modified(), 0);

    // Gears given back after a smaller count start at zero in the file too.
    count->setText("2");
    EXPECT_EQ(gearBox->GetNumberOfGears(), 2);
    count->setText("3");
    // Index 2 is the third gear, the one dropped by the count of 2 and given back by the count of
    // 3; the grid shows it in row 3.
    EXPECT_DOUBLE_EQ(gearBox->GetMaxSpeedForGears(2)->GetDoubleVal(), 0);
    EXPECT_EQ(Gears()->Cells(1, 3), "0");

    // Without gears the grid has no data, and engine braking is disabled together with its gear
    // field.
    count->setText("0");
    EXPECT_EQ(gearBox->GetNumberOfGears(), 0);
    EXPECT_FALSE(Gears()->HasData());
    EXPECT_FALSE(view->ControlAs<TCRVRadioGroup>("RgrpGearBoxEngineBraking")->isEnabled());
    EXPECT_FALSE(Edit(view, "EdGearBoxDirectDriveGear")->isEnabled());
}

TEST_F(DieselPagesTest, GearCellsSetSpeedForceAndUnit)
{
    TFrmEngView* view = OpenDiesel();
    ASSERT_NE(view, nullptr);
    view->SelectPage(piDieselGearbox);
    QApplication::processEvents();
    TGearBox* gearBox = view->Engine()->GetGearBox();
    TDataGrid* grid = Gears();

    TXInplaceEdit* editor = EditCell(grid, 1, 1);
    editor->setText("36");
    EXPECT_DOUBLE_EQ(gearBox->GetMaxSpeedForGears(0)->GetDoubleVal(), 36);
    EXPECT_GT(FDoc->Modified(), 0);

    // km/h to m/s turns 36 into 10.
    editor = EditCell(grid, 2, 1);
    editor->DropDown();
    ASSERT_TRUE(editor->ListVisible());
    // Row 0 of the unit list is metres per second; closing with true accepts the choice.
    editor->PopupList()->setCurrentRow(0);
    editor->CloseUp(true);
    // The speed stays the same while its number changes: 36 / 3.6 = 10. Cell, stored number and
    // stored unit must all change together, or the gear would get a different speed.
    EXPECT_EQ(grid->Cells(1, 1), "10");
    EXPECT_DOUBLE_EQ(gearBox->GetMaxSpeedForGears(0)->GetDoubleVal(), 10);
    EXPECT_EQ(gearBox->GetMaxSpeedForGears(0)->Measure(), suMeterPerSec);

    editor = EditCell(grid, 3, 2);
    // Clearing a force cell stores a zero that still counts as assigned, rather than taking the
    // value away.
    editor->setText("");
    EXPECT_DOUBLE_EQ(gearBox->GetMaxTractiveForceForGears(1)->GetDoubleVal(), 0);
    EXPECT_TRUE(gearBox->GetMaxTractiveForceForGears(1)->Assigned());

    const std::string text = Saved();
    // Speeds are written in miles per hour: 10 m/s and 60 km/h.
    EXPECT_NE(text.find("GearBoxMaxSpeedForGears ( 22.36936"), std::string::npos) << text;
    // The second gear still has the fixture's 60 km/h, so gears with different units are each
    // converted on their own when saved.
    EXPECT_NE(text.find(" 37.28227"), std::string::npos) << text;
}

TEST_F(DieselPagesTest, EngineBrakingAndShiftingRadioGroups)
{
    TFrmEngView* view = OpenDiesel();
    ASSERT_NE(view, nullptr);
    auto* braking = view->ControlAs<TCRVRadioGroup>("RgrpGearBoxEngineBraking");
    braking->Button(gebNone)->click();
    EXPECT_EQ(EngineValue(view, 216)->GetEnumVal(), gebNone);
    EXPECT_FALSE(Edit(view, "EdGearBoxDirectDriveGear")->isEnabled());
    EXPECT_GT(FDoc->Modified(), 0);
    braking->Button(gebDirectDrive)->click();
    EXPECT_EQ(EngineValue(view, 216)->GetEnumVal(), gebDirectDrive);
    // The gear number 2 from the fixture outlasts the switch to no braking and back; only its
    // field was disabled meanwhile.
    EXPECT_EQ(EngineValue(view, 207)->GetIntVal(), 2);
    EXPECT_TRUE(Edit(view, "EdGearBoxDirectDriveGear")->isEnabled());
    Edit(view, "EdGearBoxDirectDriveGear")->setText("3");
    EXPECT_EQ(EngineValue(view, 207)->GetIntVal(), 3);

    view->ControlAs<TCRVRadioGroup>("RgrpGearBoxOperation")->Button(gboManual)->click();
    EXPECT_EQ(EngineValue(view, 215)->GetEnumVal(), gboManual);
    // Manual operation disables both shifting proportions; the fixture's own mode leaves the
    // up-shift one enabled.
    EXPECT_FALSE(Edit(view, "EdGearBoxUpGearProportion")->isEnabled());
    EXPECT_FALSE(Edit(view, "EdGearBoxDownGearProportion")->isEnabled());
    const std::string text = Saved();
    EXPECT_NE(text.find("GearBoxOperation ( manual )"), std::string::npos) << text;
    EXPECT_NE(text.find("GearBoxDirectDriveGear ( 3 )"), std::string::npos) << text;
}

// Follows the second exhaust from being added, through its edits, to its move into the first row
// when the other one is deleted.
TEST_F(DieselPagesTest, AtMostTwoExhaustsAreAddedAndDeletedRowsLeaveTheFile)
{
    TFrmEngView* view = OpenDiesel();
    ASSERT_NE(view, nullptr);
    view->SelectPage(piDieselEffects);
    QApplication::processEvents();
    auto* grid = view->PageContent(piDieselEffects)->findChild<TDataGrid*>("GrdDieselFX");
    auto* add = view->ControlAs<QPushButton>("BtnAddDieselEffect");
    auto* del = view->ControlAs<QPushButton>("BtnDelDieseleffect");
    TDieselSpecialEffects* effects = view->Engine()->GetEffects()->GetDieselEffects();

    add->click();
    ASSERT_EQ(effects->GetNumEffects(), 2);
    EXPECT_EQ(effects->GetEffect(1)->GetEffectType(), fxExhaust2);
    // A new exhaust starts with an empty vector, shown as (), and a zero in column 3.
    EXPECT_EQ(grid->Cells(1, 2), "()");
    EXPECT_EQ(grid->Cells(3, 2), "0");
    EXPECT_FALSE(add->isEnabled()) << "no third exhaust";

    // The direction of the second exhaust through the drop-down grid.
    EditCell(grid, 2, 2);
    grid->TogglePopupGrid();
    ASSERT_TRUE(grid->PopupGridVisible());
    TPopupGrid* popup = grid->PopupGrid();
    // Only the middle component is filled in, so the cell reads (, 1, ) with the outer two left
    // blank, and the number arrives as value 4 of the effect.
    popup->SetCells(1, 2, "1");
    grid->ClosePopupGrid(true);
    EXPECT_EQ(grid->Cells(2, 2), "(, 1, )");
    EXPECT_DOUBLE_EQ(effects->GetEffect(1)->GetValue(4), 1);
    TXInplaceEdit* editor = EditCell(grid, 3, 2);
    editor->setText("0.4");
    EXPECT_DOUBLE_EQ(effects->GetEffect(1)->GetValue(6), 0.4);

    // Deletion acts on the focused row, so the focus must move off the second exhaust, which was
    // just edited.
    grid->FocusCell(1, 1);
    del->click();
    ASSERT_EQ(effects->GetNumEffects(), 1);
    EXPECT_TRUE(add->isEnabled());
    EXPECT_TRUE(del->isEnabled());
    // The 0.4 typed in row 2 now stands in row 1, which shows that the right exhaust went.
    EXPECT_EQ(grid->Cells(3, 1), "0.4");
    std::string text = Saved();
    // The remaining exhaust keeps its own name in the file; moving up a row does not turn Exhaust2
    // into Exhaust1.
    EXPECT_EQ(text.find("Exhaust1"), std::string::npos) << text;
    EXPECT_NE(text.find("Exhaust2"), std::string::npos) << text;

    grid->FocusCell(1, 1);
    del->click();
    EXPECT_EQ(effects->GetNumEffects(), 0);
    // With no row left there is nothing to delete, so the button goes off with the last exhaust.
    EXPECT_FALSE(del->isEnabled());
    EXPECT_FALSE(grid->HasData());
}
