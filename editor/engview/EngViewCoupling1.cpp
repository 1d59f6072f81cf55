// The first coupling page of the vehicle editor window: coupling type, spring,
// special type, impact velocity, rigid connection, and the switch that gives
// the wagon a second coupling of its own (and the page for it).
#include "editor/engview/FrmEngView.h"

#include "editor-controls/CRVControls.h"
#include "model/Wagon.h"

namespace {

// clang-format off
const TPageRow Coupling1Rows[] = {
    {nullptr, " &Typ ", rkRadio, "RgrpCouplingType1", 1196, "WagonEnumValChanged", 0,
     {.Items = "Tyč|Automatické|Řetěz", .Columns = 3}},
    {"Pero", "Tuhost:", rkMeasured, "EdCouplingStiffness11", 232, "WagonDoubleValChanged", 0,
     {.ColumnTitle = "Malé zatížení"}},
    {"Pero", "Tuhost:", rkMeasured, "EdCouplingStiffness12", MakePackedID(232, 1), "WagonDoubleValChanged", 0,
     {.SameRow = true, .ColumnTitle = "Maximální zatížení"}},
    {"Pero", "Tlumení:", rkMeasured, "EdCouplingDamping11", 233, "WagonDoubleValChanged"},
    {"Pero", "Tlumení:", rkMeasured, "EdCouplingDamping12", MakePackedID(233, 1), "WagonDoubleValChanged", 0,
     {.SameRow = true}},
    {"Pero", "Max. zatížení:", rkMeasured, "EdCouplingBreak11", 315, "WagonDoubleValChanged"},
    {"Pero", "Max. zatížení:", rkMeasured, "EdCouplingBreak12", MakePackedID(315, 1), "WagonDoubleValChanged", 0,
     {.SameRow = true}},
    {"Pero", "Délka v klidu:", rkMeasured, "EdCouplingR011", 264, "WagonDoubleValChanged"},
    {"Pero", "Délka v klidu:", rkMeasured, "EdCouplingR012", MakePackedID(264, 1), "WagonDoubleValChanged", 0,
     {.SameRow = true}},
    {nullptr, "Speciální typ:", rkText, "EdUniqueType1", 250, "WagonStringValChanged"},
    {nullptr, "Max. rychlost nárazu:", rkMeasured, "EdVelocity1", 137, "WagonDoubleValChanged", 0,
     {.Max = 5.55555556}},
    {nullptr, "Pevné spřáhlo:", rkCheck, "CbxHasRigidCoupling1", 249, "WagonBoolValChanged"},
    {nullptr, "Vůz má rozdílné přední a zadní spřáhlo", rkCheck, "CbxCoupling2", 0, "CbxCoupling2Click"},
};
// clang-format on

void ShowSecondCouplingPage(TFrmEngView& view, bool shown)
{
    if (shown)
        view.SetPageVisibility(PageBit(piCoupling2), 0);
    else
        view.SetPageVisibility(0, PageBit(piCoupling2));
}

}  // namespace

void TFrmEngView::BuildCoupling1Page()
{
    RegisterHandler("CbxCoupling2Click", [this](QObject* sender) {
        auto* box = qobject_cast<QCheckBox*>(sender);
        if (!box)
            return;
        const bool second = box->isChecked();
        ShowSecondCouplingPage(*this, second);
        if (Updating() > 0 || DocumentLoading())
            return;
        Wagon()->SetSecondCoupling(second);
        SetModified();
    });
    BuildPage(piCoupling1, Coupling1Rows);
    AddFillStep([this] {
        auto* box = ControlAs<QCheckBox>("CbxCoupling2");
        const bool second = Wagon()->GetSecondCoupling();
        // Setting the box shows or hides the page through its handler, but
        // only when its state changes; the page follows the wagon either way.
        box->setChecked(second);
        ShowSecondCouplingPage(*this, second);
    });
}
