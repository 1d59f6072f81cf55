// The brake gear page of the vehicle editor window: handbrake, retainer,
// triple valve, auxiliary and emergency reservoirs and distributor. Each
// group opens with the brake equipment that has it (brake system page).
#include "editor/engview/FrmEngView.h"
#include "editor/engview/EngViewCalculators.h"

#include "components/MeasuredEdit.h"
#include "model/Wagon.h"

namespace {

// Used twice, and both must mean the same value: as the id of the up-down row, and in the change
// handler that stores the number. The edit's own row carries id 0.
constexpr int HandbrakeLeverStepsId = 349;
// For rows whose only note is that they start disabled. A row that needs another note as well,
// such as .Button, .Buddy or .PageColumn, writes its notes out and must repeat .Disabled = true.
constexpr TRowNotes Off = {.Disabled = true};

// clang-format off
const TPageRow BrakeSettings1Rows[] = {
    {QT_TRANSLATE_NOOP("TPageRow", "Ruční brzda"), QT_TRANSLATE_NOOP("TPageRow", "&Max. brzdná síla:"), rkMeasured, "EdMaxHandbrakeForce", 348, "WagonDoubleValChanged", 0,
     {.Button = "EdMaxHandbrakeForceButtonClick", .Disabled = true}},
    {QT_TRANSLATE_NOOP("TPageRow", "Ruční brzda"), QT_TRANSLATE_NOOP("TPageRow", "&Počet kroků ovladače ruč. brzdy:"), rkInteger, "EdNumberOfHandbrakeLeverSteps", 0,
     "EdNumberOfHandbrakeLeverStepsChange", NoUnit, Off},
    {QT_TRANSLATE_NOOP("TPageRow", "Ruční brzda"), QT_TRANSLATE_NOOP("TPageRow", "&Počet kroků ovladače ruč. brzdy:"), rkUpDown, "UpdNumberOfHandbrakeLeverSteps",
     HandbrakeLeverStepsId, nullptr, 0, {.Buddy = "EdNumberOfHandbrakeLeverSteps", .SpinMin = 0, .Disabled = true}},
    {QT_TRANSLATE_NOOP("TPageRow", "Řadič zpět. chodu"), QT_TRANSLATE_NOOP("TPageRow", "Rychlost pro pomalé uvolnění:"), rkMeasured, "EdRetainingValveSlowReleaseRate", 364,
     "WagonDoubleValChanged", 0, Off},
    {QT_TRANSLATE_NOOP("TPageRow", "Trojcestný ventil"), QT_TRANSLATE_NOOP("TPageRow", "Obj. poměr - brzd. válec/pomocná brzda:"), rkMeasured, "EdTripleValveRatio", 358,
     "WagonDoubleValChanged", 0, Off},
    {QT_TRANSLATE_NOOP("TPageRow", "Pomocná brzda"), QT_TRANSLATE_NOOP("TPageRow", "&Max. plnění:"), rkMeasured, "EdMaxAuxilaryChargingRate", 361, "WagonDoubleValChanged", 0, Off},
    {QT_TRANSLATE_NOOP("TPageRow", "Pomocná brzda"), QT_TRANSLATE_NOOP("TPageRow", "Netěsnost:"), rkMeasured, "EdAuxilaryLeakRate", 357, "WagonDoubleValChanged", 0, Off},
    {QT_TRANSLATE_NOOP("TPageRow", "Nouzová brzda"), QT_TRANSLATE_NOOP("TPageRow", "&Max. tlak:"), rkMeasured, "EdEmergencyBrakeResMaxPressure", 354, "WagonDoubleValChanged", 0,
     {.Disabled = true, .PageColumn = 1}},
    {QT_TRANSLATE_NOOP("TPageRow", "Nouzová brzda"), QT_TRANSLATE_NOOP("TPageRow", "&Kapacita:"), rkMeasured, "EdEmergencyResCapacity", 362, "WagonDoubleValChanged", 0, Off},
    {QT_TRANSLATE_NOOP("TPageRow", "Nouzová brzda"), QT_TRANSLATE_NOOP("TPageRow", "&Plnění:"), rkMeasured, "EdEmergencyResChargingRate", 363, "WagonDoubleValChanged", 0, Off},
    {QT_TRANSLATE_NOOP("TPageRow", "Nouzová brzda"), QT_TRANSLATE_NOOP("TPageRow", "&Obj. poměr Nouzová/Pomocná brzda:"), rkMeasured, "EdEmergencyResVolumeMultiplier", 366,
     "WagonDoubleValChanged", 0, Off},
    {QT_TRANSLATE_NOOP("TPageRow", "Nouzová brzda"), QT_TRANSLATE_NOOP("TPageRow", "Rychlost vypouštění:"), rkMeasured, "EdEmergencyBrakeTriggerRate", 355,
     "WagonDoubleValChanged", 0, Off},
    {QT_TRANSLATE_NOOP("TPageRow", "Rozdělovač"), QT_TRANSLATE_NOOP("TPageRow", "Minimální nutný tlak:"), rkMeasured, "EdBrakeDistributorFullServicePressure", 367,
     "WagonDoubleValChanged", 0, {.Disabled = true, .PageColumn = 1}},
    {QT_TRANSLATE_NOOP("TPageRow", "Rozdělovač"), QT_TRANSLATE_NOOP("TPageRow", "&Max. tlak v pom. brzdě:"), rkMeasured, "EdBrakeDistributorMaxAuxilaryResPressure", 369,
     "WagonDoubleValChanged", 0, Off},
    {QT_TRANSLATE_NOOP("TPageRow", "Rozdělovač"), QT_TRANSLATE_NOOP("TPageRow", "&Tlak v nouzové brzdě:"), rkMeasured, "EdBrakeDistributorEmergencyResPressure", 370,
     "WagonDoubleValChanged", 0, Off},
    {QT_TRANSLATE_NOOP("TPageRow", "Rozdělovač"), QT_TRANSLATE_NOOP("TPageRow", "&Rychlost 'Zabržděno':"), rkMeasured, "EdBrakeDistributorApplicationRate", 372,
     "WagonDoubleValChanged", 0, Off},
    {QT_TRANSLATE_NOOP("TPageRow", "Rozdělovač"), QT_TRANSLATE_NOOP("TPageRow", "Rychlost 'Uvolněno':"), rkMeasured, "EdBrakeDistributorReleaseRate", 371,
     "WagonDoubleValChanged", 0, Off},
    {QT_TRANSLATE_NOOP("TPageRow", "Rozdělovač"), QT_TRANSLATE_NOOP("TPageRow", "Poměr regulace:"), rkMeasured, "EdBrakeDistributorTrainPipeControlRatio", 375,
     "WagonDoubleValChanged", 0, Off},
    {QT_TRANSLATE_NOOP("TPageRow", "Rozdělovač"), QT_TRANSLATE_NOOP("TPageRow", "Normální tlak při úplném uvolnění:"), rkMeasured, "EdBrakeDistributorNormalFullReleasePressure",
     376, "WagonDoubleValChanged", 0, Off},
};
// clang-format on

}  // namespace

// Every row starts disabled, and EnableBrakeGroups on the brake system side opens whole groups by
// the wagon's equipment. With the handbrake as the only equipment, the first group opens and the
// other five stay shut. It finds a group by comparing its title with the captions in BrakeGroups,
// so a group caption changed in this table must be changed there too, or the group no longer
// opens.
void TFrmEngView::BuildBrakeSettings1Page()
{
    // The edit's row has id 0, so the handler looks up the value itself, on the wagon the window
    // holds at that moment. The cast drops any fraction: 4.7 is stored as 4. The third argument is
    // false for an empty field, which keeps a cleared field apart from a typed 0. A sender that is
    // not a TMeasuredEdit changes nothing.
    RegisterHandler("EdNumberOfHandbrakeLeverStepsChange", [this](QObject* sender) {
        if (auto* edit = qobject_cast<TMeasuredEdit*>(sender))
            SetIntValue(Wagon()->QueryValue(HandbrakeLeverStepsId), static_cast<int>(edit->Value()),
                        !edit->text().isEmpty(), edit->GetMeasure());
    });
    // Unlike the brake force calculator, this one is told which edit it works for, by control
    // name. Renaming the edit in the table means changing this string as well; the handler's own
    // name must match the row's .Button note.
    RegisterHandler("EdMaxHandbrakeForceButtonClick",
                    [this](QObject*) { OpenForceCalculator(*this, "EdMaxHandbrakeForce", 1.35); });
    // Both handlers are registered by now, so the names in the rows can be resolved. In the table
    // the lever steps edit stands before the up-down that names it as its Buddy.
    BuildPage(piBrakeSettings1, BrakeSettings1Rows);
}
