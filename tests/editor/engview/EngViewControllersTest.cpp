// The engine controllers and monitoring devices pages of the vehicle editor
// window: lists, adding and deleting, values by behaviour class, the notch
// grid and the evenly stepped notches, the device settings.
#include "EngViewTestSupport.h"

#include "components/ContainerListbox.h"
#include "components/GridCtrls.h"
#include "components/MeasuredEdit.h"
#include "editor-controls/CRVControls.h"
#include "model/EngineControllers.h"
#include "model/Engine.h"
#include "model/Monitors.h"
#include "support/StringList.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <vector>

using namespace engviewtest;

namespace {

// The names of the controls or devices the vehicle has, in the order of the rows.
std::vector<std::string> Items(const TContainerListbox* list)
{
    std::vector<std::string> items;
    for (int i = 0; i < list->count(); ++i)
        items.push_back(list->ItemText(i));
    return items;
}

// Looks up a name among the entries that can still be added, not among the rows shown. The result
// is what InsertFromContainer takes, and -1 means the entry is not on offer, so the tests use >= 0
// for "offered" and < 0 for "not offered".
int ContainerIndex(const TContainerListbox* list, const std::string& text)
{
    const TStrings& items = list->ContainerItems();
    for (int i = 0; i < items.Count(); ++i)
        if (items.Strings(i) == text)
            return i;
    return -1;
}

// Opens an engine with five controls and keeps the window, the list and the notch grid at hand.
// The tests act through the page's controls and then compare three places: the page, the engine
// model and the saved text.
class ControllersPageTest : public EngViewTest {
protected:
    void SetUp() override
    {
        EngViewTest::SetUp();
        View = Open("enginepages.eng.txt", "loco.eng");
        // A fatal failure in SetUp keeps the test body from running, so the tests may use the
        // three pointers without checking them.
        ASSERT_NE(View, nullptr);
        QWidget* page = View->PageContent(piEngineControllers);
        List = page->findChild<TContainerListbox*>("LbxEngineControllers");
        Grid = page->findChild<TDataGrid*>("GrdNotches");
        ASSERT_NE(List, nullptr);
        ASSERT_NE(Grid, nullptr);
    }
    // Makes the named control current, which also makes the page show it. A name that is not
    // listed leaves the current row as it was and the assertion below reports it; that ends this
    // helper but not the calling test.
    void Select(const std::string& name)
    {
        for (int i = 0; i < List->count(); ++i)
            if (List->ItemText(i) == name)
                List->setCurrentRow(i);
        ASSERT_EQ(List->ItemText(List->currentRow()), name);
    }
    // Null when the engine does not have the control, which is how the tests see a deletion.
    TEngineControl* Control(TEngineController controller) const
    {
        return View->Engine()->GetControllers()->GetItem(controller);
    }
    // Only for a control the engine has and whose class derives from TVarControl: the result of
    // the cast is used unchecked, so a two-state control such as the horn would crash here.
    TNotches* Notches(TEngineController controller) const
    {
        return dynamic_cast<TVarControl*>(Control(controller))->GetNotches();
    }
    QString Label(const char* name) const
    {
        return View->PageContent(piEngineControllers)->findChild<QLabel*>(name)->text();
    }
    TMeasuredEdit* Edit(const char* name) const { return View->ControlAs<TMeasuredEdit>(name); }
    // Reads the values from the model, so a test can tell a wrong notch from a grid that was not
    // refreshed.
    std::vector<double> NotchValues(TEngineController controller) const
    {
        std::vector<double> values;
        for (int i = 0; i < Notches(controller)->GetCount(); ++i)
            values.push_back(Notches(controller)->GetItem(i)->GetNotchValue());
        return values;
    }

    TFrmEngView* View = nullptr;
    TContainerListbox* List = nullptr;
    // Row 0 is the heading, so grid row n shows notch n - 1. Column 1 holds the value, column 2
    // the smooth mark and column 3 the function.
    TDataGrid* Grid = nullptr;
};

}  // namespace

TEST_F(ControllersPageTest, PresentControlsAreListedAndShownByTheirClass)
{
    EXPECT_EQ(Items(List),
              (std::vector<std::string>{"Dynamic Brake", "Train Brake", "Throttle", "Reverser", "Horn"}));
    // The container offers what an electric engine may still add.
    EXPECT_GE(ContainerIndex(List, "Wipers"), 0);
    // A control is either in the list or on offer: the throttle is already listed and so must be
    // missing here.
    EXPECT_GE(ContainerIndex(List, "Combined Controller"), 0);
    EXPECT_LT(ContainerIndex(List, "Throttle"), 0);
    EXPECT_LT(ContainerIndex(List, "Blower"), 0) << "steam engines only";

    // The first control is selected and shown: continuous, with its notches.
    EXPECT_EQ(List->currentRow(), 0);
    EXPECT_TRUE(View->Control("BtnDelEngineController")->isEnabled());
    EXPECT_EQ(Label("LblCtrlMinOrOn"), "&min:");
    EXPECT_EQ(Label("LblCtrlMaxOrOff"), "m&ax:");
    EXPECT_EQ(Label("LblCtrlStepOrSplit"), "&Krok:");
    EXPECT_EQ(View->ControlAs<QLabel>("LblControlType")->text(), "VarControl");
    EXPECT_EQ(Edit("EdCtrlStepOrSplit")->text(), "0.1");
    EXPECT_EQ(Edit("EdNumNotches")->text(), "3");
    EXPECT_TRUE(Grid->isEnabled());
    EXPECT_TRUE(View->Control("BtnCalcStepNotches")->isEnabled());
    EXPECT_FALSE(View->PageContent(piEngineControllers)->findChild<QGroupBox*>("GrpCombinedControl")->isEnabled());
    // Three notches and the heading row.
    ASSERT_EQ(Grid->RowCount(), 4);
    EXPECT_EQ(Grid->Cells(1, 2), "0.5");
    EXPECT_EQ(Grid->Cells(2, 2), "plynulý");
    EXPECT_EQ(Grid->Cells(3, 2), "Dummy");

    // The horn is selected after a continuous control, so step, notches and labels of the previous
    // one must be cleared and not just disabled.
    Select("Horn");
    EXPECT_EQ(Label("LblCtrlMinOrOn"), "&Vypnuto:");
    EXPECT_EQ(Label("LblCtrlMaxOrOff"), "&Zapnuto:");
    EXPECT_EQ(Label("LblCtrlStepOrSplit"), "n/a");
    EXPECT_FALSE(View->Control("EdCtrlStepOrSplit")->isEnabled());
    EXPECT_TRUE(Edit("EdCtrlStepOrSplit")->text().isEmpty());
    EXPECT_EQ(Edit("EdCtrlMaxOrOn")->text(), "1");
    EXPECT_FALSE(Grid->isEnabled());
    EXPECT_FALSE(Grid->HasData());
    EXPECT_EQ(View->ControlAs<QLabel>("LblControlType")->text(), "TwoStateControl");

    // For a three-state control the same edits hold its positions: the first is -1 here and the
    // third, in the edit otherwise used for step or split, is 1.
    Select("Reverser");
    EXPECT_EQ(Label("LblCtrlMinOrOn"), "&1:");
    EXPECT_EQ(Label("LblCtrlStepOrSplit"), "&3:");
    EXPECT_EQ(Edit("EdCtrlMinOrOff")->text(), "-1");
    EXPECT_EQ(Edit("EdCtrlStepOrSplit")->text(), "1");
    EXPECT_EQ(Edit("EdCtrlDef")->text(), "1");
    EXPECT_TRUE(View->Control("EdCtrlStepOrSplit")->isEnabled());
    EXPECT_EQ(View->ControlAs<QLabel>("LblControlType")->text(), "TriStateControl");
    EXPECT_EQ(FDoc->Modified(), 0) << "showing a control changes nothing";
}

TEST_F(ControllersPageTest, AddingAndDeletingControlsChangesTheModelAndTheSavedFile)
{
    // Inserting moves the entry from the offer to the list, creates the control in the model and
    // selects it, so the page already shows the new control in the checks that follow.
    List->InsertFromContainer(ContainerIndex(List, "Combined Controller"));
    ASSERT_NE(Control(ecCombined_Control), nullptr);
    EXPECT_EQ(List->ItemText(List->currentRow()), "Combined Controller");
    EXPECT_EQ(View->ControlAs<QLabel>("LblControlType")->text(), "CombinedControl");
    EXPECT_EQ(Label("LblCtrlStepOrSplit"), "&Dělení:");
    auto* link2 = View->PageContent(piEngineControllers)->findChild<QComboBox*>("CbxComCtrlLink2");
    ASSERT_NE(link2, nullptr);
    EXPECT_TRUE(link2->isEnabled());
    EXPECT_GT(FDoc->Modified(), 0);
    link2->setCurrentIndex(lcIndependent);
    // Links are counted from 0 in the model, so the second box writes link 1.
    EXPECT_EQ(dynamic_cast<TCombinedControl*>(Control(ecCombined_Control))->GetControl(1), lcIndependent);
    EXPECT_NE(Saved().find("Combined_Control"), std::string::npos);

    // Deleting selects the entry at the old position, or the last.
    Select("Throttle");
    // The reverser follows the throttle in the list, so it moves up into the freed row and becomes
    // the current entry.
    View->ControlAs<QPushButton>("BtnDelEngineController")->click();
    EXPECT_EQ(Control(ecThrottle), nullptr);
    EXPECT_EQ(List->ItemText(List->currentRow()), "Reverser");
    EXPECT_GE(ContainerIndex(List, "Throttle"), 0);
    std::string text = Saved();
    EXPECT_EQ(text.find("Throttle"), std::string::npos) << text;

    // Deleted and added again, the control comes back fresh.
    List->InsertFromContainer(ContainerIndex(List, "Throttle"));
    ASSERT_NE(Control(ecThrottle), nullptr);
    EXPECT_EQ(List->ItemText(List->currentRow()), "Throttle");
    EXPECT_EQ(View->ControlAs<QLabel>("LblControlType")->text(), "VarControl");

    // The loop relies on each deletion selecting another entry. Were nothing selected afterwards,
    // the button would have nothing to delete and the loop would not end.
    while (List->count() > 0)
        View->ControlAs<QPushButton>("BtnDelEngineController")->click();
    EXPECT_FALSE(View->Engine()->GetControllers()->GetControls().any());
    EXPECT_FALSE(View->Control("BtnDelEngineController")->isEnabled());
    EXPECT_FALSE(View->Control("EdCtrlMinOrOff")->isEnabled());
    EXPECT_FALSE(Grid->isEnabled());
    text = Saved();
    // With no control left the whole block is omitted from the file, not written empty.
    EXPECT_EQ(text.find("EngineControllers"), std::string::npos) << text;
}

TEST_F(ControllersPageTest, AnotherEngineTypeDropsTheControlsItLacks)
{
    View->ControlAs<TCRVRadioGroup>("RgrpEngineType")->Button(etSteam)->click();
    ASSERT_EQ(View->Engine()->GetEngineType(), etSteam);
    EXPECT_EQ(Control(ecThrottle), nullptr);
    // Only the controls a steam engine keeps are listed, and the list's entries are the model's.
    for (int i = 0; i < List->count(); ++i) {
        // List entries carry plain pointers to the model's controls. Comparing them with the
        // model's own finds a list that was not refilled after the change of engine type and still
        // points to controls that were dropped.
        auto* control = static_cast<TEngineControl*>(List->ItemObject(i));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(Control(control->GetController()), control);
    }
    const std::vector<std::string> items = Items(List);
    EXPECT_EQ(std::count(items.begin(), items.end(), "Throttle"), 0);
    // Counting, not just searching, also catches a control listed twice after the refill.
    EXPECT_EQ(std::count(items.begin(), items.end(), "Train Brake"), 1);
    EXPECT_GE(ContainerIndex(List, "Blower"), 0);
    EXPECT_LT(ContainerIndex(List, "Throttle"), 0);
}

TEST_F(ControllersPageTest, ValueEditsWriteTheSelectedControl)
{
    Select("Throttle");
    // Setting the text is enough to write the model; no leaving of the edit is needed. Value 1 is
    // the maximum, while the start value of this class is kept apart from the numbered values.
    Edit("EdCtrlMaxOrOn")->setText("0.8");
    EXPECT_DOUBLE_EQ(Control(ecThrottle)->GetValue(1), 0.8);
    Edit("EdCtrlDef")->setText("0.2");
    EXPECT_DOUBLE_EQ(Control(ecThrottle)->GetDefValue(), 0.2);
    EXPECT_GT(FDoc->Modified(), 0);

    // A two-state control's start is its value 2; it has no step.
    Select("Horn");
    Edit("EdCtrlDef")->setText("1");
    EXPECT_DOUBLE_EQ(Control(ecHorn)->GetValue(2), 1);
    // The step edit is closed for the horn, but setText still changes it. Value 2 is the step of a
    // continuous control and the start of a two-state one, so a handler that ignored the class
    // would overwrite the start with 5.
    Edit("EdCtrlStepOrSplit")->setText("5");
    EXPECT_DOUBLE_EQ(Control(ecHorn)->GetValue(2), 1);
    // In the order minimum, maximum, start: 0, 1 and the 1 typed above.
    EXPECT_NE(Saved().find("Horn ( 0 1 1 )"), std::string::npos);
}

TEST_F(ControllersPageTest, EvenlySteppedNotchesRunFromMinimumToMaximum)
{
    struct TCase {
        int Notches;
        std::vector<double> Values;
        double Step;
    };
    // The step is (maximum - minimum) / (notches - 1): five notches from 0 to 1 give 1/4. With
    // four notches the step stays an exact 1/3 in the model, while the notch values are rounded to
    // six decimals; the last notch is exactly the maximum.
    const TCase cases[] = {
        {5, {0, 0.25, 0.5, 0.75, 1}, 0.25},
        {4, {0, 0.333333, 0.666667, 1}, 1.0 / 3},
        {2, {0, 1}, 1},
    };
    Select("Throttle");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Notches);
        // Typing the count resizes the model's notch list at once; the button only recalculates
        // the values in it.
        Edit("EdNumNotches")->setText(QString::number(c.Notches));
        ASSERT_EQ(Notches(ecThrottle)->GetCount(), c.Notches);
        ASSERT_TRUE(View->Control("BtnCalcStepNotches")->isEnabled());
        View->ControlAs<QPushButton>("BtnCalcStepNotches")->click();
        const std::vector<double> values = NotchValues(ecThrottle);
        ASSERT_EQ(values.size(), c.Values.size());
        for (size_t i = 0; i < values.size(); ++i)
            EXPECT_NEAR(values[i], c.Values[i], 1e-12) << i;
        EXPECT_DOUBLE_EQ(Control(ecThrottle)->GetValue(2), c.Step);
        // The edit shows a rounded text, so it is compared more loosely than the model's value
        // above.
        EXPECT_NEAR(Edit("EdCtrlStepOrSplit")->Value(), c.Step, 1e-6);
        // Row 0 is the heading, so the row with the number of the count is the last notch.
        EXPECT_EQ(Grid->Cells(1, c.Notches), "1");
    }
    EXPECT_EQ(Grid->Cells(1, 2), "1") << "the last case has two notches";
    // One notch leaves no interval to divide: the formula would divide by 1 - 1 = 0, so the button
    // must be closed.
    Edit("EdNumNotches")->setText("1");
    EXPECT_FALSE(View->Control("BtnCalcStepNotches")->isEnabled());
    EXPECT_GT(FDoc->Modified(), 0);
}

TEST_F(ControllersPageTest, RaisingTheNotchCountWithoutKeepingValuesStepsFromTheMinimum)
{
    Select("Throttle");
    Edit("EdCtrlStepOrSplit")->setText("0.4");
    // Cutting the list to two first makes the later change to four a real growth with two new
    // notches.
    Edit("EdNumNotches")->setText("2");
    View->ControlAs<QCheckBox>("CbxKeepNotchValues")->setChecked(false);
    Edit("EdNumNotches")->setText("4");
    // From the minimum in steps of 0.4 the values would be 0, 0.4, 0.8 and 1.2; the last one is
    // held at the maximum, 1.
    EXPECT_EQ(NotchValues(ecThrottle), (std::vector<double>{0, 0.4, 0.8, 1}));
    ASSERT_EQ(Grid->RowCount(), 5);
    EXPECT_EQ(Grid->Cells(1, 3), "0.8");

    // Kept values stay when the list grows; a smaller count cuts it.
    View->ControlAs<QCheckBox>("CbxKeepNotchValues")->setChecked(true);
    Edit("EdNumNotches")->setText("3");
    EXPECT_EQ(NotchValues(ecThrottle), (std::vector<double>{0, 0.4, 0.8}));
    const std::string text = Saved();
    // The bracket is left open in the search because the notches themselves follow the count.
    EXPECT_NE(text.find("NumNotches ( 3"), std::string::npos) << text;
}

TEST_F(ControllersPageTest, NotchGridEditsWriteTheNotchesAndRefuseValuesAboveTheMaximum)
{
    Select("Train Brake");
    ASSERT_TRUE(Grid->OnSetEditText);
    // The handler is called as the grid would call it after an edit, with the column before the
    // row: column 1 is the value and row 2 is notch 1.
    Grid->OnSetEditText(Grid, 1, 2, "0.4");
    EXPECT_DOUBLE_EQ(Notches(ecBrake_Train)->GetItem(1)->GetNotchValue(), 0.4);
    EXPECT_GT(FDoc->Modified(), 0);

    // The maximum of this control is 1. A refused value must leave the notch at the 0.4 written
    // before, as the model check after the message shows.
    Grid->OnSetEditText(Grid, 1, 2, "1.5");
    ASSERT_FALSE(FDialogs.Texts.empty());
    EXPECT_EQ(FDialogs.Texts.back().second, "Hodnota 1.5 je větší než maximální 1.");
    EXPECT_DOUBLE_EQ(Notches(ecBrake_Train)->GetItem(1)->GetNotchValue(), 0.4);

    Grid->OnSetEditText(Grid, 1, 2, "x1");
    // Text that is not a number takes another path than a value out of range: it arrives in
    // FErrors, not in the dialog texts.
    EXPECT_EQ(FErrors.size(), 1u) << "a text that is no number is shown as an error";
    FErrors.clear();
    EXPECT_DOUBLE_EQ(Notches(ecBrake_Train)->GetItem(1)->GetNotchValue(), 0.4);

    // The smooth mark is set by the same word the grid displays, not by a number or a tick.
    Grid->OnSetEditText(Grid, 2, 2, "plynulý");
    EXPECT_TRUE(Notches(ecBrake_Train)->GetItem(1)->GetSmooth());
    Grid->OnSetEditText(Grid, 3, 2, "ApplyStart");
    EXPECT_EQ(Notches(ecBrake_Train)->GetItem(1)->GetToken(), ntApplyStart);
    // An unknown function name is ignored and the function set just before stays.
    Grid->OnSetEditText(Grid, 3, 2, "NoSuchToken");
    EXPECT_EQ(Notches(ecBrake_Train)->GetItem(1)->GetToken(), ntApplyStart);
    const std::string text = Saved();
    // The file joins the three cells in one entry: value 0.4, smooth 1, and the function under its
    // full name. The grid uses the short name without the TrainBrakesController prefix.
    EXPECT_NE(text.find("0.4 1 TrainBrakesControllerApplyStart"), std::string::npos) << text;
}

TEST_F(ControllersPageTest, TheFunctionListOffersTheTokensTheNotchMayTake)
{
    Select("Train Brake");
    ASSERT_TRUE(Grid->BeforePopupList);
    TStrings items;
    // The handler is handed a list that already has an entry. It must replace the contents, or
    // this word would turn up first in the offer.
    items.Add("stale");
    // Row 2 follows the notch with ReleaseStart.
    Grid->BeforePopupList(Grid, 3, 2, items);
    ASSERT_GT(items.Count(), 1);
    EXPECT_EQ(items.Strings(0), "ReleaseLappedStart");

    Select("Dynamic Brake");
    Grid->BeforePopupList(Grid, 3, 1, items);
    // The same list is passed again without clearing, so an exact match also shows that the train
    // brake's functions were removed.
    EXPECT_EQ(Texts(items), (std::vector<std::string>{"Dummy"}));
}

namespace {

// The counterpart of the controllers fixture for the monitoring devices page. It opens the same
// engine file, which has one device, the vigilance button.
class MonitorsPageTest : public EngViewTest {
protected:
    void SetUp() override
    {
        EngViewTest::SetUp();
        View = Open("enginepages.eng.txt", "loco.eng");
        ASSERT_NE(View, nullptr);
        List = View->PageContent(piMonitors)->findChild<TContainerListbox*>("LbxMonitors");
        ASSERT_NE(List, nullptr);
    }
    // Fetches a setting of a device from the model by its number, or null when the engine lacks
    // the device. The tests use the result unchecked, so they ask only for devices that are there.
    TSimValue* Setting(TMonitorType type, int id) const
    {
        TMonitorBase* device = View->Engine()->GetMonitors()->GetItem(type);
        return device ? device->QueryValue(id) : nullptr;
    }
    QString Text(const char* name) const { return View->ControlAs<QLineEdit>(name)->text(); }
    // These boxes have three states: checked is 1, unchecked is 0, and grayed means the setting is
    // not assigned.
    TCRVCheckBox* Box(const char* name) const { return View->ControlAs<TCRVCheckBox>(name); }

    TFrmEngView* View = nullptr;
    TContainerListbox* List = nullptr;
};

}  // namespace

TEST_F(MonitorsPageTest, TheDevicesOfTheFileAreListedAndTheFirstIsShown)
{
    EXPECT_EQ(Items(List), (std::vector<std::string>{"Tlačítko bdělosti"}));
    // The file's device is in the list, and the other three are on offer.
    EXPECT_EQ(List->ContainerItems().Count(), 3);
    EXPECT_GE(ContainerIndex(List, "Monitorování návěstí"), 0);
    EXPECT_EQ(List->currentRow(), 0);
    EXPECT_TRUE(View->Control("BtnDelMonitor")->isEnabled());
    EXPECT_TRUE(View->Control("EdMonitoringDeviceMonitorTimeLimit")->isEnabled());

    EXPECT_EQ(Text("EdMonitoringDeviceMonitorTimeLimit"), "60");
    EXPECT_EQ(Text("EdMonitoringDeviceAlarmTimeLimit"), "5");
    // A setting missing from the file is shown as an empty edit, not as 0.
    EXPECT_TRUE(Text("EdMonitoringDevicePenaltyTimeLimit").isEmpty());
    EXPECT_EQ(Text("EdMonitoringDeviceCriticalLevel"), "0.5");
    EXPECT_TRUE(Text("EdMonitoringDeviceResetLevel").isEmpty());
    EXPECT_EQ(Box("CbxMonitoringDeviceAppliesFullBrake")->checkState(), Qt::Checked);
    EXPECT_EQ(Box("CbxMonitoringDeviceAppliesCutsPower")->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(Box("CbxMonitoringDeviceTriggerOnTrackOverspeed")->checkState(), Qt::Unchecked);
    // The margin can be edited only while the overspeed box is checked, and here it is not.
    EXPECT_FALSE(View->Control("EdMonitoringDeviceTriggerOnTrackOverspeedMargin")->isEnabled());
    EXPECT_EQ(FDoc->Modified(), 0);
}

TEST_F(MonitorsPageTest, DeviceControlsWriteTheSelectedDevice)
{
    View->ControlAs<QLineEdit>("EdMonitoringDeviceAlarmTimeLimit")->setText("8");
    EXPECT_EQ(Setting(mtVigilance, 1057)->GetIntVal(), 8);
    EXPECT_GT(FDoc->Modified(), 0);
    View->ControlAs<QLineEdit>("EdMonitoringDeviceResetLevel")->setText("0.25");
    EXPECT_DOUBLE_EQ(Setting(mtVigilance, 1060)->GetDoubleVal(), 0.25);
    // Emptying the edit removes the value instead of writing 0, so the token also disappears from
    // the saved file.
    View->ControlAs<QLineEdit>("EdMonitoringDeviceCriticalLevel")->clear();
    EXPECT_FALSE(Setting(mtVigilance, 1059)->Assigned());

    // Checking this box has to open the margin edit as well as write the value.
    Box("CbxMonitoringDeviceTriggerOnTrackOverspeed")->setCheckState(Qt::Checked);
    EXPECT_EQ(Setting(mtVigilance, 1080)->GetIntVal(), 1);
    EXPECT_TRUE(View->Control("EdMonitoringDeviceTriggerOnTrackOverspeedMargin")->isEnabled());
    View->ControlAs<QLineEdit>("EdMonitoringDeviceTriggerOnTrackOverspeedMargin")->setText("3");
    EXPECT_DOUBLE_EQ(Setting(mtVigilance, 1081)->GetDoubleVal(), 3);

    // Unchecked is a value of its own; grayed leaves the file without the token.
    Box("CbxMonitoringDeviceAppliesFullBrake")->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(Setting(mtVigilance, 1061)->Assigned());
    EXPECT_EQ(Setting(mtVigilance, 1061)->GetIntVal(), 0);
    // The box starts out grayed, so setting it to grayed directly would change nothing. Checking
    // it first gives the setting a value that graying then has to remove.
    Box("CbxMonitoringDeviceAppliesCutsPower")->setCheckState(Qt::Checked);
    EXPECT_EQ(Setting(mtVigilance, 1063)->GetIntVal(), 1);
    Box("CbxMonitoringDeviceAppliesCutsPower")->setCheckState(Qt::PartiallyChecked);
    EXPECT_FALSE(Setting(mtVigilance, 1063)->Assigned());

    FDoc->Save(std::string());
    const std::string text = ReadVehicleFile(FDir.File("loco.eng"));
    EXPECT_NE(text.find("MonitoringDeviceAlarmTimeLimit ( 8 )"), std::string::npos) << text;
    // An unchecked box is written as 0, whereas the cleared level and the grayed box leave no
    // token at all.
    EXPECT_NE(text.find("MonitoringDeviceAppliesFullBrake ( 0 )"), std::string::npos) << text;
    EXPECT_EQ(text.find("MonitoringDeviceCriticalLevel"), std::string::npos) << text;
    EXPECT_EQ(text.find("MonitoringDeviceAppliesCutsPower"), std::string::npos) << text;
}

TEST_F(MonitorsPageTest, AddingAndDeletingDevices)
{
    List->InsertFromContainer(ContainerIndex(List, "Monitorování návěstí"));
    ASSERT_NE(View->Engine()->GetMonitors()->GetItem(mtAWS), nullptr);
    EXPECT_EQ(List->ItemText(List->currentRow()), "Monitorování návěstí");
    EXPECT_TRUE(Text("EdMonitoringDeviceMonitorTimeLimit").isEmpty()) << "a new device has no settings";
    EXPECT_GT(FDoc->Modified(), 0);
    // The edits are shared by the devices, so this must reach only the selected one; the vigilance
    // button keeps its 60.
    View->ControlAs<QLineEdit>("EdMonitoringDeviceMonitorTimeLimit")->setText("30");
    EXPECT_EQ(Setting(mtAWS, 1056)->GetIntVal(), 30);
    EXPECT_EQ(Setting(mtVigilance, 1056)->GetIntVal(), 60);

    // Deleting selects the entry at the old position, or the last, and shows it.
    View->ControlAs<QPushButton>("BtnDelMonitor")->click();
    EXPECT_EQ(View->Engine()->GetMonitors()->GetItem(mtAWS), nullptr);
    EXPECT_EQ(List->ItemText(List->currentRow()), "Tlačítko bdělosti");
    // The edit held 30 for the deleted device, so 60 shows that the page was filled again from the
    // remaining one.
    EXPECT_EQ(Text("EdMonitoringDeviceMonitorTimeLimit"), "60");
    EXPECT_GE(ContainerIndex(List, "Monitorování návěstí"), 0);

    View->ControlAs<QPushButton>("BtnDelMonitor")->click();
    EXPECT_FALSE(View->Engine()->GetMonitors()->GetMonitors().any());
    EXPECT_FALSE(View->Control("BtnDelMonitor")->isEnabled());
    EXPECT_FALSE(View->Control("EdMonitoringDeviceMonitorTimeLimit")->isEnabled());
    FDoc->Save(std::string());
    const std::string text = ReadVehicleFile(FDir.File("loco.eng"));
    // Searching for the bare word covers the device names and the names of their settings alike.
    EXPECT_EQ(text.find("Monitor"), std::string::npos) << text;
}

// With every device deleted, "Přidat" still offers the devices the vehicle
// does not have, and choosing one adds it and shows its settings.
TEST_F(MonitorsPageTest, AVehicleWithoutDevicesGetsOneFromTheAddButton)
{
    while (List->count() > 0) {
        // Selecting a row first makes each deletion independent of what the previous one left
        // selected.
        List->setCurrentRow(0);
        View->ControlAs<QPushButton>("BtnDelMonitor")->click();
    }
    ASSERT_FALSE(View->Engine()->GetMonitors()->GetMonitors().any());
    auto* add = View->ControlAs<QPushButton>("BtnAddMonitor");
    ASSERT_NE(add, nullptr);
    EXPECT_TRUE(add->isEnabled());
    ASSERT_NE(add->menu(), nullptr);
    // The signal takes the place of opening the menu, so what is filled in at that moment is there
    // before the actions are read. The test needs no popup on the screen.
    emit add->menu()->aboutToShow();
    const QList<QAction*> offered = add->menu()->actions();
    // One action for each entry that can be added; with no device left this includes the vigilance
    // button.
    ASSERT_EQ(offered.size(), List->ContainerItems().Count());
    QAction* vigilance = nullptr;
    for (QAction* action : offered)
        if (action->text() == QStringLiteral("Tlačítko bdělosti"))
            vigilance = action;
    ASSERT_NE(vigilance, nullptr);
    // Triggering the action is what choosing it in the menu does. The device must then be in the
    // model, be the only and current row, and have its edits open.
    vigilance->trigger();
    EXPECT_NE(View->Engine()->GetMonitors()->GetItem(mtVigilance), nullptr);
    ASSERT_EQ(List->count(), 1);
    EXPECT_EQ(List->ItemText(List->currentRow()), "Tlačítko bdělosti");
    EXPECT_TRUE(View->Control("EdMonitoringDeviceMonitorTimeLimit")->isEnabled());
    EXPECT_TRUE(View->Control("BtnDelMonitor")->isEnabled());
    EXPECT_GT(FDoc->Modified(), 0);
}
