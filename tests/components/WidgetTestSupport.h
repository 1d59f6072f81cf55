// Helpers of the widget tests: the application object that widgets need, and
// typing into a widget as the keyboard would.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace widgettest {

// Creates the application once for the whole test program (offscreen unless
// the environment chooses a platform).
class ApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "widget_tests";
        static char* argv[] = {name, nullptr};
        FApplication = new QApplication(argc, argv);
    }
    void TearDown() override { delete FApplication; }

private:
    QApplication* FApplication = nullptr;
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

} // namespace widgettest
