// The recorded state of the parameter trees: what an edit changed, and
// bringing the trees back before it and on after it, compared by the text a
// save writes.
#include "documents/TreeState.h"

#include "common/TestSupport.h"
#include "documents/EngDocument.h"
#include "model/Effects.h"
#include "model/Engine.h"
#include "model/EngineControllers.h"
#include "model/GearBox.h"
#include "model/Lights.h"
#include "model/Notches.h"
#include "model/Wagon.h"
#include "model/WagonParts.h"
#include "support/ExceptionDisplay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace {

// Puts a carriage return before every line feed, so "a\nb" becomes "a\r\nb", and wraps the result
// as a vehicle file. The fixture must have bare line feeds: one that already had "\r\n" would end
// up with "\r\r\n".
std::string FixtureText(const std::string& name)
{
    std::string text = testsupport::ReadFile(std::string(CORVANE_TEST_DATA) + "/editor/" + name);
    std::string crlf;
    for (const char c : text) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    return testsupport::VehicleFile(crlf);
}

std::string ExampleFile() { return (fs::path(CORVANE_TEST_DATA) / "../../examples/CV242/CV242.eng").string(); }

// The first list of notches with more than one notch.
TNotches* FilledNotches(TSimObjBase* node)
{
    // The node itself is tested before its children, so the search runs depth first. Asking for
    // more than one notch makes index 1 valid for the case that deletes it.
    if (auto* found = dynamic_cast<TNotches*>(node); found && found->GetCount() > 1)
        return found;
    for (int i = 0; i < node->ChildCount(); ++i)
        if (TNotches* found = FilledNotches(node->GetChild(i)))
            return found;
    // Null tells the caller one level up to go on with its next child.
    return nullptr;
}

TSimValue* WagonValue(TEngDocument* doc, const char* token) { return doc->Wagon()->Param(token)->GetValue(0); }
TSimValue* EngineValue(TEngDocument* doc, const char* token) { return doc->Engine()->GetParam(token)->GetValue(0); }

// Opens copies of vehicle files in a temporary folder and collects every exception shown
// meanwhile. A test that leaves a message in the list fails in TearDown, even if its own checks
// passed.
class TreeStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        docTemplate = TEngDocument::HeadlessTemplate();
        previous = SetExceptionHandler([this](const std::exception& e) { shown.push_back(e.what()); });
    }
    void TearDown() override
    {
        // Documents are closed while the handler is still in place, so a message shown during
        // closing is caught too. The handler refers to this fixture and must not outlive it.
        manager.Clear();
        SetExceptionHandler(previous);
        SetExitCode(0);
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(shown.empty()) << shown.front();
    }
    // A fixture of tests/data/editor, or (no fixture) the bundled example engine.
    TEngDocument* Open(const std::string& fixture, const std::string& name)
    {
        // The document is opened from a copy, so no save can touch the fixture or the example.
        const std::string path = dir.File(name);
        if (fixture.empty())
            fs::copy_file(ExampleFile(), path);
        else
            testsupport::WriteFile(path, FixtureText(fixture));
        return static_cast<TEngDocument*>(manager.OpenDocument(docTemplate, path));
    }
    std::string Saved(TEngDocument* doc)
    {
        // The counter gives each save its own file, starting with saved1, and the extension
        // follows the kind of document.
        const std::string path = dir.File("saved" + std::to_string(++saves) + (doc->IsEngineFile() ? ".eng" : ".wag"));
        doc->Save(path);
        return testsupport::FromUtf16le(testsupport::ReadFile(path));
    }

    // Declared before the manager and so destroyed after it: the folder outlasts the documents
    // opened from it.
    testsupport::TempDir dir;
    TDocManager manager;
    TDocTemplate docTemplate;
    TExceptionHandler previous;
    std::vector<std::string> shown;
    int saves = 0;
};

// One edit with the file it is made on. File ends the name of the copy and so gives its extension,
// .eng or .wag. KeepsItems is false where undoing does not bring back the very objects that were
// read; then only the saved text is compared, not the kept text.
struct EditCase {
    const char* Name;
    const char* Fixture;  // empty: the bundled example
    const char* File;
    std::function<void(TEngDocument*)> Edit;
    // Undone, the items of the file are the objects read, so that saving
    // that keeps the file's text writes it as it was.
    bool KeepsItems = true;
};

const EditCase EditCases[] = {
    {"a number", "lights.wag.txt", "a.wag",
     [](TEngDocument* doc) {
         // Values are passed by address, with the type that fits the parameter: a double for a
         // number, a std::string for a text, an int32_t for a choice.
         const double mass = 12.5;
         WagonValue(doc, "Mass")->ChangeValue(&mass, true, 0, 0);
     }},
    {"a unit", "diesel.eng.txt", "a.eng", [](TEngDocument* doc) { WagonValue(doc, "Mass")->SetMeasure(muLongTons); }},
    {"a parameter unassigned", "diesel.eng.txt", "a.eng",
     [](TEngDocument* doc) { EngineValue(doc, "MaxPower")->ChangeValue(nullptr, false, 0, 0); }},
    {"a text assigned", "diesel.eng.txt", "a.eng",
     [](TEngDocument* doc) {
         const std::string sound = "Sound\\X.sms";
         WagonValue(doc, "Sound")->ChangeValue(&sound, true, 0, 0);
     }},
    {"a middle light deleted", "lights.wag.txt", "a.wag", [](TEngDocument* doc) { doc->Wagon()->Lights()->Delete(1); }, false},
    {"a light added with a state", "lights.wag.txt", "a.wag",
     [](TEngDocument* doc) {
         // The new light gets a parameter and a state of its own, so undoing has to remove a whole
         // branch and redoing has to build it again with its content.
         TLight* light = doc->Wagon()->Lights()->Add();
         const double fade = 0.75;
         light->Param("FadeIn")->ChangeValue(&fade, true, 0, 0);
         light->States()->Add();
     }},
    {"a light renamed", "lights.wag.txt", "a.wag",
     [](TEngDocument* doc) { doc->Wagon()->Lights()->GetItem(0)->SetLightName("Reflektor"); }},
    {"a light state deleted", "lights.wag.txt", "a.wag",
     [](TEngDocument* doc) { doc->Wagon()->Lights()->GetItem(0)->States()->Delete(0); }, false},
    {"an intake point deleted", "freight.wag.txt", "a.wag", [](TEngDocument* doc) { doc->Wagon()->IntakePoints()->Delete(1); }, false},
    {"an intake point added", "freight.wag.txt", "a.wag",
     [](TEngDocument* doc) { doc->Wagon()->IntakePoints()->Add()->SetValue(0, 3.25); }},
    {"an effect deleted", "diesel.eng.txt", "a.eng",
     [](TEngDocument* doc) { doc->Engine()->GetEffects()->GetDieselEffects()->DelEffect(0); }, false},
    {"a gear removed", "diesel.eng.txt", "a.eng", [](TEngDocument* doc) { doc->Engine()->GetGearBox()->DelGear(); }},
    {"a notch deleted", "", "a.eng", [](TEngDocument* doc) { FilledNotches(doc->Engine())->Delete(1); }, false},
    {"the author lines", "lights.wag.txt", "a.wag",
     [](TEngDocument* doc) {
         TStrings lines;
         lines.Add("(c) Someone");
         doc->Wagon()->SetCopyright(lines);
     }},
    {"a second coupling", "diesel.eng.txt", "a.eng",
     [](TEngDocument* doc) {
         // The second coupling has to be switched on before its parameters are reached through
         // index 1.
         doc->Wagon()->SetSecondCoupling(true);
         const int32_t automatic = 1;
         doc->Wagon()->GetCoupling(1)->Params().Value("Type")->ChangeValue(&automatic, true, 0, 0);
     }},
    {"the engine type, dropping controllers", "", "a.eng",
     [](TEngDocument* doc) { doc->Engine()->SetEngineType(etSteam); }, false},
};

}  // namespace

// Each case goes there and back: save, edit, save, undo, compare with the first text, redo,
// compare with the second.
TEST_F(TreeStateTest, UndoingAndRedoingAnEditRestoresTheSavedText)
{
    for (const EditCase& edit : EditCases) {
        SCOPED_TRACE(edit.Name);
        // The names of the cases begin alike, so the count of saves keeps the copies apart. Each
        // round saves four times: the first copy is "a 0a.wag", the second "a 4a.eng".
        TEngDocument* doc = Open(edit.Fixture, std::string(edit.Name).substr(0, 2) + std::to_string(saves) + edit.File);
        ASSERT_NE(doc, nullptr);
        const std::string original = Saved(doc);
        const std::string kept = doc->KeptText();
        // Records both trees as they are now, so it has to come before the edit.
        TTreeState state({doc->Wagon(), doc->Engine()});

        edit.Edit(doc);
        const std::string edited = Saved(doc);
        // An edit that did not show in the saved text would let the checks of undoing pass without
        // proving anything.
        ASSERT_NE(edited, original);
        const TTreeChanges changes = state.TakeChanges();
        ASSERT_FALSE(changes.empty());
        EXPECT_TRUE(state.TakeChanges().empty()) << "the edited trees became the recorded state";

        // The flag gives the direction: true goes back to before the edit, false goes on to after
        // it. The same changes serve for both.
        state.Apply(changes, true);
        EXPECT_EQ(Saved(doc), original);
        if (edit.KeepsItems) {
            EXPECT_EQ(doc->KeptText(), kept);
        }
        state.Apply(changes, false);
        EXPECT_EQ(Saved(doc), edited);
        manager.CloseDocument(doc);
    }
}

// A state made without recording (a window made while its document is read)
// knows no changes until something is recorded; from then on it is the same.
TEST_F(TreeStateTest, AStateThatRecordedNothingYetRecordsAtTheFirstAskOrReset)
{
    TEngDocument* doc = Open("lights.wag.txt", "a.wag");
    ASSERT_NE(doc, nullptr);
    TSimValue* mass = WagonValue(doc, "Mass");
    const double before = mass->GetDoubleVal(), other = before + 1;
    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "reset" : "asked");
        // The false leaves the state without a record, so the edit on the next line has nothing to
        // be compared with. In the second round the mass already has the other value, left there
        // by the Apply of the first.
        TTreeState state({doc->Wagon(), doc->Engine()}, false);
        mass->ChangeValue(&other, true, 0, 0);
        if (reset)
            state.Reset();
        else
            EXPECT_TRUE(state.TakeChanges().empty()) << "nothing was recorded to differ from";
        // By now the state has recorded the other value, through either way, so setting the old
        // one back is the single change, and undoing it must give the other value again.
        mass->ChangeValue(&before, true, 0, 0);
        const TTreeChanges changes = state.TakeChanges();
        ASSERT_EQ(changes.size(), 1u);
        state.Apply(changes, true);
        EXPECT_DOUBLE_EQ(mass->GetDoubleVal(), other);
    }
    manager.CloseDocument(doc);
}

TEST_F(TreeStateTest, ChangesNameTheNodesThatChanged)
{
    TEngDocument* doc = Open("lights.wag.txt", "a.wag");
    ASSERT_NE(doc, nullptr);
    TTreeState state({doc->Wagon(), doc->Engine()});
    EXPECT_TRUE(state.TakeChanges().empty());

    // A value set back to what it was is no change.
    TSimValue* mass = WagonValue(doc, "Mass");
    // Adding one ensures a value that differs, whatever mass the fixture has.
    const double before = mass->GetDoubleVal(), other = before + 1;
    mass->ChangeValue(&other, true, 0, 0);
    mass->ChangeValue(&before, true, 0, 0);
    EXPECT_TRUE(state.TakeChanges().empty());

    // One value: a shallow change of its node; a deleted state: the list with its items.
    mass->ChangeValue(&other, true, 0, 0);
    doc->Wagon()->Lights()->GetItem(2)->States()->Delete(0);
    const TTreeChanges changes = state.TakeChanges();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_FALSE(changes[0].Deep);
    EXPECT_EQ(state.NodeOf(changes[0]), doc->Wagon()->Param("Mass"));
    // The numbers are the indexes of the values within the node; WagonValue edits value 0.
    EXPECT_EQ(ChangedValues(changes[0]), std::vector<int>{0});
    EXPECT_TRUE(changes[1].Deep);
    EXPECT_EQ(state.NodeOf(changes[1]), doc->Wagon()->Lights()->GetItem(2)->States());
}

TEST_F(TreeStateTest, AnUnassignedValueGetsBackItsContentAndUnit)
{
    // An edit emptied and given back shows the number it had, in its unit.
    TEngDocument* doc = Open("diesel.eng.txt", "a.eng");
    ASSERT_NE(doc, nullptr);
    TSimValue* power = EngineValue(doc, "MaxPower");
    // Emptied before the state is made, so that what is recorded is an unassigned value that still
    // holds its number and unit.
    power->ChangeValue(nullptr, false, 0, 0);
    TTreeState state({doc->Wagon(), doc->Engine()});
    const double number = 1200;
    // Changes three things at once: the value becomes assigned, 900 becomes 1200, and kilowatts
    // become watts. Undoing has to bring back all three.
    power->ChangeValue(&number, true, 0, puWatts);
    const TTreeChanges changes = state.TakeChanges();
    state.Apply(changes, true);
    EXPECT_FALSE(power->Assigned());
    EXPECT_EQ(power->GetDoubleVal(), 900);
    EXPECT_EQ(power->Measure(), puKiloWatts);
}

TEST_F(TreeStateTest, EveryCorpusVehicleComesBackFromDeletedLightsAndAnotherEngineType)
{
    const auto files = testsupport::CorpusFiles({".eng", ".wag"});
    if (files.empty())
        GTEST_SKIP() << "no corpus";
    int checked = 0;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        // Numbered because files from different folders may share a name; the first is c0 with its
        // own extension.
        const std::string copy = dir.File("c" + std::to_string(checked) + file.extension().string());
        fs::copy_file(file, copy);
        auto* doc = static_cast<TEngDocument*>(manager.OpenDocument(docTemplate, copy));
        // Counted before the check for null, so a file that did not open does not leave its name
        // to the next copy.
        ++checked;
        if (!doc)
            continue;
        const std::string original = Saved(doc);
        TTreeState state({doc->Wagon(), doc->Engine()});
        TLights* lights = doc->Wagon()->Lights();
        // The rest move up after each deletion, so index 0 is valid until the list is empty.
        while (lights->GetCount() > 0)
            lights->Delete(0);
        // Picks a type other than the present one, so there is a change for every vehicle: steam
        // becomes diesel, anything else becomes steam.
        doc->Engine()->SetEngineType(doc->Engine()->GetEngineType() == etSteam ? etDiesel : etSteam);
        const TTreeChanges changes = state.TakeChanges();
        state.Apply(changes, true);
        EXPECT_EQ(Saved(doc), original);
        manager.CloseDocument(doc);
        // Has to happen before TearDown, which fails on any message left in the list.
        shown.clear();  // warnings of damaged corpus files are not this test's concern
    }
}
