#include "editor/app/View.h"

#include "editor/app/ActionList.h"
#include "editor/app/FileDrop.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QCloseEvent>
#include <QDropEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

TView::TView(TDocument& document, QWidget* owner)
    : QMainWindow(owner, Qt::Window), FDocument(&document), FMainWindow(document.Manager().MainWindow()), FActions(new TActionList(this))
{
    setWindowTitle(QStringLiteral("View[*]"));
    setAcceptDrops(true);
    move(document.Manager().FormX(), document.Manager().FormY());
    // Edits, saves and undo all change the flag; the title follows it whenever
    // the program waits for the user.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TView::UpdateModifiedMarker);
}

void TView::UpdateModifiedMarker() { setWindowModified(FDocument && FDocument->Modified() != 0); }

TView::~TView()
{
    if (FDocument)
        FDocument->ViewDestroyed();
    delete FMenuEntry;
}

void TView::SetViewCaption(const std::string& caption)
{
    const QString text = QString::fromStdString(caption);
    FCaption = text;
    // "[*]" is where the title shows "*" while the document has unsaved edits;
    // a literal "[*]" in the caption is doubled to stay text.
    setWindowTitle(QString(text).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")) + QStringLiteral("[*]"));
    UpdateModifiedMarker();
    if (!FMenuEntry) {
        auto* menu = reinterpret_cast<QMenu*>(SendMessage(FMainWindow, PM_GETWINDOWMENU));
        if (!menu)
            return;
        FMenuEntry = new QAction(text, menu);
        connect(FMenuEntry, &QAction::triggered, this, [this] {
            BringViewToFront();
            Activated();
        });
        menu->addAction(FMenuEntry);
        if (menu->actions().size() == 2)
            menu->insertSeparator(FMenuEntry);
    }
    FMenuEntry->setText(QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")));
}

void TView::BringViewToFront()
{
    if (isMinimized())
        showNormal();
    show();
    // The window system reports the activation this asks for; a window that is
    // active already must not ask again, or two windows opened together hand
    // the activation back and forth for ever.
    if (isActiveWindow())
        return;
    raise();
    activateWindow();
}

void TView::DocumentClosing()
{
    FDocument = nullptr;
    close();
    deleteLater();
}

LRESULT TView::HandleMessage(unsigned, WPARAM, LPARAM) { return 0; }

void TView::Activated()
{
    if (FDocument && FDocument->Manager().ChangeActiveDocument(FDocument))
        SendMessage(FMainWindow, PM_SETNAVVIEW, reinterpret_cast<WPARAM>(static_cast<QWidget*>(this)), 0);
}

int TView::MainWindowHeight() const
{
    const QWidget* main = parentWidget();
    return main ? main->frameGeometry().height() : 0;
}

QRect TView::MaximizedGeometry() const
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const int top = MainWindowHeight();
    return QRect(area.left(), area.top() + top, area.width(), area.height() - top);
}

void TView::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        Activated();
    } else if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized)) {
        // Maximised windows must leave the main window's strip free.
        setWindowState(windowState() & ~Qt::WindowMaximized);
        setGeometry(MaximizedGeometry());
    }
}

void TView::closeEvent(QCloseEvent* event)
{
    if (!FDocument) {
        event->accept();
        return;
    }
    // Closing through the manager asks about unsaved changes, activates a
    // neighbour and tells the plug-ins; the document's end then unlinks us.
    TDocument* document = FDocument;
    if (!document->Manager().CloseDocument(document)) {
        event->ignore();
        return;
    }
    event->accept();
}

void TView::dragEnterEvent(QDragEnterEvent* event) { AcceptFileDrag(event); }

void TView::dragMoveEvent(QDragMoveEvent* event) { AcceptFileDrag(event); }

void TView::dropEvent(QDropEvent* event)
{
    const std::vector<std::string> files = DroppedFiles(event->mimeData());
    if (files.empty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    OpenDroppedFiles(files);
}

void TView::OpenDroppedFiles(const std::vector<std::string>& fileNames)
{
    SendMessage(FMainWindow, PM_NOTIFYMAIN, nmOpenFiles, reinterpret_cast<LPARAM>(&fileNames));
}
