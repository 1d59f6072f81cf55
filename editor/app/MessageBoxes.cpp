#include "editor/app/MessageBoxes.h"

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

int TMessageBoxes::MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, int)
{
    QMessageBox box(IconOf(type), QApplication::applicationDisplayName(), QString::fromStdString(text), QMessageBox::NoButton,
                    QApplication::activeWindow());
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
    return chosen == QMessageBox::Ok ? mrOk : mrCancel;
}

void ShowExceptionBox(const std::exception& error)
{
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(), QString::fromUtf8(error.what()));
}

TMessageBoxInstaller::TMessageBoxInstaller() : FPreviousDialogs(MessageDialogs())
{
    SetMessageDialogs(&FBoxes);
    FPreviousHandler = SetExceptionHandler(&ShowExceptionBox);
}

TMessageBoxInstaller::~TMessageBoxInstaller()
{
    SetMessageDialogs(FPreviousDialogs);
    SetExceptionHandler(std::move(FPreviousHandler));
}
