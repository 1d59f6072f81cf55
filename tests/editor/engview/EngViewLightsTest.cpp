// The lights page: filling from a wagon with lights, edits of the selected
// light and of its states grid, adding and deleting lights and states, the AI
// copy of a player light, renaming, and the light clipboard between windows.
#include "EngViewTestSupport.h"

#include "components/GridCtrls.h"
#include "components/MeasuredEdit.h"
#include "editor-controls/CRVControls.h"
#include "editor/engview/EngViewLights.h"
#include "model/Lights.h"
#include "model/SimValObj.h"
#include "model/Wagon.h"
#include "support/Settings.h"
#include "support/Strings.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

using namespace engviewtest;

namespace {

// The page has to be built before the search, as findChild sees existing widgets only and gives
// null otherwise.
TEngViewLights* Page(TFrmEngView* view)
{
    view->EnsurePageBuilt(piLights);
    return view->findChild<TEngViewLights*>("EngViewLights");
}

// Puts a newline after each line, the last one too, so one search covers all the warnings and a
// failure can print them together. An empty list gives an empty string.
std::string Join(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Searches below the content of the lights page, so a control of the same name on another page is
// not picked up. The result is null unless both the type and the object name match.
template <class T>
T* Widget(TFrmEngView* view, const char* name)
{
    return view->PageContent(piLights)->findChild<T*>(name);
}

// Stores the text and then calls the edit handler itself, passing the same text, so the parameter
// is written without opening an in-place editor.
void EditCell(TDataGrid* grid, int col, int row, const std::string& text)
{
    grid->SetCells(col, row, text);
    grid->OnSetEditText(grid, col, row, text);
}

// The drop-down grid of a vector cell, opened, changed and accepted.
std::string EditVector(TDataGrid* grid, int col, int row, const std::vector<std::string>& numbers)
{
    // Stands in for the drop-down: the grid's handler fills it from the cell, the three numbers go
    // into column 1 of rows 1 to 3, and the second handler turns them back into cell text.
    TDataGrid popup;
    grid->OnSetGridData(&popup, col, row, grid->Cells(col, row));
    for (int i = 0; i < 3; ++i)
        popup.SetCells(1, i + 1, numbers[i]);
    // Starts from the old cell text, so input that the handler refuses leaves the cell as it was.
    // With "(1, 2, 3)" in the cell, the numbers "4", "x" and "" give "(1, 2, 3)" again.
    std::string text = grid->Cells(col, row);
    grid->OnGetGridData(&popup, col, row, text);
    grid->SetCells(col, row, text);
    return text;
}

// Keeps the lights page of the window opened last next to the document and view of the base
// fixture. A test that opens two windows must save the first page pointer itself, since the next
// OpenLights replaces it.
class LightsPageTest : public EngViewTest {
protected:
    // The content is the same fixture each time; another file name gives a second document with
    // equal lights.
    TFrmEngView* OpenLights(const char* file = "lights.wag")
    {
        TFrmEngView* view = Open("lights.wag.txt", file);
        if (view)
            Lights = Page(view);
        return view;
    }
    // Counts in the wagon's own list, which a filter of the list box does not change, so the index
    // can differ from the row shown.
    TLight* Light(int index) { return FView->Wagon()->Lights()->GetItem(index); }
    TEngViewLights* Lights = nullptr;
};

}  // namespace

TEST_F(LightsPageTest, FillingListsTheLightsAndShowsTheFirstWithItsStates)
{
    TFrmEngView* view = OpenLights();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(Lights, nullptr);
    TLightsListBox* list = Lights->List();
    ASSERT_EQ(list->count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list->item(i)->text().toStdString(), Light(i)->GetLightName());
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(Widget<TCRVRadioGroup>(view, "RgrpLightType")->ItemIndex(), 0);
    EXPECT_EQ(Widget<TMeasuredEdit>(view, "EdLightFadeIn")->text(), "0.5");
    EXPECT_EQ(Widget<TMeasuredEdit>(view, "EdLightFadeOut")->text(), "0.25");
    EXPECT_EQ(Widget<TCRVCheckBox>(view, "CbxLightCycle")->checkState(), Qt::Unchecked);
    EXPECT_EQ(Widget<QComboBox>(view, "CbxLightCondHeadlight")->currentText(), "tlumená");
    EXPECT_EQ(Widget<QComboBox>(view, "CbxLightCondUnit")->currentText(), "první");
    EXPECT_EQ(Widget<QComboBox>(view, "CbxLightCondControl")->currentText(), "hráč");
    // Index 0 of a condition box stands for no condition; choosing it takes the condition out of
    // the light, as the edit test below shows.
    EXPECT_EQ(Widget<QComboBox>(view, "CbxLightCondPenalty")->currentIndex(), 0);
    EXPECT_EQ(Widget<QComboBox>(view, "CbxLightComments")->currentText(), "Front white dim");

    TDataGrid* grid = Lights->StatesGrid();
    // One heading row and two states.
    ASSERT_EQ(grid->RowCount(), 3);
    // Unset values look different by column: a vector shows "()", the transition a single space,
    // and colour and angle an empty text. The second state covers all of these.
    const std::vector<std::vector<std::string>> rows = {
        {"0", SafeHexToStr(0x80ffe0c0, true), "(0, 1.2, 5.5)", "0.6", "(-10, 0, 10)", "()", "zap", "30"},
        {"1.5", "", "(0.5, 1.2, 5.5)", "0.4", "()", "()", " ", ""},
    };
    // Grid rows start at 1 below the headings while the expected rows start at 0, hence row - 1.
    for (int row = 1; row <= 2; ++row)
        for (int col = 0; col < 8; ++col)
            EXPECT_EQ(grid->Cells(col, row), rows[row - 1][col]) << col << "/" << row;
    EXPECT_EQ(grid->Columns().Items(6)->Text(), "Přechod");
    EXPECT_TRUE(Widget<QPushButton>(view, "BtnDelLightState")->isEnabled());
    EXPECT_TRUE(Lights->Action("ActLightCreateAI")->isEnabled());
    // Filling sets the same controls that a user edits, so this shows that their change signals
    // did not reach the document as edits.
    EXPECT_EQ(FDoc->Modified(), 0);

    // The AI light and the cone light offer no AI copy.
    list->setCurrentRow(1);
    EXPECT_FALSE(Lights->Action("ActLightCreateAI")->isEnabled());
    list->setCurrentRow(2);
    EXPECT_EQ(Widget<TCRVRadioGroup>(view, "RgrpLightType")->ItemIndex(), 1);
    EXPECT_FALSE(Lights->Action("ActLightCreateAI")->isEnabled());
    EXPECT_EQ(Widget<TMeasuredEdit>(view, "EdLightFadeIn")->text(), "");
    // The third state of the box means that the light has no Cycle value, as opposed to a stored
    // off.
    EXPECT_EQ(Widget<TCRVCheckBox>(view, "CbxLightCycle")->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(FDoc->Modified(), 0);
}

TEST_F(LightsPageTest, EditsOfTheLightChangeItAndClearingUnassigns)
{
    TFrmEngView* view = OpenLights();
    ASSERT_NE(view, nullptr);
    auto* fadeIn = Widget<TMeasuredEdit>(view, "EdLightFadeIn");
    fadeIn->setText("0.75");
    EXPECT_DOUBLE_EQ(Light(0)->Param("FadeIn")->GetDoubleVal(), 0.75);
    EXPECT_NE(FDoc->Modified(), 0);
    // An emptied field takes the parameter away instead of storing zero.
    fadeIn->clear();
    EXPECT_FALSE(Light(0)->Param("FadeIn")->Assigned());

    auto* penalty = Widget<QComboBox>(view, "CbxLightCondPenalty");
    // The index is the stored value here: entry 2 is read back as 2 and saved as "Penalty ( 2 )".
    penalty->setCurrentIndex(2);
    EXPECT_TRUE(Light(0)->Conditions()->Condition("Penalty")->Assigned());
    EXPECT_EQ(Light(0)->Conditions()->Get("Penalty"), 2);
    Widget<QComboBox>(view, "CbxLightCondHeadlight")->setCurrentIndex(0);
    EXPECT_FALSE(Light(0)->Conditions()->Condition("Headlight")->Assigned());

    // A click moves a tri-state box from unchecked to partially checked, which removes the value;
    // the next click makes it checked and assigns one again.
    Widget<TCRVCheckBox>(view, "CbxLightCycle")->click();
    EXPECT_EQ(Widget<TCRVCheckBox>(view, "CbxLightCycle")->checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(Light(0)->Param("Cycle")->Assigned());
    Widget<TCRVCheckBox>(view, "CbxLightCycle")->click();
    EXPECT_TRUE(Light(0)->Param("Cycle")->Assigned());

    // Button 1 stores enum value 1, the cone type. The AI copy must go off at once, without
    // selecting the light again.
    Widget<TCRVRadioGroup>(view, "RgrpLightType")->Button(1)->click();
    EXPECT_EQ(Light(0)->Param("Type")->GetEnumVal(), 1);
    EXPECT_FALSE(Lights->Action("ActLightCreateAI")->isEnabled());

    // The search for FadeIn covers the whole file, so it holds as long as no other light of the
    // fixture has one.
    const std::string saved = Saved();
    EXPECT_NE(saved.find("Penalty ( 2 )"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("FadeIn"), std::string::npos) << saved;
}

TEST_F(LightsPageTest, StateCellsWriteTheirParameters)
{
    TFrmEngView* view = OpenLights();
    ASSERT_NE(view, nullptr);
    TDataGrid* grid = Lights->StatesGrid();
    // The state at index 1 is shown in grid row 2, which the edits below address.
    TLightState* second = Light(0)->States()->GetItem(1);

    // "vyp" stores 0 and is still an assigned value; the single space further down is what removes
    // the parameter.
    EditCell(grid, 6, 2, "vyp");
    EXPECT_TRUE(second->Param("Transition")->Assigned());
    EXPECT_EQ(second->Param("Transition")->GetIntVal(), 0);
    EditCell(grid, 6, 2, "zap");
    EXPECT_EQ(second->Param("Transition")->GetIntVal(), 1);
    EditCell(grid, 6, 2, " ");
    EXPECT_FALSE(second->Param("Transition")->Assigned());

    EditCell(grid, 7, 2, "45");
    EXPECT_DOUBLE_EQ(second->Param("Angle")->GetDoubleVal(), 45);
    EditCell(grid, 7, 2, "");
    EXPECT_FALSE(second->Param("Angle")->Assigned());
    // The hex text goes into the parameter with its bytes in the order typed; the swap of the
    // colour dialog plays no part here.
    EditCell(grid, 1, 2, "FF00FF00");
    EXPECT_EQ(second->Param("LightColour")->GetCardinalVal(), 0xFF00FF00u);

    // The elevation of the second state: x alone, then all three, then none.
    EXPECT_EQ(EditVector(grid, 5, 2, {"1.5", "", ""}), "(1.5, , )");
    TSimValue* elevation = second->Param("Elevation");
    // One number is enough to assign the vector. The two left empty read as 0 from the model,
    // while the cell keeps showing them as blanks: "(1.5, , )".
    EXPECT_TRUE(elevation->Assigned());
    EXPECT_DOUBLE_EQ(elevation->GetObjVal()->GetValue(0), 1.5);
    EXPECT_DOUBLE_EQ(elevation->GetObjVal()->GetValue(1), 0);
    EXPECT_EQ(EditVector(grid, 5, 2, {"1", "2", "3"}), "(1, 2, 3)");
    EXPECT_DOUBLE_EQ(elevation->GetObjVal()->GetValue(2), 3);
    EXPECT_NE(Saved().find("Elevation ( 1 2 3 )"), std::string::npos);
    // "x" is no number, so the whole input is refused: one error is reported, and the valid 4
    // beside it is not taken either.
    EXPECT_EQ(EditVector(grid, 5, 2, {"4", "x", ""}), "(1, 2, 3)");
    ASSERT_EQ(FErrors.size(), 1u);
    FErrors.clear();
    EXPECT_DOUBLE_EQ(elevation->GetObjVal()->GetValue(0), 1);
    // A space counts as empty like the other two fields, and three empty fields unassign the
    // vector.
    EXPECT_EQ(EditVector(grid, 5, 2, {"", " ", ""}), "()");
    EXPECT_FALSE(elevation->Assigned());
    EXPECT_NE(FDoc->Modified(), 0);
}

// The file writes a colour with its first and third colour bytes the other way round from the
// dialog. 80FFE0C0 is offered as 80C0E0FF, and the chosen 40112233 comes back as 40332211; the
// leading byte stays in place both ways.
TEST_F(LightsPageTest, TheColourButtonOpensWithTheSystemOrderAndWritesTheFileOrder)
{
    TFrmEngView* view = OpenLights();
    ASSERT_NE(view, nullptr);
    TDataGrid* grid = Lights->StatesGrid();
    TColorValue offered = 0;
    // Replaces the colour dialog: it notes the colour offered, picks another and reports
    // acceptance.
    Lights->ChooseColor = [&](TColorValue& color) {
        offered = color;
        color = 0x40112233;
        return true;
    };
    // The handler works on the text passed to it, which is both input and output, not on the text
    // in the cell.
    std::string text = "80FFE0C0";
    bool accept = false;
    grid->OnUserButtonClick(grid, 1, 1, text, accept);
    EXPECT_EQ(offered, 0x80C0E0FFu);
    EXPECT_TRUE(accept);
    EXPECT_EQ(text, "40332211");

    // accept is still true from the first call, so the check below shows that a cancelled dialog
    // resets it and leaves the text alone.
    Lights->ChooseColor = [](TColorValue&) { return false; };
    text = "80FFE0C0";
    grid->OnUserButtonClick(grid, 1, 1, text, accept);
    EXPECT_FALSE(accept);
    EXPECT_EQ(text, "80FFE0C0");
}

TEST_F(LightsPageTest, AddingAndDeletingStatesChangesTheSavedFile)
{
    TFrmEngView* view = OpenLights();
    ASSERT_NE(view, nullptr);
    TDataGrid* grid = Lights->StatesGrid();
    Widget<QPushButton>(view, "BtnAddLightState")->click();
    EXPECT_NE(FDoc->Modified(), 0);
    // The new state goes to the end, at index 2 and so in grid row 3, with its values unset.
    ASSERT_EQ(Light(0)->States()->GetCount(), 3);
    EXPECT_EQ(grid->Cells(2, 3), "()");
    EXPECT_EQ(grid->Cells(0, 3), "");
    // The bracket stays open in the search text because the states themselves follow the count.
    EXPECT_NE(Saved().find("States ( 3"), std::string::npos);

    // The delete button acts on the focused row, so the focus decides that the first state goes.
    ASSERT_TRUE(grid->FocusCell(0, 1));
    Widget<QPushButton>(view, "BtnDelLightState")->click();
    ASSERT_EQ(Light(0)->States()->GetCount(), 2);
    // The former second state has moved up; 1.5 was its value in this column.
    EXPECT_EQ(grid->Cells(0, 1), "1.5");
    const std::string saved = Saved();
    EXPECT_NE(saved.find("States ( 2"), std::string::npos);
    // The colour belonged to the deleted state alone, so its absence shows that the right block
    // was left out, beyond the lowered count.
    EXPECT_EQ(saved.find("LightColour ( 80ffe0c0 )"), std::string::npos) << saved;
}

TEST_F(LightsPageTest, DeletingSelectsTheLightInItsPlaceAndTheLastDisablesThePage)
{
    TFrmEngView* view = OpenLights();
    ASSERT_NE(view, nullptr);
    TLightsListBox* list = Lights->List();
    // Taken before the deletion, because the index of this light changes from 2 to 1.
    TLight* third = Light(2);
    list->setCurrentRow(1);
    Widget<QPushButton>(view, "BtnDelLight")->click();
    ASSERT_EQ(list->count(), 2);
    // The row number stays at 1 and now shows the light that followed the deleted one.
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(Lights->SelectedLight(), third);
    EXPECT_EQ(Widget<TCRVRadioGroup>(view, "RgrpLightType")->ItemIndex(), 1);
    EXPECT_EQ(FView->Wagon()->Lights()->GetCount(), 2);

    Widget<QPushButton>(view, "BtnDelLight")->click();
    // The deleted light was in the last row, so nothing can move into its place and the selection
    // goes up to row 0.
    EXPECT_EQ(list->currentRow(), 0);
    Widget<QPushButton>(view, "BtnDelLight")->click();
    EXPECT_EQ(list->count(), 0);
    EXPECT_FALSE(Widget<QPushButton>(view, "BtnDelLight")->isEnabled());
    EXPECT_FALSE(Lights->StatesGrid()->isEnabled());
    EXPECT_FALSE(Widget<QComboBox>(view, "CbxLightCondUnit")->isEnabled());
    // With no light selected the box shows no entry at all; index 0 would read as a light without
    // this condition.
    EXPECT_EQ(Widget<QComboBox>(view, "CbxLightCondUnit")->currentIndex(), -1);
    EXPECT_EQ(Widget<TMeasuredEdit>(view, "EdLightFadeIn")->text(), "");
    EXPECT_EQ(Saved().find("Light ("), std::string::npos);

    // Adding to the empty list selects the new light and brings the disabled controls back.
    Widget<QPushButton>(view, "BtnAddLight")->click();
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_TRUE(Lights->StatesGrid()->isEnabled());
}

TEST_F(LightsPageTest, SavingALightWithoutStatesAsksFirstAndReadingWarns)
{
    TFrmEngView* view = OpenLights();
    ASSERT_NE(view, nullptr);
    // Each light of the fixture has states, so saving is confirmed without a question.
    EXPECT_TRUE(FDoc->ConfirmSave(std::string()));
    EXPECT_TRUE(FDialogs.Texts.empty());

    Widget<QPushButton>(view, "BtnAddLight")->click();
    // The added light is the fourth, at index 3, and has no states yet. Its name is kept to find
    // it in the question and later in the reading warnings.
    const std::string name = Light(3)->GetLightName();
    // The answer decides the result: "no" stops the save and "yes" lets it go on.
    FDialogs.Answer = mrNo;
    EXPECT_FALSE(FDoc->ConfirmSave(std::string()));
    ASSERT_EQ(FDialogs.Texts.size(), 1u);
    EXPECT_EQ(FDialogs.Texts[0].first, mtWarning);
    EXPECT_NE(FDialogs.Texts[0].second.find(name), std::string::npos) << FDialogs.Texts[0].second;
    FDialogs.Answer = mrYes;
    EXPECT_TRUE(FDoc->ConfirmSave(std::string()));

    // Reading such a file names the light and its line.
    FDoc->Save(std::string());
    // Closing first makes the next open read the file from disk. The window and its lights are
    // gone afterwards, so the checks use the new document.
    ASSERT_TRUE(DocManager()->CloseDocuments());
    auto* doc = dynamic_cast<TEngDocument*>(DocManager()->OpenDocument(FTemplate, FDir.File("lights.wag")));
    ASSERT_NE(doc, nullptr);
    const std::vector<std::string> warnings = Texts(doc->Warnings());
    // Exactly one warning of this kind: the lights with states must not be named.
    ASSERT_EQ(Count(Join(warnings), "nemá žádný stav"), 1) << Join(warnings);
    EXPECT_NE(Join(warnings).find("«" + name + "»"), std::string::npos) << Join(warnings);
    EXPECT_NE(Join(warnings).find("(Řádek "), std::string::npos) << Join(warnings);
}

TEST_F(LightsPageTest, FiltersShowPlayerOrAILightsAndAddedLightsAreAppended)
{
    TFrmEngView* view = OpenLights();
    ASSERT_NE(view, nullptr);
    TLightsListBox* list = Lights->List();
    Lights->Action("ActLightFilterComputer")->trigger();
    EXPECT_TRUE(Lights->Action("ActLightFilterComputer")->isChecked());
    EXPECT_FALSE(Lights->Action("ActLightFilterOff")->isChecked());
    // Under a filter, rows and wagon indexes part: row 0 shows the light at index 1. With the
    // player filter next, row 1 shows index 2.
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(Lights->SelectedLight(), Light(1));
    Lights->Action("ActLightFilterPlayer")->trigger();
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->LightAt(1), Light(2));
    Lights->Action("ActLightFilterOff")->trigger();
    EXPECT_EQ(list->count(), 3);
    // Filters change what is listed, not the wagon, so the document stays unmodified.
    EXPECT_EQ(FDoc->Modified(), 0);
}

TEST_F(LightsPageTest, AnAICopyIsAddedWithoutAQuestionUnlessASimilarAILightExists)
{
    TFrmEngView* view = OpenLights();
    ASSERT_NE(view, nullptr);
    TLightsListBox* list = Lights->List();
    QStringList asked;
    bool answer = false;
    // Takes the place of the question about similar lights. Both variables are captured by
    // reference, so the test can change the answer between calls and see which names were asked
    // about.
    Lights->ConfirmSimilarLights = [&](const QStringList& names) {
        asked = names;
        return answer;
    };
    // The AI light of the file differs in its states: no question.
    Lights->Action("ActLightCreateAI")->trigger();
    EXPECT_TRUE(asked.isEmpty());
    ASSERT_EQ(list->count(), 4);
    // The selection stays on the player light, so triggering the action again copies the same
    // light and not the new copy.
    EXPECT_EQ(list->currentRow(), 0);
    TLight* copy = Light(3);
    EXPECT_TRUE(copy->IsAILight());
    // The copy is not an exact one: the headlight condition is dropped and Service is set to 2,
    // while both states are taken over.
    EXPECT_FALSE(copy->Conditions()->Condition("Headlight")->Assigned());
    EXPECT_EQ(copy->Conditions()->Get("Service"), 2);
    EXPECT_EQ(copy->States()->GetCount(), 2);
    EXPECT_EQ(list->item(3)->text().toStdString(), copy->GetLightName());
    EXPECT_NE(FDoc->Modified(), 0);

    // Now the copy is a similar AI light: "Ne" adds nothing, "Ano" adds.
    Lights->Action("ActLightCreateAI")->trigger();
    // The names hold the new copy alone; the AI light that came with the file is still not
    // similar.
    EXPECT_EQ(asked, QStringList{QString::fromStdString(copy->GetLightName())});
    EXPECT_EQ(list->count(), 4);
    answer = true;
    Lights->Action("ActLightCreateAI")->trigger();
    // Four lights plus the confirmed copy; the refused attempt in between left the count at 4.
    EXPECT_EQ(list->count(), 5);
}

TEST_F(LightsPageTest, RenamingWithAnEmptyTextRestoresTheGeneratedName)
{
    TFrmEngView* view = OpenLights();
    ASSERT_NE(view, nullptr);
    // The second light has no comment in the file, so no name of its own.
    Lights->List()->setCurrentRow(1);
    // Noted before the rename, to compare with what the empty text brings back.
    const QString generated = Lights->List()->item(1)->text();
    auto* combo = Widget<QComboBox>(view, "CbxLightComments");
    // Typing into the box renames nothing by itself; the button applies the text to the selected
    // light.
    combo->setEditText("Hlavní světlo");
    Widget<QPushButton>(view, "BtnUseLightName")->click();
    EXPECT_EQ(Lights->List()->item(1)->text(), "Hlavní světlo");
    EXPECT_EQ(Light(1)->UserLightName(), "Hlavní světlo");
    EXPECT_NE(FDoc->Modified(), 0);
    combo->setEditText(QString());
    Widget<QPushButton>(view, "BtnUseLightName")->click();
    EXPECT_EQ(Lights->List()->item(1)->text(), generated);
}

TEST_F(LightsPageTest, TheFilesLightNamesAndARenameSurviveSavingAndReopening)
{
    TFrmEngView* view = OpenLights();
    ASSERT_NE(view, nullptr);
    // The file's own name, written as the first comment of the block.
    EXPECT_EQ(Lights->List()->item(0)->text(), "Front white dim");
    Lights->List()->setCurrentRow(2);
    Widget<QComboBox>(view, "CbxLightComments")->setEditText("Zadní červené");
    Widget<QPushButton>(view, "BtnUseLightName")->click();
    const std::string saved = Saved();
    // This name was not touched in the test, so renaming one light must not lose the comment of
    // another.
    EXPECT_NE(saved.find("comment ( Front white dim )"), std::string::npos) << saved;
    EXPECT_NE(saved.find("comment ( Zadní červené )"), std::string::npos) << saved;

    // Reopened, the names are back and saving again keeps them.
    ASSERT_TRUE(DocManager()->CloseDocuments());
    auto* doc = dynamic_cast<TEngDocument*>(DocManager()->OpenDocument(FTemplate, FDir.File("lights.wag")));
    ASSERT_NE(doc, nullptr);
    // The page must come from the view of the reopened document, since the Lights member still
    // refers to the closed window.
    TEngViewLights* page = Page(dynamic_cast<TFrmEngView*>(doc->View()));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->List()->item(0)->text(), "Front white dim");
    EXPECT_EQ(page->List()->item(2)->text(), "Zadní červené");
    EXPECT_EQ(doc->Wagon()->Lights()->GetItem(2)->GetLightName(), "Zadní červené");
}

TEST_F(LightsPageTest, CopiedLightsArePastedIntoAnotherWindowOnly)
{
    TSettings settings;
    // Gives the light clipboard a settings object of the test's own. It is shared by all lights
    // pages, which is how a copy in one window reaches the other.
    TEngViewLights::SetClipboardSettings(&settings);
    TFrmEngView* first = OpenLights();
    ASSERT_NE(first, nullptr);
    // Kept because opening the second window replaces Lights.
    TEngViewLights* source = Lights;
    source->List()->setCurrentRow(0);
    Widget<QComboBox>(first, "CbxLightComments")->setEditText("Named");
    Widget<QPushButton>(first, "BtnUseLightName")->click();
    source->Action("ActLightCopy")->trigger();
    // Opening the popup is what brings the enabled state of the paste action up to date, so it is
    // called before each check of it.
    source->PopLightsPopup();
    EXPECT_FALSE(source->Action("ActLightPaste")->isEnabled());
    const int before = first->Wagon()->Lights()->GetCount();
    // Called directly, as a disabled action would not trigger: the handler itself must also refuse
    // to paste into the source window.
    source->ActLightPasteExecute();
    EXPECT_EQ(first->Wagon()->Lights()->GetCount(), before);

    TFrmEngView* second = OpenLights("other.wag");
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    TEngViewLights* target = Lights;
    target->PopLightsPopup();
    EXPECT_TRUE(target->Action("ActLightPaste")->isEnabled());
    target->Action("ActLightPaste")->trigger();
    ASSERT_EQ(target->List()->count(), 4);
    EXPECT_EQ(target->List()->currentRow(), 3);
    TLight* pasted = second->Wagon()->Lights()->GetItem(3);
    // Numbers start at 1, so the light at index 3 is number 4. The name "Named" given to the
    // source is not carried over.
    EXPECT_EQ(pasted->Number(), 4);
    EXPECT_EQ(pasted->UserLightName(), "");
    EXPECT_EQ(pasted->States()->GetCount(), 2);
    // FDoc is the document of the second window here, the one pasted into.
    EXPECT_NE(FDoc->Modified(), 0);

    // Cut takes the light out of its window; the clipboard still holds it.
    source->Action("ActLightCut")->trigger();
    // The first window loses one light, and the second paste below brings the other window from
    // four to five.
    EXPECT_EQ(first->Wagon()->Lights()->GetCount(), before - 1);
    target->Action("ActLightPaste")->trigger();
    EXPECT_EQ(target->List()->count(), 5);
    // The settings object ends with this test, so the shared pointer to it has to be cleared
    // first.
    TEngViewLights::SetClipboardSettings(nullptr);
}

TEST_F(LightsPageTest, LightParametersLeadToTheirControlsOnTheLightsPage)
{
    TFrmEngView* view = OpenLights();
    ASSERT_NE(view, nullptr);
    view->SelectPage(piOverview);
    view->ShowParameter(1099);
    EXPECT_EQ(view->CurrentPage(), piLights);
    // Going back to the overview makes the second jump prove itself; otherwise the page would
    // already be current.
    view->SelectPage(piOverview);
    view->ShowParameter(1109);
    EXPECT_EQ(view->CurrentPage(), piLights);
    // A parameter that could not be shown would be expected to raise a message; none may appear.
    EXPECT_TRUE(FDialogs.Texts.empty());
}
