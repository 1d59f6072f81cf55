// The brake gear page of the vehicle editor window: handbrake, retainer,
// triple valve, auxiliary and emergency reservoirs and distributor. Each
// group opens with the brake equipment that has it (brake system page).
#include "editor/engview/FrmEngView.h"
#include "editor/engview/EngViewCalculators.h"

#include "components/MeasuredEdit.h"
#include "model/Wagon.h"

namespace {

constexpr int HandbrakeLeverStepsId = 349;
constexpr TRowNotes Off = {.Disabled = true};

// clang-format off
const TPageRow BrakeSettings1Rows[] = {
    {"Ruční brzda", "&Max. brzdná síla:", rkMeasured, "EdMaxHandbrakeForce", 348, "WagonDoubleValChanged", 0,
     {.Button = "EdMaxHandbrakeForceButtonClick", .Disabled = true}},
    {"Ruční brzda", "&Počet kroků ovladače ruč. brzdy:", rkInteger, "EdNumberOfHandbrakeLeverSteps", 0,
     "EdNumberOfHandbrakeLeverStepsChange", NoUnit, Off},
    {"Ruční brzda", "&Počet kroků ovladače ruč. brzdy:", rkUpDown, "UpdNumberOfHandbrakeLeverSteps",
     HandbrakeLeverStepsId, nullptr, 0, {.Buddy = "EdNumberOfHandbrakeLeverSteps", .SpinMin = 0, .Disabled = true}},
    {"Řadič zpět. chodu", "Rychlost pro pomalé uvolnění:", rkMeasured, "EdRetainingValveSlowReleaseRate", 364,
     "WagonDoubleValChanged", 0, Off},
    {"Trojcestný ventil", "Obj. poměr - brzd. válec/pomocná brzda:", rkMeasured, "EdTripleValveRatio", 358,
     "WagonDoubleValChanged", 0, Off},
    {"Pomocná brzda", "&Max. plnění:", rkMeasured, "EdMaxAuxilaryChargingRate", 361, "WagonDoubleValChanged", 0, Off},
    {"Pomocná brzda", "Netěsnost:", rkMeasured, "EdAuxilaryLeakRate", 357, "WagonDoubleValChanged", 0, Off},
    {"Nouzová brzda", "&Max. tlak:", rkMeasured, "EdEmergencyBrakeResMaxPressure", 354, "WagonDoubleValChanged", 0,
     {.Disabled = true, .PageColumn = 1}},
    {"Nouzová brzda", "&Kapacita:", rkMeasured, "EdEmergencyResCapacity", 362, "WagonDoubleValChanged", 0, Off},
    {"Nouzová brzda", "&Plnění:", rkMeasured, "EdEmergencyResChargingRate", 363, "WagonDoubleValChanged", 0, Off},
    {"Nouzová brzda", "&Obj. poměr Nouzová/Pomocná brzda:", rkMeasured, "EdEmergencyResVolumeMultiplier", 366,
     "WagonDoubleValChanged", 0, Off},
    {"Nouzová brzda", "Rychlost vypouštění:", rkMeasured, "EdEmergencyBrakeTriggerRate", 355,
     "WagonDoubleValChanged", 0, Off},
    {"Rozdělovač", "Minimální nutný tlak:", rkMeasured, "EdBrakeDistributorFullServicePressure", 367,
     "WagonDoubleValChanged", 0, {.Disabled = true, .PageColumn = 1}},
    {"Rozdělovač", "&Max. tlak v pom. brzdě:", rkMeasured, "EdBrakeDistributorMaxAuxilaryResPressure", 369,
     "WagonDoubleValChanged", 0, Off},
    {"Rozdělovač", "&Tlak v nouzové brzdě:", rkMeasured, "EdBrakeDistributorEmergencyResPressure", 370,
     "WagonDoubleValChanged", 0, Off},
    {"Rozdělovač", "&Rychlost 'Zabržděno':", rkMeasured, "EdBrakeDistributorApplicationRate", 372,
     "WagonDoubleValChanged", 0, Off},
    {"Rozdělovač", "Rychlost 'Uvolněno':", rkMeasured, "EdBrakeDistributorReleaseRate", 371,
     "WagonDoubleValChanged", 0, Off},
    {"Rozdělovač", "Poměr regulace:", rkMeasured, "EdBrakeDistributorTrainPipeControlRatio", 375,
     "WagonDoubleValChanged", 0, Off},
    {"Rozdělovač", "Normální tlak při úplném uvolnění:", rkMeasured, "EdBrakeDistributorNormalFullReleasePressure",
     376, "WagonDoubleValChanged", 0, Off},
};
// clang-format on

}  // namespace

void TFrmEngView::BuildBrakeSettings1Page()
{
    RegisterHandler("EdNumberOfHandbrakeLeverStepsChange", [this](QObject* sender) {
        if (auto* edit = qobject_cast<TMeasuredEdit*>(sender))
            SetIntValue(Wagon()->QueryValue(HandbrakeLeverStepsId), static_cast<int>(edit->Value()),
                        !edit->text().isEmpty(), edit->GetMeasure());
    });
    RegisterHandler("EdMaxHandbrakeForceButtonClick",
                    [this](QObject*) { OpenForceCalculator(*this, "EdMaxHandbrakeForce", 1.35); });
    BuildPage(piBrakeSettings1, BrakeSettings1Rows);
}
