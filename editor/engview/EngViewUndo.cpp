// The editor window's side of the undo history: the stack it offers the main
// window, the saved state it reports, and emptying what an undo unassigned.
#include "components/XMaskedEdit.h"
#include "documents/EngDocument.h"
#include "editor-controls/CRVControls.h"
#include "editor/engview/EditHistory.h"
#include "editor/engview/FrmEngView.h"
#include "model/Engine.h"
#include "model/Wagon.h"

#include <QLabel>

QUndoStack* TFrmEngView::UndoStack() const { return FHistory ? FHistory->Stack() : nullptr; }

void TFrmEngView::SetViewCaption(const std::string& caption)
{
    TView::SetViewCaption(caption);
    // Saving updates the caption of a document that is no longer modified.
    if (FHistory)
        FHistory->DocumentStateChanged();
}

void TFrmEngView::ClearUnassignedControls()
{
    TUpdateGuard guard(*this);
    for (const TControlList::TNode& node : FControlList) {
        if (IsFilledByPage(LOINT(node.ID)))
            continue;
        TSimValue* value = Wagon()->QueryValue(node.ID);
        if (!value)
            value = Engine()->QueryValue(node.ID);
        if (!value || value->Assigned())
            continue;
        QWidget* control = node.Control;
        // Parameters without a control of their own lead to one that stands for them.
        auto* bound = dynamic_cast<TMessageTarget*>(control);
        if (!bound || static_cast<TPackedID>(SendMessage(bound, WMGetSimID)) != node.ID)
            continue;
        if (auto* edit = qobject_cast<TXCustomMaskedEdit*>(control)) {
            edit->clear();
        } else if (auto* box = qobject_cast<TCRVCheckBox*>(control)) {
            if (box->isTristate())
                box->SetCheck(false, false);
            else
                box->setChecked(false);
        } else if (auto* group = qobject_cast<TCRVRadioGroup*>(control)) {
            group->SetItemIndex(-1);
        } else if (auto* memo = qobject_cast<TCRVMemo*>(control)) {
            memo->clear();
        }
    }
}

void TFrmEngView::FileNameFollowsType() { ChangeFileExtension(Wagon()->GetType() == wtEngine ? ".eng" : ".wag"); }

QString TFrmEngView::ControlCaption(const QWidget* control) const
{
    if (!control)
        return QString();
    for (const auto& [name, built] : FControls)
        if ((built.Control == control || built.Spinner == control) && built.Caption)
            return built.Caption->text();
    return QString();
}
