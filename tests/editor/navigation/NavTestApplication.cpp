#include <QApplication>

#include <gtest/gtest.h>

namespace {

// The application object for the navigation tests; another test file of the
// program may have made it already.
class TNavApplication : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (QApplication::instance())
            return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "editor_tests";
        static char* argv[] = {name, nullptr};
        FApplication = new QApplication(argc, argv);
    }
    void TearDown() override { delete FApplication; }

private:
    QApplication* FApplication = nullptr;
};

[[maybe_unused]] auto* const Environment = ::testing::AddGlobalTestEnvironment(new TNavApplication);

}  // namespace
