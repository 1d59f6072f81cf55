/*
 * Fixes a window's size and centres its frame on the primary screen; size first, because centring
 * uses the current geometry.
 */
#include "editor/dialogs/DialogPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void FixedDialogSize(QWidget& window, const QSize& clientSize)
{
    // Takes the larger value per dimension: 564x401 against a minimum of 600x380 gives 600x401.
    window.setFixedSize(clientSize.expandedTo(window.minimumSizeHint()));
}

void CenterOnDesktop(QWidget& window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}
