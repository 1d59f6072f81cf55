/*
 * Formats a message from a literal or a resource string and hands it to the installed dialogs
 * object, or prints it when there is none. The public functions differ only in where the format
 * comes from and which type and buttons they pass; each ends in Show. Show reads one shared
 * pointer, so dialogs must be installed before the first text that needs a box.
 */
#include "support/MsgDlgs.h"

#include "support/Exception.h"

#include <cstdio>

namespace {

TMessageDialogs* InstalledDialogs = nullptr;

// The mrNone fallback makes Question answer false without dialogs, so an unattended run never
// counts as a Yes.
int Show(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    if (InstalledDialogs)
        return InstalledDialogs->MessageDlg(text, type, buttons, 0);
    std::fprintf(stderr, "%s\n", text.c_str());
    return mrNone;
}

}  // namespace

TMessageDialogs::~TMessageDialogs() = default;

void SetMessageDialogs(TMessageDialogs* dialogs)
{
    // Only the bare pointer is kept: the installer must pass nullptr before its object is
    // destroyed.
    InstalledDialogs = dialogs;
}

TMessageDialogs* MessageDialogs()
{
    return InstalledDialogs;
}

void DisplayWarning(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = FormatV(format, args);
    va_end(args);
    Show(text, mtWarning, mbOK);
}

void DisplayWarning(PResStringRec resource, ...)
{
    // The local string owns the characters that FormatV reads through c_str().
    const std::string format = LoadResString(resource);
    va_list args;
    va_start(args, resource);
    const std::string text = FormatV(format.c_str(), args);
    va_end(args);
    Show(text, mtWarning, mbOK);
}

int MessageResDlg(TMsgDlgType type, TMsgDlgButtons buttons, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = FormatV(format, args);
    va_end(args);
    return Show(text, type, buttons);
}

int MessageResDlg(TMsgDlgType type, TMsgDlgButtons buttons, PResStringRec resource, ...)
{
    const std::string format = LoadResString(resource);
    va_list args;
    va_start(args, resource);
    const std::string text = FormatV(format.c_str(), args);
    va_end(args);
    return Show(text, type, buttons);
}

bool Question(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = FormatV(format, args);
    va_end(args);
    return Show(text, mtConfirmation, mbYes | mbNo) == mrYes;
}

bool Question(PResStringRec resource, ...)
{
    const std::string format = LoadResString(resource);
    va_list args;
    va_start(args, resource);
    const std::string text = FormatV(format.c_str(), args);
    va_end(args);
    return Show(text, mtConfirmation, mbYes | mbNo) == mrYes;
}
