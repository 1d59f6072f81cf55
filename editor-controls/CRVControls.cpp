/*
 * Three Qt input widgets that answer WMGetSimID with the id stored in them, so a sender can learn
 * which parameter a control shows without knowing its class. Any other message gets 0, the same
 * answer as an id that was never set.
 */
#include "editor-controls/CRVControls.h"

// --- TCRVCheckBox ---------------------------------------------------------

TCRVCheckBox::TCRVCheckBox(QWidget* parent) : QCheckBox(parent) {}

TCRVCheckBox::TCRVCheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {}

void TCRVCheckBox::SetCheck(bool checked, bool used)
{
    // `used` takes precedence: SetCheck(true, false) still shows the grayed box, and `checked` is
    // then lost.
    if (used)
        setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    else
        setCheckState(Qt::PartiallyChecked);
}

LRESULT TCRVCheckBox::HandleMessage(unsigned message, WPARAM, LPARAM)
{
    return message == WMGetSimID ? FID : 0;
}

// --- TCRVRadioGroup -------------------------------------------------------

TCRVRadioGroup::TCRVRadioGroup(const QString& caption, QWidget* parent) : TXPRadioGroup(caption, parent) {}

LRESULT TCRVRadioGroup::HandleMessage(unsigned message, WPARAM, LPARAM)
{
    return message == WMGetSimID ? FID : 0;
}

// --- TCRVMemo -------------------------------------------------------------

TCRVMemo::TCRVMemo(QWidget* parent) : QPlainTextEdit(parent) {}

LRESULT TCRVMemo::HandleMessage(unsigned message, WPARAM, LPARAM)
{
    return message == WMGetSimID ? FID : 0;
}
