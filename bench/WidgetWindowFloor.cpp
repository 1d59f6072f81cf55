// The floor of the editor's start-up: a program that loads only Qt Widgets,
// shows one plain widget window and, at its first paint, writes one byte to
// the file descriptor it is given and ends. bench_editor_open times it
// beside starting the editor, so that the floor pays for no library the
// editor needs and a minimal window does not.
//
//   bench_widget_window_floor FD WIDTHxHEIGHT
#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace {

class TFloorWindow : public QWidget {
public:
    explicit TFloorWindow(int fd) : FFd(fd) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        const char done = 1;
        ::_exit(::write(FFd, &done, 1) == 1 ? 0 : 1);
    }

private:
    int FFd;
};

}  // namespace

int main(int argc, char** argv)
{
    int width = 0, height = 0;
    if (argc != 3 || std::sscanf(argv[2], "%dx%d", &width, &height) != 2)
        return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TFloorWindow window(std::atoi(argv[1]));
    window.resize(width, height);
    window.show();
    return QApplication::exec();
}
