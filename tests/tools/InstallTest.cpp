// `cmake --install` of this build into a scratch prefix, as a user or a
// package would do it: a program folder that works after the tree is moved,
// launchers, a valid desktop entry, file types that Qt's MIME database gives
// to real files, and the "ace" plug-in serving QImageReader from there alone.
// Builds without the editor install no editor and have nothing to test here.
#ifdef CORVANE_INSTALLS_EDITOR
#include "common/TestSupport.h"
#include "support/ACE.h"

#include "CorvaneVersion.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QMimeDatabase>
#include <QProcess>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

// Result of one child process. The -1 stands for a run that gave no exit code of its own: not
// started, not finished in time, or crashed.
struct TRun {
    int ExitCode = -1;
    QString Out;
};

// Runs a program to its end and blocks meanwhile, for at most two minutes. Callers check ExitCode
// first and print Out when it is wrong.
TRun RunProgram(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    // Error output lands in Out too, so failure messages show it and a test for empty output
    // covers both streams.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // This is also false when the program could not be started, so a missing tool gives -1 with
    // empty output.
    if (!process.waitForFinished(120000))
        return {};
    TRun run;
    // exitCode() means something only after a normal exit, so a crash is turned into -1 and can't
    // pass for success.
    run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Out = QString::fromLocal8Bit(process.readAll());
    return run;
}

QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

std::string Fixture(const std::string& name) { return std::string(CORVANE_TEST_DATA) + "/cli/" + name; }

// The first corpus file with the extension, or the given stand-in.
std::string RealFile(const std::string& extension, const std::string& standIn)
{
    const std::vector<fs::path> files = testsupport::CorpusFiles({extension});
    return files.empty() ? standIn : files.front().string();
}

// Installs once for the whole suite, and the tests share the moved tree through Prefix. What one
// test writes there, such as the generated MIME database, stays for the tests after it.
class Installed : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // A process may hold only one QCoreApplication, so an existing one is reused. It keeps
        // references to argc and argv, which is why these are static and live as long as it does.
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "cli_tests";
            static char* argv[] = {name, nullptr};
            static QCoreApplication application(argc, argv);
        }
        Scratch = std::make_unique<testsupport::TempDir>();
        const fs::path first = Scratch->Path() / "first";
        const TRun install = RunProgram(QStringLiteral(CORVANE_CMAKE_COMMAND),
                                 {QStringLiteral("--install"), QStringLiteral(CORVANE_BUILD_DIR), QStringLiteral("--prefix"), Q(first)});
        ASSERT_EQ(install.ExitCode, 0) << install.Out.toStdString();
        // Moved as a whole: nothing may point back to where it was installed.
        Prefix = Scratch->Path() / "moved";
        // Both names lie in the same scratch folder, so this is a plain rename. Afterwards "first"
        // no longer exists, and a path still pointing there leads nowhere.
        fs::rename(first, Prefix);
    }
    // Ends the scratch folder's life with the suite instead of leaving it to the destruction of
    // statics at program exit.
    static void TearDownTestSuite() { Scratch.reset(); }

    static std::unique_ptr<testsupport::TempDir> Scratch;
    static fs::path Prefix;
};

std::unique_ptr<testsupport::TempDir> Installed::Scratch;
fs::path Installed::Prefix;

TEST_F(Installed, ProgramFolderAndLaunchersWorkAfterTheTreeIsMoved)
{
    const fs::path folder = Prefix / "lib/corvane";
    for (const char* file : {"Corvane", "libsimpack.so", "libcorekit.so", "libcorvane1.so", "libpanelkit.so", "libeditkit.so",
                             "libcorvaneeditor.so", "libcorvanecharts.so", "preview.crv", "imageformats/libcorvaneace.so"})
        EXPECT_TRUE(fs::is_regular_file(folder / file)) << file;
    // Everything the build put beside the program for it to find there.
    for (const auto& entry : fs::directory_iterator(CORVANE_BIN_DIR)) {
        // rfind with position 0 can match only at the start, so this is a prefix test: "Corvane.x"
        // counts, the program "Corvane" itself does not.
        const std::string name = entry.path().filename().string();
        if (name.rfind("Corvane.", 0) == 0 || name == "copyright.txt") {
            EXPECT_TRUE(fs::is_regular_file(folder / name)) << name;
        }
    }
    for (const char* file : {"share/applications/corvane.desktop", "share/mime/packages/corvane.xml",
                             "share/thumbnailers/corvane-ace.thumbnailer", "share/icons/hicolor/scalable/apps/corvane.svg",
                             "share/icons/hicolor/16x16/apps/corvane.png", "share/icons/hicolor/48x48/apps/corvane.png",
                             "share/icons/hicolor/256x256/apps/corvane.png"})
        EXPECT_TRUE(fs::is_regular_file(Prefix / file)) << file;
    // An unreadable picture would have size 0x0, so this also shows that the icon can be decoded.
    EXPECT_EQ(QImage(Q(Prefix / "share/icons/hicolor/48x48/apps/corvane.png")).size(), QSize(48, 48));

    // Found through run paths relative to each file, not through the build.
    for (const fs::path& binary : {folder / "Corvane", Prefix / "bin/corvane-cli", folder / "imageformats/libcorvaneace.so"}) {
        // The dynamic section lists the run paths stored in the binary. A binary without such an
        // entry passes the loop below.
        const TRun dynamic = RunProgram(QStringLiteral(CORVANE_READELF), {QStringLiteral("-d"), Q(binary)});
        ASSERT_EQ(dynamic.ExitCode, 0) << dynamic.Out.toStdString();
        for (const QString& line : dynamic.Out.split(QLatin1Char('\n')))
            if (line.contains(QLatin1String("RPATH")) || line.contains(QLatin1String("RUNPATH"))) {
                // readelf prints the list in brackets with colons between folders. "[/" finds an
                // absolute folder in first place and ":/" one further on, so
                // "[$ORIGIN/..:/opt/lib]" fails while "[$ORIGIN/..]" passes.
                EXPECT_FALSE(line.contains(QLatin1String("[/")) || line.contains(QLatin1String(":/"))) << line.toStdString();
            }
    }

    const TRun version = RunProgram(Q(Prefix / "bin/corvane"), {QStringLiteral("--version")});
    EXPECT_EQ(version.ExitCode, 0);
    EXPECT_EQ(version.Out.trimmed().toStdString(), std::string("Corvane ") + CORVANE_VERSION);

    testsupport::TempDir out;
    const TRun preview = RunProgram(Q(Prefix / "bin/corvane-cli"), {QStringLiteral("ace2png"), QStringLiteral("--size"), QStringLiteral("2"),
                                                            QString::fromStdString(Fixture("planar.ace")), Q(out.Path() / "p.png")});
    EXPECT_EQ(preview.ExitCode, 0) << preview.Out.toStdString();
    // Size 2 gives 2x1 for this texture, not a 2x2 square. A file that was never written would
    // read as 0x0.
    EXPECT_EQ(QImage(Q(out.Path() / "p.png")).size(), QSize(2, 1));
}

TEST_F(Installed, DesktopEntryAndThumbnailerAreValid)
{
    const fs::path entry = Prefix / "share/applications/corvane.desktop";
    const TRun validate = RunProgram(QStringLiteral(CORVANE_DESKTOP_FILE_VALIDATE), {Q(entry)});
    EXPECT_EQ(validate.ExitCode, 0) << validate.Out.toStdString();
    // The validator may print remarks and still exit with 0, so its output has to be empty as
    // well.
    EXPECT_EQ(validate.Out.toStdString(), "");
    const std::string text = testsupport::ReadFile(entry);
    // The line breaks at both ends pin the whole line: one more type, or another order, no longer
    // matches.
    EXPECT_NE(text.find("\nMimeType=application/x-msts-engine;application/x-msts-wagon;application/x-msts-vehicle;\n"), std::string::npos);
    EXPECT_NE(text.find("\nExec=corvane %F\n"), std::string::npos);

    const std::string thumbnailer = testsupport::ReadFile(Prefix / "share/thumbnailers/corvane-ace.thumbnailer");
    // The desktop fills in the pixel size for %s, the input file for %i and the output file for
    // %o, in the order ace2png takes them.
    EXPECT_NE(thumbnailer.find("\nExec=corvane-cli ace2png --size %s %i %o\n"), std::string::npos);
    EXPECT_NE(thumbnailer.find("\nMimeType=image/x-msts-ace;\n"), std::string::npos);
}

TEST_F(Installed, MimePackageGivesTheCorvaneTypesToRealFiles)
{
    const fs::path share = Prefix / "share";
    // Qt reads the database generated from the package's XML, so this has to run before the
    // lookups below.
    const TRun update = RunProgram(QStringLiteral(CORVANE_UPDATE_MIME_DATABASE), {Q(share / "mime")});
    ASSERT_EQ(update.ExitCode, 0) << update.Out.toStdString();
    // Only the scratch database and the system's, nothing of the user's.
    testsupport::TempDir home;
    // QMimeDatabase works inside this process, so the variables are set here rather than for a
    // child. The installed folder stands before /usr/share and so takes precedence.
    qputenv("XDG_DATA_HOME", home.Path().string().c_str());
    qputenv("XDG_DATA_DIRS", (share.string() + ":/usr/share").c_str());

    const std::string example = std::string(CORVANE_SOURCE_DIR) + "/examples/CV242/CV242.eng";
    const std::string engine = RealFile(".eng", example);
    const std::string wagon = RealFile(".wag", Fixture("clean.wag"));
    const std::string texture = RealFile(".ace", Fixture("planar.ace"));
    // Without a telling name the content decides: the UTF-16 header of a
    // vehicle file, the header of a plain texture.
    testsupport::TempDir dir;
    testsupport::WriteFile(dir.File("vehicle"), testsupport::ReadFile(example));
    testsupport::WriteFile(dir.File("texture"), testsupport::ReadFile(Fixture("planar.ace")));

    QMimeDatabase database;
    const struct {
        std::string file;
        const char* type;
    } cases[] = {
        {engine, "application/x-msts-engine"},
        {wagon, "application/x-msts-wagon"},
        {texture, "image/x-msts-ace"},
        {dir.File("vehicle"), "application/x-msts-vehicle"},
        {dir.File("texture"), "image/x-msts-ace"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(database.mimeTypeForFile(QString::fromStdString(c.file)).name().toStdString(), c.type) << c.file;
    // With this parent, a program that handles the general vehicle type is also offered wagon
    // files.
    EXPECT_TRUE(database.mimeTypeForName(QStringLiteral("application/x-msts-wagon")).inherits(QStringLiteral("application/x-msts-vehicle")));
}

TEST_F(Installed, PlugInFolderAloneServesQImageReaderWithTheCodecsPixels)
{
    // Setting the paths replaces the whole list, so Qt's usual plug-in folders are out of reach.
    // Qt looks in the "imageformats" subfolder of lib/corvane, and the old list is put back at the
    // end.
    const QStringList previous = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({Q(Prefix / "lib/corvane")});
    std::vector<std::string> files = {Fixture("planar.ace"), Fixture("masked.ace")};
    for (const fs::path& file : testsupport::CorpusFiles({".ace"}))
        files.push_back(file.string());
    for (const std::string& file : files) {
        QImageReader reader(QString::fromStdString(file));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << file << ": " << reader.errorString().toStdString();
        std::unique_ptr<TBitmap> bitmap;
        std::unique_ptr<TBitmap> mask;
        TACESize size;
        // The codec decodes the same file directly, as the reference for what the plug-in
        // returned. The mask may stay null.
        ASSERT_FALSE(ACEFailed(ACEToBitmap(file, bitmap, mask, size)));
        ASSERT_EQ(image.size(), QSize(size.Width, size.Height)) << file;
        // Mismatches are counted, so a wrong picture gives one failure with a number instead of
        // one for each pixel.
        int differences = 0;
        // A set mask bit means transparent; without a mask the picture is opaque. Texel 0x00112233
        // must thus come back as 0xFF112233, or as 0x00112233 where its mask bit is set.
        for (int y = 0; y < size.Height; ++y)
            for (int x = 0; x < size.Width; ++x)
                if (image.pixel(x, y) != (bitmap->Texel(x, y) | (mask && mask->Bit(x, y) ? 0u : 0xFF000000u)))
                    ++differences;
        EXPECT_EQ(differences, 0) << file;
    }
    QCoreApplication::setLibraryPaths(previous);
}

TEST_F(Installed, TheInstalledToolFindsTheLanguageFilesOfTheProgramFolder)
{
    // These variables would outrank LANG, so a developer's own settings could change the language
    // of the run.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"CORVANE_LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    const TRun english = RunProgram(Q(Prefix / "bin/corvane-cli"), {QStringLiteral("check"), QString::fromStdString(Fixture("problems.wag"))},
                                    environment);
    // The reader's built-in wording of this finding is German, so the English sentence shows that
    // a language file was found and used.
    EXPECT_TRUE(english.Out.contains(QStringLiteral("«NoSuchThing» is not allowed inside «Wagon».")))
        << english.Out.toStdString();
}

}  // namespace

#endif  // CORVANE_INSTALLS_EDITOR
