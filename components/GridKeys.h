// Key helpers shared by the data grid and its in-place editor.
#pragma once

#include <QKeyEvent>

// A key that types a character: no control character, no Ctrl or Alt chord.
inline bool IsPrintableKey(const QKeyEvent* event)
{
    const QString text = event->text();
    return !text.isEmpty() && text[0].unicode() >= 32 && text[0].unicode() != 127 &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}
