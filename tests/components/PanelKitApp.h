// Makes sure an application object exists before a panel-kit widget is made;
// one created here lives until the test program ends.
#pragma once

#include <QApplication>

#include <gtest/gtest.h>

namespace panelkittest {

inline void EnsureApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "panelkit_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// A test whose members may be widgets.
class WidgetTest : public ::testing::Test {
protected:
    WidgetTest() { EnsureApplication(); }
};

}  // namespace panelkittest
