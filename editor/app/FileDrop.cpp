#include "editor/app/FileDrop.h"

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
