// Size and place of the editor's fixed dialogs: not resizable, centred on the
// desktop rather than over the narrow main window.
#pragma once

class QSize;
class QWidget;

// Fixes the window to `clientSize`, or to its layout's minimum when larger.
void FixedDialogSize(QWidget& window, const QSize& clientSize);
void CenterOnDesktop(QWidget& window);
