// Which shared objects the editor loads when it starts: Qt Charts and the
// OpenGL modules it brings along come only with the windows that draw a
// chart, so that every start does not load and bind them.
#include "common/TestSupport.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

namespace {

// The file names of every object the dynamic loader opened for a run of the
// program, from its own trace ("file=NAME [0]; ...").
std::set<std::string> LoadedObjects(const QStringList& arguments)
{
    testsupport::TempDir trace;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    environment.insert(QStringLiteral("LD_DEBUG_OUTPUT"), QString::fromStdString(trace.File("ld")));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(CORVANE_BIN_DIR "/Corvane"), arguments);
    EXPECT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    std::set<std::string> objects;
    for (const auto& entry : std::filesystem::directory_iterator(trace.Path())) {
        std::istringstream lines(testsupport::ReadFile(entry.path()));
        for (std::string line; std::getline(lines, line);)
            if (const size_t start = line.find("file="); start != std::string::npos) {
                const size_t end = line.find_first_of(" \t", start);
                objects.insert(std::filesystem::path(line.substr(start + 5, end - start - 5)).filename().string());
            }
    }
    return objects;
}

TEST(ProgramLibraries, TheEditorStartsWithoutQtChartsOrItsOpenGLModules)
{
    const std::set<std::string> objects = LoadedObjects({QStringLiteral("--version")});
    // The trace is read: the editor's own libraries are in it.
    EXPECT_TRUE(objects.count("libcorvaneeditor.so")) << "no loader trace";
    EXPECT_TRUE(objects.count("libQt6Widgets.so.6"));
    for (const std::string& object : objects) {
        EXPECT_FALSE(object.starts_with("libQt6Charts.")) << object;
        EXPECT_FALSE(object.starts_with("libQt6OpenGL")) << object;
        EXPECT_NE(object, "libcorvanecharts.so");
    }
}

}  // namespace
