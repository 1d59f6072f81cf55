// The running gear page of the vehicle editor window: wheels, adhesion,
// derailment and the anti-slip box. The friction group (grid and adjustment
// window) is added with the friction grid.
#include "editor/engview/FrmEngView.h"

#include "components/MeasuredEdit.h"
#include "model/Engine.h"
#include "model/Wagon.h"

namespace {

constexpr int WagonNumWheelsId = 297;
constexpr int EngineNumWheelsId = 2020;

// clang-format off
const TPageRow DrivesRows[] = {
    {"Kola", "Počet (Wagon):", rkInteger, "EdNumWheels", 0, "EdNumWheelsChange", NoUnit,
     {.Min = 1, .Max = 12, .Default = 4}},
    {"Kola", "Poháněná:", rkMeasured, "EdWheelRadius1", 2022, "EngineDoubleValChanged", duMeters,
     {.Min = 0.0254, .Max = 2.4384, .Default = 1.016}},
    {"Kola", "Nepoháněná:", rkMeasured, "EdWheelRadius2", 258, "WagonDoubleValChanged", duMeters,
     {.Min = 0.0254, .Max = 2.4384, .Default = 1.016}},
    {"Kola", "Počet (Wagon):", rkUpDown, "UpdNumWheels", 297, nullptr, 0,
     {.Buddy = "EdNumWheels", .SpinMin = 1, .SpinMax = 12}},
    {"Kola", "Počet (Engine):", rkInteger, "EdAdheasionDivider", 0, "EdAdheasionDividerChange", NoUnit,
     {.Min = 1, .Max = 12, .Default = 2}},
    {"Kola", "Počet (Engine):", rkUpDown, "UpdAdheasionDivider", 2020, nullptr, 0,
     {.Buddy = "EdAdheasionDivider", .SpinMin = 1, .SpinMax = 12}},
    {"Součinitel tření", "Prokluz:", rkMeasured, "EdAdheasion1", 319, "WagonDoubleValChanged", 0, {.Default = 0.2}},
    {"Součinitel tření", "Normální:", rkMeasured, "EdAdheasion2", MakePackedID(319, 1), "WagonDoubleValChanged", 0,
     {.Default = 0.4}},
    {"Součinitel tření", "S pískem:", rkMeasured, "EdAdheasion3", MakePackedID(319, 2), "WagonDoubleValChanged", 0,
     {.Default = 2}},
    {"Součinitel tření", "Rezervováno:", rkMeasured, "EdAdheasion4", MakePackedID(319, 3), "WagonDoubleValChanged"},
    {"Vykolejení", "Max. výškový rozdíl:", rkMeasured, "EdDerailRailHeight", 265, "WagonDoubleValChanged"},
    {"Vykolejení", "Max. síla vykolejení:", rkMeasured, "EdDerailRailForce", 267, "WagonDoubleValChanged"},
    {"Vykolejení", "Max. síla nárazu dvou vozů:", rkMeasured, "EdDerailBufferForce", 266, "WagonDoubleValChanged"},
    {"Vykolejení", "&Max. náklon:", rkMeasured, "EdMaxTilt", 236, "WagonDoubleValChanged"},
    {nullptr, "Anti-Blok-System", rkCheck, "CbxAntislip", 539, "WagonBoolValChanged"},
};
// clang-format on

}  // namespace

void TFrmEngView::BuildDrivesPage() { BuildPage(piDrives, DrivesRows); }

void TFrmEngView::EdNumWheelsChange(QObject* sender)
{
    if (auto* edit = qobject_cast<TMeasuredEdit*>(sender))
        SetIntValue(Wagon()->QueryValue(WagonNumWheelsId), static_cast<int>(edit->Value()), !edit->text().isEmpty(),
                    edit->GetMeasure());
}

void TFrmEngView::EdAdheasionDividerChange(QObject* sender)
{
    if (auto* edit = qobject_cast<TMeasuredEdit*>(sender))
        SetIntValue(Engine()->QueryValue(EngineNumWheelsId), static_cast<int>(edit->Value()),
                    !edit->text().isEmpty(), edit->GetMeasure());
}
