/*
 * Asks for one line of text through Qt's input dialog, or passes the question to the hook when one
 * is set.
 */
#include "editor/engview/InputQuery.h"

#include <QApplication>
#include <QInputDialog>

namespace {

TInputQueryHook GHook;

}  // namespace

void SetInputQueryHook(TInputQueryHook hook) { GHook = std::move(hook); }

bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value)
{
    if (GHook)
        return GHook(caption, prompt, value);
    bool ok = false;
    const QString text =
        QInputDialog::getText(QApplication::activeWindow(), QString::fromStdString(caption),
                              QString::fromStdString(prompt), QLineEdit::Normal, QString::fromStdString(value), &ok);
    // getText returns an empty string on cancel, so the caller's text is replaced only on
    // confirmation.
    if (ok)
        value = text.toStdString();
    return ok;
}
