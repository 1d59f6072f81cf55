// The size an editor window opens with: the size the user last gave one, or
// else the size at which every page fits; never more than the screen offers
// below the main window.
#pragma once

#include "corvaneeditor_export.h"

#include <QSize>

class QRect;
class QWidget;
class TSettings;

// Where the user's size is kept; default: the program's settings. Without
// settings nothing is remembered.
CORVANEEDITOR_EXPORT void SetEditorSizeSettings(TSettings* settings);
// The size the user last gave an editor window; invalid when none is known.
CORVANEEDITOR_EXPORT QSize RememberedEditorSize();
CORVANEEDITOR_EXPORT void RememberEditorSize(const QSize& size);

// The window size at which every one of `pages` shows without scroll bars,
// when `pageArea` shows one of them inside `window`.
CORVANEEDITOR_EXPORT QSize FittingEditorSize(const QWidget& window, const QWidget& pageArea,
                                             const QWidget* const* pages, int count);
// The fitting size measured earlier for windows like `window` (same style,
// font, screen and Qt) whose pages give `key`, kept in the settings and for
// the program run; invalid when none was measured or there are no settings.
CORVANEEDITOR_EXPORT QSize KnownFittingEditorSize(const QWidget& window, const QString& key);
CORVANEEDITOR_EXPORT void KeepFittingEditorSize(const QWidget& window, const QString& key, const QSize& size);
// Forgets the size kept for the program run (the settings keep theirs).
CORVANEEDITOR_EXPORT void ForgetFittingEditorSize();
// `wanted`, made no larger than `available` leaves from the window's top left.
CORVANEEDITOR_EXPORT QSize BoundedEditorSize(const QSize& wanted, const QRect& available, const QWidget& window);
