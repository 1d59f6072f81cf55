// The wagon pages filled from a freight wagon: physical data, couplings,
// buffers, freight and passenger view.
#include "EngViewTestSupport.h"

#include "components/MeasuredEdit.h"
#include "editor-controls/CRVControls.h"
#include "model/SimValObj.h"
#include "model/Wagon.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

using namespace engviewtest;

namespace {

// The number behind a packed id, a component of a compound value included.
double Number(TFrmEngView* view, TPackedID id)
{
    // One lookup serves plain and compound values: QueryValue takes the packed id and HIINT picks
    // the component out of it. A plain id such as 238 therefore reads component 0 of a compound
    // value, and MakePackedID(238, 2) reads component 2.
    const TSimValue* value = view->Wagon()->QueryValue(id);
    if (value->GetValueType() == vttObject)
        return value->GetObjVal()->GetValue(HIINT(id));
    // Whole numbers such as the passenger capacity have their own getter, so the type is asked
    // before falling back to the floating-point one. Both widen to double, which lets one table of
    // expected numbers cover every case.
    if (value->GetValueType() == vttInt)
        return value->GetIntVal();
    return value->GetDoubleVal();
}

// Asked separately from Number, because a number alone does not tell an emptied parameter from one
// that holds a value.
bool Assigned(TFrmEngView* view, TPackedID id) { return view->Wagon()->QueryValue(id)->Assigned(); }

// Gives an empty string when the control is not a measured edit or has no unit label, so a missing
// unit can be compared like any other text. A wrong control name ends the same way, so callers
// check that the control exists by other means.
std::string UnitText(TFrmEngView* view, const char* name)
{
    const auto* edit = view->ControlAs<TMeasuredEdit>(name);
    return edit && edit->MeasureControl() ? edit->MeasureControl()->text().toStdString() : std::string();
}

}  // namespace

TEST_F(EngViewTest, WagonPagesShowTheFilesValuesInTheFilesUnits)
{
    TFrmEngView* view = Open("freight.wag.txt", "freight.wag");
    ASSERT_NE(view, nullptr);
    struct TCase {
        const char* Control;
        const char* Text;
        const char* Unit;  // nullptr: the edit has no unit label
    };
    const TCase cases[] = {
        {"EdSizeWidth", "3.1", "m"},
        {"EdSizeLength", "14.2", "m"},
        {"EdCogY", "1.7", "m"},
        {"EdCentreZ", "0.1", "m"},
        {"EdInertiaZ", "14", "m"},
        {"EdMass", "22", "t"},
        {"EdCouplingStiffness12", "5000000", "N/m"},
        {"EdCouplingBreak12", "20000000", "N"},
        {"EdCouplingR012", "30", "cm"},
        {"EdUniqueType1", "Screw", nullptr},
        {"EdVelocity1", "0.1", "m/s"},
        {"EdCouplingStiffness21", "2000000", "N/m"},
        {"EdCouplingR021", "10", "cm"},
        {"EdVelocity2", "0.2", "m/s"},
        {"EdBufferStiffness2", "5000000", "N/m"},
        {"EdBufferAngle", "0.5", "deg"},
        {"EdFreightAnim", "load.s", nullptr},
        {"EdFreightAnim2", "1.8", nullptr},
        {"EdPassengerCapacity", "12", nullptr},
        {"EdPassengerCabinFile", "cabin.s", nullptr},
        {"EdInsideSound", "inside.sms", nullptr},
        {"EdHeadPosX", "-0.5", "m"},
        {"EdRotationLimitY", "90", "deg"},
        {"EdStartDirY", "-45", "deg"},
        {"EdMaxHandbrakeForce", "20", "kN"},
        {"EdNumberOfHandbrakeLeverSteps", "8", nullptr},
        {"EdRetainingValveSlowReleaseRate", "1.5", "psi/s"},
        {"EdTripleValveRatio", "2.5", nullptr},
    };
    // Every edit is fetched as its QLineEdit base, since the table mixes measured edits with plain
    // ones. The unit is then looked up by name through UnitText.
    for (const TCase& c : cases) {
        const auto* edit = view->ControlAs<QLineEdit>(c.Control);
        ASSERT_NE(edit, nullptr) << c.Control;
        EXPECT_EQ(edit->text().toStdString(), c.Text) << c.Control;
        // A nullptr unit is turned into an empty string first, because a std::string must not be
        // compared with a null pointer.
        EXPECT_EQ(UnitText(view, c.Control), c.Unit ? c.Unit : "") << c.Control;
    }
    // The button index is compared directly with the coupling type, so the buttons of the group
    // have to stand in the order of the ct values.
    EXPECT_EQ(view->ControlAs<TCRVRadioGroup>("RgrpCouplingType1")->ItemIndex(), ctChain);
    EXPECT_EQ(view->ControlAs<TCRVRadioGroup>("RgrpCouplingType2")->ItemIndex(), ctBar);
    EXPECT_TRUE(view->ControlAs<QCheckBox>("CbxHasRigidCoupling1")->isChecked());
    EXPECT_FALSE(view->ControlAs<QCheckBox>("CbxHasRigidCoupling2")->isChecked());
    // The wagon has two couplings: the box says so and the second page is offered.
    EXPECT_TRUE(view->ControlAs<QCheckBox>("CbxCoupling2")->isChecked());
    EXPECT_TRUE(view->PageMask() & PageBit(piCoupling2));
    // Filling the controls sets their texts just as typing would. None of that may count as an
    // edit, or merely opening a wagon would leave it modified.
    EXPECT_EQ(FDoc->Modified(), 0);
}

TEST_F(EngViewTest, WagonPageEditsReachTheModelAndEmptyEditsUnassign)
{
    TFrmEngView* view = Open("freight.wag.txt", "freight.wag");
    ASSERT_NE(view, nullptr);
    struct TCase {
        const char* Control;
        TPackedID ID;
        const char* Text;
        double Expected;
    };
    // The ids cover the different routes into the model: plain values, components of compound
    // values, whole numbers, and the second coupling, whose ids are those of the first plus 10000
    // (233 becomes 10233).
    const TCase cases[] = {
        {"EdSizeLength", MakePackedID(240, 2), "15", 15},
        {"EdCogX", 241, "0.25", 0.25},
        {"EdInertiaY", MakePackedID(238, 1), "3.5", 3.5},
        {"EdMass", 242, "24", 24},
        {"EdCouplingDamping12", MakePackedID(233, 1), "7", 7},
        {"EdCouplingDamping22", MakePackedID(10233, 1), "8", 8},
        {"EdBufferR01", 2003, "0.1", 0.1},
        {"EdBufferRadius", 2006, "0.8", 0.8},
        {"EdFreightAnim1", MakePackedID(559, 1), "0.5", 0.5},
        {"EdHeadPosZ", MakePackedID(542, 2), "2.5", 2.5},
        {"EdRotationLimitZ", MakePackedID(644, 2), "15", 15},
        {"EdEmergencyResCapacity", 362, "3", 3},
        {"EdPassengerCapacity", 1174, "30", 30},
        {"EdNumberOfHandbrakeLeverSteps", 349, "5", 5},
    };
    for (const TCase& c : cases) {
        auto* edit = view->ControlAs<QLineEdit>(c.Control);
        ASSERT_NE(edit, nullptr) << c.Control;
        // The model is read right after setText, with no focus change and no editingFinished in
        // between, so the edit has to write through on every change of its text.
        edit->setText(QString::fromUtf8(c.Text));
        EXPECT_TRUE(Assigned(view, c.ID)) << c.Control;
        EXPECT_DOUBLE_EQ(Number(view, c.ID), c.Expected) << c.Control;
    }
    EXPECT_GT(FDoc->Modified(), 0);
    // Clearing runs in a second pass, after every value has been written. An empty edit must
    // remove the assignment and not store a zero, which is why Assigned is asked here and not
    // Number.
    for (const TCase& c : cases) {
        view->ControlAs<QLineEdit>(c.Control)->clear();
        EXPECT_FALSE(Assigned(view, c.ID)) << c.Control;
    }

    // Texts and boxes of the second coupling belong to the second Coupling block.
    view->ControlAs<QLineEdit>("EdUniqueType2")->setText("Hook");
    view->ControlAs<QCheckBox>("CbxHasRigidCoupling2")->setChecked(true);
    // click() emits clicked as a user's press does, while setChecked would emit only toggled.
    view->ControlAs<TCRVRadioGroup>("RgrpCouplingType2")->Button(ctAutomatic)->click();
    EXPECT_EQ(view->Wagon()->QueryValue(10250)->GetStringVal(), "Hook");
    EXPECT_EQ(view->Wagon()->QueryValue(11196)->GetEnumVal(), ctAutomatic);
    // The first coupling has to keep its chain. This would fail if the click on the second group
    // were written to 1196 instead of 11196.
    EXPECT_EQ(view->Wagon()->QueryValue(1196)->GetEnumVal(), ctChain);
    FDoc->Save(std::string());
    const std::string text = ReadVehicleFile(FDir.File("freight.wag"));
    // The inner search finds the first block and the outer one starts a character later, so it
    // lands on the second. If there is no block at all, npos + 1 wraps to 0 and the outer search
    // fails as well, which the next assertion reports.
    const size_t second = text.find("Coupling (", text.find("Coupling (") + 1);
    ASSERT_NE(second, std::string::npos) << text;
    // Searching from the start of the second block keeps a match in the first one from satisfying
    // the check.
    EXPECT_NE(text.find("Automatic", second), std::string::npos) << text;
    EXPECT_NE(text.find("\"Hook\"", second), std::string::npos) << text;
    // The capacity was set to 30 and then cleared above, so the saved file must leave the
    // parameter out altogether.
    EXPECT_EQ(text.find("PassengerCapacity"), std::string::npos) << text;
}

TEST_F(EngViewTest, CopyButtonsTakeUnitAndValueOfTheirSources)
{
    TFrmEngView* view = Open("freight.wag.txt", "freight.wag");
    ASSERT_NE(view, nullptr);
    // The file gives 1.7 for the Y component, so finding 1.9 afterwards shows that the button
    // really replaced it.
    view->ControlAs<QPushButton>("BtnCogFrom")->click();
    EXPECT_DOUBLE_EQ(Number(view, MakePackedID(241, 1)), 1.9);
    EXPECT_DOUBLE_EQ(Number(view, MakePackedID(241, 2)), 0.1);
    EXPECT_GT(FDoc->Modified(), 0);

    // The size shown in centimetres goes into the inertia box in centimetres
    // (the box's three numbers share one unit in the file).
    for (const char* name : {"EdSizeWidth", "EdSizeHeight", "EdSizeLength"})
        view->ControlAs<TMeasuredEdit>(name)->MeasureControl()->SetMeasure(duCentimeters);
    // With the sizes switched to centimetres, the width of 3.1 m reads 310 and the length of 14.2
    // m reads 1420. The button has to carry the unit over with the numbers, or 310 would be taken
    // as metres.
    view->ControlAs<QPushButton>("BtnInertiaFrom")->click();
    auto* inertia = view->ControlAs<TMeasuredEdit>("EdInertiaX");
    EXPECT_EQ(inertia->GetMeasure(), duCentimeters);
    EXPECT_EQ(inertia->text(), "310");
    EXPECT_DOUBLE_EQ(Number(view, 238), 310);
    // The model keeps the number as shown and its unit beside it, so both must be checked. 310
    // means the right size only together with centimetres.
    EXPECT_EQ(view->Wagon()->QueryValue(238)->Measure(), duCentimeters);
    EXPECT_DOUBLE_EQ(Number(view, MakePackedID(238, 2)), 1420);

    // An empty source empties its target.
    view->ControlAs<QLineEdit>("EdSizeHeight")->clear();
    // The button must write the empty text too. If it skipped empty sources, the target would keep
    // what the first click left there.
    view->ControlAs<QPushButton>("BtnInertiaFrom")->click();
    EXPECT_TRUE(view->ControlAs<QLineEdit>("EdInertiaY")->text().isEmpty());
}

TEST_F(EngViewTest, TheSecondCouplingSwitchOffersItsPageAndDecidesWhatIsSaved)
{
    TFrmEngView* view = Open("freight.wag.txt", "freight.wag");
    ASSERT_NE(view, nullptr);
    auto* box = view->ControlAs<QCheckBox>("CbxCoupling2");
    // The box starts checked because the file has two couplings, so this first click switches the
    // second one off.
    box->click();
    EXPECT_FALSE(view->Wagon()->GetSecondCoupling());
    EXPECT_FALSE(view->PageMask() & PageBit(piCoupling2));
    EXPECT_GT(FDoc->Modified(), 0);
    FDoc->Save(std::string());
    EXPECT_EQ(Count(ReadVehicleFile(FDir.File("freight.wag")), "Coupling ("), 1);

    // Switching on again after a save without the second coupling must bring back the page and a
    // second block in the file. The checks count the blocks and do not compare their contents.
    box->click();
    EXPECT_TRUE(view->Wagon()->GetSecondCoupling());
    EXPECT_TRUE(view->PageMask() & PageBit(piCoupling2));
    FDoc->Save(std::string());
    EXPECT_EQ(Count(ReadVehicleFile(FDir.File("freight.wag")), "Coupling ("), 2);
}

TEST_F(EngViewTest, AVehicleWithOneCouplingHidesTheSecondCouplingPage)
{
    TFrmEngView* view = Open("electric.eng.txt", "loco.eng");
    ASSERT_NE(view, nullptr);
    // The box, the page mask and the model's own switch are checked separately, since each could
    // disagree with the others.
    EXPECT_FALSE(view->ControlAs<QCheckBox>("CbxCoupling2")->isChecked());
    EXPECT_FALSE(view->PageMask() & PageBit(piCoupling2));
    EXPECT_FALSE(view->Wagon()->GetSecondCoupling());
}

TEST_F(EngViewTest, TakingTheFirstCouplingsDataCopiesEveryControlAndMarksModified)
{
    TFrmEngView* view = Open("freight.wag.txt", "freight.wag");
    ASSERT_NE(view, nullptr);
    // Asserted before the click, so that the modified state found afterwards can only come from
    // the button.
    ASSERT_EQ(FDoc->Modified(), 0);
    view->ControlAs<QPushButton>("BtnGetCoupling1Data")->click();
    EXPECT_GT(FDoc->Modified(), 0);

    // Each pair is an id of the first coupling and the same id plus 10000, with component 1 listed
    // on its own. Type, name and the rigid flag are not numbers and are checked further down.
    const std::pair<TPackedID, TPackedID> numbers[] = {
        {137, 10137}, {232, 10232}, {MakePackedID(232, 1), MakePackedID(10232, 1)},
        {233, 10233}, {MakePackedID(233, 1), MakePackedID(10233, 1)}, {315, 10315},
        {MakePackedID(315, 1), MakePackedID(10315, 1)}, {264, 10264}, {MakePackedID(264, 1), MakePackedID(10264, 1)},
    };
    for (const auto& [first, second] : numbers) {
        EXPECT_DOUBLE_EQ(Number(view, second), Number(view, first)) << second;
        // Number returns the value in its stored unit, so equal numbers prove an equal copy only
        // if the units match as well.
        EXPECT_EQ(view->Wagon()->QueryValue(second)->Measure(), view->Wagon()->QueryValue(first)->Measure()) << second;
    }
    EXPECT_EQ(UnitText(view, "EdCouplingR022"), "cm");
    EXPECT_EQ(view->ControlAs<QLineEdit>("EdCouplingR022")->text(), "30");
    // The second coupling was a bar without the rigid flag in the file. Chain and a set flag are
    // therefore real changes, and they must show in the model and in the controls.
    EXPECT_EQ(view->Wagon()->QueryValue(11196)->GetEnumVal(), ctChain);
    EXPECT_EQ(view->ControlAs<TCRVRadioGroup>("RgrpCouplingType2")->ItemIndex(), ctChain);
    EXPECT_EQ(view->Wagon()->QueryValue(10250)->GetStringVal(), "Screw");
    EXPECT_TRUE(view->Wagon()->QueryValue(10249)->GetBoolVal());
    EXPECT_TRUE(view->ControlAs<QCheckBox>("CbxHasRigidCoupling2")->isChecked());
}

TEST_F(EngViewTest, PassengerViewAnglesTurnIntoTheirRange)
{
    TFrmEngView* view = Open("freight.wag.txt", "freight.wag");
    ASSERT_NE(view, nullptr);
    auto* edit = view->ControlAs<TMeasuredEdit>("EdRotationLimitX");
    // Angles beyond half a turn move by one full turn: 200 - 360 = -160 and -200 + 360 = 160,
    // while 180 is still inside the range. 600 does not turn on to -120 but ends at the limit of
    // 180.
    const std::pair<double, const char*> cases[] = {{200, "-160"}, {-200, "160"}, {180, "180"}, {600, "180"}};
    for (const auto& [written, shown] : cases) {
        edit->SetValue(written);
        EXPECT_EQ(edit->text().toStdString(), shown) << written;
    }
    // A typed angle turns when the user leaves the edit.
    auto* start = view->ControlAs<TMeasuredEdit>("EdStartDirY");
    start->setText("200");
    // setText does not emit editingFinished and no focus moves in the test, so the signal is sent
    // by hand.
    emit start->editingFinished();
    EXPECT_EQ(start->text(), "-160");
    // The turned angle has to reach the model too, not just the text of the edit.
    EXPECT_DOUBLE_EQ(Number(view, MakePackedID(218, 1)), -160);
    // In radians a turn is 2 pi.
    start->MeasureControl()->SetMeasure(auRadians);
    // 4 is more than pi, so one turn is taken off and about -2.283 remains. The result is compared
    // with a tolerance, since 2 pi has no exact binary value.
    start->SetValue(4);
    EXPECT_NEAR(start->Value(), 4 - 2 * M_PI, 1e-6);
}

TEST_F(EngViewTest, ParametersWithoutAControlLeadToTheirGroupOrPage)
{
    TFrmEngView* view = Open("freight.wag.txt", "freight.wag");
    ASSERT_NE(view, nullptr);
    struct TCase {
        int SimId;
        int Page;
        const char* Group;  // nullptr: the page itself
    };
    const TCase cases[] = {
        {237, piPhysicals, "Setrvačnost"}, {243, piCoupling1, "Pero"},      {244, piCoupling1, nullptr},
        {2243, piBuffers, "Pero"},         {251, piBuffers, nullptr},       {10243, piCoupling2, "Pero"},
        {10244, piCoupling2, nullptr},     {540, piInside, nullptr},        {345, piBrakeSys, "Brzdy"},
        {497, piBrakeSys, "Ovladač loko brzdy"},
    };
    for (const TCase& c : cases) {
        QWidget* target = view->ControlList().Find(c.SimId);
        ASSERT_NE(target, nullptr) << c.SimId;
        // Several pages have a group with the same title, such as the two couplings and the
        // buffers, so the title alone would not show that the right one was found.
        EXPECT_EQ(view->PageOf(target), c.Page) << c.SimId;
        if (c.Group) {
            auto* group = qobject_cast<QGroupBox*>(target);
            ASSERT_NE(group, nullptr) << c.SimId;
            EXPECT_EQ(group->title().toStdString(), c.Group) << c.SimId;
        } else {
            // Without a group the search must return the page widget itself, not some control or
            // box on it.
            EXPECT_EQ(target, view->Page(c.Page)) << c.SimId;
        }
    }
}

// The size edits have nothing to compute for, so they carry no button that
// would do nothing.
TEST_F(EngViewTest, TheSizeEditsOfferNoButtonWithoutAnAction)
{
    TFrmEngView* view = Open("freight.wag.txt", "freight.wag");
    ASSERT_NE(view, nullptr);
    for (const char* name : {"EdSizeWidth", "EdSizeHeight", "EdSizeLength"}) {
        // Adds the name of the edit to any failure below, which would otherwise not tell which of
        // the three it concerns.
        SCOPED_TRACE(name);
        auto* edit = view->ControlAs<TMeasuredEdit>(name);
        ASSERT_NE(edit, nullptr);
        EXPECT_FALSE(edit->HasButton());
    }
}
