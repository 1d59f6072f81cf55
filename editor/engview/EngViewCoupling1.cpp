// The first coupling page of the vehicle editor window: coupling type, spring,
// special type, impact velocity, rigid connection, and the switch that gives
// the wagon a second coupling of its own (and the page for it).
#include "editor/engview/FrmEngView.h"

#include "editor-controls/CRVControls.h"
#include "model/Wagon.h"

namespace {

// clang-format off
const TPageRow Coupling1Rows[] = {
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", " &Typ "), rkRadio, "RgrpCouplingType1", 1196, "WagonEnumValChanged", 0,
     {.Items = QT_TRANSLATE_NOOP("TPageRow", "Tyč|Automatické|Řetěz"), .Columns = 3}},
    {QT_TRANSLATE_NOOP("TPageRow", "Pero"), QT_TRANSLATE_NOOP("TPageRow", "Tuhost:"), rkMeasured, "EdCouplingStiffness11", 232, "WagonDoubleValChanged", 0,
     {.ColumnTitle = QT_TRANSLATE_NOOP("TPageRow", "Malé zatížení")}},
    {QT_TRANSLATE_NOOP("TPageRow", "Pero"), QT_TRANSLATE_NOOP("TPageRow", "Tuhost:"), rkMeasured, "EdCouplingStiffness12", MakePackedID(232, 1), "WagonDoubleValChanged", 0,
     {.SameRow = true, .ColumnTitle = QT_TRANSLATE_NOOP("TPageRow", "Maximální zatížení")}},
    {QT_TRANSLATE_NOOP("TPageRow", "Pero"), QT_TRANSLATE_NOOP("TPageRow", "Tlumení:"), rkMeasured, "EdCouplingDamping11", 233, "WagonDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Pero"), QT_TRANSLATE_NOOP("TPageRow", "Tlumení:"), rkMeasured, "EdCouplingDamping12", MakePackedID(233, 1), "WagonDoubleValChanged", 0,
     {.SameRow = true}},
    {QT_TRANSLATE_NOOP("TPageRow", "Pero"), QT_TRANSLATE_NOOP("TPageRow", "Max. zatížení:"), rkMeasured, "EdCouplingBreak11", 315, "WagonDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Pero"), QT_TRANSLATE_NOOP("TPageRow", "Max. zatížení:"), rkMeasured, "EdCouplingBreak12", MakePackedID(315, 1), "WagonDoubleValChanged", 0,
     {.SameRow = true}},
    {QT_TRANSLATE_NOOP("TPageRow", "Pero"), QT_TRANSLATE_NOOP("TPageRow", "Délka v klidu:"), rkMeasured, "EdCouplingR011", 264, "WagonDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Pero"), QT_TRANSLATE_NOOP("TPageRow", "Délka v klidu:"), rkMeasured, "EdCouplingR012", MakePackedID(264, 1), "WagonDoubleValChanged", 0,
     {.SameRow = true}},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Speciální typ:"), rkText, "EdUniqueType1", 250, "WagonStringValChanged"},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Max. rychlost nárazu:"), rkMeasured, "EdVelocity1", 137, "WagonDoubleValChanged", 0,
     {.Max = 5.55555556}},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Pevné spřáhlo:"), rkCheck, "CbxHasRigidCoupling1", 249, "WagonBoolValChanged"},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Vůz má rozdílné přední a zadní spřáhlo"), rkCheck, "CbxCoupling2", 0, "CbxCoupling2Click"},
};
// clang-format on

void ShowSecondCouplingPage(TFrmEngView& view, bool shown)
{
    // The first mask names the pages to show, the second those to hide; a 0 leaves that side
    // empty, so other pages are not named in either call.
    if (shown)
        view.SetPageVisibility(PageBit(piCoupling2), 0);
    else
        view.SetPageVisibility(0, PageBit(piCoupling2));
}

}  // namespace

// Builds the page and ties the second coupling switch to the wagon. That row has id 0 and a
// handler of its own, so both directions are written by hand here: the handler carries the box to
// the wagon, the fill step carries the wagon to the box.
void TFrmEngView::BuildCoupling1Page()
{
    // The name must match the string in the last row of Coupling1Rows, which is how the box finds
    // this handler.
    RegisterHandler("CbxCoupling2Click", [this](QObject* sender) {
        auto* box = qobject_cast<QCheckBox*>(sender);
        if (!box)
            return;
        const bool second = box->isChecked();
        ShowSecondCouplingPage(*this, second);
        // The page has already been switched above, so it also follows the box while the window is
        // being filled. What stops here is the way back: filling the box from the wagon must not
        // write to the wagon or mark the document as modified.
        if (Updating() > 0 || DocumentLoading())
            return;
        Wagon()->SetSecondCoupling(second);
        SetModified();
    });
    BuildPage(piCoupling1, Coupling1Rows);
    // Reads the wagon's state into the box. If that changes the box, the handler above runs and
    // switches the page too.
    AddFillStep([this] { ControlAs<QCheckBox>("CbxCoupling2")->setChecked(Wagon()->GetSecondCoupling()); });
}

// Adds a fill step that sets the page's visibility straight from the wagon, without going through
// the box. Example: the box is ticked and the next wagon also has a second coupling;
// setChecked(true) then changes nothing and the handler stays silent, yet this step still shows
// the page.
void TFrmEngView::FollowSecondCoupling()
{
    // Setting the box shows or hides the page through its handler, but only
    // when its state changes; the page follows the wagon either way.
    AddFillStepFor(-1, [this] { ShowSecondCouplingPage(*this, Wagon()->GetSecondCoupling()); });
}
