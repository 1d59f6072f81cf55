// Opening a vehicle file into its editor window, shown and painted once,
// against a minimal widget window of the same size shown and painted once on
// the same platform (offscreen unless QT_QPA_PLATFORM says otherwise). The
// file is the largest engine of the corpus (CORVANE_CORPUS_DIR, default
// ../shared/corpus), or the example engine when there is no corpus. Only the
// opening is timed; closing the window is not. Each child process keeps its
// settings in one scratch folder (CORVANE_REGISTRY_DIR unless set), as the
// program keeps the user's: one untimed run measures the window's pages
// first, as the program's first start does. Two starts are timed: the editor
// program itself (RunCorvane: settings, language, main window, plug-ins,
// navigation windows, then the file from the command line) until the file's
// window is painted, and a start that makes only the file's window. They have
// three floors: a separate program that links only Qt Widgets
// (bench_widget_window_floor) and shows a plain window, the same program
// showing one line of text (it pays for fonts, as any window with text
// must), and this program showing a plain window, which loads every library
// the editor links and so hides what loading them costs. Prints the ratios.
#include "documents/DocManager.h"
#include "documents/EngDocument.h"
#include "editor/app/Application.h"
#include "editor/engview/EditorWindowSize.h"
#include "editor/engview/FrmEngView.h"
#include "support/Settings.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string LargestEngine()
{
    const char* env = std::getenv("CORVANE_CORPUS_DIR");
    const fs::path corpus = env && *env ? fs::path(env) : fs::path(CORVANE_CORPUS);
    fs::path largest;
    std::uintmax_t largestSize = 0;
    std::error_code error;
    if (fs::is_directory(corpus, error))
        for (const auto& entry : fs::recursive_directory_iterator(corpus, error)) {
            std::string extension = entry.path().extension().string();
            std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
            if (!entry.is_regular_file() || extension != ".eng")
                continue;
            const std::uintmax_t size = entry.file_size(error);
            if (size > largestSize || (size == largestSize && entry.path() < largest)) {
                largest = entry.path();
                largestSize = size;
            }
        }
    return largest.empty() ? std::string(CORVANE_EXAMPLE_ENGINE) : largest.string();
}

const std::string& EngineFile()
{
    static const std::string file = LargestEngine();
    return file;
}

// Counts the paint events of one window and its children.
class TPaintWatch : public QObject {
public:
    explicit TPaintWatch(QWidget* window) : FWindow(window) { qApp->installEventFilter(this); }
    ~TPaintWatch() override { qApp->removeEventFilter(this); }
    TPaintWatch(const TPaintWatch&) = delete;
    TPaintWatch& operator=(const TPaintWatch&) = delete;

    // Runs the event loop until a paint pass reached the window; the pass
    // completes within the processEvents call that delivers its first event.
    void WaitPainted()
    {
        while (!FPainted && FWindow)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    void Watch(QWidget* window) { FWindow = window; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && FWindow)
            if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->window() == FWindow)
                FPainted = true;
        return false;
    }

private:
    QPointer<QWidget> FWindow;
    bool FPainted = false;
};

using TClock = std::chrono::steady_clock;


double Seconds(TClock::time_point start) { return std::chrono::duration<double>(TClock::now() - start).count(); }

void Settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QSize GEditorSize(800, 600);

// Vehicle documents that open into a shown editor window, as in the program.
TDocTemplate ShownEditorTemplate()
{
    TDocTemplate docTemplate = TEngDocument::HeadlessTemplate();
    docTemplate.ViewClass = [](TDocument& document) -> TDocView* {
        TFrmEngView* view = TFrmEngView::Create(document);
        view->show();
        return view;
    };
    return docTemplate;
}

void BM_OpenEngineWindow(benchmark::State& state)
{
    TDocManager manager;
    const TDocTemplate docTemplate = ShownEditorTemplate();
    // The first window of a program run measures its pages for the later ones.
    if (TDocument* first = manager.OpenDocument(docTemplate, EngineFile())) {
        manager.CloseDocument(first);
        Settle();
    }
    for (auto _ : state) {
        TPaintWatch watch(nullptr);
        const TClock::time_point start = TClock::now();
        TDocument* document = manager.OpenDocument(docTemplate, EngineFile());
        auto* view = document ? dynamic_cast<TFrmEngView*>(document->View()) : nullptr;
        if (!view) {
            state.SkipWithError("the engine does not open");
            break;
        }
        watch.Watch(view);
        watch.WaitPainted();
        state.SetIterationTime(Seconds(start));
        GEditorSize = view->size();
        manager.CloseDocument(document);
        Settle();
    }
    state.SetLabel(fs::path(EngineFile()).filename().string());
}
BENCHMARK(BM_OpenEngineWindow)->Unit(benchmark::kMillisecond)->UseManualTime();

// After the editor, so that the window has the editor's size.
void BM_ShowMinimalWindow(benchmark::State& state)
{
    for (auto _ : state) {
        const TClock::time_point start = TClock::now();
        auto* window = new QWidget;
        TPaintWatch watch(window);
        window->resize(GEditorSize);
        window->show();
        watch.WaitPainted();
        state.SetIterationTime(Seconds(start));
        delete window;
        Settle();
    }
}
BENCHMARK(BM_ShowMinimalWindow)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

namespace {

// Tells the parent that the window is painted: the time ends here, before
// anything is closed or torn down.
bool ReportPainted(int fd)
{
    const char done = 1;
    return ::write(fd, &done, 1) == 1;
}

// In a child that runs the whole program: where to report the first paint
// of the engine's window, which ends the child.
int GProgramPaintFd = -1;

class TProgramPaintWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            if (auto* widget = qobject_cast<QWidget*>(watched); widget && dynamic_cast<TFrmEngView*>(widget->window())) {
                std::fflush(nullptr);
                ::_exit(ReportPainted(GProgramPaintFd) ? 0 : 1);
            }
        return false;
    }
};

// The program makes its application object itself: the watch joins it there.
void WatchTheProgram()
{
    if (GProgramPaintFd >= 0)
        qApp->installEventFilter(new TProgramPaintWatch(qApp));
}
Q_COREAPP_STARTUP_FUNCTION(WatchTheProgram)

// A fresh process of this program that starts Qt, shows the window and
// writes one byte to `fd` once it is painted. "program" runs the editor
// program itself on the file: settings, language, main window, plug-ins and
// navigation windows first, then the file's window as the command line opens it.
int RunChild(const std::string& what, int fd, const std::string& file)
{
    if (what == "program") {
        GProgramPaintFd = fd;
        char name[] = "bench_editor_open";
        std::string fileArgument = file;
        char* argv[] = {name, fileArgument.data(), nullptr};
        RunCorvane(2, argv);
        return 1;
    }
    int argc = 1;
    char name[] = "bench_editor_open";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    TSettings settings(std::string(), [](TSettings&) {});
    SetEditorSizeSettings(&settings);
    if (what == "editor") {
        TDocManager manager;
        const TDocTemplate docTemplate = ShownEditorTemplate();
        TDocument* document = manager.OpenDocument(docTemplate, file);
        auto* view = document ? dynamic_cast<TFrmEngView*>(document->View()) : nullptr;
        if (!view)
            return 1;
        TPaintWatch watch(view);
        watch.WaitPainted();
        if (!ReportPainted(fd))
            return 1;
    } else {
        auto* window = new QWidget;
        TPaintWatch watch(window);
        window->resize(GEditorSize);
        window->show();
        watch.WaitPainted();
        if (!ReportPainted(fd))
            return 1;
    }
    std::fflush(nullptr);
    ::_exit(0);
}

// Starts `argv` (argv[0] the program) with the write end of a pipe as the
// file descriptor argument argv[fdIndex] and times it until it writes a byte.
double TimeUntilPainted(std::vector<std::string> argv, size_t fdIndex)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return -1;
    argv[fdIndex] = std::to_string(fds[1]);
    std::vector<char*> pointers;
    for (std::string& argument : argv)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    const TClock::time_point start = TClock::now();
    pid_t pid = 0;
    if (::posix_spawn(&pid, pointers[0], nullptr, nullptr, pointers.data(), environ) != 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return -1;
    }
    ::close(fds[1]);
    char done = 0;
    const bool painted = ::read(fds[0], &done, 1) == 1;
    const double seconds = Seconds(start);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return painted && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

std::string WindowSize() { return std::to_string(GEditorSize.width()) + "x" + std::to_string(GEditorSize.height()); }

// A fresh process of this program: the parent names the file, so that the
// child's time is Qt's and the editor's only.
double SpawnChild(const char* what)
{
    return TimeUntilPainted({"/proc/self/exe", std::string("--child=") + what, std::string(), WindowSize(), EngineFile()},
                            2);
}

// The floor program beside this one: Qt Widgets and one window only, plain
// or showing one line of text.
double SpawnFloorProgram(bool text)
{
    const fs::path floor = fs::read_symlink("/proc/self/exe").parent_path() / "bench_widget_window_floor";
    std::vector<std::string> argv{floor.string(), std::string(), WindowSize()};
    if (text)
        argv.emplace_back("text");
    return TimeUntilPainted(std::move(argv), 1);
}

template <typename TSpawn>
void TimeChild(benchmark::State& state, TSpawn spawn)
{
    for (auto _ : state) {
        const double seconds = spawn();
        if (seconds < 0) {
            state.SkipWithError("the child process failed");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_StartAndOpenEngineWindow(benchmark::State& state)
{
    TimeChild(state, [] { return SpawnChild("editor"); });
    state.SetLabel(fs::path(EngineFile()).filename().string());
}
BENCHMARK(BM_StartAndOpenEngineWindow)->Unit(benchmark::kMillisecond)->UseManualTime();

// The same program showing a plain window: it loads every library the editor
// links, so it leaves out what loading them costs.
void BM_StartProgramAndOpenEngine(benchmark::State& state)
{
    TimeChild(state, [] { return SpawnChild("program"); });
    state.SetLabel(fs::path(EngineFile()).filename().string());
}
BENCHMARK(BM_StartProgramAndOpenEngine)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_StartAndShowMinimalWindow(benchmark::State& state)
{
    TimeChild(state, [] { return SpawnChild("minimal"); });
}
BENCHMARK(BM_StartAndShowMinimalWindow)->Unit(benchmark::kMillisecond)->UseManualTime();

// A program of its own that links only Qt Widgets and shows a plain window.
void BM_StartMinimalWidgetProgram(benchmark::State& state)
{
    TimeChild(state, [] { return SpawnFloorProgram(false); });
}
BENCHMARK(BM_StartMinimalWidgetProgram)->Unit(benchmark::kMillisecond)->UseManualTime();

// The same program whose window shows one line of text: it reads the font
// configuration and draws glyphs, as every window with text must.
void BM_StartMinimalTextWidgetProgram(benchmark::State& state)
{
    TimeChild(state, [] { return SpawnFloorProgram(true); });
}
BENCHMARK(BM_StartMinimalTextWidgetProgram)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 5 && std::string(argv[1]).rfind("--child=", 0) == 0) {
        int width = 0, height = 0;
        if (std::sscanf(argv[3], "%dx%d", &width, &height) == 2)
            GEditorSize = QSize(width, height);
        return RunChild(std::string(argv[1]).substr(8), std::atoi(argv[2]), argv[4]);
    }
    fs::path scratch;
    if (qEnvironmentVariableIsEmpty("CORVANE_REGISTRY_DIR")) {
        scratch = fs::temp_directory_path() / ("crv-bench-editor-" + std::to_string(::getpid()));
        fs::create_directories(scratch);
        qputenv("CORVANE_REGISTRY_DIR", scratch.string().c_str());
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    TSettings settings(std::string(), [](TSettings&) {});
    SetEditorSizeSettings(&settings);
    SpawnChild("editor");
    SpawnChild("program");
    benchsupport::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::string file = fs::path(EngineFile()).filename().string();
    const std::string platform = QGuiApplication::platformName().toStdString();
    // Each figure against its floor, in the order the README gives them.
    const struct {
        const char* Measured;
        const char* Floor;
        const char* Before;  // the text before the file's name
        const char* After;
    } ratios[] = {
        {"BM_StartProgramAndOpenEngine", "BM_StartMinimalWidgetProgram",
         "starting the editor program on ", " until its window shows the file / starting a minimal widget program"},
        {"BM_StartProgramAndOpenEngine", "BM_StartMinimalTextWidgetProgram",
         "starting the editor program on ", " until its window shows the file / starting a minimal widget program that shows one line of text"},
        {"BM_StartAndOpenEngineWindow", "BM_StartMinimalWidgetProgram",
         "starting and opening ", " into its shown editor window / starting a minimal widget program"},
        {"BM_StartAndOpenEngineWindow", "BM_StartAndShowMinimalWindow",
         "starting and opening ", " into its shown editor window / starting this program and showing a minimal window"},
        {"BM_OpenEngineWindow", "BM_ShowMinimalWindow",
         "opening ", " into its shown editor window in a running program / showing a minimal window"},
    };
    for (const auto& ratio : ratios) {
        const double measured = reporter.Time(ratio.Measured);
        const double floor = reporter.Time(ratio.Floor);
        if (measured > 0 && floor > 0)
            std::printf("ratio %s%s%s (%s): %.2f\n", ratio.Before, file.c_str(), ratio.After, platform.c_str(),
                        measured / floor);
    }
    // How much of the program's start any window with text pays as well.
    if (const double program = reporter.Time("BM_StartProgramAndOpenEngine"),
        text = reporter.Time("BM_StartMinimalTextWidgetProgram");
        program > 0 && text > 0)
        std::printf("share of starting the editor program on %s that a minimal widget program showing one line of text "
                    "takes as well (%s): %.0f %%\n",
                    file.c_str(), platform.c_str(), 100 * text / program);
    benchmark::Shutdown();
    if (!scratch.empty()) {
        std::error_code error;
        fs::remove_all(scratch, error);
    }
    return 0;
}
