// The second coupling page of the vehicle editor window: the controls of the
// first coupling page on the second coupling's ids (those of the first plus
// 10000), and the button that takes over the first coupling's data.
#include "editor/engview/FrmEngView.h"

#include "components/MeasuredEdit.h"
#include "components/XMaskedEdit.h"
#include "editor-controls/CRVControls.h"
#include "editor/engview/EditCopy.h"

namespace {

// clang-format off
const TPageRow Coupling2Rows[] = {
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", " &Typ "), rkRadio, "RgrpCouplingType2", 11196, "WagonEnumValChanged", 0,
     {.Items = QT_TRANSLATE_NOOP("TPageRow", "Tyč|Automatické|Řetěz"), .Columns = 3}},
    {QT_TRANSLATE_NOOP("TPageRow", "Pero"), QT_TRANSLATE_NOOP("TPageRow", "&Tuhost:"), rkMeasured, "EdCouplingStiffness21", 10232, "WagonDoubleValChanged", 0,
     {.ColumnTitle = QT_TRANSLATE_NOOP("TPageRow", "Malé zatížení")}},
    {QT_TRANSLATE_NOOP("TPageRow", "Pero"), QT_TRANSLATE_NOOP("TPageRow", "&Tuhost:"), rkMeasured, "EdCouplingStiffness22", MakePackedID(10232, 1), "WagonDoubleValChanged", 0,
     {.SameRow = true, .ColumnTitle = QT_TRANSLATE_NOOP("TPageRow", "Maximální zatížení")}},
    {QT_TRANSLATE_NOOP("TPageRow", "Pero"), QT_TRANSLATE_NOOP("TPageRow", "&Tlumení:"), rkMeasured, "EdCouplingDamping21", 10233, "WagonDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Pero"), QT_TRANSLATE_NOOP("TPageRow", "&Tlumení:"), rkMeasured, "EdCouplingDamping22", MakePackedID(10233, 1), "WagonDoubleValChanged", 0,
     {.SameRow = true}},
    {QT_TRANSLATE_NOOP("TPageRow", "Pero"), QT_TRANSLATE_NOOP("TPageRow", "&max. zatížení:"), rkMeasured, "EdCouplingBreak21", 10315, "WagonDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Pero"), QT_TRANSLATE_NOOP("TPageRow", "&max. zatížení:"), rkMeasured, "EdCouplingBreak22", MakePackedID(10315, 1), "WagonDoubleValChanged", 0,
     {.SameRow = true}},
    {QT_TRANSLATE_NOOP("TPageRow", "Pero"), QT_TRANSLATE_NOOP("TPageRow", "&Délka v klidu:"), rkMeasured, "EdCouplingR021", 10264, "WagonDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Pero"), QT_TRANSLATE_NOOP("TPageRow", "&Délka v klidu:"), rkMeasured, "EdCouplingR022", MakePackedID(10264, 1), "WagonDoubleValChanged", 0,
     {.SameRow = true}},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Speciální typ:"), rkText, "EdUniqueType2", 10250, "WagonStringValChanged"},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Max. rychlost nárazu:"), rkMeasured, "EdVelocity2", 10137, "WagonDoubleValChanged", 0,
     {.Max = 5.55555556}},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Pevné spřáhlo:"), rkCheck, "CbxHasRigidCoupling2", 10249, "WagonBoolValChanged"},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Vzít data ze spřáhla 1"), rkButton, "BtnGetCoupling1Data", 0, "BtnGetCoupling1DataClick"},
};

// The number edits of the first coupling and their counterparts on this page.
const std::pair<const char*, const char*> CopiedEdits[] = {
    {"EdVelocity1", "EdVelocity2"},
    {"EdCouplingStiffness11", "EdCouplingStiffness21"}, {"EdCouplingStiffness12", "EdCouplingStiffness22"},
    {"EdCouplingDamping11", "EdCouplingDamping21"},     {"EdCouplingDamping12", "EdCouplingDamping22"},
    {"EdCouplingBreak11", "EdCouplingBreak21"},         {"EdCouplingBreak12", "EdCouplingBreak22"},
    {"EdCouplingR011", "EdCouplingR021"},               {"EdCouplingR012", "EdCouplingR022"},
};
// clang-format on

}  // namespace

// Builds the page and registers the button that copies the first coupling's controls to this one.
// The copy goes from control to control, not from model to model, so it takes what the first page
// shows at that moment. The button's row has id 0, as it stands for an action and not for a value.
void TFrmEngView::BuildCoupling2Page()
{
    RegisterHandler("BtnGetCoupling1DataClick", [this](QObject*) {
        {
            // The copies reach the model through the controls' own handlers.
            TUpdateGuard guard(*this);
            // In the names the first digit is the coupling and the second the load column:
            // EdCouplingBreak12 goes to EdCouplingBreak22, that is from MakePackedID(315, 1) to
            // MakePackedID(10315, 1). The velocity edits have just the coupling digit. A new
            // number row on both pages needs a pair in CopiedEdits, or the button will pass it
            // over.
            for (const auto& [from, to] : CopiedEdits) {
                // A pair with either edit missing is skipped and the rest are still copied.
                const auto* source = ControlAs<TMeasuredEdit>(from);
                auto* target = ControlAs<TMeasuredEdit>(to);
                if (source && target)
                    CopyMeasuredEdit(*source, *target);
            }
            auto* type1 = ControlAs<TCRVRadioGroup>("RgrpCouplingType1");
            auto* type2 = ControlAs<TCRVRadioGroup>("RgrpCouplingType2");
            // The index can be taken over as it is because both groups list the same three types
            // in the same order; index 2 is the chain in both. Reordering the items of one table
            // alone would copy the wrong type.
            type2->SetItemIndex(type1->ItemIndex());
            // A radio group reports only clicks: the choice is handed on here.
            WagonEnumValChanged(type2);
            // No handler is called by hand for the text and the check box; they rely on the
            // signals their setters raise. A setter that changes nothing raises no change signal,
            // and then there is nothing new to hand on.
            ControlAs<QLineEdit>("EdUniqueType2")->setText(ControlAs<QLineEdit>("EdUniqueType1")->text());
            // checkState keeps a partly checked box partly checked, where isChecked would turn it
            // into a plain yes.
            ControlAs<QCheckBox>("CbxHasRigidCoupling2")
                ->setCheckState(ControlAs<QCheckBox>("CbxHasRigidCoupling1")->checkState());
        }
        // The inner block has ended, so the guard is already gone when the document is marked as
        // modified. The mark is set even if the copied data equal the old.
        SetModified();
    });
    // Comes after the handler is registered, as on the first coupling page; the button's row
    // refers to it by name.
    BuildPage(piCoupling2, Coupling2Rows);
}
