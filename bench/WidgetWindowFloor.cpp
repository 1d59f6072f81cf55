// The floors of the editor's start-up: a program that loads only Qt Widgets,
// shows one window and, at its first paint, writes one byte to the file
// descriptor it is given and ends. bench_editor_open times it beside
// starting the editor, so that the floor pays for no library the editor
// needs and a minimal window does not.
//
//   bench_widget_window_floor FD WIDTHxHEIGHT [text]
//
// Without "text" the window is plain and shows no text, so it never loads a
// font. With "text" it is a label that shows one line: it then pays what any
// window with text must, reading the font configuration, Qt's font list and
// drawing the first glyphs, and the byte is written only once that line is
// drawn.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <unistd.h>

namespace {

void ReportPainted(int fd)
{
    const char done = 1;
    ::_exit(::write(fd, &done, 1) == 1 ? 0 : 1);
}

class TFloorWindow : public QWidget {
public:
    explicit TFloorWindow(int fd) : FFd(fd) {}

protected:
    void paintEvent(QPaintEvent*) override { ReportPainted(FFd); }

private:
    int FFd;
};

class TFloorLabel : public QLabel {
public:
    TFloorLabel(const QString& text, int fd) : QLabel(text), FFd(fd) {}

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        ReportPainted(FFd);
    }

private:
    int FFd;
};

}  // namespace

int main(int argc, char** argv)
{
    int width = 0, height = 0;
    const bool text = argc == 4 && std::strcmp(argv[3], "text") == 0;
    if ((argc != 3 && !text) || std::sscanf(argv[2], "%dx%d", &width, &height) != 2)
        return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int fd = std::atoi(argv[1]);
    const std::unique_ptr<QWidget> window(text ? static_cast<QWidget*>(new TFloorLabel(QStringLiteral("Lokomotiva sf_4033.eng"), fd))
                                               : new TFloorWindow(fd));
    window->resize(width, height);
    window->show();
    return QApplication::exec();
}
