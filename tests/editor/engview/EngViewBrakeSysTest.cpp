// The brake system page: what each brake system offers, the equipment set
// the boxes make, the twin pipe and its warning, the brake groups of the
// brake gear page, and the brake handles of an engine.
#include "EngViewTestSupport.h"

#include "components/DockListBox.h"
#include "editor-controls/CRVControls.h"
#include "model/Engine.h"
#include "model/Wagon.h"

#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>

using namespace engviewtest;

namespace {

// The order of the names fixes the meaning of every string EnabledBoxes returns: character 0 is
// the handbrake, 1 and 2 the retainers, 7 the distributor, 8 the twin pipe. "000000010" thus means
// that only the distributor can be clicked. Moving a name here breaks the expected strings in the
// tests below.
const char* const EquipmentBoxes[] = {"CbxBEHandbrake",    "CbxBERetainer3Pos", "CbxBERetainer4Pos",
                                      "CbxBETripleValve",  "CbxBEGraduatedTripleValve", "CbxBEAuxiliaryRes",
                                      "CbxBEEmergencyRes", "CbxBEDistributor",  "CbxBEAirTwinPipe"};

// Turns one equipment item into its mask bit, so that an expected set is written as items joined
// with |.
constexpr unsigned Bit(TBrakeEquipment item) { return BrakeEquipmentBit(item); }

// "1" for each enabled equipment box, in the order above.
std::string EnabledBoxes(TFrmEngView* view)
{
    // The looked-up box is used without a null check, so a name missing from the window crashes
    // the test instead of failing it.
    std::string enabled;
    for (const char* name : EquipmentBoxes)
        enabled += view->ControlAs<QCheckBox>(name)->isEnabled() ? '1' : '0';
    return enabled;
}

QCheckBox* Box(TFrmEngView* view, const char* name) { return view->ControlAs<QCheckBox>(name); }

// Clicks the radio button instead of setting the wagon's value, so the page's own handler runs as
// it does for a user. The enumerator itself is the button number: the buttons must stand in the
// order of TBrakeSystem.
void ChooseSystem(TFrmEngView* view, TBrakeSystem system)
{
    view->ControlAs<TCRVRadioGroup>("RgrpBrakeSystem")->Button(system)->click();
}

// Finds a group by its visible caption, at any depth of the brake gear page, and returns the first
// match or null. Captions hold Czech letters, hence the conversion from UTF-8. Changing a caption
// on the page breaks the lookup.
QGroupBox* BrakeGroup(TFrmEngView* view, const char* caption)
{
    for (QGroupBox* group : view->PageContent(piBrakeSettings1)->findChildren<QGroupBox*>())
        if (group->title() == QString::fromUtf8(caption))
            return group;
    return nullptr;
}

// The two literals join into one string, which is compared whole, so the prefix in brackets and
// the quotes count as well.
const char* const TwinPipeWarning =
    "[Varování] Pro \"Typ brzd=dvojokruhové vzduchové\" by neměl být zvolen žádný jiný element kromě zvoleného "
    "rozvaděče.";

}  // namespace

TEST_F(EngViewTest, TheFilesBrakeSystemOffersItsBoxesPagesAndBrakeGroups)
{
    TFrmEngView* view = Open("freight.wag.txt", "freight.wag");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ControlAs<TCRVRadioGroup>("RgrpBrakeSystem")->ItemIndex(), bsAirSinglePipe);
    // Air single pipe on a freight wagon: everything but the twin pipe.
    EXPECT_EQ(EnabledBoxes(view), "111111110");
    EXPECT_TRUE(Box(view, "CbxBERetainer3Pos")->isChecked());
    EXPECT_TRUE(view->PageMask() & PageBit(piEngBrakeAir));
    EXPECT_FALSE(view->PageMask() & PageBit(piEngBrakeVacuum));

    // A group does not simply copy the state of its box: the emergency reservoir and distributor
    // boxes can be clicked here (characters 6 and 7 of the string above), yet their groups are
    // closed.
    const std::pair<const char*, bool> groups[] = {
        {"Ruční brzda", true},    {"Řadič zpět. chodu", true}, {"Trojcestný ventil", true},
        {"Pomocná brzda", true},  {"Nouzová brzda", false},    {"Rozdělovač", false},
    };
    for (const auto& [caption, enabled] : groups) {
        QGroupBox* group = BrakeGroup(view, caption);
        ASSERT_NE(group, nullptr) << caption;
        EXPECT_EQ(group->isEnabled(), enabled) << caption;
    }
    EXPECT_TRUE(view->ControlAs<QWidget>("EdMaxHandbrakeForce")->isEnabled());
    EXPECT_TRUE(view->ControlAs<QWidget>("UpdNumberOfHandbrakeLeverSteps")->isEnabled());
    EXPECT_FALSE(view->ControlAs<QWidget>("EdEmergencyResCapacity")->isEnabled());
    // Filling the controls from the file must not count as an edit by the user.
    EXPECT_EQ(FDoc->Modified(), 0);
}

TEST_F(EngViewTest, EachBrakeSystemOffersItsEquipmentAndPages)
{
    TFrmEngView* view = Open("freight.wag.txt", "freight.wag");
    ASSERT_NE(view, nullptr);
    struct TCase {
        TBrakeSystem System;
        const char* Enabled;
        bool VacuumPage, AirPage;
    };
    // The cases run one after the other on the same window, so each one starts from what the case
    // before it left. The file opens with the air single pipe, which therefore comes last: as the
    // first case its button would already be down and the click would change nothing.
    const TCase cases[] = {
        {bsAirTwinPipe, "111111111", false, true},
        {bsVacuumSinglePipe, "100000000", true, false},
        {bsEP, "000000000", false, true},
        {bsECP, "000000010", false, true},
        {bsAirPiped, "000000000", false, false},
        {bsAirSinglePipe, "111111110", false, true},
    };
    for (const TCase& c : cases) {
        ChooseSystem(view, c.System);
        EXPECT_EQ(view->Wagon()->GetBrakeSystem(), c.System);
        EXPECT_EQ(EnabledBoxes(view), c.Enabled) << c.System;
        // The masked bit is compared with 0 first, because its raw value need not be 1 and would
        // not equal a true from the table.
        EXPECT_EQ((view->PageMask() & PageBit(piEngBrakeVacuum)) != 0, c.VacuumPage) << c.System;
        EXPECT_EQ((view->PageMask() & PageBit(piEngBrakeAir)) != 0, c.AirPage) << c.System;
    }
    EXPECT_GT(FDoc->Modified(), 0);

    // On a carriage the retainers stay closed.
    view->ControlAs<TCRVRadioGroup>("RgrpWagonType")->Button(wtCarriage)->click();
    // The same system gave "111111111" on the freight wagon; on the carriage characters 1 and 2,
    // the two retainers, turn to 0.
    ChooseSystem(view, bsAirTwinPipe);
    EXPECT_EQ(EnabledBoxes(view), "100111111");
}

TEST_F(EngViewTest, TheBoxesMakeTheEquipmentSet)
{
    TFrmEngView* view = Open("freight.wag.txt", "freight.wag");
    ASSERT_NE(view, nullptr);
    // Vacuum takes off everything but the handbrake and stands for the vacuum brake.
    ChooseSystem(view, bsVacuumSinglePipe);
    // The vacuum bit has no box of its own in EquipmentBoxes, so it can only come from the chosen
    // system.
    EXPECT_EQ(view->Wagon()->GetBrakeEquipmentType(), Bit(beVacuumBrake) | Bit(beHandbrake));
    EXPECT_FALSE(Box(view, "CbxBETripleValve")->isChecked());
    EXPECT_FALSE(BrakeGroup(view, "Trojcestný ventil")->isEnabled());

    // EP without boxes is the EP brake alone.
    ChooseSystem(view, bsEP);
    EXPECT_EQ(view->Wagon()->GetBrakeEquipmentType(), Bit(beEPBrake));
    // The emergency group is open under EP although no equipment box can be clicked there, so it
    // depends on the system too and not on its box alone.
    EXPECT_TRUE(BrakeGroup(view, "Nouzová brzda")->isEnabled());
    EXPECT_FALSE(BrakeGroup(view, "Ruční brzda")->isEnabled());

    // The retainers exclude each other, and so do the triple valves.
    ChooseSystem(view, bsAirSinglePipe);
    // EP left no equipment behind, so each click from here on checks a box. Of each excluding pair
    // only the one clicked last survives, which gives the three bits expected below.
    Box(view, "CbxBERetainer3Pos")->click();
    Box(view, "CbxBERetainer4Pos")->click();
    EXPECT_FALSE(Box(view, "CbxBERetainer3Pos")->isChecked());
    Box(view, "CbxBETripleValve")->click();
    Box(view, "CbxBEGraduatedTripleValve")->click();
    EXPECT_FALSE(Box(view, "CbxBETripleValve")->isChecked());
    Box(view, "CbxBEEmergencyRes")->click();
    EXPECT_EQ(view->Wagon()->GetBrakeEquipmentType(),
              Bit(beRetainer4Pos) | Bit(beGraduatedReleaseTripleValve) | Bit(beEmergencyBrakeReservoir));
    FDoc->Save(std::string());
    const std::string text = ReadVehicleFile(FDir.File("freight.wag"));
    // The file must name the retainer that was clicked last and must have lost the one it was
    // opened with.
    EXPECT_NE(text.find("retainer_4_position"), std::string::npos) << text;
    EXPECT_EQ(text.find("retainer_3_position"), std::string::npos) << text;
}

TEST_F(EngViewTest, TheTwinPipeStandsAloneBesideTheDistributor)
{
    TFrmEngView* view = Open("freight.wag.txt", "freight.wag");
    ASSERT_NE(view, nullptr);
    ChooseSystem(view, bsAirTwinPipe);
    // The distributor is checked before the twin pipe to show that the twin pipe spares it while
    // it clears the other boxes.
    Box(view, "CbxBEDistributor")->click();
    Box(view, "CbxBEAirTwinPipe")->click();
    EXPECT_EQ(view->Wagon()->GetBrakeEquipmentType(), Bit(beAirTwinPipe) | Bit(beDistributor));
    for (const char* name : {"CbxBEHandbrake", "CbxBERetainer3Pos", "CbxBETripleValve", "CbxBEAuxiliaryRes"})
        EXPECT_FALSE(Box(view, name)->isChecked()) << name;
    // Only characters 7 and 8 stay open, the distributor and the twin pipe itself, so the user can
    // still change the one and leave the mode through the other.
    EXPECT_EQ(EnabledBoxes(view), "000000011");
    EXPECT_TRUE(BrakeGroup(view, "Rozdělovač")->isEnabled());

    // Taking the twin pipe off opens the other boxes again; the distributor stays.
    Box(view, "CbxBEAirTwinPipe")->click();
    EXPECT_EQ(EnabledBoxes(view), "111111111");
    EXPECT_EQ(view->Wagon()->GetBrakeEquipmentType(), Bit(beDistributor));

    // The distributor is still checked, so this click takes it off and the twin pipe then stands
    // in the set alone.
    Box(view, "CbxBEDistributor")->click();
    Box(view, "CbxBEAirTwinPipe")->click();
    EXPECT_EQ(view->Wagon()->GetBrakeEquipmentType(), Bit(beAirTwinPipe));
}

TEST_F(EngViewTest, ATwinPipeWithOtherEquipmentIsWarnedAboutUntilTheTwinPipeIsClicked)
{
    TFrmEngView* view = Open("twinpipe.wag.txt", "carriage.wag");
    ASSERT_NE(view, nullptr);
    const TStrings& warnings = FDoc->Warnings();
    ASSERT_EQ(warnings.Count(), 1);
    EXPECT_EQ(warnings.Strings(0), TwinPipeWarning);
    EXPECT_EQ(FDoc->WarningLine(0), -8);
    EXPECT_TRUE(view->WarningsVisible());
    // Only what is checked stays open, so that it can be taken off; the distributor always.
    EXPECT_EQ(EnabledBoxes(view), "100000011");
    EXPECT_EQ(FDoc->Modified(), 0);

    // A second filling does not add the warning twice.
    view->UpdateControls(3);
    EXPECT_EQ(FDoc->Warnings().Count(), 1);

    // The click takes the twin pipe off, which makes the rest of the set acceptable. The warning
    // has to go from the document and from the list box, and the empty list has to close.
    Box(view, "CbxBEAirTwinPipe")->click();
    EXPECT_EQ(FDoc->Warnings().Count(), 0);
    EXPECT_EQ(view->WarningsList()->ListBox()->count(), 0);
    EXPECT_FALSE(view->WarningsVisible());
    EXPECT_EQ(view->Wagon()->GetBrakeEquipmentType(), Bit(beHandbrake) | Bit(beDistributor));
}

TEST_F(EngViewTest, AFilledCarriageLosesItsIntakePointsAndKeepsItsEquipment)
{
    TFrmEngView* view = Open("twinpipe.wag.txt", "carriage.wag");
    ASSERT_NE(view, nullptr);
    // No control is touched before these checks: opening the file is enough to clear the points,
    // while the equipment stays as read even though it is warned about.
    EXPECT_EQ(view->Wagon()->IntakePoints()->Count(), 0);
    EXPECT_EQ(view->Wagon()->GetBrakeEquipmentType(), Bit(beHandbrake) | Bit(beAirTwinPipe) | Bit(beDistributor));
    EXPECT_TRUE(Box(view, "CbxBEHandbrake")->isChecked());
}

TEST_F(EngViewTest, TheEnginesBrakeHandlesFollowTheirBoxes)
{
    TFrmEngView* view = Open("electric.eng.txt", "loco.eng");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Box(view, "CbxBECDynamic")->isEnabled());
    EXPECT_FALSE(Box(view, "CbxBECSteam")->isEnabled());
    Box(view, "CbxBECTrain")->click();
    Box(view, "CbxBECDynamic")->click();
    // The train brake box stands for 2 and the dynamic brake box for 8, so both together give 10.
    // Clicking the train brake again removes only its 2 and leaves 8.
    EXPECT_EQ(view->Engine()->GetBrakesEngineControllers(), 2u | 8u);
    EXPECT_GT(FDoc->Modified(), 0);
    Box(view, "CbxBECTrain")->click();
    EXPECT_EQ(view->Engine()->GetBrakesEngineControllers(), 8u);

    // A wagon has no brake handles.
    view->ControlAs<TCRVRadioGroup>("RgrpWagonType")->Button(wtFreight)->click();
    // The box was usable on the engine; changing the vehicle type in the same window must close
    // it.
    EXPECT_FALSE(Box(view, "CbxBECTrain")->isEnabled());
}
