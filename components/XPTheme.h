// The visual-theme binding of the package: themed borders and backgrounds
// come from the application's QStyle, named by the theme class a control
// asks for ("edit", "button", ...).
#pragma once

#include "panelkit_export.h"

#include <QRect>

#include <string>

class QPainter;
class QWidget;

// Whether themed drawing is available; decided once, on the first call, by
// the presence of the application's style.
PANELKIT_EXPORT bool ThemesActive();

// The width of a class's border on every side.
PANELKIT_EXPORT int ThemeFrameWidth(const QWidget* widget, const std::string& className);
// Draws the border of the class around `rect`; false for a class without border.
PANELKIT_EXPORT bool DrawThemeBorder(QPainter& painter, const QWidget* widget, const std::string& className, const QRect& rect);
// Fills `rect` with the background of the class; false for an unknown class.
PANELKIT_EXPORT bool DrawThemeBackground(QPainter& painter, const QWidget* widget, const std::string& className, const QRect& rect);
