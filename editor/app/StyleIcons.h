// The style's standard pictures for the main window's commands, decoded only
// at the sizes that are shown.
#pragma once

#include "corvaneeditor_export.h"

#include <QIcon>
#include <QStyle>

class QWidget;

// The icon `widget`'s style gives for `picture`. Where that style draws the
// picture from its own image files, in several sizes, the icon reads one
// file only when a size first asks for it, and reads it as the image format
// it is: the style's own icon decodes every size at once, and its first
// image makes Qt ask every image plug-in whether it reads that file. The
// icon shows the same pixels as the style's own in every size, mode and
// device pixel ratio; elsewhere it is the style's own.
CORVANEEDITOR_EXPORT QIcon StandardIcon(QStyle::StandardPixmap picture, const QWidget* widget = nullptr);
