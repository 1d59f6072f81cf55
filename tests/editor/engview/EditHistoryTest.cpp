// Undo and redo in the editor window: every kind of edit made through the
// pages' widgets is one step that brings back the file a save writes, the
// document's modified state follows the history, typing stays one step per
// field, and the edit menu's commands name the step and own their keys.
#include "EngViewTestSupport.h"

#include "components/GridCtrls.h"
#include "components/MeasuredEdit.h"
#include "editor-controls/CRVControls.h"
#include "editor-controls/CRVPathEdit.h"
#include "editor/app/EditActions.h"
#include "editor/calc/FrmBrakeForceCalculator.h"
#include "editor/engview/EditHistory.h"
#include "editor/engview/EngViewLights.h"
#include "model/Engine.h"
#include "model/GearBox.h"
#include "model/Lights.h"
#include "model/Wagon.h"
#include "support/Settings.h"
#include "support/Units.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>

#include <functional>

using namespace engviewtest;

namespace {

// What a grid does when the user leaves a changed cell.
void LeaveCell(TDataGrid* grid, int col, int row, const std::string& text)
{
    // The cell holds the new text before the handler is called, as it would when a user leaves the
    // cell. The call is made by hand, so the grid must come from a page that has already connected
    // its handler.
    grid->SetCells(col, row, text);
    grid->OnSetEditText(grid, col, row, text);
}

// Finds a widget by type and object name inside one page. A name or type that does not match gives
// null, and the callers use the result without a check, so a renamed widget shows up as a crash in
// the test.
template <class T>
T* On(TFrmEngView* view, int page, const char* name)
{
    return view->PageContent(page)->findChild<T*>(name);
}

TEngViewLights* LightsPage(TFrmEngView* view)
{
    // The page must exist first, because findChild sees only widgets that have been created.
    view->EnsurePageBuilt(piLights);
    return view->findChild<TEngViewLights*>("EngViewLights");
}

// Accepts the brake force calculator with 20 m/s, in newtons, within 100 m.
void AcceptBrakeForce()
{
    // Has to be called before the click that opens the calculator. That click does not return
    // until the window closes, and the queued function runs inside the window's own event loop.
    QTimer::singleShot(0, [] {
        // With a different window in front, or none, the cast gives null and nothing is done.
        if (auto* window = qobject_cast<TFrmBrakeForceCalculator*>(QApplication::activeModalWidget())) {
            // The unit is chosen before the number, so that 20 is entered as metres per second.
            window->SpeedLabel()->SetMeasure(suMeterPerSec);
            window->SpeedEdit()->SetValue(20);
            window->ForceLabel()->SetMeasure(fuNewton);
            window->TrackBar()->setValue(9);
            window->AcceptButton()->click();
        }
    });
}

// One kind of edit: which file to open under which name, and what to do in the window. Name
// becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. The edit must amount to exactly one step.
struct EditCase {
    const char* Name;
    const char* Fixture;
    const char* File;
    // Null where the case does not check the step's name.
    const char* StepText;  // what "Zpět" names
    std::function<void(TFrmEngView*)> Edit;
};

const EditCase EditCases[] = {
    {"NumberTyped", "diesel.eng.txt", "a.eng", "Hmotnost",
     [](TFrmEngView* view) { Edit(view, "EdMass")->setText("70"); }},
    {"UnitChosen", "diesel.eng.txt", "a.eng", "Hmotnost",
     [](TFrmEngView* view) { Edit(view, "EdMass")->MeasureControl()->SetMeasure(muLongTons); }},
    {"EmptiedEdit", "diesel.eng.txt", "a.eng", "Hmotnost", [](TFrmEngView* view) { Edit(view, "EdMass")->clear(); }},
    {"CheckBox", "diesel.eng.txt", "a.eng", "Anti-Blok-System",
     [](TFrmEngView* view) { view->ControlAs<TCRVCheckBox>("CbxAntislip")->click(); }},
    {"RadioGroup", "diesel.eng.txt", "a.eng", "Řazení",
     [](TFrmEngView* view) { view->ControlAs<TCRVRadioGroup>("RgrpGearBoxOperation")->Button(gboManual)->click(); }},
    {"DropDown", "lights.wag.txt", "a.wag", "Svítí když",
     [](TFrmEngView* view) { On<QComboBox>(view, piLights, "CbxLightCondUnit")->setCurrentIndex(1); }},
    {"GridCell", "freight.wag.txt", "a.wag", nullptr,
     [](TFrmEngView* view) { LeaveCell(On<TDataGrid>(view, piFreight, "GrdIntakePoint"), 1, 2, "6"); }},
    {"GridRowAdded", "lights.wag.txt", "a.wag", nullptr,
     [](TFrmEngView* view) { On<QPushButton>(view, piLights, "BtnAddLightState")->click(); }},
    {"GridRowDeleted", "freight.wag.txt", "a.wag", nullptr,
     [](TFrmEngView* view) {
         // The delete button works on the focused row, so the cell is focused first. A failed
         // assertion leaves just this function; the test then stops at its check for one step.
         ASSERT_TRUE(On<TDataGrid>(view, piFreight, "GrdIntakePoint")->FocusCell(1, 2));
         view->ControlAs<QPushButton>("BtnDelIntake")->click();
     }},
    {"GearsRemoved", "diesel.eng.txt", "a.eng", "Počet",
     [](TFrmEngView* view) { Edit(view, "EdGearBoxNumberOfGears")->setText("1"); }},
    {"EffectDeleted", "diesel.eng.txt", "a.eng", nullptr,
     [](TFrmEngView* view) {
         ASSERT_TRUE(view->PageContent(piDieselEffects)->findChild<TDataGrid*>("GrdDieselFX")->FocusCell(1, 1));
         view->ControlAs<QPushButton>("BtnDelDieseleffect")->click();
     }},
    {"LightAdded", "lights.wag.txt", "a.wag", "Světla",
     [](TFrmEngView* view) { On<QPushButton>(view, piLights, "BtnAddLight")->click(); }},
    {"LightDeleted", "lights.wag.txt", "a.wag", nullptr,
     [](TFrmEngView* view) {
         // Selects the second light, the one the delete button is to remove.
         LightsPage(view)->List()->setCurrentRow(1);
         On<QPushButton>(view, piLights, "BtnDelLight")->click();
     }},
    {"LightRenamed", "lights.wag.txt", "a.wag", nullptr,
     [](TFrmEngView* view) {
         // Typing the name and pressing the button must together give one step, not two.
         On<QComboBox>(view, piLights, "CbxLightComments")->setEditText("Hlavní světlo");
         On<QPushButton>(view, piLights, "BtnUseLightName")->click();
     }},
    {"AICopies", "lights.wag.txt", "a.wag", nullptr,
     [](TFrmEngView* view) { LightsPage(view)->Action("ActLightCreateAI")->trigger(); }},
    {"LightStateDeleted", "lights.wag.txt", "a.wag", nullptr,
     [](TFrmEngView* view) {
         ASSERT_TRUE(LightsPage(view)->StatesGrid()->FocusCell(0, 1));
         On<QPushButton>(view, piLights, "BtnDelLightState")->click();
     }},
    {"FileChosen", "freight.wag.txt", "a.wag", "Model",
     [](TFrmEngView* view) {
         // Placed in the folder of the opened document and written before the choice, so the
         // chosen path names an existing file.
         const std::string shape = (std::filesystem::path(view->EngDocument()->GetFileName()).parent_path() / "new.s").string();
         testsupport::WriteFile(shape, "shape");
         // Answers in place of the file window. The hook is static and would outlast this case, so
         // it is taken out again after the click.
         TFrmEngView::SetFileDialogHook([shape](QFileDialog&) { return shape; });
         auto* edit = view->ControlAs<TCRVPathEdit>("EdWagonShape");
         edit->OnButtonClick(edit);
         TFrmEngView::SetFileDialogHook({});
     }},
    {"CalculatorResult", "friction.wag.txt", "a.wag", "Max. brzdná síla",
     [](TFrmEngView* view) {
         // Queued first, since the button's handler below does not return before the calculator is
         // closed.
         AcceptBrakeForce();
         auto* edit = Edit(view, "EdMaxBrakeForce");
         edit->OnButtonClick(edit);
     }},
    {"EngineType", "diesel.eng.txt", "a.eng", "Typ pohonu",
     [](TFrmEngView* view) { view->ControlAs<TCRVRadioGroup>("RgrpEngineType")->Button(etSteam)->click(); }},
};

class EditHistoryTest : public EngViewTest {
protected:
    // The history of the fixture's own window. The test with two windows asks each window for its
    // stack instead.
    QUndoStack* Steps() const { return FView->UndoStack(); }
    // The text a save writes now, into a file of its own.
    std::string Rewrite()
    {
        // The counter gives each call a new file, so no result can be an earlier one read again:
        // rewrite1.eng, rewrite2.eng and so on. The extension follows the document's present kind,
        // which an edit may have changed.
        const std::string name = FDir.File("rewrite" + std::to_string(++FRewrites) + (FDoc->IsEngineFile() ? ".eng" : ".wag"));
        // Saves under another name, used between edits as a probe. It must not add a step, which
        // the parameterised test checks by counting again afterwards.
        FDoc->Save(name);
        return ReadVehicleFile(name);
    }
    // Runs the events an edit has queued. Tests call it after an edit before they count steps, and
    // between two edits that are to be steps of their own.
    static void Settle() { QApplication::processEvents(); }

    int FRewrites = 0;
};

// Joins the helpers of the history tests with a parameter, so that the one test below runs once
// for each entry of EditCases.
class EditKindTest : public EditHistoryTest, public ::testing::WithParamInterface<EditCase> {};

}  // namespace

TEST_P(EditKindTest, TheEditIsOneStepThatUndoAndRedoBringBack)
{
    const EditCase& edit = GetParam();
    TFrmEngView* view = Open(edit.Fixture, edit.File);
    ASSERT_NE(view, nullptr);
    // The reference is a save made now, not the fixture's text, so the comparisons show what the
    // edit did and not how a save writes the file.
    const std::string before = Rewrite();

    edit.Edit(view);
    Settle();
    ASSERT_EQ(Steps()->count(), 1);
    if (edit.StepText) {
        EXPECT_EQ(Steps()->undoText().toStdString(), edit.StepText);
    }
    EXPECT_NE(FDoc->Modified(), 0);
    const std::string edited = Rewrite();
    // An edit that changed nothing in the file would let the undo comparison below pass without
    // proving anything.
    ASSERT_NE(edited, before);

    Steps()->undo();
    Settle();
    EXPECT_EQ(Rewrite(), before);
    Steps()->redo();
    Settle();
    EXPECT_EQ(Rewrite(), edited);
    // Showing the restored state is not an edit of its own.
    EXPECT_EQ(Steps()->count(), 1);
    // A second undo after the redo shows that the step still works in both directions and was not
    // used up.
    Steps()->undo();
    Settle();
    EXPECT_EQ(Rewrite(), before);
}

// The generator replaces the running number by the case's name, as in
// EveryKind/EditKindTest.TheEditIsOneStepThatUndoAndRedoBringBack/NumberTyped.
INSTANTIATE_TEST_SUITE_P(EveryKind, EditKindTest, ::testing::ValuesIn(EditCases),
                         [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.Name); });

TEST_F(EditHistoryTest, UndoingEveryStepSavesTheFileAsWithoutEdits)
{
    TFrmEngView* view = Open("lights.wag.txt", "lights.wag");
    ASSERT_NE(view, nullptr);
    const std::string before = Rewrite();
    const std::string kept = FDoc->KeptText();
    // The displayed text is kept as well, because the window must show the old state again, not
    // just save it.
    const QString mass = Edit(view, "EdMass")->text();
    Edit(view, "EdMass")->setText("31");
    Settle();
    On<QPushButton>(view, piLights, "BtnAddLight")->click();
    Settle();
    LightsPage(view)->Action("ActLightCreateAI")->trigger();
    Settle();
    On<QComboBox>(view, piLights, "CbxLightCondUnit")->setCurrentIndex(2);
    Settle();
    // Mass, added light, AI copies and condition: four edits on two pages, each settled before the
    // next, in one common history.
    ASSERT_EQ(Steps()->count(), 4);
    while (Steps()->canUndo())
        Steps()->undo();
    Settle();
    EXPECT_EQ(Rewrite(), before);
    EXPECT_EQ(FDoc->KeptText(), kept) << "saving that keeps the file's text writes it unchanged";
    // The file has three lights; the added one and the AI copies must be gone from the list too.
    EXPECT_EQ(LightsPage(view)->List()->count(), 3);
    EXPECT_EQ(Edit(view, "EdMass")->text(), mass);
}

TEST_F(EditHistoryTest, APastedAndACutLightAreStepsOfTheWindowTheyChanged)
{
    TSettings settings;
    // Both windows exchange lights through this one settings object. The pointer is static while
    // the object is local, so the last line of the test takes it back.
    TEngViewLights::SetClipboardSettings(&settings);
    TFrmEngView* first = Open("lights.wag.txt", "lights.wag");
    ASSERT_NE(first, nullptr);
    TFrmEngView* second = Open("lights.wag.txt", "other.wag");
    ASSERT_NE(second, nullptr);
    LightsPage(first)->List()->setCurrentRow(0);
    LightsPage(first)->Action("ActLightCopy")->trigger();
    Settle();
    EXPECT_EQ(first->UndoStack()->count(), 0) << "copying changes nothing";

    LightsPage(second)->PopLightsPopup();
    LightsPage(second)->Action("ActLightPaste")->trigger();
    // The cut comes right after the paste, in the other window, so a step recorded in the wrong
    // history would show in the counts below.
    LightsPage(first)->Action("ActLightCut")->trigger();
    Settle();
    // Both documents start with three lights: the paste makes four in one, the cut leaves two in
    // the other.
    ASSERT_EQ(second->Wagon()->Lights()->GetCount(), 4);
    ASSERT_EQ(first->Wagon()->Lights()->GetCount(), 2);
    EXPECT_EQ(first->UndoStack()->count(), 1);
    EXPECT_EQ(second->UndoStack()->count(), 1);

    second->UndoStack()->undo();
    // Read without settling first, so model and list must be up to date when undo() returns.
    EXPECT_EQ(second->Wagon()->Lights()->GetCount(), 3);
    EXPECT_EQ(LightsPage(second)->List()->count(), 3);
    first->UndoStack()->undo();
    ASSERT_EQ(first->Wagon()->Lights()->GetCount(), 3);
    // The light cut was the first one; the list and the model must agree again on what stands in
    // that place.
    EXPECT_EQ(LightsPage(first)->List()->item(0)->text().toStdString(), first->Wagon()->Lights()->GetItem(0)->GetLightName());
    EXPECT_EQ(first->EngDocument()->Modified(), 0);
    TEngViewLights::SetClipboardSettings(nullptr);
}

TEST_F(EditHistoryTest, TheModifiedStateFollowsTheHistoryAcrossASave)
{
    TFrmEngView* view = Open("diesel.eng.txt", "diesel.eng");
    ASSERT_NE(view, nullptr);
    Edit(view, "EdMass")->setText("70");
    Settle();
    EXPECT_NE(FDoc->Modified(), 0);
    Steps()->undo();
    EXPECT_EQ(FDoc->Modified(), 0) << "back at the file as it was read";
    Steps()->redo();
    EXPECT_NE(FDoc->Modified(), 0);

    // An empty name saves to the document's own file, which moves the unmodified point. Rewrite,
    // by contrast, saves to a file beside it.
    FDoc->Save(std::string());
    EXPECT_EQ(FDoc->Modified(), 0);
    // The clean point now lies after the one step. Undoing it gives the text as first read, yet
    // the document counts as modified, because the file on disk holds 70; redoing reaches the
    // clean point again.
    EXPECT_TRUE(Steps()->isClean());
    EXPECT_EQ(Steps()->count(), 1) << "saving keeps the history";
    Steps()->undo();
    EXPECT_NE(FDoc->Modified(), 0) << "the saved file holds the edit";
    Steps()->redo();
    EXPECT_EQ(FDoc->Modified(), 0);
}

TEST_F(EditHistoryTest, UndoAfterASaveAndAnEngineTypeChangeRestoresEachEarlierState)
{
    TFrmEngView* view = Open("diesel.eng.txt", "diesel.eng");
    ASSERT_NE(view, nullptr);
    // Three states are told apart here: as read, after the power change and its save, and after
    // the change of engine type. Each undo must land on the one before.
    const std::string original = Rewrite();
    Edit(view, "EdMaxPower")->setText("1200");
    Settle();
    FDoc->Save(std::string());
    const std::string saved = Rewrite();
    view->ControlAs<TCRVRadioGroup>("RgrpEngineType")->Button(etSteam)->click();
    Settle();
    ASSERT_EQ(view->Engine()->GetEngineType(), etSteam);
    ASSERT_EQ(Steps()->count(), 2);
    // A steam engine has no diesel gearbox page, so its bit must leave the mask with the change of
    // type and return with the undo.
    EXPECT_FALSE(view->PageMask() & PageBit(piDieselGearbox));

    Steps()->undo();
    Settle();
    EXPECT_EQ(Rewrite(), saved);
    EXPECT_EQ(view->Engine()->GetEngineType(), etDiesel);
    // The group's index is compared directly with the engine type, so the order of its buttons has
    // to match the enumeration.
    EXPECT_EQ(view->ControlAs<TCRVRadioGroup>("RgrpEngineType")->ItemIndex(), etDiesel);
    EXPECT_TRUE(view->PageMask() & PageBit(piDieselGearbox)) << "the pages follow the type";
    // Refilling the window leaves what the undo did not touch as it was shown.
    EXPECT_EQ(view->ControlAs<QLineEdit>("EdID")->text(), "TestDiesel");
    // The first undo takes back the engine type alone; the power typed before the save must
    // survive it.
    EXPECT_EQ(Edit(view, "EdMaxPower")->text(), "1200");
    // This step goes back past the save, which must not cut off the history.
    Steps()->undo();
    Settle();
    EXPECT_EQ(Rewrite(), original);
}

TEST_F(EditHistoryTest, UndoShowsThePageOfTheStepAndEmptiesWhatItUnassigns)
{
    TFrmEngView* view = Open("diesel.eng.txt", "diesel.eng");
    ASSERT_NE(view, nullptr);
    TMeasuredEdit* volume = Edit(view, "EdMaxDieselLevel");
    ASSERT_NE(volume, nullptr);
    // Emptying the edit unassigns the parameter; it does not set it to zero.
    volume->clear();
    Settle();
    auto* box = view->ControlAs<TCRVCheckBox>("CbxAntislip");
    // Remembered, not assumed, so the check does not depend on what the fixture file holds.
    const Qt::CheckState shown = box->checkState();
    box->click();
    Settle();
    // Leaves the page of the edits, so that an undo that does not switch pages is noticed.
    view->SelectPage(piOverview);

    // Steps come back in reverse order: the check box first, then the volume, each on its own
    // page.
    Steps()->undo();
    Settle();
    EXPECT_EQ(box->checkState(), shown);
    EXPECT_EQ(view->CurrentPage(), view->PageOf(box));
    Steps()->undo();
    EXPECT_EQ(volume->Value(), 3000);
    EXPECT_EQ(view->CurrentPage(), view->PageOf(volume));
    Steps()->redo();
    EXPECT_EQ(volume->text(), "") << "redone, the parameter is unassigned again";
    // Asks the model as well, since an empty field alone would not show whether the parameter is
    // unassigned.
    EXPECT_FALSE(EngineValue(view, volume->ID())->Assigned());
}

TEST_F(EditHistoryTest, TypingInOneFieldIsOneStepUntilTheFieldIsLeft)
{
    // Opened visibly, because the grouping of typed characters depends on keyboard focus, which a
    // hidden window does not get.
    TFrmEngView* view = OpenShown("diesel.eng.txt", "diesel.eng");
    ASSERT_NE(view, nullptr);
    view->SelectPage(piPhysicals);
    view->activateWindow();
    TMeasuredEdit* mass = Edit(view, "EdMass");
    mass->setFocus();
    Settle();
    // Without the focus in this field the rest of the test would say nothing about leaving it.
    ASSERT_EQ(QApplication::focusWidget(), mass);
    // The first character replaces the selected "68", so the text runs through "7", "71" and
    // "715".
    mass->selectAll();
    for (const char* key : {"7", "1", "5"}) {
        mass->insert(QString::fromLatin1(key));
        // Settling after each character shows that the grouping is not just the effect of events
        // handled in one go.
        Settle();
    }
    EXPECT_EQ(Steps()->count(), 1);
    // Going to another field and back ends the step, so the next character starts a second one.
    Edit(view, "EdCentreX")->setFocus();
    Settle();
    mass->setFocus();
    Settle();
    mass->insert(QStringLiteral("0"));
    Settle();
    ASSERT_EQ(Steps()->count(), 2);
    Steps()->undo();
    Settle();
    // Undoing the second step stops at the text the field had when it was left, not one character
    // back within it.
    EXPECT_EQ(mass->text(), "715");
    Steps()->undo();
    Settle();
    EXPECT_EQ(mass->text(), "68");
    EXPECT_EQ(FDoc->Modified(), 0);

    // Typed and taken back in the same field: no step is left, nor a modified document.
    Edit(view, "EdCentreX")->setFocus();
    // The focus changes again so that the following characters cannot join an earlier step.
    Settle();
    mass->setFocus();
    Settle();
    // Puts the cursor at the end without selecting, so the text becomes "681" and the backspace
    // removes just the "1".
    mass->end(false);
    mass->insert(QStringLiteral("1"));
    Settle();
    mass->backspace();
    Settle();
    EXPECT_EQ(mass->text(), "68");
    // A step whose end equals its beginning has to disappear, not remain as an undo without
    // effect.
    EXPECT_FALSE(Steps()->canUndo());
    EXPECT_EQ(FDoc->Modified(), 0);
}

TEST_F(EditHistoryTest, UndoingAVehicleTypeGivesBackTheFilesExtension)
{
    TFrmEngView* view = Open("diesel.eng.txt", "diesel.eng");
    ASSERT_NE(view, nullptr);
    view->ControlAs<TCRVRadioGroup>("RgrpWagonType")->Button(wtFreight)->click();
    Settle();
    // The name changes with the vehicle type at once, before any save: diesel.eng becomes
    // diesel.wag.
    ASSERT_EQ(std::filesystem::path(FDoc->GetFileName()).extension(), ".wag");
    Steps()->undo();
    // Type, extension and pages are checked together, because one undo has to restore them all.
    EXPECT_EQ(view->Wagon()->GetType(), wtEngine);
    EXPECT_EQ(std::filesystem::path(FDoc->GetFileName()).extension(), ".eng");
    EXPECT_TRUE(view->PageMask() & PageBit(piDieselGearbox));
    Steps()->redo();
    EXPECT_EQ(std::filesystem::path(FDoc->GetFileName()).extension(), ".wag");
}

TEST_F(EditHistoryTest, TheHistoryStartsOverWhenTheDocumentIsReadAgain)
{
    TFrmEngView* view = Open("diesel.eng.txt", "diesel.eng");
    ASSERT_NE(view, nullptr);
    Edit(view, "EdMass")->setText("70");
    Settle();
    ASSERT_EQ(Steps()->count(), 1);
    // Set before the close, which asks about the unsaved change.
    FDialogs.Answer = mrNo;  // closing without saving
    ASSERT_TRUE(DocManager()->CloseDocument(FDoc));
    Settle();
    // The same file name is opened once more; from here on the checks use the new window and not
    // the closed one.
    TFrmEngView* again = Open("diesel.eng.txt", "diesel.eng");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->UndoStack()->count(), 0);
}

TEST_F(EditHistoryTest, TheEditCommandsNameTheStepAndTakeTheKeysFromTextFields)
{
    TFrmEngView* view = Open("diesel.eng.txt", "diesel.eng");
    ASSERT_NE(view, nullptr);
    // A bare widget that is not shown takes the place of the main window; it has only to carry the
    // menu bar and the tool bar.
    QWidget main;
    QMenuBar bar(&main);
    QToolBar tools(&main);
    // The function tells the actions which editor window their commands apply to.
    TEditActions actions(&main, &bar, nullptr, &tools, [view] { return view; });
    actions.Update();
    EXPECT_EQ(actions.Menu()->title(), "&Úpravy");
    EXPECT_FALSE(actions.Undo()->isEnabled());
    EXPECT_EQ(actions.Undo()->text(), "Zpět");
    EXPECT_EQ(actions.Undo()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(actions.Redo()->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    EXPECT_TRUE(tools.actions().contains(actions.Undo()));

    Edit(view, "EdMass")->setText("70");
    Settle();
    // After an edit made in the window the test refreshes the actions itself. After trigger() it
    // does not, so the commands must update their own names then.
    actions.Update();
    EXPECT_EQ(actions.Undo()->text(), "Zpět: Hmotnost");
    actions.Undo()->trigger();
    EXPECT_EQ(Edit(view, "EdMass")->text(), "68");
    EXPECT_EQ(actions.Undo()->text(), "Zpět");
    EXPECT_EQ(actions.Redo()->text(), "Znovu: Hmotnost");
    actions.Redo()->trigger();
    EXPECT_EQ(Edit(view, "EdMass")->text(), "70");

    // In the editor window the keys are the history's, elsewhere a field's own.
    QKeyEvent inView(QEvent::ShortcutOverride, Qt::Key_Z, Qt::ControlModifier);
    QApplication::sendEvent(Edit(view, "EdMass"), &inView);
    EXPECT_FALSE(inView.isAccepted());
    // A line edit outside the editor window keeps its own undo and so claims the key.
    QLineEdit elsewhere;
    QKeyEvent outside(QEvent::ShortcutOverride, Qt::Key_Z, Qt::ControlModifier);
    QApplication::sendEvent(&elsewhere, &outside);
    EXPECT_TRUE(outside.isAccepted());
}
