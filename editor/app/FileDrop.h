// Files dragged from a file manager onto the editor's windows: which drags
// carry files, and the local file names they carry.
#pragma once

#include "corvaneeditor_export.h"

#include <QObject>

#include <string>
#include <vector>

class QDragMoveEvent;
class QDropEvent;
class QMimeData;

// True when the drag carries at least one local file.
CORVANEEDITOR_EXPORT bool OffersLocalFiles(const QMimeData* data);
// The local file names of the drag, in its order.
CORVANEEDITOR_EXPORT std::vector<std::string> DroppedFiles(const QMimeData* data);
// Whether the name ends in a vehicle file's extension (.eng or .wag, any case).
CORVANEEDITOR_EXPORT bool IsVehicleFileName(const std::string& fileName);

// Accepts a drag-enter or drag-move event when it carries local files.
CORVANEEDITOR_EXPORT void AcceptFileDrag(QDragMoveEvent* event);

// Installed on the application: a drag of files over any control of the main
// window or of a document window goes to that window, so that a file dropped
// on a text field opens instead of landing in the field as text.
class CORVANEEDITOR_EXPORT TFileDropRouter : public QObject {
    Q_OBJECT
public:
    explicit TFileDropRouter(QObject* parent = nullptr);
    ~TFileDropRouter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
