/*
 * Recognises drags that carry local files and steers them to the main window or document window
 * they are over. The free functions read the MIME data for the main window's own handlers as well
 * as for the router, which works as an application event filter and ends in OpenDroppedFiles or
 * OpenFiles.
 */
#include "editor/app/FileDrop.h"

#include "editor/app/MainWindow.h"
#include "editor/app/View.h"

#include <QDragMoveEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

bool OffersLocalFiles(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return false;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return true;
    return false;
}

std::vector<std::string> DroppedFiles(const QMimeData* data)
{
    std::vector<std::string> files;
    if (!data)
        return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            files.push_back(url.toLocalFile().toStdString());
    return files;
}

bool IsVehicleFileName(const std::string& fileName)
{
    // Only the part after the last dot counts: "a.old.ENG" passes, "a.eng.bak" does not.
    const QString suffix = QFileInfo(QString::fromStdString(fileName)).suffix();
    return suffix.compare(QLatin1String("eng"), Qt::CaseInsensitive) == 0 ||
           suffix.compare(QLatin1String("wag"), Qt::CaseInsensitive) == 0;
}

void AcceptFileDrag(QDragMoveEvent* event)
{
    if (OffersLocalFiles(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

TFileDropRouter::TFileDropRouter(QObject* parent) : QObject(parent) {}

TFileDropRouter::~TFileDropRouter() = default;

bool TFileDropRouter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // A window itself is left alone, since TFrmMain handles its own drops. All three event types
    // derive from QDropEvent, so the cast holds.
    if (!widget || widget->isWindow() || !OffersLocalFiles(static_cast<QDropEvent*>(event)->mimeData()))
        return false;
    QWidget* window = widget->window();
    if (!qobject_cast<TView*>(window) && !qobject_cast<TFrmMain*>(window))
        return false;
    auto* drag = static_cast<QDropEvent*>(event);
    // Enter and move must be accepted too, or Qt would not deliver the drop.
    drag->acceptProposedAction();
    if (type == QEvent::Drop) {
        const std::vector<std::string> files = DroppedFiles(drag->mimeData());
        if (auto* view = qobject_cast<TView*>(window))
            view->OpenDroppedFiles(files);
        else
            static_cast<TFrmMain*>(window)->OpenFiles(files);
    }
    return true;
}
