/*
 * Puts the program's message and exception boxes on screen through QMessageBox. A request's button
 * flags are translated to Qt buttons and the user's choice back to a modal result through one
 * shared table. Both kinds of box take their parent from the same owner search, and an installer
 * object hooks them in for as long as it lives.
 */
#include "editor/app/MessageBoxes.h"

#include "documents/DocManager.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace {

struct ButtonMap {
    TMsgDlgBtn button;
    QMessageBox::StandardButton standard;
    TModalResult result;
};

// Searched from the top in both directions. Two rows share YesToAll, so a row counts only if its
// flag was requested: with mbYesToAll alone, the mbAll row is passed over and the answer is
// mrYesToAll.
const ButtonMap Buttons[] = {
    {mbYes, QMessageBox::Yes, mrYes},
    {mbNo, QMessageBox::No, mrNo},
    {mbOK, QMessageBox::Ok, mrOk},
    {mbCancel, QMessageBox::Cancel, mrCancel},
    {mbAbort, QMessageBox::Abort, mrAbort},
    {mbRetry, QMessageBox::Retry, mrRetry},
    {mbIgnore, QMessageBox::Ignore, mrIgnore},
    {mbAll, QMessageBox::YesToAll, mrAll},
    {mbNoToAll, QMessageBox::NoToAll, mrNoToAll},
    {mbYesToAll, QMessageBox::YesToAll, mrYesToAll},
    {mbHelp, QMessageBox::Help, mrNone},
};

QMessageBox::Icon IconOf(TMsgDlgType type)
{
    switch (type) {
    case mtWarning:
        return QMessageBox::Warning;
    case mtError:
        return QMessageBox::Critical;
    case mtInformation:
        return QMessageBox::Information;
    case mtConfirmation:
        return QMessageBox::Question;
    case mtCustom:
        break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

QWidget* MessageBoxOwner()
{
    // A dialog that is open keeps the box with it.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    QWidget* active = QApplication::activeWindow();
    // An active tool window is passed over in favour of the active document's view, and becomes
    // the parent only when no such view is found. The result is null if no window is active
    // either.
    if (active && active->windowType() != Qt::Tool)
        return active;
    if (TDocManager* manager = DocManager())
        if (TDocument* document = manager->GetActiveDocument())
            if (auto* view = dynamic_cast<QWidget*>(document->View()))
                return view;
    return active;
}

int TMessageBoxes::MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, int)
{
    QMessageBox box(IconOf(type), QApplication::applicationDisplayName(), QString::fromStdString(text), QMessageBox::NoButton,
                    MessageBoxOwner());
    QMessageBox::StandardButtons standard;
    for (const ButtonMap& map : Buttons)
        if ((buttons & map.button) && !(map.button == mbAll && (buttons & mbYesToAll)))
            standard |= map.standard;
    if (!standard)
        standard = QMessageBox::Ok;
    box.setStandardButtons(standard);
    const auto chosen = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const ButtonMap& map : Buttons)
        if (map.standard == chosen && (buttons & map.button))
            return map.result;
    // Reached when no requested row matches, as with empty flags: the box then shows only OK,
    // whose row fails the flag test, and mrOk comes from here.
    return chosen == QMessageBox::Ok ? mrOk : mrCancel;
}

void ShowExceptionBox(const std::exception& error)
{
    QMessageBox::critical(MessageBoxOwner(), QApplication::applicationDisplayName(), QString::fromUtf8(error.what()));
}

TMessageBoxInstaller::TMessageBoxInstaller() : FPreviousDialogs(MessageDialogs())
{
    SetMessageDialogs(&FBoxes);
    FPreviousHandler = SetExceptionHandler(&ShowExceptionBox);
}

// Restores what the constructor saved, so nested installers must be destroyed in reverse order.
// The body runs before members are destroyed, so FBoxes is unhooked while it still exists.
TMessageBoxInstaller::~TMessageBoxInstaller()
{
    SetMessageDialogs(FPreviousDialogs);
    SetExceptionHandler(std::move(FPreviousHandler));
}
