// The monitoring devices page of the vehicle editor window: the list of the
// engine's devices (AWS, vigilance, emergency stop, overspeed; its slide-out
// container offers those not yet present) and the settings of the selected one.
#include "editor/engview/FrmEngView.h"

#include "components/ContainerListbox.h"
#include "components/MeasuredEdit.h"
#include "editor-controls/CRVControls.h"
#include "editor-controls/CRVUpDown.h"
#include "model/Engine.h"
#include "model/Monitors.h"

#include <QCoreApplication>
#include <QBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QGroupBox>

#include <algorithm>
#include <cstdint>

namespace {

// Rows are put under a group by these texts. QT_TRANSLATE_NOOP only marks them for translation, so
// the constants keep the source text.
constexpr const char* TimeGroup = QT_TRANSLATE_NOOP("TPageRow", "Čas (v sec)");
constexpr const char* LevelGroup = QT_TRANSLATE_NOOP("TPageRow", "Toleranční meze");
constexpr const char* TriggerGroup = QT_TRANSLATE_NOOP("TPageRow", "Iniciováno ...");
constexpr const char* ResetGroup = QT_TRANSLATE_NOOP("TPageRow", "Vynulovat při...");
constexpr const char* AppliesGroup = QT_TRANSLATE_NOOP("TPageRow", "Spouštění:");

// Settings start disabled because they need a selected device; SetSettingsEnabled turns them on
// once the list has one.
constexpr TRowNotes Setting = {.Disabled = true};
// The grayed state stands for a value that is not assigned: ShowSelected passes Assigned() to the
// box, and FlagChange reads a partial check back as unassigned.
constexpr TRowNotes Flag = {.Disabled = true, .AllowGrayed = true};

// clang-format off
const TPageRow MonitorsRows[] = {
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Přidat"), rkButton, "BtnAddMonitor", 0, nullptr, 0, {}},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Smazat"), rkButton, "BtnDelMonitor", 0, "BtnDelMonitorClick", 0,
     {.Disabled = true, .SameRow = true}},
    {TimeGroup, QT_TRANSLATE_NOOP("TPageRow", "Tolerance:"), rkInteger, "EdMonitoringDeviceMonitorTimeLimit", 1056,
     "EdMonitoringDeviceMonitorTimeLimitChange", NoUnit, {.Disabled = true, .PageColumn = 1}},
    {TimeGroup, QT_TRANSLATE_NOOP("TPageRow", "Trvání alarmu:"), rkInteger, "EdMonitoringDeviceAlarmTimeLimit", 1057,
     "EdMonitoringDeviceAlarmTimeLimitChange", NoUnit, {.Disabled = true, .PageColumn = 1}},
    {TimeGroup, QT_TRANSLATE_NOOP("TPageRow", "Prodleva po nulování:"), rkInteger, "EdMonitoringDevicePenaltyTimeLimit", 1058,
     "EdMonitoringDevicePenaltyTimeLimitChange", NoUnit, {.Disabled = true, .PageColumn = 1}},
    {TimeGroup, QT_TRANSLATE_NOOP("TPageRow", "Doba alarmu při překročení rychlosti:"), rkInteger, "EdMonitoringDeviceAlarmTimeBeforeOverSpeed", 1065,
     "EdMonitoringDeviceAlarmTimeBeforeOverSpeedChange", NoUnit, {.Disabled = true, .PageColumn = 1}},
    {TimeGroup, QT_TRANSLATE_NOOP("TPageRow", "Tolerance:"), rkUpDown, "UpdMonitoringDeviceMonitorTimeLimit", 0, nullptr, 0,
     {.Buddy = "EdMonitoringDeviceMonitorTimeLimit", .SpinMin = -1, .Disabled = true}},
    {TimeGroup, QT_TRANSLATE_NOOP("TPageRow", "Trvání alarmu:"), rkUpDown, "UpdMonitoringDeviceAlarmTimeLimit", 0, nullptr, 0,
     {.Buddy = "EdMonitoringDeviceAlarmTimeLimit", .SpinMin = 0, .Disabled = true}},
    {TimeGroup, QT_TRANSLATE_NOOP("TPageRow", "Prodleva po nulování:"), rkUpDown, "UpdMonitoringDevicePenaltyTimeLimit", 0, nullptr, 0,
     {.Buddy = "EdMonitoringDevicePenaltyTimeLimit", .SpinMin = 0, .Disabled = true}},
    {TimeGroup, QT_TRANSLATE_NOOP("TPageRow", "Doba alarmu při překročení rychlosti:"), rkUpDown, "UpdMonitoringDeviceAlarmTimeBeforeOverSpeed", 0,
     nullptr, 0, {.Buddy = "EdMonitoringDeviceAlarmTimeBeforeOverSpeed", .SpinMin = 0, .Disabled = true}},
    {LevelGroup, QT_TRANSLATE_NOOP("TPageRow", "Doběh:"), rkMeasured, "EdMonitoringDeviceCriticalLevel", 1059, "EdMonitoringDeviceCriticalLevelChange",
     NoUnit, {.Disabled = true, .PageColumn = 1}},
    {LevelGroup, QT_TRANSLATE_NOOP("TPageRow", "Náběh:"), rkMeasured, "EdMonitoringDeviceResetLevel", 1060, "EdMonitoringDeviceResetLevelChange",
     NoUnit, {.Disabled = true, .PageColumn = 1}},
    {TriggerGroup, QT_TRANSLATE_NOOP("TPageRow", "Tolerance:"), rkMeasured, "EdMonitoringDeviceTriggerOnTrackOverspeedMargin", 1081,
     "EdMonitoringDeviceTriggerOnTrackOverspeedMarginChange", NoUnit, {.Disabled = true, .PageColumn = 1}},
    {TriggerGroup, QT_TRANSLATE_NOOP("TPageRow", "Překročení maximální přípustné rychlosti"), rkCheck, "CbxMonitoringDeviceTriggerOnTrackOverspeed",
     1080, "CbxMonitoringDeviceTriggerOnTrackOverspeedChange", 0, Flag},
    {TriggerGroup, QT_TRANSLATE_NOOP("TPageRow", "Rychlost vyšší než.."), rkMeasured, "EdMonitoringDeviceTriggerOnOverspeed", 1076,
     "EdMonitoringDeviceTriggerOnOverspeedChange", NoUnit, Setting},
    {TriggerGroup, QT_TRANSLATE_NOOP("TPageRow", "Proud vyšší než"), rkMeasured, "EdMonitoringDeviceTriggerOnHighCurrent", 1077,
     "EdMonitoringDeviceTriggerOnHighCurrentChange", NoUnit, Setting},
    {TriggerGroup, QT_TRANSLATE_NOOP("TPageRow", "Nižší tlaK v hlavním brzdovém válci než"), rkMeasured,
     "EdMonitoringDeviceTriggerOnLowMainResPressire", 1078, "EdMonitoringDeviceTriggerOnLowMainResPressireChange",
     NoUnit, Setting},
    {TriggerGroup, QT_TRANSLATE_NOOP("TPageRow", "Otáčky motoru vyšší než"), rkMeasured, "EdMonitoringDeviceTriggerOnOverRPM", 1079,
     "EdMonitoringDeviceTriggerOnOverRPMChange", NoUnit, Setting},
    {ResetGroup, QT_TRANSLATE_NOOP("TPageRow", "Stání"), rkCheck, "CbxMonitoringDeviceResetOnZeroSpeed", 1066,
     "CbxMonitoringDeviceResetOnZeroSpeedClick", 0, {.Disabled = true, .AllowGrayed = true, .PageColumn = 2}},
    {ResetGroup, QT_TRANSLATE_NOOP("TPageRow", "Ovladač rychlosti '0'"), rkCheck, "CbxMonitoringDeviceResetOnZeroThrottle", 1067,
     "CbxMonitoringDeviceResetOnZeroThrottleClick", 0, Flag},
    {ResetGroup, QT_TRANSLATE_NOOP("TPageRow", "Řadič směru 'neutral'"), rkCheck, "CbxMonitoringDeviceResetOnDirectionNeutral", 1068,
     "CbxMonitoringDeviceResetOnDirectionNeutralClick", 0, Flag},
    {ResetGroup, QT_TRANSLATE_NOOP("TPageRow", "Volnoběh"), rkCheck, "CbxMonitoringDeviceResetOnEngineAtIdle", 1069,
     "CbxMonitoringDeviceResetOnEngineAtIdleClick", 0, Flag},
    {ResetGroup, QT_TRANSLATE_NOOP("TPageRow", "Odbržděno"), rkCheck, "CbxMonitoringDeviceResetOnBrakeOff", 1070,
     "CbxMonitoringDeviceResetOnBrakeOffClick", 0, Flag},
    {ResetGroup, QT_TRANSLATE_NOOP("TPageRow", "Plné brzdy"), rkCheck, "CbxMonitoringDeviceResetOnBrakeFullyOn", 1071,
     "CbxMonitoringDeviceResetOnBrakeFullyOnClick", 0, Flag},
    {ResetGroup, QT_TRANSLATE_NOOP("TPageRow", "Dynamická brzda 'vypnuto'"), rkCheck, "CbxMonitoringDeviceResetOnDynamicBrakeOff", 1072,
     "CbxMonitoringDeviceResetOnDynamicBrakeOffClick", 0, Flag},
    {ResetGroup, QT_TRANSLATE_NOOP("TPageRow", "Dynamická brzda 'zapnuto'"), rkCheck, "CbxMonitoringDeviceResetOnDynamicBrakeOn", 1073,
     "CbxMonitoringDeviceResetOnDynamicBrakeOnClick", 0, Flag},
    {ResetGroup, QT_TRANSLATE_NOOP("TPageRow", "Stisk Reset"), rkCheck, "CbxMonitoringDeviceResetOnResetButton", 1074,
     "CbxMonitoringDeviceResetOnResetButtonClick", 0, Flag},
    {ResetGroup, QT_TRANSLATE_NOOP("TPageRow", "Potlačení resetu monitorem"), rkCheck, "CbxMonitoringDeviceDoesSuppressionReset", 1075,
     "CbxMonitoringDeviceDoesSuppressionResetClick", 0, Flag},
    {AppliesGroup, QT_TRANSLATE_NOOP("TPageRow", "Plné brzdy"), rkCheck, "CbxMonitoringDeviceAppliesFullBrake", 1061,
     "CbxMonitoringDeviceAppliesFullBrakeClick", 0, {.Disabled = true, .AllowGrayed = true, .PageColumn = 2}},
    {AppliesGroup, QT_TRANSLATE_NOOP("TPageRow", "Nouzová brzda"), rkCheck, "CbxMonitoringDeviceAppliesEmergencyBrake", 1062,
     "CbxMonitoringDeviceAppliesEmergencyBrakeClick", 0, Flag},
    {AppliesGroup, QT_TRANSLATE_NOOP("TPageRow", "Vypnutí proudu"), rkCheck, "CbxMonitoringDeviceAppliesCutsPower", 1063,
     "CbxMonitoringDeviceAppliesCutsPowerClick", 0, Flag},
    {AppliesGroup, QT_TRANSLATE_NOOP("TPageRow", "Vypnutí stroje"), rkCheck, "CbxMonitoringDeviceAppliesShutsDownEngine", 1064,
     "CbxMonitoringDeviceAppliesShutsDownEngineClick", 0, Flag},
};
// clang-format on

const char* const MonitorNames[MonitorTypeCount] = {
    QT_TRANSLATE_NOOP("TFrmEngView", "Monitorování návěstí"),
    QT_TRANSLATE_NOOP("TFrmEngView", "Tlačítko bdělosti"),
    QT_TRANSLATE_NOOP("TFrmEngView", "Odbržděno"),
    QT_TRANSLATE_NOOP("TFrmEngView", "Překročení povolené rychlosti"),
};

// The list's object slot carries the type number itself, not an address. Type 0 becomes a null
// pointer, so null is a real device here and must not be taken for "no object".
void* MonitorObject(int type) { return reinterpret_cast<void*>(static_cast<intptr_t>(type)); }

// The device's parameter a control edits: its token is the control's name without "Ed" or "Cbx".
std::string TokenOf(const std::string& name)
{
    // "CbxMonitoringDeviceResetOnBrakeOff" gives "MonitoringDeviceResetOnBrakeOff". A name with
    // neither prefix comes back whole. Renaming a control in the table therefore also changes
    // which parameter it edits.
    return name.substr(name.starts_with("Cbx") ? 3 : name.starts_with("Ed") ? 2 : 0);
}

// Keeps the list of devices, the engine's set of device types and the settings controls in step.
// Each list item carries its type number, the selected item leads to the device, and a control's
// name leads to the parameter in it. The view's update counter separates the page's own changes
// from the user's.
class TMonitorsPage : public QObject {
public:
    explicit TMonitorsPage(TFrmEngView& view);
    void Setup(QWidget* page);
    void Fill();

private:
    // Asked from the engine at each use, so the page keeps no pointer to the devices.
    TMonitors* Monitors() const { return FView.Engine()->GetMonitors(); }
    TMonitorBase* Selected() const;
    TSimValue* Parameter(const TMonitorBase* device, const std::string& token) const;
    void SetSettingsEnabled(bool enabled);
    void EnableMargin(bool enabled);
    void ShowSelected();
    void InsertMonitor(void* object);
    void BtnDelMonitorClick();
    void IntChange(QObject* sender);
    void DoubleChange(QObject* sender);
    void FlagChange(QObject* sender);
    void TrackOverspeedChange(QObject* sender);

    TFrmEngView& FView;
    // Both stay null until Setup has run, and Fill and Selected use the list without testing it.
    QWidget* FPage = nullptr;
    TContainerListbox* FList = nullptr;
};

// The view is the parent, so this object lives until the view deletes it and the handlers may
// capture it.
TMonitorsPage::TMonitorsPage(TFrmEngView& view) : QObject(&view), FView(view)
{
    view.RegisterHandler("BtnDelMonitorClick", [this](QObject*) { BtnDelMonitorClick(); });
    for (const TPageRow& row : MonitorsRows) {
        // The delete button has a handler but no ID, so it is registered by itself above. The
        // up-downs have neither.
        if (!row.Handler || row.ID == 0)
            continue;
        // The handlers find their parameter from the sender's name, so one method per kind of
        // value serves many rows.
        TControlHandler handler;
        // This has to be tested before the kind: the row is a check box too, but its handler must
        // also switch the margin edit.
        if (row.ID == 1080)
            handler = [this](QObject* sender) { TrackOverspeedChange(sender); };
        else if (row.Kind == rkCheck)
            handler = [this](QObject* sender) { FlagChange(sender); };
        else if (row.Kind == rkInteger)
            handler = [this](QObject* sender) { IntChange(sender); };
        else
            handler = [this](QObject* sender) { DoubleChange(sender); };
        view.RegisterHandler(row.Handler, std::move(handler));
    }
}

void TMonitorsPage::Setup(QWidget* page)
{
    FPage = page;
    FList = new TContainerListbox(page);
    FList->setObjectName(QStringLiteral("LbxMonitors"));
    FList->SetSorted(false);
    FList->setMinimumWidth(130);
    FList->setMaximumWidth(170);
    if (auto* columns = qobject_cast<QBoxLayout*>(page->layout()))
        if (auto* first = qobject_cast<QBoxLayout*>(columns->itemAt(0)->layout())) {
            // The list goes on top of the first column with a stretch of 1, and the column's last
            // item gives up its stretch, so the spare height goes to the list.
            first->insertWidget(0, FList, 1);
            first->setStretch(first->count() - 1, 0);
        }
    // The container is filled once, with every type. Fill then only moves items between it and the
    // list.
    for (int type = 0; type < MonitorTypeCount; ++type)
        FList->AddContainerItem(QCoreApplication::translate("TFrmEngView", MonitorNames[type]).toStdString(), MonitorObject(type));
    // Row changes made under an update guard are passed over here, so code that selects a row
    // under a guard has to call ShowSelected itself.
    connect(FList, &QListWidget::currentRowChanged, this, [this] {
        if (FView.Updating() == 0)
            ShowSelected();
    });
    // Fill's insertions come through the same hook as the user's; InsertMonitor tells them apart
    // by the update counter.
    FList->SetOnInsertItem([this](TContainerListbox&, const std::string&, void* object) { InsertMonitor(object); });

    // A vehicle without a device gets one from the devices it does not have yet.
    if (auto* add = FView.ControlAs<QPushButton>("BtnAddMonitor")) {
        auto* menu = new QMenu(add);
        menu->setObjectName(QStringLiteral("MnuAddMonitor"));
        add->setMenu(menu);
        connect(menu, &QMenu::aboutToShow, this, [this, menu] {
            // Built anew at each opening, since the container's contents change as devices are
            // added and deleted.
            menu->clear();
            const TStrings& items = FList->ContainerItems();
            for (int i = 0; i < items.Count(); ++i) {
                void* object = items.Objects(i);
                // The action remembers the type and not the index i, because an index holds only
                // as long as the container stays as it was when the menu was built.
                menu->addAction(QString::fromStdString(items.Strings(i)), this, [this, object] {
                    const TStrings& now = FList->ContainerItems();
                    for (int j = 0; j < now.Count(); ++j)
                        if (now.Objects(j) == object) {
                            // The insertion changes the container being walked, so the loop must
                            // end here.
                            FList->InsertFromContainer(j);
                            return;
                        }
                });
            }
        });
    }
}

// Goes from the current row to its type number and on to the engine's device. No row, or a number
// outside 0 to MonitorTypeCount - 1, gives null.
TMonitorBase* TMonitorsPage::Selected() const
{
    const int row = FList->currentRow();
    if (row < 0)
        return nullptr;
    // The reverse of MonitorObject: the pointer is turned back into the number and never followed.
    const auto type = static_cast<int>(reinterpret_cast<intptr_t>(FList->ItemObject(row)));
    return type >= 0 && type < MonitorTypeCount ? Monitors()->GetItem(static_cast<TMonitorType>(type)) : nullptr;
}

// Gives the first value of the named parameter, or null when there is no device or the device does
// not know the token. The const is cast away for the lookup, and the change handlers write to the
// value they get.
TSimValue* TMonitorsPage::Parameter(const TMonitorBase* device, const std::string& token) const
{
    TSimObjBase* node = device ? const_cast<TMonitorBase*>(device)->QueryValueByName(token) : nullptr;
    return node ? node->GetValue(0) : nullptr;
}

void TMonitorsPage::SetSettingsEnabled(bool enabled)
{
    // The add button is left out because it has to work while the engine has no device at all. The
    // names are compared as text through string_view, not as pointers.
    for (const TPageRow& row : MonitorsRows)
        if (std::string_view(row.Name) != "BtnAddMonitor")
            FView.EnableControl(row.Name, enabled);
    for (QGroupBox* box : FPage->findChildren<QGroupBox*>())
        box->setEnabled(enabled);
    // The loop above has just enabled the margin edit with the rest, so its own rule is applied
    // again: it is open only while the track overspeed box is checked.
    if (enabled)
        EnableMargin(FView.ControlAs<QCheckBox>("CbxMonitoringDeviceTriggerOnTrackOverspeed")->checkState() ==
                     Qt::Checked);
}

void TMonitorsPage::EnableMargin(bool enabled)
{
    FView.EnableControl("EdMonitoringDeviceTriggerOnTrackOverspeedMargin", enabled);
}

void TMonitorsPage::Fill()
{
    // Holds for the whole method, so that neither the insertions nor the row change are taken for
    // the user's work.
    TFrmEngView::TUpdateGuard guard(FView);
    // Every device starts in the container; those the engine has move into the list.
    while (FList->count() > 0)
        FList->DeleteItem(0);
    // Read once, before the insertions. InsertMonitor sets bits in the engine's set, but for these
    // devices they are already set, so the set stays the same.
    const TMonitorTypes present = Monitors()->GetMonitors();
    for (int type = 0; type < MonitorTypeCount; ++type) {
        if (!present.test(type))
            continue;
        // Devices are inserted in order of type: with 1 and 3 present, 1 goes in first and 3
        // second. The container is searched for each one because earlier insertions move the
        // indexes.
        const TStrings& items = FList->ContainerItems();
        for (int i = 0; i < items.Count(); ++i)
            if (items.Objects(i) == MonitorObject(type)) {
                FList->InsertFromContainer(i);
                // The index is stale once the item has left the container.
                break;
            }
    }
    const bool any = FList->count() > 0;
    // Without a device the settings are closed, and only the add button can be used.
    SetSettingsEnabled(any);
    if (any) {
        FList->setCurrentRow(0);
        // The guard silences the row signal, so the first device is shown by this call.
        ShowSelected();
    }
}

void TMonitorsPage::ShowSelected()
{
    const TMonitorBase* device = Selected();
    if (!device)
        return;
    // The controls below fire their change handlers as they are set; the guard marks those changes
    // as not the user's.
    TFrmEngView::TUpdateGuard guard(FView);
    for (const TPageRow& row : MonitorsRows) {
        // Buttons and up-downs have no ID. An up-down is reached below through the edit it belongs
        // to.
        if (row.ID == 0)
            continue;
        const TSimValue* value = Parameter(device, TokenOf(row.Name));
        if (!value)
            continue;
        QWidget* control = FView.Control(row.Name);
        if (auto* box = qobject_cast<TCRVCheckBox*>(control)) {
            // The second argument is whether the value is assigned, which a check box shows by its
            // grayed state.
            box->SetCheck(value->GetIntVal() != 0, value->Assigned());
        } else if (row.Kind == rkInteger) {
            auto* edit = qobject_cast<TMeasuredEdit*>(control);
            // Adding 2 skips "Ed", so "EdMonitoringDeviceAlarmTimeLimit" leads to
            // "UpdMonitoringDeviceAlarmTimeLimit". When there is an up-down the value goes to it,
            // and the edit is set directly only without one.
            auto* spinner = qobject_cast<TCRVUpDown*>(FView.Control(std::string("Upd") + (row.Name + 2)));
            if (spinner)
                spinner->SetValue(static_cast<int16_t>(value->GetIntVal()), value->Assigned());
            else if (edit)
                edit->SetValueUsed(value->GetIntVal(), value->Assigned());
        } else if (auto* edit = qobject_cast<TMeasuredEdit*>(control)) {
            edit->SetValueUsed(value->GetDoubleVal(), value->Assigned());
        }
    }
    // Done after the values are in place, since the box may differ from one device to the next and
    // TrackOverspeedChange leaves the margin alone during an update.
    EnableMargin(FView.ControlAs<QCheckBox>("CbxMonitoringDeviceTriggerOnTrackOverspeed")->checkState() ==
                 Qt::Checked);
}

// Runs after an item has been put into the list and adds its type to the engine's set.
void TMonitorsPage::InsertMonitor(void* object)
{
    const auto type = static_cast<int>(reinterpret_cast<intptr_t>(object));
    TMonitorTypes types = Monitors()->GetMonitors();
    types.set(type);
    // The set is written before anything is shown, because ShowSelected asks the engine for the
    // device.
    Monitors()->SetMonitors(types);
    // During Fill the set is all that matters here: Fill enables and shows the settings itself,
    // and the document has not been changed by the user.
    if (FView.Updating() > 0)
        return;
    // A count of one means the list was empty before, so the settings were still disabled.
    if (FList->count() == 1)
        SetSettingsEnabled(true);
    for (int i = 0; i < FList->count(); ++i)
        if (FList->ItemObject(i) == object) {
            // Selecting the row that is already current sends no signal, so that case has to show
            // the device directly. Otherwise the row change does it.
            if (FList->currentRow() == i)
                ShowSelected();
            else
                FList->setCurrentRow(i);
        }
    FView.SetModified();
}

void TMonitorsPage::BtnDelMonitorClick()
{
    const int row = FList->currentRow();
    if (row < 0)
        return;
    // Read before the deletion, since the item takes its type number with it.
    const auto type = static_cast<int>(reinterpret_cast<intptr_t>(FList->ItemObject(row)));
    {
        // Deleting the current item moves the selection while the engine's set still holds the old
        // device; the guard keeps that from being shown.
        TFrmEngView::TUpdateGuard guard(FView);
        FList->DeleteItem(row);
    }
    TMonitorTypes types = Monitors()->GetMonitors();
    types.reset(type);
    Monitors()->SetMonitors(types);
    if (FList->count() == 0) {
        SetSettingsEnabled(false);
    } else {
        {
            TFrmEngView::TUpdateGuard guard(FView);
            // Keeps the same position, or the last one if the end was deleted. Of three devices,
            // deleting row 2 leaves two and selects min(2, 1) = 1, while deleting row 0 selects
            // the one that moved up to 0.
            FList->setCurrentRow(std::min(row, FList->count() - 1));
        }
        // The row was set under a guard and may not even have changed its number, so the new
        // device is shown explicitly.
        ShowSelected();
    }
    FView.SetModified();
}

// Writes a whole number to the selected device. An empty edit means the parameter is not assigned,
// which is different from a typed 0.
void TMonitorsPage::IntChange(QObject* sender)
{
    auto* edit = qobject_cast<TMeasuredEdit*>(sender);
    if (edit)
        FView.SetIntValueNoUnit(Parameter(Selected(), TokenOf(edit->objectName().toStdString())),
                                static_cast<int>(edit->Value()), !edit->text().isEmpty());
}

// The counterpart of IntChange for measured edits: the value stays fractional, and an empty text
// again means unassigned.
void TMonitorsPage::DoubleChange(QObject* sender)
{
    auto* edit = qobject_cast<TMeasuredEdit*>(sender);
    if (edit)
        FView.SetDoubleValue(Parameter(Selected(), TokenOf(edit->objectName().toStdString())), edit->Value(),
                             !edit->text().isEmpty(), 0);
}

// Checked writes true and unchecked writes false, both as assigned values. The partial state
// passes false together with "not assigned".
void TMonitorsPage::FlagChange(QObject* sender)
{
    auto* box = qobject_cast<QCheckBox*>(sender);
    if (box)
        FView.SetFlagValue(Parameter(Selected(), TokenOf(box->objectName().toStdString())),
                           box->checkState() == Qt::Checked, box->checkState() != Qt::PartiallyChecked);
}

void TMonitorsPage::TrackOverspeedChange(QObject* sender)
{
    auto* box = qobject_cast<QCheckBox*>(sender);
    if (!box)
        return;
    const bool checked = box->checkState() == Qt::Checked;
    // This flag is written as the number 1 or 0, and the partial state again makes it unassigned.
    FView.SetIntValueNoUnit(Parameter(Selected(), TokenOf(box->objectName().toStdString())), checked ? 1 : 0,
                            box->checkState() != Qt::PartiallyChecked);
    // While ShowSelected is setting the boxes it applies the margin rule itself at the end.
    if (FView.Updating() == 0)
        EnableMargin(checked);
}

}  // namespace

// The order matters: the constructor registers the handlers that the rows name, BuildPage creates
// the controls, and Setup needs the finished layout and the add button. The fill step may keep the
// bare pointer because the view owns the page object.
void TFrmEngView::BuildMonitorsPage()
{
    auto* page = new TMonitorsPage(*this);
    BuildPage(piMonitors, MonitorsRows);
    page->Setup(PageContent(piMonitors));
    AddFillStep([page] { page->Fill(); });
}
