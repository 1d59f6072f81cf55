// The one change path from the editor window's controls into the wagon and
// engine trees, and the direct setters of controls without an id.
#include "editor/engview/FrmEngView.h"

#include "components/MeasuredEdit.h"
#include "components/XMaskedEdit.h"
#include "documents/EngDocument.h"
#include "editor-controls/CRVControls.h"
#include "editor/engview/BoundControl.h"
#include "editor/engview/EditHistory.h"
#include "model/Engine.h"
#include "model/Wagon.h"
#include "support/ExceptionDisplay.h"

#include <QCheckBox>

#include <cstdint>

namespace {

// What a number edit held when it reported a change: its number, whether the parameter counts as
// given, and the unit the number is in. Unit 0 stands for an edit that carries no unit.
struct TEditReading {
    double Value;
    bool Assigned;
    TConvType Unit;
};

// Emptiness is judged by the text, not by the number, so a typed 0 is assigned while a cleared
// edit is not. A sender that is no masked edit reads as an unassigned 0.
TEditReading ReadEdit(QObject* sender)
{
    auto* edit = qobject_cast<TXCustomMaskedEdit*>(sender);
    if (!edit)
        return {0, false, 0};
    auto* measured = qobject_cast<TMeasuredEdit*>(sender);
    return {edit->Value(), !edit->text().isEmpty(), measured ? measured->GetMeasure() : TConvType(0)};
}

// Checked as 0 or 1; a box that allows the grayed state is assigned unless
// grayed, any other box only while checked. The number is held in 32 bits so
// that a flag stored as an integer parameter reads no more than was given.
std::pair<int32_t, bool> ReadCheck(QObject* sender)
{
    auto* box = qobject_cast<QCheckBox*>(sender);
    if (!box)
        return {0, false};
    const int32_t checked = box->checkState() == Qt::Checked ? 1 : 0;
    // Only a box with the grayed state can store a plain "no": unchecked it gives 0 and assigned,
    // while an ordinary unchecked box gives 0 and unassigned.
    const bool assigned = box->isTristate() ? box->checkState() != Qt::PartiallyChecked : checked != 0;
    return {checked, assigned};
}

std::string ReadText(QObject* sender)
{
    if (auto* edit = qobject_cast<QLineEdit*>(sender))
        return edit->text().toStdString();
    return std::string();
}

int32_t ReadItemIndex(QObject* sender)
{
    auto* group = qobject_cast<TCRVRadioGroup*>(sender);
    return group ? group->ItemIndex() : -1;
}

}  // namespace

// ---- Marking modified and the generic change path ----------------------------

void TFrmEngView::SetModified()
{
    // The counter starts at 1, so nothing marks the document until that first count is taken away.
    if (FUpdating > 0)
        return;
    FEngDocument->IncModified();
    FHistory->EditMade();
}

// The value travels untyped, so the caller must point at the type the parameter stores;
// ChangeNumber and ChangeCheck look that type up first. The handlers pass addresses of their own
// locals, which are valid only during this call.
void TFrmEngView::ChangeSection(TSimObjBase* section, QObject* sender, const void* newValue, bool assigned,
                                TConvType unit)
{
    // An exception from the tree is shown and ends here, so the calling handler returns normally
    // and the document stays unmarked.
    try {
        if (section->ChangeValue(SimIDOf(sender), newValue, assigned, unit))
            SetModified();
    } catch (const std::exception& error) {
        ShowException(error);
    }
}

void TFrmEngView::ChangeEngine(QObject* sender, const void* newValue, bool assigned, TConvType unit)
{
    ChangeSection(Engine(), sender, newValue, assigned, unit);
}

void TFrmEngView::ChangeWagon(QObject* sender, const void* newValue, bool assigned, TConvType unit)
{
    ChangeSection(Wagon(), sender, newValue, assigned, unit);
}

void TFrmEngView::EngineDoubleValChanged(QObject* sender)
{
    // While the document loads, a control's change is no edit, so each generic handler returns
    // before reading it. The updating counter is not tested here: it only holds back the marking
    // in SetModified, and a change during a filling still reaches the tree.
    if (DocumentLoading())
        return;
    ChangeNumber(Engine(), sender);
}

void TFrmEngView::EngineIntValChanged(QObject* sender)
{
    if (DocumentLoading())
        return;
    const TEditReading reading = ReadEdit(sender);
    // The cast drops the fraction: an entry of 12.7 is passed on as 12.
    const int32_t number = static_cast<int32_t>(reading.Value);
    ChangeEngine(sender, &number, reading.Assigned, reading.Unit);
}

void TFrmEngView::ChangeNumber(TSimObjBase* section, QObject* sender)
{
    const TEditReading reading = ReadEdit(sender);
    // A few whole-number parameters sit in number edits: they take the number
    // as the integer they store, not as the bytes of a double.
    const TSimValue* value = section->QueryValue(SimIDOf(sender));
    // For an entry of 4.9 an integer parameter gets the number 4, any other the double 4.9. An id
    // the section does not know gives null and takes the double way.
    if (value && (value->GetValueType() == vttInt || value->GetValueType() == vttCardinal)) {
        const int32_t number = static_cast<int32_t>(reading.Value);
        ChangeSection(section, sender, &number, reading.Assigned, reading.Unit);
    } else {
        ChangeSection(section, sender, &reading.Value, reading.Assigned, reading.Unit);
    }
}

void TFrmEngView::EngineBoolValChanged(QObject* sender)
{
    if (DocumentLoading())
        return;
    ChangeCheck(Engine(), sender);
}

void TFrmEngView::ChangeCheck(TSimObjBase* section, QObject* sender)
{
    const auto [checked, assigned] = ReadCheck(sender);
    const TSimValue* value = section->QueryValue(SimIDOf(sender));
    // ChangeValue reads through the untyped pointer, so a flag has to arrive as a real bool and
    // not as the first byte of a wider number.
    if (value && value->GetValueType() == vttBool) {
        const bool flag = checked != 0;
        ChangeSection(section, sender, &flag, assigned, 0);
    } else {
        ChangeSection(section, sender, &checked, assigned, 0);
    }
}

void TFrmEngView::EngineEnumValChanged(QObject* sender)
{
    if (DocumentLoading())
        return;
    const int32_t index = ReadItemIndex(sender);
    // Item 0 is a real choice, so only a negative index, a group without a selection, makes the
    // parameter unassigned.
    ChangeEngine(sender, &index, index >= 0, 0);
}

void TFrmEngView::EngineStringValChanged(QObject* sender)
{
    if (DocumentLoading())
        return;
    const std::string text = ReadText(sender);
    // Emptying the edit makes the parameter unassigned; an assigned empty string cannot come from
    // here.
    ChangeEngine(sender, &text, !text.empty(), 0);
}

// The wagon has no twin of EngineIntValChanged; ChangeNumber already hands integers to its
// whole-number parameters.
void TFrmEngView::WagonDoubleValChanged(QObject* sender)
{
    if (DocumentLoading())
        return;
    ChangeNumber(Wagon(), sender);
}

void TFrmEngView::WagonBoolValChanged(QObject* sender)
{
    if (DocumentLoading())
        return;
    ChangeCheck(Wagon(), sender);
}

void TFrmEngView::WagonEnumValChanged(QObject* sender)
{
    if (DocumentLoading())
        return;
    const int32_t index = ReadItemIndex(sender);
    ChangeWagon(sender, &index, index >= 0, 0);
}

void TFrmEngView::WagonStringValChanged(QObject* sender)
{
    if (DocumentLoading())
        return;
    const std::string text = ReadText(sender);
    ChangeWagon(sender, &text, !text.empty(), 0);
}

// ---- Direct setters ------------------------------------------------------------

bool TFrmEngView::DirectWriteAllowed() const { return !DocumentLoading() && FUpdating == 0; }

// The way for controls that have no id to look up: the caller names the parameter itself. Unlike
// the generic path, it refuses the write, not just the marking, while the window is updating, so a
// fill step may set such controls without changing the trees.
void TFrmEngView::ChangeDirect(TSimValue* value, const void* newValue, bool assigned, int index, TConvType unit)
{
    if (!value || !DirectWriteAllowed())
        return;
    try {
        // The number goes in without a unit. The unit follows only after a reported change, and 0
        // keeps the one the value has. SetModified comes last, so number and unit are both in
        // place when the history is told.
        if (!value->ChangeValue(newValue, assigned, index, 0))
            return;
        if (unit != 0)
            value->SetMeasure(unit);
        SetModified();
    } catch (const std::exception& error) {
        ShowException(error);
    }
}

void TFrmEngView::SetFlagValue(TSimValue* value, bool flag, bool assigned)
{
    const int32_t number = flag ? 1 : 0;
    ChangeDirect(value, &number, assigned, 0, 0);
}

void TFrmEngView::SetIntValue(TSimValue* value, int number, bool assigned, TConvType unit)
{
    const int32_t content = number;
    ChangeDirect(value, &content, assigned, 0, unit);
}

void TFrmEngView::SetIntValueNoUnit(TSimValue* value, int number, bool assigned)
{
    const int32_t content = number;
    ChangeDirect(value, &content, assigned, 0, 0);
}

void TFrmEngView::SetDoubleValue(TSimValue* value, double number, bool assigned, TConvType unit)
{
    ChangeDirect(value, &number, assigned, 0, unit);
}

// The one direct setter that passes an index on; the others pass 0.
void TFrmEngView::SetIndexedDoubleValue(TSimValue* value, int index, double number, bool assigned, TConvType unit)
{
    ChangeDirect(value, &number, assigned, index, unit);
}

void TFrmEngView::SetStringValue(TSimValue* value, const std::string& text)
{
    ChangeDirect(value, &text, !text.empty(), 0, 0);
}

void TFrmEngView::SetTextValue(TSimValue* value, const TStrings& lines)
{
    // The pointer leads to the TStrings object itself, so the parameter must be a text one.
    ChangeDirect(value, &lines, lines.Count() > 0, 0, 0);
}
