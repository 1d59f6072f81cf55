// The engine, brake controller, dynamic brake and description pages of the
// vehicle editor window, filled from a real engine file and edited.
#include "EngViewTestSupport.h"

#include "components/MeasuredEdit.h"
#include "documents/DocManager.h"
#include "editor-controls/CRVControls.h"
#include "editor-controls/CRVUpDown.h"
#include "editor/engview/InputQuery.h"
#include "model/EngineControllers.h"
#include "model/Engine.h"
#include "model/Wagon.h"
#include "support/Messages.h"
#include "support/StringList.h"

#include <QAction>
#include <QPushButton>

using namespace engviewtest;

namespace {

// Typed questions are answered without a dialog here: each one leaves a "caption|prompt" entry in
// Queries and takes its reply from the front of Answers. A test fills Answers in the order the
// questions will come and reads Queries afterwards to see what was asked and how often.
class EnginePagesTest : public EngViewTest {
protected:
    void SetUp() override
    {
        EngViewTest::SetUp();
        SetInputQueryHook([this](const std::string& caption, const std::string& prompt, std::string& value) {
            Queries.push_back(caption + "|" + prompt);
            // Running out of answers counts as pressing Cancel. A command that asks again after a
            // bad reply therefore gets an end to its questions instead of a further value.
            if (Answers.empty())
                return false;
            value = Answers.front();
            Answers.erase(Answers.begin());
            return true;
        });
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it is taken out first. A query asked after the
        // fixture is gone would otherwise write into a destroyed object.
        SetInputQueryHook(nullptr);
        EngViewTest::TearDown();
    }
    TFrmEngView* OpenEngine() { return Open("enginepages.eng.txt", "loco.eng"); }

    std::vector<std::string> Queries;
    std::vector<std::string> Answers;
};

QString Text(TFrmEngView* view, const char* name) { return view->ControlAs<QLineEdit>(name)->text(); }
// A field that has no unit control gives a null QString. Qt treats that as equal to an empty one,
// so such fields can be listed with "" as their unit.
QString UnitText(TFrmEngView* view, const char* name)
{
    TMeasure* unit = view->ControlAs<TMeasuredEdit>(name)->MeasureControl();
    return unit ? unit->text() : QString();
}

}  // namespace

TEST_F(EnginePagesTest, FillingShowsTheFilesValuesInTheFilesUnits)
{
    TFrmEngView* view = OpenEngine();
    ASSERT_NE(view, nullptr);
    // Checked right after opening and again at the end of the test, because filling the controls
    // must not count as an edit of the document.
    EXPECT_EQ(FDoc->Modified(), 0);

    struct TCase {
        const char* Control;
        const char* Text;
        const char* Unit;
    };
    // An empty text next to a unit, as for EdMaxContinuousForce, means that the field shows no
    // number but its unit control still has a unit. UnitText calls MeasureControl on each listed
    // control, so only TMeasuredEdit fields belong in this table.
    const TCase cases[] = {
        {"EdMaxPower", "3080", "kW"},
        {"EdMaxForce", "235", "kN"},
        {"EdMaxContinuousForce", "", "N"},
        {"EdMaxVelocity", "120", "km/h"},
        {"EdRunUpTimeToMaxForce", "12", ""},
        {"EdSanding", "15", "mph"},
        {"EdMaxSandingTime", "30", ""},
        {"EdHeadOutX", "1.2", "m"},
        {"EdHeadOutY", "2.8", "m"},
        {"EdHeadOutZ", "4.5", "m"},
        {"EdVigilance1", "3", ""},
        {"EdVigilance2", "7", ""},
        {"EdAirBrakesMainMaxAirPressure", "9", "bar"},
        {"EdAirBrakesMainMinResAirPressure", "", "psi"},
        {"EdTrainBrakesControllerMaxSystemPressure", "72", "psi"},
        {"EdTrainBrakesControllerEmergencyBrakeTimePenalty", "60", "s"},
        {"EdTrainBrakesControllerFullServicePressureDrop", "22", "psi"},
        {"EdEngineBrakesControllerMaxApplicationRate", "12", "psi/s"},
        {"EdDynamicBrakesMaximumForce", "150", "kN"},
        {"EdDynamicBrakesDelayTimeBeforeEngaging", "4", "s"},
        {"EdDynamicBrakesNumberOfControllerNotches", "5", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Control);
        // A missing control ends the test here, before Text and UnitText use it.
        ASSERT_NE(view->Control(c.Control), nullptr);
        EXPECT_EQ(Text(view, c.Control), QString::fromUtf8(c.Text));
        EXPECT_EQ(UnitText(view, c.Control), QString::fromUtf8(c.Unit));
    }
    // Integer parameters behind check boxes, and the compressor kind.
    EXPECT_TRUE(view->ControlAs<TCRVCheckBox>("CbxDoesHornTriggerBell")->isChecked());
    EXPECT_TRUE(view->ControlAs<TCRVCheckBox>("CbxAirBrakesHasLowPressureTest")->isChecked());
    EXPECT_TRUE(view->ControlAs<TCRVCheckBox>("CbxEngineBrakesControllerHasProportionalBrake")->isChecked());
    EXPECT_FALSE(view->ControlAs<TCRVCheckBox>("CbxDynamicBrakeHasAutoBailOff")->isChecked());
    EXPECT_EQ(view->ControlAs<TCRVRadioGroup>("RgrpIsCompressorElectricOrMechanical")->ItemIndex(), 1);
    EXPECT_EQ(view->ControlAs<TCRVMemo>("MemoDescription")->toPlainText(), "First line\nSecond line");
    EXPECT_EQ(view->ControlAs<TCRVMemo>("MemoEngineOperatingProcedures")->toPlainText(), "Press the button");
    // Tooltips name the parameter, the unbound direct edits have their spinner's.
    EXPECT_EQ(view->Control("EdAirBrakesMainMaxAirPressure")->toolTip(), "Engine\\AirBrakesMainMaxAirPressure");
    EXPECT_EQ(view->Control("UpdRunUpTimeToMaxForce")->toolTip(), "Engine\\RunUpTimeToMaxForce");
    EXPECT_EQ(FDoc->Modified(), 0);
}

TEST_F(EnginePagesTest, BoundEditsChangeTheModelAndEmptyingThemUnassigns)
{
    TFrmEngView* view = OpenEngine();
    ASSERT_NE(view, nullptr);
    // Only the number is typed. The unit read from the file has to stay with it, so the model
    // holds 2500 in kW and the saved text reads "2500kW".
    view->ControlAs<QLineEdit>("EdMaxPower")->setText("2500");
    EXPECT_DOUBLE_EQ(EngineValue(view, 261)->GetDoubleVal(), 2500);
    EXPECT_EQ(EngineValue(view, 261)->Measure(), ShortDescriptionToConvType("kW"));
    EXPECT_GT(FDoc->Modified(), 0);

    view->ControlAs<QLineEdit>("EdHeadOutY")->setText("3.1");
    // The Y coordinate is not a parameter of its own but the value at index 1 of parameter 544,
    // hence the packed id.
    EXPECT_DOUBLE_EQ(EngineValue(view, MakePackedID(544, 1))->GetDoubleVal(), 3.1);

    // A whole-number parameter in a number edit keeps its integer.
    view->ControlAs<QLineEdit>("EdDynamicBrakesNumberOfControllerNotches")->setText("7");
    EXPECT_EQ(EngineValue(view, 418)->GetIntVal(), 7);

    view->ControlAs<TCRVRadioGroup>("RgrpBrakesTrainBrakeType")->SetItemIndex(2);
    // The handler is called by name with the radio group as its sender. The check therefore does
    // not depend on whether SetItemIndex announces the change by itself.
    view->Handler("EngineEnumValChanged")(view->Control("RgrpBrakesTrainBrakeType"));
    EXPECT_EQ(EngineValue(view, 493)->GetEnumVal(), 2);

    view->ControlAs<QLineEdit>("EdDynamicBrakesMaximumForce")->clear();
    EXPECT_FALSE(EngineValue(view, 408)->Assigned());
    // Clearing the check box removes the parameter instead of storing a zero. That is why its name
    // must also be gone from the saved text further down.
    view->ControlAs<TCRVCheckBox>("CbxAirBrakesHasLowPressureTest")->setChecked(false);
    EXPECT_FALSE(EngineValue(view, 390)->Assigned());

    // The saved text is searched for names as well as values: an unassigned parameter must leave
    // no trace, while a changed one appears with its new number.
    const std::string text = Saved();
    EXPECT_EQ(text.find("DynamicBrakesMaximumForce"), std::string::npos) << text;
    EXPECT_EQ(text.find("AirBrakesHasLowPressureTest"), std::string::npos) << text;
    EXPECT_NE(text.find("MaxPower ( 2500kW )"), std::string::npos) << text;
    EXPECT_NE(text.find("DynamicBrakesNumberOfControllerNotches ( 7 )"), std::string::npos) << text;
}

TEST_F(EnginePagesTest, EditsWithoutIdWriteTheirParameterDirectly)
{
    TFrmEngView* view = OpenEngine();
    ASSERT_NE(view, nullptr);
    // Pairs an edit with the id of the parameter that typing in it must change.
    struct TCase {
        const char* Control;
        int Id;
    };
    const TCase cases[] = {
        {"EdRunUpTimeToMaxForce", 1175},
        {"EdMaxSandingTime", 202},
        {"EdDynamicBrakesDelayTimeBeforeEngaging", 413},
        {"EdEngineBrakesControllerEmergencyBrakeTimePenalty", 482},
        {"EdTrainBrakesControllerEmergencyBrakeTimePenalty", 449},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Control);
        auto* edit = view->ControlAs<QLineEdit>(c.Control);
        edit->setText("17");
        // The value is read only once it is known to be assigned. Emptying the edit afterwards
        // must take the assignment away again, which also leaves each of these parameters
        // unassigned when the loop ends.
        ASSERT_TRUE(EngineValue(view, c.Id)->Assigned());
        EXPECT_DOUBLE_EQ(EngineValue(view, c.Id)->GetDoubleVal(), 17);
        edit->clear();
        EXPECT_FALSE(EngineValue(view, c.Id)->Assigned());
    }
    EXPECT_GT(FDoc->Modified(), 0);

    // The spinner steps its edit, and the edit writes.
    view->ControlAs<TCRVUpDown>("UpdDynamicBrakesDelayTimeBeforeEngaging")->SetValue(9, true);
    EXPECT_DOUBLE_EQ(EngineValue(view, 413)->GetDoubleVal(), 9);

    // The vigilance counters only show their values.
    view->ControlAs<QLineEdit>("EdVigilance1")->setText("11");
    EXPECT_EQ(EngineValue(view, 2011)->GetIntVal(), 3);
}

TEST_F(EnginePagesTest, FullServicePressureDropIsCylinderPressureOverTripleValveRatio)
{
    TFrmEngView* view = OpenEngine();
    ASSERT_NE(view, nullptr);
    auto* drop = view->ControlAs<TMeasuredEdit>("EdEngineBrakesControllerFullServicePressureDrop");
    ASSERT_NE(drop, nullptr);
    // One handler serves both pressure drop edits and works on the one passed as sender, first the
    // engine brake's and later the train brake's.
    const auto click = view->Handler("EdFullServicePressureDropButtonClick");

    // The wagon gives the pressure 50; the ratio is asked for until it is a
    // number. The question shows the computation; declined, nothing changes.
    FDialogs.Answer = mrNo;
    // "abc" is not a number, so the same question comes a second time. "2,5" is accepted with its
    // decimal comma and becomes 2.5, which makes two queries in all and a result of 50 / 2.5 = 20.
    Answers = {"abc", "2,5"};
    click(drop);
    ASSERT_EQ(Queries.size(), 2u);
    EXPECT_EQ(Queries[0], "Vynechána hodnota|TripleValveRatio");
    // The ratio is kept even though the result was declined: the No applies to the computed
    // pressure drop and not to the number typed on the way to it.
    EXPECT_TRUE(drop->text().isEmpty());
    ASSERT_FALSE(FDialogs.Texts.empty());
    EXPECT_EQ(FDialogs.Texts.back().first, mtConfirmation);
    EXPECT_EQ(FDialogs.Texts.back().second,
              "Vypočtený tlak v hlavním brzdném válci pro max. brzdnou sílu / Trojcestný ventil-Poměr.\n\n"
              "50 / 2.5 = 20\n\nPřevzít vypočtenou hodnotu?");
    // The answer went into the wagon's ratio edit, and from there into the wagon.
    EXPECT_EQ(view->ControlAs<QLineEdit>("EdTripleValveRatio")->text(), "2.5");
    EXPECT_DOUBLE_EQ(view->Wagon()->QueryValue(358)->GetDoubleVal(), 2.5);

    // Accepted: the computed value goes into the edit and the model.
    FDialogs.Answer = mrYes;
    Queries.clear();
    // The ratio edit now holds 2.5 and the wagon still gives 50, so nothing is missing and the
    // command goes straight to its confirmation.
    click(drop);
    EXPECT_TRUE(Queries.empty());
    EXPECT_DOUBLE_EQ(drop->Value(), 20);
    EXPECT_DOUBLE_EQ(EngineValue(view, 484)->GetDoubleVal(), 20);

    // Without a cylinder pressure that is asked first; cancelling ends the command.
    view->ControlAs<QLineEdit>("EdBrakeCylinderPressureForMaxBrakeBrakeForce")->clear();
    Queries.clear();
    Answers.clear();
    auto* trainDrop = view->ControlAs<TMeasuredEdit>("EdTrainBrakesControllerFullServicePressureDrop");
    // The pressure is now empty and no answers are left, so the first query returns false. One
    // entry in Queries shows that the command stopped there without going on to the ratio, and the
    // file's 22 stays in the edit.
    click(trainDrop);
    ASSERT_EQ(Queries.size(), 1u);
    EXPECT_EQ(Queries[0], "Vynechána hodnota|BrakeCylinderPressureForMaxBrakeBrakeForce");
    EXPECT_EQ(trainDrop->text(), "22");
}

TEST_F(EnginePagesTest, DynamicBrakeNotchesComeFromTheDynamicBrakeController)
{
    TFrmEngView* view = OpenEngine();
    ASSERT_NE(view, nullptr);
    auto* edit = view->ControlAs<TMeasuredEdit>("EdDynamicBrakesNumberOfControllerNotches");
    const auto click = view->Handler("EdDynamicBrakesNumberOfControllerNotchesButtonClick");
    FDialogs.Answer = mrYes;
    // The file says 5 notches while its dynamic brake controller has 3. Accepting the offer
    // replaces the 5 in both edit and model, and locks the edit against typing.
    click(edit);
    ASSERT_FALSE(FDialogs.Texts.empty());
    EXPECT_EQ(FDialogs.Texts.back().second, "Regulátor dynamické brzdy má 3 stupňů.\r\n\nPřijmout tuto hodnotu?");
    EXPECT_EQ(edit->text(), "3");
    EXPECT_EQ(EngineValue(view, 418)->GetIntVal(), 3);
    EXPECT_TRUE(edit->isReadOnly());

    // With the controller gone there is nothing to count. The same click then gives a warning
    // instead of a question, unlocks the edit for typing and leaves the 3 from before in place.
    view->Engine()->GetControllers()->Delete(ecBrake_Dynamic);
    click(edit);
    EXPECT_EQ(FDialogs.Texts.back(), std::make_pair(mtWarning, std::string("Regulátor dynamické brzdy není k dispozici.")));
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_EQ(edit->text(), "3");
}

TEST_F(EnginePagesTest, DescriptionMemosStoreTheirLines)
{
    TFrmEngView* view = OpenEngine();
    ASSERT_NE(view, nullptr);
    auto* memo = view->ControlAs<TCRVMemo>("MemoDescription");
    memo->setPlainText("One\nTwo\nThree");
    const TStrings* lines = EngineValue(view, 849)->GetTextVal();
    ASSERT_NE(lines, nullptr);
    // Three lines are required before the last one is read, since index 2 exists only then.
    ASSERT_EQ(lines->Count(), 3);
    EXPECT_EQ(lines->Strings(2), "Three");
    EXPECT_GT(FDoc->Modified(), 0);

    // An emptied memo unassigns its parameter instead of storing an empty text, so the save leaves
    // the parameter out altogether.
    view->ControlAs<TCRVMemo>("MemoEngineOperatingProcedures")->clear();
    EXPECT_FALSE(EngineValue(view, 560)->Assigned());
    const std::string text = Saved();
    EXPECT_EQ(text.find("EngineOperatingProcedures"), std::string::npos) << text;
    EXPECT_NE(text.find("\"Three\""), std::string::npos) << text;
}

namespace {

// A main window whose action list holds the two preview actions.
class TPreviewMainWindow : public TMessageTarget {
public:
    // The tags carry the same numbers that HandleMessage compares with wParam, so the two places
    // have to be changed together.
    TPreviewMainWindow()
    {
        Preview.setProperty("Tag", 1024);
        Procedures.setProperty("Tag", 1025);
    }
    // Answers a search for an action: wParam carries the wanted number and the result is the
    // address of the QAction, or 0 when there is none. The actions stay members of this object, so
    // it has to outlive whoever keeps such an address.
    LRESULT HandleMessage(unsigned message, WPARAM wParam, LPARAM) override
    {
        if (message != PM_FINDACTION)
            return 0;
        if (wParam == 1024 && Offer)
            return reinterpret_cast<LRESULT>(&Preview);
        if (wParam == 1025 && Offer)
            return reinterpret_cast<LRESULT>(&Procedures);
        return 0;
    }
    // When false, both searches come back with 0, as if the plug-in were not there.
    bool Offer = true;
    QAction Preview;
    QAction Procedures;
};

}  // namespace

// The description's preview button runs the plug-in's action and is not
// shown without it; the procedures, which have no preview, have no button.
TEST_F(EnginePagesTest, DescriptionPreviewButtonRunsThePlugInsActionOrIsNotShown)
{
    TPreviewMainWindow main;
    main.Offer = false;
    // Set before the window is opened, so that the view finds this main window when it looks for
    // the preview action.
    DocManager()->SetMainWindow(&main);
    TFrmEngView* view = OpenEngine();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->Control("BtnPreviewDescr")->isHidden());
    EXPECT_EQ(view->Control("BtnPreviewEop"), nullptr);
    // The document is closed and opened again around the change of Offer, so each of the two views
    // is built under one fixed answer.
    DocManager()->CloseDocument(FDoc);

    main.Offer = true;
    view = OpenEngine();
    ASSERT_NE(view, nullptr);
    // Both actions are counted, so that a button wired to the wrong one is noticed: one click must
    // give 1 for the description and 0 for the procedures.
    int previews = 0, procedures = 0;
    main.Preview.setEnabled(true);
    QObject::connect(&main.Preview, &QAction::triggered, [&] { ++previews; });
    QObject::connect(&main.Procedures, &QAction::triggered, [&] { ++procedures; });
    auto* descr = view->ControlAs<QPushButton>("BtnPreviewDescr");
    EXPECT_FALSE(descr->isHidden());
    EXPECT_TRUE(descr->isEnabled());
    descr->click();
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(procedures, 0);
    EXPECT_EQ(view->Control("BtnPreviewEop"), nullptr);
    // The order matters because main is a local object. The view that may hold its action goes
    // first, then the document manager gets the fixture's window back, and only after that does
    // main go out of scope.
    DocManager()->CloseDocument(FDoc);
    DocManager()->SetMainWindow(&FMain);
}
