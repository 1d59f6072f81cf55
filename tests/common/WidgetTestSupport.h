// Helpers of the widget test programs: the application object that widgets
// need, and typing into a widget as the keyboard would. Header-only, so that
// the test programs without widgets never compile it.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace widgettest {

// Makes the application object (offscreen unless the environment chooses a
// platform) when none exists yet; returns it, or null when one already existed.
inline QApplication* CreateApplication()
{
    if (QCoreApplication::instance())
        return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "widget_tests";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
}

// For tests that need the application before the environment is set up; one
// made here lives until the test program ends.
inline void EnsureApplication() { CreateApplication(); }

// Creates the application once for the whole test program and deletes it at
// the end, unless someone else made it first.
class ApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override { FApplication = CreateApplication(); }
    void TearDown() override { delete FApplication; }

private:
    QApplication* FApplication = nullptr;
};

// A test whose members may be widgets.
class WidgetTest : public ::testing::Test {
protected:
    WidgetTest() { EnsureApplication(); }
};

inline void Key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

// Types every character of `text` as a key press with that text.
inline void Type(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        const int key = c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A')
                        : c.isDigit() ? Qt::Key_0 + (c.unicode() - '0')
                                      : c.unicode();
        Key(widget, key, Qt::NoModifier, QString(c));
    }
}

}  // namespace widgettest
