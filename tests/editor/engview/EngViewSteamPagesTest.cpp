// The steam pages of the editor window on a steam engine: filling, edits,
// the cylinder volume, injector types, the regulator and the effects grid.
#include "EngViewTestSupport.h"

#include "components/GridCtrls.h"
#include "components/MeasuredEdit.h"
#include "editor-controls/CRVControls.h"
#include "model/Effects.h"
#include "model/Engine.h"
#include "model/Injectors.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

using namespace engviewtest;

namespace {

std::string UnitText(TMeasuredEdit* edit) { return ConvShortDescription(edit->GetMeasure()); }

// Opens the steam fixture with its window on screen. The grid tests depend on that, because a Qt
// child widget such as the in-place editor counts as visible only when its window is shown.
class SteamPagesTest : public EngViewTest {
protected:
    TFrmEngView* OpenSteam() { return OpenShown("steam.eng.txt", "steam.eng"); }
};

}  // namespace

TEST_F(SteamPagesTest, FillingShowsTheFileInItsUnitsOnEverySteamPage)
{
    TFrmEngView* view = OpenSteam();
    ASSERT_NE(view, nullptr);
    // Filling the controls must not count as editing; the same check is repeated at the end, after
    // the pages have been read.
    EXPECT_EQ(FDoc->Modified(), 0);
    // True as soon as one page of the range is offered; it does not prove that the whole range is.
    EXPECT_TRUE(view->PageMask() & PageRange(piSteamEngine, piSteamVars));

    struct TCase {
        const char* Name;
        const char* Text;
        const char* Unit;  // nullptr: not checked
    };
    const TCase cases[] = {
        {"EdMaxTenderCoalMass", "9", "t"},
        {"EdMaxTenderWaterMass", "26000", "lb"},
        {"EdMaxBoilerPressure", "16", "bar"},
        {"EdNumberOfDamperSteps", "120", nullptr},
        {"EdCylinderStroke", "0.6", "m"},
        {"EdCylinderDiameter", "0.5", "m"},
        {"EdNumCylinders", "2", nullptr},
        {"EdRegulatorSecondValveStartPosition", "0.6", nullptr},
        {"EdInjectorLimits1_Press", "120", "psi"},
        {"EdInjectorLimits1_Max", "0.8", nullptr},
        {"EdEngineVarsSteam0", "800", nullptr},
        {"EdEngineVarsSteam8", "1", nullptr},
    };
    for (const TCase& c : cases) {
        TMeasuredEdit* edit = Edit(view, c.Name);
        ASSERT_NE(edit, nullptr) << c.Name;
        // Compared as text, so the number's formatting counts too: 0.6 must not appear as 0.60.
        EXPECT_EQ(edit->text().toStdString(), c.Text) << c.Name;
        if (c.Unit) {
            EXPECT_EQ(UnitText(edit), c.Unit) << c.Name;
        }
    }
    EXPECT_TRUE(view->ControlAs<TCRVCheckBox>("CbxIsTenderRequired")->isChecked());
    EXPECT_FALSE(view->ControlAs<TCRVCheckBox>("CbxSmokeCombustion")->isChecked());

    // A twin-port regulator offers the second valve's settings.
    EXPECT_EQ(view->ControlAs<TCRVRadioGroup>("RgrpRegulatorValveType")->ItemIndex(), 1);
    EXPECT_TRUE(Edit(view, "EdRegulatorSecondValveExponent")->isEnabled());

    // Each feed rate edit shows the parameter its injector uses.
    EXPECT_EQ(Edit(view, "EdInjector1FRM")->text(), "1.1");
    EXPECT_EQ(Edit(view, "EdInjector1FRM")->toolTip(), "Engine\\Injector1FeedRateMultiplierLive");
    EXPECT_EQ(Edit(view, "EdInjector2FRM")->text(), "0.9");
    EXPECT_EQ(Edit(view, "EdInjector2FRM")->toolTip(), "Engine\\Injector2FeedRateMultiplierExhaust");
    EXPECT_EQ(view->ControlAs<TCRVRadioGroup>("RgrpInjectorTypes2")->ItemIndex(), 1);

    auto* grid = view->PageContent(piSteamEffects)->findChild<TDataGrid*>("GrdSteamEffects");
    ASSERT_NE(grid, nullptr);
    // Row 0 holds the headings, so two effects make three rows. Cells takes the column first: 0 is
    // the effect type, 1 the offset, 2 the direction and 3 a single number.
    ASSERT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(grid->Cells(0, 1), "StackFX");
    EXPECT_EQ(grid->Cells(1, 1), "(0, 4.1, 3.2)");
    EXPECT_EQ(grid->Cells(2, 1), "(0, 1, 0)");
    EXPECT_EQ(grid->Cells(3, 1), "0.3");
    EXPECT_EQ(grid->Cells(0, 2), "CylindersFX");
    EXPECT_EQ(grid->Cells(1, 2), "(-1.2, 0.6, 4.5)");
    EXPECT_TRUE(view->ControlAs<QPushButton>("BtnDelSteamEffect")->isEnabled());
    EXPECT_EQ(FDoc->Modified(), 0);
}

TEST_F(SteamPagesTest, EditsChangeTheEngineAndEmptyEditsUnassign)
{
    TFrmEngView* view = OpenSteam();
    ASSERT_NE(view, nullptr);

    // Setting the text is enough; the engine's value follows without the edit losing focus.
    Edit(view, "EdMaxTenderCoalMass")->setText("10");
    EXPECT_DOUBLE_EQ(EngineValue(view, 304)->GetDoubleVal(), 10);
    EXPECT_GT(FDoc->Modified(), 0);

    // Direct setters of the edits without an id of their own.
    Edit(view, "EdNumberOfDamperSteps")->setText("150");
    EXPECT_EQ(EngineValue(view, 536)->GetIntVal(), 150);
    Edit(view, "EdEngineVarsSteam3")->setText("15");
    // The packed id names component 3 of parameter 587, counted from zero. It is the fourth number
    // of EngineVariables in the saved text below, after 800, 12 and 70.
    EXPECT_DOUBLE_EQ(EngineValue(view, MakePackedID(587, 3))->GetDoubleVal(), 15);

    // A flag kept as an integer.
    view->ControlAs<TCRVCheckBox>("CbxSmokeCombustion")->click();
    EXPECT_EQ(EngineValue(view, 296)->GetIntVal(), 1);

    Edit(view, "EdBoilerVolume")->clear();
    Edit(view, "EdNumberOfDamperSteps")->clear();
    // An empty edit leaves its value unassigned rather than zero, and an unassigned value is left
    // out of the saved file.
    EXPECT_FALSE(EngineValue(view, 268)->Assigned());
    EXPECT_FALSE(EngineValue(view, 536)->Assigned());
    const std::string text = Saved();
    EXPECT_EQ(text.find("BoilerVolume"), std::string::npos);
    EXPECT_EQ(text.find("NumberOfDamperSteps"), std::string::npos);
    EXPECT_NE(text.find("EngineVariables ( 800 12 70 15 "), std::string::npos) << text;
    EXPECT_NE(text.find("SmokeCombustion ( 1 )"), std::string::npos) << text;
}

// Follows the volume through both modes. While the box is checked, each changed dimension is
// written through to parameter 273; once unchecked, the volume changes only when its button is
// pressed and the question answered with yes.
TEST_F(SteamPagesTest, TheCylinderVolumeFollowsCountStrokeAndDiameterWhenComputedAutomatically)
{
    TFrmEngView* view = OpenSteam();
    ASSERT_NE(view, nullptr);
    TMeasuredEdit* volume = Edit(view, "EdCylinderVolume");
    EXPECT_EQ(UnitText(volume), "cu.ft");
    EXPECT_TRUE(volume->HasButton());
    // 0.5 m diameter, 0.6 m stroke, two cylinders: 0.2356 m³ = 8.32 ft³.
    EXPECT_NEAR(view->ComputedCylinderVolume(), 8.32, 0.01);

    view->ControlAs<TCRVCheckBox>("CbxAutoCalcCylinderVolume")->click();
    // In automatic mode the edit can neither be typed in nor offer its button, and the computed
    // volume is stored right away.
    EXPECT_TRUE(volume->isReadOnly());
    EXPECT_FALSE(volume->HasButton());
    EXPECT_NEAR(EngineValue(view, 273)->GetDoubleVal(), 8.32, 0.01);

    // Twice the cylinders doubles 8.32 to 16.64. Halving the diameter afterwards quarters that to
    // 4.16, since the diameter enters squared.
    Edit(view, "EdNumCylinders")->setText("4");
    EXPECT_EQ(EngineValue(view, 291)->GetIntVal(), 4);
    EXPECT_NEAR(EngineValue(view, 273)->GetDoubleVal(), 16.64, 0.02);
    Edit(view, "EdCylinderDiameter")->setText("0.25");
    EXPECT_NEAR(EngineValue(view, 273)->GetDoubleVal(), 4.16, 0.01);
    EXPECT_DOUBLE_EQ(EngineValue(view, 290)->GetDoubleVal(), 0.25);

    // Unchecked, the volume is typed again, and its button computes it on request.
    view->ControlAs<TCRVCheckBox>("CbxAutoCalcCylinderVolume")->click();
    EXPECT_FALSE(volume->isReadOnly());
    EXPECT_TRUE(volume->HasButton());
    // Half the stroke would mean 2.08, but the stored volume has to stay at 4.16 until it is asked
    // for.
    Edit(view, "EdCylinderStroke")->setText("0.3");
    EXPECT_NEAR(EngineValue(view, 273)->GetDoubleVal(), 4.16, 0.01) << "no longer automatic";
    // The recorder returns this answer to the next message box, so refusal is tried before consent
    // on the same pending change.
    FDialogs.Answer = mrNo;
    volume->OnButtonClick(volume);
    EXPECT_NEAR(EngineValue(view, 273)->GetDoubleVal(), 4.16, 0.01);
    FDialogs.Answer = mrYes;
    volume->OnButtonClick(volume);
    // One question per button press; checking and unchecking the box asked nothing.
    ASSERT_EQ(FDialogs.Texts.size(), 2u);
    EXPECT_EQ(FDialogs.Texts[0], (std::pair<TMsgDlgType, std::string>(mtConfirmation, "Vypočítat objem válců?")));
    // Four cylinders of 0.25 m diameter and 0.3 m stroke, half of the earlier 4.16.
    EXPECT_NEAR(EngineValue(view, 273)->GetDoubleVal(), 2.08, 0.01);
}

TEST_F(SteamPagesTest, ChoosingAnInjectorTypeMovesTheFeedRateToTheParameterInUse)
{
    TFrmEngView* view = OpenSteam();
    ASSERT_NE(view, nullptr);
    // The enum value serves as the button index, so the order of the buttons has to match the
    // enum.
    view->ControlAs<TCRVRadioGroup>("RgrpInjectorTypes1")->Button(itExhaustSteam)->click();
    EXPECT_EQ(EngineValue(view, 276)->GetEnumVal(), itExhaustSteam);
    TMeasuredEdit* feedRate = Edit(view, "EdInjector1FRM");
    EXPECT_EQ(feedRate->toolTip(), "Engine\\Injector1FeedRateMultiplierExhaust");
    // The 1.1 shown for the live steam parameter has moved to parameter 277, and the edit is now
    // bound there: the 1.3 typed next lands in the same place.
    EXPECT_DOUBLE_EQ(EngineValue(view, 277)->GetDoubleVal(), 1.1);
    feedRate->setText("1.3");
    EXPECT_DOUBLE_EQ(EngineValue(view, 277)->GetDoubleVal(), 1.3);

    const std::string text = Saved();
    // The first number is the new choice; the second is the other injector's type, untouched from
    // the fixture.
    EXPECT_NE(text.find("InjectorTypes ( 1 1 )"), std::string::npos) << text;
    EXPECT_NE(text.find("Injector1FeedRateMultiplierExhaust ( 1.3 )"), std::string::npos) << text;
    // The parameter no longer in use must vanish from the file instead of staying behind with the
    // old rate.
    EXPECT_EQ(text.find("Injector1FeedRateMultiplierLive"), std::string::npos) << text;
}

TEST_F(SteamPagesTest, TheSingleValveRegulatorDisablesTheSecondValve)
{
    TFrmEngView* view = OpenSteam();
    ASSERT_NE(view, nullptr);
    // The fixture starts with the second choice selected, so this click is a real change.
    view->ControlAs<TCRVRadioGroup>("RgrpRegulatorValveType")->Button(0)->click();
    EXPECT_EQ(EngineValue(view, 498)->GetEnumVal(), 0);
    EXPECT_FALSE(Edit(view, "EdRegulatorSecondValveStartPosition")->isEnabled());
    EXPECT_FALSE(Edit(view, "EdRegulatorSecondValveExponent")->isEnabled());
    EXPECT_GT(FDoc->Modified(), 0);
    view->ControlAs<TCRVRadioGroup>("RgrpRegulatorValveType")->Button(1)->click();
    EXPECT_TRUE(Edit(view, "EdRegulatorSecondValveStartPosition")->isEnabled());
}

// Takes one new effect through adding, typing and editing, checking the grid and the engine's
// effect list side by side. Effect n sits in grid row n + 1 because of the heading row, so the new
// effect 2 is row 3.
TEST_F(SteamPagesTest, SteamEffectsAreAddedTypedEditedAndDeleted)
{
    TFrmEngView* view = OpenSteam();
    ASSERT_NE(view, nullptr);
    view->SelectPage(piSteamEffects);
    QApplication::processEvents();
    auto* grid = view->PageContent(piSteamEffects)->findChild<TDataGrid*>("GrdSteamEffects");
    TSteamSpecialEffects* effects = view->Engine()->GetEffects()->GetSteamEffects();

    view->ControlAs<QPushButton>("BtnAddSteamEffect")->click();
    ASSERT_EQ(effects->GetNumEffects(), 3);
    // A new effect starts without a known type and with empty numbers, which the grid shows as a
    // bare pair of brackets.
    EXPECT_EQ(effects->GetEffect(2)->GetEffectType(), fxUnknown);
    EXPECT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(grid->Cells(1, 3), "()");
    EXPECT_GT(FDoc->Modified(), 0);

    // The type from the drop-down list.
    TXInplaceEdit* editor = EditCell(grid, 0, 3);
    editor->DropDown();
    ASSERT_TRUE(editor->ListVisible());
    editor->PopupList()->setCurrentRow(4);
    // Passing true accepts the chosen entry; only then is the effect's type checked.
    editor->CloseUp(true);
    EXPECT_EQ(effects->GetEffect(2)->GetEffectType(), fxWhistle);

    // The offset through its drop-down grid: x and z given, y left empty.
    editor = EditCell(grid, 1, 3);
    grid->TogglePopupGrid();
    ASSERT_TRUE(grid->PopupGridVisible());
    TPopupGrid* popup = grid->PopupGrid();
    EXPECT_EQ(popup->Cells(0, 2), "y");
    // The popup lists x, y and z in rows 1 to 3, with the names in column 0 and the values in
    // column 1.
    popup->SetCells(1, 1, "1.5");
    popup->SetCells(1, 3, "2");
    grid->ClosePopupGrid(true);
    EXPECT_EQ(grid->Cells(1, 3), "(1.5, , 2)");
    EXPECT_DOUBLE_EQ(effects->GetEffect(2)->GetValue(0), 1.5);
    // The cast reaches the array's own GetValue, which returns the value object. The effect's
    // GetValue used around it yields plain numbers, which could not tell an empty y from zero.
    EXPECT_FALSE(static_cast<TSimObjArray*>(effects->GetEffect(2))->GetValue(1)->Assigned());
    EXPECT_DOUBLE_EQ(effects->GetEffect(2)->GetValue(2), 2);

    // All three numbers of the direction left empty show "()".
    editor = EditCell(grid, 2, 1);
    grid->TogglePopupGrid();
    ASSERT_TRUE(grid->PopupGridVisible());
    // The popup pointer from the previous cell is used again and now shows the stack effect's
    // direction (0, 1, 0), so its y reads 1.
    EXPECT_EQ(popup->Cells(1, 2), "1");
    for (int row = 1; row <= 3; ++row)
        popup->SetCells(1, row, "");
    grid->ClosePopupGrid(true);
    EXPECT_EQ(grid->Cells(2, 1), "()");

    editor = EditCell(grid, 3, 3);
    editor->setText("0.25");
    // Offset and direction take indices 0 to 5, so the last column is index 6.
    EXPECT_DOUBLE_EQ(effects->GetEffect(2)->GetValue(6), 0.25);

    // Deleting the first row deletes the stack effect.
    grid->FocusCell(1, 1);
    view->ControlAs<QPushButton>("BtnDelSteamEffect")->click();
    ASSERT_EQ(effects->GetNumEffects(), 2);
    EXPECT_EQ(grid->Cells(0, 1), "CylindersFX");
    const std::string text = Saved();
    EXPECT_EQ(text.find("StackFX"), std::string::npos) << text;
    // Only the start is matched, since an unassigned y follows the 1.5.
    EXPECT_NE(text.find("WhistleFX ( 1.5 "), std::string::npos) << text;
}
