/*
 * Lets a light list be both the start and the target of a drag between windows. A plain left press
 * decides whether a drag may begin, and startDrag then sends an empty payload that only marks what
 * kind of drag it is. The target finds the lights through the event's source widget, copies them
 * into a TLightClip and hands the copies to its page. Because that widget is read directly, a drag
 * works only inside one process.
 */
#include "editor/engview/EngViewLightsList.h"

#include "editor/engview/EngViewLights.h"
#include "model/Lights.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>

namespace {

const char* const LightMimeType = "application/x-corvane-lights";

}  // namespace

TLightsListBox::TLightsListBox(TEngViewLights& page, QWidget* parent) : QListWidget(parent), FPage(page)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
}

TLight* TLightsListBox::LightAt(int row) const
{
    // item() gives null for a row outside the list, so -1 also ends in a null light.
    const QListWidgetItem* entry = item(row);
    return entry ? static_cast<TLight*>(entry->data(Qt::UserRole).value<void*>()) : nullptr;
}

void TLightsListBox::mousePressEvent(QMouseEvent* event)
{
    // Only a plain left press may begin a drag.
    FDragAllowed = event->buttons() == Qt::LeftButton && event->modifiers() == Qt::NoModifier;
    QListWidget::mousePressEvent(event);
}

void TLightsListBox::startDrag(Qt::DropActions)
{
    if (!FDragAllowed || selectedItems().isEmpty())
        return;
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    // The data stays empty because the target tests only that the format is present.
    data->setData(LightMimeType, QByteArray());
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

namespace {

TLightsListBox* OtherLightList(const QDropEvent* event, const QListWidget* self)
{
    auto* source = qobject_cast<TLightsListBox*>(event->source());
    return source && source != self && event->mimeData()->hasFormat(LightMimeType) ? source : nullptr;
}

}  // namespace

void TLightsListBox::dragEnterEvent(QDragEnterEvent* event)
{
    if (OtherLightList(event, this))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TLightsListBox::dragMoveEvent(QDragMoveEvent* event)
{
    if (OtherLightList(event, this))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TLightsListBox::dropEvent(QDropEvent* event)
{
    TLightsListBox* source = OtherLightList(event, this);
    if (!source) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The copies belong to the clip and go with it when this function returns.
    TLightClip clip(*source);
    FPage.DropLights(clip.Lights());
}

TLightClip::TLightClip(const TLightsListBox& source) : FSource(&source), FLights(std::make_unique<TLights>(nullptr))
{
    for (const QListWidgetItem* entry : source.selectedItems())
        if (const TLight* light = source.LightAt(source.row(entry)))
            FLights->Add()->Assign(light);
}

// Defined here because the header only declares TLights, and unique_ptr needs the full type to
// delete it.
TLightClip::~TLightClip() = default;
