/*
 * Draws borders and backgrounds for a named theme class by turning the name into a primitive of
 * the widget's QStyle. Both drawing functions lower-case the name, describe the widget and
 * rectangle in a style option, and return whether anything was drawn. Without a widget they fall
 * back on the application's style and the option's default state.
 */
#include "components/XPTheme.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cctype>

namespace {

std::string Lower(std::string text)
{
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char above 127 can become.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

QStyle* StyleOf(const QWidget* widget) { return widget ? widget->style() : QApplication::style(); }

QStyleOptionFrame FrameOption(const QWidget* widget, const QRect& rect)
{
    QStyleOptionFrame option;
    if (widget)
        option.initFrom(widget);
    option.rect = rect;
    // The width comes from the style, so the option agrees with what ThemeFrameWidth reports.
    option.lineWidth = StyleOf(widget)->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, widget);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    return option;
}

}  // namespace

bool ThemesActive()
{
    // The first call fixes the answer for the whole run, so a call made before the QApplication
    // exists leaves it false.
    static const bool active = qobject_cast<QApplication*>(QCoreApplication::instance()) && QApplication::style();
    return active;
}

int ThemeFrameWidth(const QWidget* widget, const std::string& className)
{
    if (className.empty())
        return 0;
    // The rectangle is empty because just the metric is wanted; apart from being empty or not, the
    // class name does not change the width.
    QStyleOptionFrame option = FrameOption(widget, QRect());
    return StyleOf(widget)->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, widget);
}

bool DrawThemeBorder(QPainter& painter, const QWidget* widget, const std::string& className, const QRect& rect)
{
    const std::string name = Lower(className);
    if (name.empty())
        return false;
    QStyleOptionFrame option = FrameOption(widget, rect);
    QStyle* style = StyleOf(widget);
    // A name not listed still gets the generic frame and true, whereas DrawThemeBackground returns
    // false for it.
    if (name == "edit" || name == "combobox")
        style->drawPrimitive(QStyle::PE_FrameLineEdit, &option, &painter, widget);
    else if (name == "button")
        style->drawPrimitive(QStyle::PE_FrameButtonBevel, &option, &painter, widget);
    else if (name == "tab")
        style->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, widget);
    else
        style->drawPrimitive(QStyle::PE_Frame, &option, &painter, widget);
    return true;
}

bool DrawThemeBackground(QPainter& painter, const QWidget* widget, const std::string& className, const QRect& rect)
{
    const std::string name = Lower(className);
    QStyle* style = StyleOf(widget);
    QStyleOption option;
    if (widget)
        option.initFrom(widget);
    option.rect = rect;
    if (name == "edit" || name == "combobox") {
        QStyleOptionFrame frame = FrameOption(widget, rect);
        style->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter, widget);
    } else if (name == "button") {
        QStyleOptionButton button;
        static_cast<QStyleOption&>(button) = option;
        style->drawPrimitive(QStyle::PE_PanelButtonCommand, &button, &painter, widget);
    } else if (name == "toolbar" || name == "rebar") {
        style->drawPrimitive(QStyle::PE_PanelToolBar, &option, &painter, widget);
    } else if (name == "tab") {
        QStyleOptionTabWidgetFrame frame;
        static_cast<QStyleOption&>(frame) = option;
        style->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, widget);
    } else if (name == "tooltip") {
        style->drawPrimitive(QStyle::PE_PanelTipLabel, &option, &painter, widget);
    } else if (name == "window" || name == "globals") {
        // These two classes take the palette's window brush directly, without a style primitive.
        painter.fillRect(rect, option.palette.window());
    } else {
        return false;
    }
    return true;
}
