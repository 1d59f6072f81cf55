// The brake system page of the vehicle editor window: the brake system, the
// brake equipment boxes with the rules between them (what each system offers,
// the exclusive retainers and triple valves, the twin pipe that stands alone),
// the brake groups of the brake settings page that the equipment opens, and
// the brake handles of an engine.
#include "editor/engview/FrmEngView.h"

#include "documents/EngDocument.h"
#include "editor-controls/CRVControls.h"
#include "model/Engine.h"
#include "model/Wagon.h"

#include <QGroupBox>

#include <array>
#include <memory>

namespace {

constexpr int BrakeEquipmentId = 345;
constexpr int BrakeSystemId = 346;
constexpr int BrakesEngineControllersId = 497;
// The key of the twin-pipe warning among the document's warnings.
constexpr int TwinPipeWarningKey = -8;
const char* const TwinPipeWarning = QT_TRANSLATE_NOOP(
    "TFrmEngView", "Pro \"Typ brzd=dvojokruhové vzduchové\" by neměl být zvolen žádný jiný element kromě zvoleného rozvaděče.");

constexpr unsigned Bit(TBrakeEquipment item) { return BrakeEquipmentBit(item); }

// clang-format off
const TPageRow BrakeSysRows[] = {
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", " Brzdný systém "), rkRadio, "RgrpBrakeSystem", BrakeSystemId, "RgrpBrakeSystemClick", 0,
     {.Items = QT_TRANSLATE_NOOP("TPageRow", "1-okruhové podtl. brzdy|2-okruhové podtl. brzdy|1-okruhové tlakové brzdy|2-okruhové tlakové brzdy|"
               "EP Brzdy|ECP Brzdy|Tlakovzdušné potrubí|Podtlakové potrubí")}},
    {QT_TRANSLATE_NOOP("TPageRow", "Brzdy"), QT_TRANSLATE_NOOP("TPageRow", "Ruční brzda"), rkCheck, "CbxBEHandbrake", MakePackedID(345, Bit(beHandbrake)),
     "BrakeEquipmentChanged", 0, {.Disabled = true, .PageColumn = 1}},
    {QT_TRANSLATE_NOOP("TPageRow", "Brzdy"), QT_TRANSLATE_NOOP("TPageRow", "Ventil (3 stavový)"), rkCheck, "CbxBERetainer3Pos", MakePackedID(345, Bit(beRetainer3Pos)),
     "CbxBERetainer3PosClick", 0, {.Disabled = true}},
    {QT_TRANSLATE_NOOP("TPageRow", "Brzdy"), QT_TRANSLATE_NOOP("TPageRow", "Ventil (4 stavový)"), rkCheck, "CbxBERetainer4Pos", MakePackedID(345, Bit(beRetainer4Pos)),
     "CbxBERetainer4PosClick", 0, {.Disabled = true}},
    {QT_TRANSLATE_NOOP("TPageRow", "Brzdy"), QT_TRANSLATE_NOOP("TPageRow", "Třícestný ventil"), rkCheck, "CbxBETripleValve", MakePackedID(345, Bit(beTripleValve)),
     "CbxBETripleValveClick", 0, {.Disabled = true}},
    {QT_TRANSLATE_NOOP("TPageRow", "Brzdy"), QT_TRANSLATE_NOOP("TPageRow", "Stupňovitý třícestný ventil"), rkCheck, "CbxBEGraduatedTripleValve",
     MakePackedID(345, Bit(beGraduatedReleaseTripleValve)), "CbxBEGraduatedTripleValveClick", 0, {.Disabled = true}},
    {QT_TRANSLATE_NOOP("TPageRow", "Brzdy"), QT_TRANSLATE_NOOP("TPageRow", "Pomocná brzda"), rkCheck, "CbxBEAuxiliaryRes", MakePackedID(345, Bit(beAuxiliaryReservoir)),
     "BrakeEquipmentChanged", 0, {.Disabled = true}},
    {QT_TRANSLATE_NOOP("TPageRow", "Brzdy"), QT_TRANSLATE_NOOP("TPageRow", "Nouzová brzda"), rkCheck, "CbxBEEmergencyRes", MakePackedID(345, Bit(beEmergencyBrakeReservoir)),
     "BrakeEquipmentChanged", 0, {.Disabled = true}},
    {QT_TRANSLATE_NOOP("TPageRow", "Brzdy"), QT_TRANSLATE_NOOP("TPageRow", "Brzdový rozdělovač"), rkCheck, "CbxBEDistributor", MakePackedID(345, Bit(beDistributor)),
     "BrakeEquipmentChanged", 0, {.Disabled = true}},
    {QT_TRANSLATE_NOOP("TPageRow", "Brzdy"), QT_TRANSLATE_NOOP("TPageRow", "2-okruhové tlakovzdušné brzdy"), rkCheck, "CbxBEAirTwinPipe", MakePackedID(345, Bit(beAirTwinPipe)),
     "BrakeEquipmentChanged", 0, {.Disabled = true}},
    {QT_TRANSLATE_NOOP("TPageRow", "Ovladač loko brzdy"), QT_TRANSLATE_NOOP("TPageRow", "Kombinovaný Jízda/Brzda ovladač"), rkCheck, "CbxBECCombined", MakePackedID(497, 1),
     "BrakesEngineControllerChanged", 0, {.Disabled = true}},
    {QT_TRANSLATE_NOOP("TPageRow", "Ovladač loko brzdy"), QT_TRANSLATE_NOOP("TPageRow", "Vlaková brzda"), rkCheck, "CbxBECTrain", MakePackedID(497, 2),
     "BrakesEngineControllerChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Ovladač loko brzdy"), QT_TRANSLATE_NOOP("TPageRow", "Nezávislá loko brzda"), rkCheck, "CbxBECIndependent", MakePackedID(497, 4),
     "BrakesEngineControllerChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Ovladač loko brzdy"), QT_TRANSLATE_NOOP("TPageRow", "Nezávislá loko brzda (Pára)"), rkCheck, "CbxBECSteam", MakePackedID(497, 16),
     "BrakesEngineControllerChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Ovladač loko brzdy"), QT_TRANSLATE_NOOP("TPageRow", "Dynamická brzda"), rkCheck, "CbxBECDynamic", MakePackedID(497, 8),
     "BrakesEngineControllerChanged", 0, {.Disabled = true}},
    {QT_TRANSLATE_NOOP("TPageRow", "Ovladač loko brzdy"), QT_TRANSLATE_NOOP("TPageRow", "Automat. dyn. brzda kombinovaná s vlakovou brzdou"), rkCheck, "CbxBECBlended",
     MakePackedID(497, 32), "BrakesEngineControllerChanged", 0, {.Disabled = true}},
    {QT_TRANSLATE_NOOP("TPageRow", "Ovladač loko brzdy"), QT_TRANSLATE_NOOP("TPageRow", "Ruční brzda"), rkCheck, "CbxBECHand", MakePackedID(497, 64),
     "BrakesEngineControllerChanged"},
};
// clang-format on

const char* const ControllerBoxes[] = {"CbxBECCombined", "CbxBECTrain",   "CbxBECIndependent", "CbxBECSteam",
                                       "CbxBECDynamic",  "CbxBECBlended", "CbxBECHand"};

// The brake groups of the brake settings page and the equipment that opens each.
struct TBrakeGroup {
    const char* Caption;
    unsigned Equipment;
};
const TBrakeGroup BrakeGroups[] = {
    {QT_TRANSLATE_NOOP("TPageRow", "Ruční brzda"), Bit(beHandbrake)},
    {QT_TRANSLATE_NOOP("TPageRow", "Řadič zpět. chodu"), Bit(beRetainer3Pos) | Bit(beRetainer4Pos)},
    {QT_TRANSLATE_NOOP("TPageRow", "Trojcestný ventil"), Bit(beSingleValve) | Bit(beTripleValve) | Bit(beGraduatedReleaseTripleValve) |
                              Bit(beEPBrake) | Bit(beECPBrake) | Bit(beAirTwinPipe)},
    {QT_TRANSLATE_NOOP("TPageRow", "Pomocná brzda"), Bit(beEPBrake) | Bit(beECPBrake) | Bit(beAuxiliaryReservoir) | Bit(beAirTwinPipe)},
    {QT_TRANSLATE_NOOP("TPageRow", "Nouzová brzda"), Bit(beEPBrake) | Bit(beECPBrake) | Bit(beEmergencyBrakeReservoir) | Bit(beAirTwinPipe)},
    {QT_TRANSLATE_NOOP("TPageRow", "Rozdělovač"), Bit(beDistributor) | Bit(beAirTwinPipe)},
};

bool IsAir(int system) { return system == bsAirSinglePipe || system == bsAirTwinPipe; }

// The equipment that the brake system itself stands for.
unsigned SystemEquipment(int system)
{
    switch (system) {
    case bsVacuumSinglePipe:
    case bsVaccumTwinPipe:
        return Bit(beVacuumBrake);
    case bsEP:
        return Bit(beEPBrake);
    case bsECP:
        return Bit(beECPBrake);
    default:
        return 0;
    }
}

enum TBrakeBox { bxHandbrake, bxRetainer3, bxRetainer4, bxTriple, bxGraduated, bxAuxiliary, bxEmergency,
            bxDistributor, bxTwinPipe, BoxCount };

// The equipment each box stands for.
const TBrakeEquipment BoxEquipment[BoxCount] = {
    beHandbrake,          beRetainer3Pos,            beRetainer4Pos, beTripleValve, beGraduatedReleaseTripleValve,
    beAuxiliaryReservoir, beEmergencyBrakeReservoir, beDistributor,  beAirTwinPipe};

// Whether the system offers a box; the retainers need the wagon's own type
// (the filling comes before the type rules mark the boxes).
bool Allowed(TBrakeBox box, int system, const TWagon& wagon)
{
    const bool air = IsAir(system);
    switch (box) {
    case bxHandbrake:
        return system < bsEP;
    case bxRetainer3:
    case bxRetainer4:
        return air && wagon.GetType() == wtFreight;
    case bxDistributor:
        return air || system == bsECP;
    case bxTwinPipe:
        return system == bsAirTwinPipe;
    default:
        return air;
    }
}

// A twin pipe stands alone: any other equipment the system offers with it
// (besides the distributor) deserves a warning.
bool TwinPipeMixed(int system, const TWagon& wagon, const std::function<bool(TBrakeBox)>& checked)
{
    if (!checked(bxTwinPipe) || !Allowed(bxTwinPipe, system, wagon))
        return false;
    for (int i = bxHandbrake; i <= bxEmergency; ++i)
        if (checked(TBrakeBox(i)) && Allowed(TBrakeBox(i), system, wagon))
            return true;
    return false;
}

// The brake pages the system offers; none chosen leaves them as they are.
void ShowBrakePages(TFrmEngView& view, int system)
{
    const TPageMask vacuum = PageBit(piEngBrakeVacuum);
    const TPageMask air = PageBit(piEngBrakeAir);
    if (system >= bsAirSinglePipe && system <= bsECP)
        view.SetPageVisibility(air, vacuum);
    else if (system == bsAirPiped || system == bsVacuumPiped)
        view.SetPageVisibility(0, air | vacuum);
    else if (system >= 0)
        view.SetPageVisibility(vacuum, air);
}

// The brake settings page's groups open with the equipment they belong to.
void EnableBrakeGroups(TFrmEngView& view, unsigned equipment)
{
    // A page not built yet takes the groups from the document when it is.
    if (!view.PageBuilt(piBrakeSettings1))
        return;
    for (QGroupBox* group : view.PageContent(piBrakeSettings1)->findChildren<QGroupBox*>()) {
        for (const TBrakeGroup& brakeGroup : BrakeGroups) {
            if (group->title() != PageText(brakeGroup.Caption))
                continue;
            const bool enabled = (equipment & brakeGroup.Equipment) != 0;
            group->setEnabled(enabled);
            // Its controls start disabled on their own.
            for (QWidget* child : group->findChildren<QWidget*>())
                child->setEnabled(enabled);
        }
    }
}

class TBrakeEquipmentPage {
public:

    TBrakeEquipmentPage(TFrmEngView& view, std::function<void()> addWarning, std::function<void()> removeWarning)
        : FView(view), FAddWarning(std::move(addWarning)), FRemoveWarning(std::move(removeWarning))
    {
    }

    void Attach()
    {
        static const char* const names[BoxCount] = {
            "CbxBEHandbrake",    "CbxBERetainer3Pos", "CbxBERetainer4Pos", "CbxBETripleValve", "CbxBEGraduatedTripleValve",
            "CbxBEAuxiliaryRes", "CbxBEEmergencyRes", "CbxBEDistributor",  "CbxBEAirTwinPipe"};
        for (int i = 0; i < BoxCount; ++i)
            FBoxes[i] = FView.ControlAs<TCRVCheckBox>(names[i]);
        FSystem = FView.ControlAs<TCRVRadioGroup>("RgrpBrakeSystem");
    }

    // The brake system was chosen (by the user or the filling) or the
    // vehicle type changed: offered boxes, pages and the equipment follow.
    void SystemChosen(bool storeSystem)
    {
        const int system = FSystem->ItemIndex();
        UncheckDisallowed(system);
        UpdateAvailability();
        UpdatePages(system);
        Recompute(nullptr);
        if (storeSystem && system >= 0 && !FView.DocumentLoading())
            FView.SetIntValueNoUnit(FView.Wagon()->QueryValue(BrakeSystemId), system, true);
    }

    // A box was clicked; the exclusive partner of a retainer or triple valve goes off first.
    void BoxClicked(QObject* sender, TBrakeBox partner)
    {
        if (FView.Updating() > 0)
            return;
        auto* box = qobject_cast<QCheckBox*>(sender);
        if (partner != BoxCount && box && box->isChecked()) {
            TFrmEngView::TUpdateGuard guard(FView);
            FBoxes[partner]->setChecked(false);
        }
        Recompute(sender);
    }

    // After the filling: the groups of the wagon's equipment, and the warning
    // when a twin pipe comes with equipment that it does not go with.
    void Fill()
    {
        EnableBrakeGroups(FView, FView.Wagon()->GetBrakeEquipmentType());
        if (TwinPipeMixed(FSystem->ItemIndex(), *FView.Wagon(), [this](TBrakeBox box) { return Checked(box); }))
            FAddWarning();
    }

private:
    bool Checked(TBrakeBox box) const { return FBoxes[box]->isChecked(); }
    bool Allowed(TBrakeBox box, int system) const { return ::Allowed(box, system, *FView.Wagon()); }

    // A checked twin pipe leaves only the checked boxes open, so that they can be taken off.
    void UpdateAvailability()
    {
        const int system = FSystem->ItemIndex();
        const bool twinPipe = Checked(bxTwinPipe);
        for (int i = 0; i < BoxCount; ++i) {
            const TBrakeBox box = TBrakeBox(i);
            bool enabled = Allowed(box, system);
            if (twinPipe && box <= bxEmergency)
                enabled = enabled && Checked(box);
            FBoxes[i]->setEnabled(enabled);
        }
    }

    void UncheckDisallowed(int system)
    {
        TFrmEngView::TUpdateGuard guard(FView);
        for (int i = 0; i < BoxCount; ++i)
            if (!Allowed(TBrakeBox(i), system))
                FBoxes[i]->setChecked(false);
    }

    void UpdatePages(int system) { ShowBrakePages(FView, system); }

    void Recompute(QObject* clicked)
    {
        if (FView.Updating() > 0)
            return;
        unsigned equipment = 0;
        const bool twinPipeClicked = clicked == FBoxes[bxTwinPipe];
        if (Checked(bxTwinPipe)) {
            {
                TFrmEngView::TUpdateGuard guard(FView);
                for (int i = bxHandbrake; i <= bxEmergency; ++i)
                    FBoxes[i]->setChecked(false);
            }
            equipment = Bit(beAirTwinPipe) | (Checked(bxDistributor) ? Bit(beDistributor) : 0);
        } else {
            // Also after the twin pipe was taken off: what is still checked counts.
            equipment = SystemEquipment(FSystem->ItemIndex());
            static const std::pair<TBrakeBox, TBrakeEquipment> members[] = {
                {bxHandbrake, beHandbrake},     {bxRetainer3, beRetainer3Pos},
                {bxRetainer4, beRetainer4Pos},  {bxGraduated, beGraduatedReleaseTripleValve},
                {bxDistributor, beDistributor}, {bxTriple, beTripleValve},
                {bxAuxiliary, beAuxiliaryReservoir}, {bxEmergency, beEmergencyBrakeReservoir}};
            for (const auto& [box, member] : members)
                if (Checked(box))
                    equipment |= Bit(member);
        }
        if (twinPipeClicked || Checked(bxTwinPipe)) {
            UpdateAvailability();
            FRemoveWarning();
        }
        EnableBrakeGroups(FView, equipment);
        if (equipment != FView.Wagon()->GetBrakeEquipmentType())
            FView.SetIntValueNoUnit(FView.Wagon()->QueryValue(BrakeEquipmentId), static_cast<int>(equipment), true);
    }

private:
    TFrmEngView& FView;
    std::function<void()> FAddWarning;
    std::function<void()> FRemoveWarning;
    std::array<TCRVCheckBox*, BoxCount> FBoxes{};
    TCRVRadioGroup* FSystem = nullptr;
};

}  // namespace

void TFrmEngView::AddTwinPipeWarning()
{
    if (FBrakeWarning)
        return;
    FEngDocument->Warning(tr(TwinPipeWarning).toStdString(), false, TwinPipeWarningKey);
    FBrakeWarning = true;
}

void TFrmEngView::FollowBrakeSystem()
{
    // Until the page exists the document alone says what its filling would:
    // the boxes show the equipment the system offers.
    AddFillStepFor(-1, [this] {
        if (PageBuilt(piBrakeSys))
            return;
        const TSimValue* systemValue = Wagon()->QueryValue(BrakeSystemId);
        const int system = systemValue && systemValue->Assigned() ? systemValue->GetEnumVal() : -1;
        ShowBrakePages(*this, system);
        const TSimValue* equipmentValue = Wagon()->QueryValue(BrakeEquipmentId);
        const unsigned equipment = equipmentValue && equipmentValue->Assigned() ? equipmentValue->GetSetVal() : 0;
        const auto checked = [equipment](TBrakeBox box) { return (equipment & Bit(BoxEquipment[box])) != 0; };
        if (TwinPipeMixed(system, *Wagon(), checked))
            AddTwinPipeWarning();
    });
    // The equipment opens the groups of the brake settings page, which may come later.
    AddFillStepFor(piBrakeSettings1, [this] { EnableBrakeGroups(*this, Wagon()->GetBrakeEquipmentType()); });
}

void TFrmEngView::BuildBrakeSysPage()
{
    auto page = std::make_shared<TBrakeEquipmentPage>(
        *this, [this] { AddTwinPipeWarning(); },
        [this] {
            if (!FBrakeWarning)
                return;
            FEngDocument->RemoveWarning(TwinPipeWarningKey);
            FBrakeWarning = false;
            UpdateControls(2);
        });
    RegisterHandler("RgrpBrakeSystemClick", [page](QObject*) { page->SystemChosen(true); });
    RegisterHandler("BrakeEquipmentChanged", [page](QObject* sender) { page->BoxClicked(sender, BoxCount); });
    RegisterHandler("CbxBERetainer3PosClick", [page](QObject* sender) { page->BoxClicked(sender, bxRetainer4); });
    RegisterHandler("CbxBERetainer4PosClick", [page](QObject* sender) { page->BoxClicked(sender, bxRetainer3); });
    RegisterHandler("CbxBETripleValveClick", [page](QObject* sender) { page->BoxClicked(sender, bxGraduated); });
    RegisterHandler("CbxBEGraduatedTripleValveClick", [page](QObject* sender) { page->BoxClicked(sender, bxTriple); });
    RegisterHandler("BrakesEngineControllerChanged", [this](QObject*) {
        if (Updating() > 0)
            return;
        unsigned controllers = 0;
        for (const char* name : ControllerBoxes)
            if (auto* box = ControlAs<TCRVCheckBox>(name); box && box->isChecked())
                controllers |= HIINT(box->ID());
        if ((controllers & 0xFF) != (Engine()->GetBrakesEngineControllers() & 0xFF))
            SetIntValueNoUnit(Engine()->QueryValue(BrakesEngineControllersId), static_cast<int>(controllers), true);
    });
    BuildPage(piBrakeSys, BrakeSysRows);
    page->Attach();
    AddFillStep([page] {
        page->SystemChosen(false);
        page->Fill();
    });
    AddTypeRule([page] { page->SystemChosen(false); });
}
