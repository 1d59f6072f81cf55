// Which shared objects a command of corvane-cli loads: only the texture
// commands bring in Qt Gui and what it pulls along, so that every other
// command starts as fast as a plain Qt Core program.
#include "tools/CliTestSupport.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

using clitest::Fixture;
using clitest::RunCliWithEnvironment;
using testsupport::ReadFile;
using testsupport::TempDir;

namespace {

// The file names of every object the dynamic loader opened for a run, by
// NEEDED entry or by dlopen, from its own trace ("file=NAME [0]; ...").
std::set<std::string> LoadedObjects(const std::vector<std::string>& arguments, int& exitCode)
{
    TempDir trace;
    const auto run = RunCliWithEnvironment(
        arguments, {"CORVANE_LANG=builtin", "LD_DEBUG=files", "LD_DEBUG_OUTPUT=" + trace.File("ld")});
    exitCode = run.ExitCode;
    std::set<std::string> objects;
    for (const auto& entry : std::filesystem::directory_iterator(trace.Path())) {
        std::istringstream lines(ReadFile(entry.path()));
        for (std::string line; std::getline(lines, line);) {
            const size_t start = line.find("file=");
            if (start == std::string::npos)
                continue;
            const size_t end = line.find_first_of(" \t", start);
            objects.insert(std::filesystem::path(line.substr(start + 5, end - start - 5)).filename().string());
        }
    }
    return objects;
}

// Qt Gui and the libraries that come only with it: fonts, X, OpenGL.
std::vector<std::string> GuiObjects(const std::set<std::string>& objects)
{
    std::vector<std::string> found;
    for (const std::string& object : objects)
        for (const char* prefix : {"libQt6Gui.", "libQt6Widgets.", "libfontconfig.", "libfreetype.", "libxcb", "libX11.",
                                   "libEGL.", "libGL", "libOpenGL."})
            if (object.starts_with(prefix))
                found.push_back(object);
    return found;
}

}  // namespace

TEST(LoadedLibraries, OnlyTheTextureCommandsLoadQtGui)
{
    TempDir dir;
    std::filesystem::copy_file(Fixture("clean.wag"), dir.File("edit.wag"));
    struct TCase {
        std::vector<std::string> Arguments;
        int ExitCode;
        bool LoadsGui;
    };
    const TCase cases[] = {
        {{"--help"}, 0, false},
        {{"check", Fixture("clean.wag")}, 0, false},
        {{"check", "--json", Fixture("problems.wag")}, 1, false},
        {{"print", Fixture("clean.wag")}, 0, false},
        {{"resave", "--output", dir.File("out"), Fixture("clean.wag")}, 0, false},
        {{"get", Fixture("clean.wag"), "Wagon.Mass"}, 0, false},
        {{"set", dir.File("edit.wag"), "Wagon.Mass=20t"}, 0, false},
        {{"pack", Fixture("planar.ace"), dir.File("packed")}, 0, false},
        {{"unpack", dir.File("packed"), dir.File("unpacked")}, 0, false},
        // The other side: these must load it, or the trace shows nothing.
        {{"ace2png", Fixture("planar.ace"), dir.File("t.png")}, 0, true},
        {{"png2ace", dir.File("t.png"), dir.File("t.ace")}, 0, true},
    };
    for (const TCase& c : cases) {
        int exitCode = -1;
        const std::set<std::string> objects = LoadedObjects(c.Arguments, exitCode);
        const std::string command = c.Arguments.front();
        EXPECT_EQ(exitCode, c.ExitCode) << command;
        ASSERT_TRUE(objects.contains("libcorvane1.so")) << command << ": the loader's trace is missing";
        const std::vector<std::string> gui = GuiObjects(objects);
        if (c.LoadsGui) {
            EXPECT_TRUE(objects.contains("libQt6Gui.so.6")) << command;
        } else {
            EXPECT_TRUE(gui.empty()) << command << " loads " << ::testing::PrintToString(gui);
        }
    }
}

TEST(LoadedLibraries, WithoutThePictureModuleOnlyTheTextureCommandsFail)
{
    // A copy of the program with its libraries but not the picture module.
    TempDir folder;
    for (const char* file : {"corvane-cli", "libcorvane1.so", "libcorekit.so", "libsimpack.so"})
        std::filesystem::copy_file(std::string(CORVANE_BIN_DIR) + "/" + file, folder.File(file));
    const std::string program = folder.File("corvane-cli");

    const auto check = clitest::RunProgram(program, {"check", Fixture("clean.wag")});
    EXPECT_EQ(check.ExitCode, 0) << check.Err;
    const auto convert = clitest::RunProgram(program, {"ace2png", Fixture("planar.ace"), folder.File("t.png")});
    EXPECT_EQ(convert.ExitCode, 2);
    EXPECT_TRUE(convert.Err.starts_with("corvane-cli ace2png: cannot load the picture module libcorvanepictures.so: "))
        << convert.Err;
    EXPECT_FALSE(std::filesystem::exists(folder.File("t.png")));
}
