#include "plugins/preview/PlugIn.h"

#include "documents/EngDocument.h"
#include "plugins/preview/FrmPreview.h"
#include "support/ExceptionDisplay.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

#include <cstdlib>
#include <new>

namespace {

std::unique_ptr<TPlugIn> Instance;

// The texts are copied to the heap (no QStringLiteral): the actions belong to
// the host and may outlive this library's literal data.
QAction* MakeAction(QObject* owner, int tag)
{
    auto* action = new QAction(QCoreApplication::translate("TPlugIn", "Vorschau"), owner);
    action->setProperty("Tag", tag);
    action->setProperty("Category", QString::fromUtf8("PlugIns"));
    action->setEnabled(false);
    return action;
}

}  // namespace

TPlugIn::TPlugIn(const TPlugInRecord& record)
    : FActionList(static_cast<QObject*>(record.ActionList)), FDocManager(record.DocManager), FModule(record.Module)
{
    QObject* owner = FActionList ? FActionList : this;
    FActPreview = MakeAction(owner, PreviewTag);
    connect(FActPreview, &QAction::triggered, this, [this] { ActPreviewExecute(); });
}

// The action stays in the host's action list; only its connection to this
// object goes.
TPlugIn::~TPlugIn() = default;

QAction* TPlugIn::ActPreview() const { return FActPreview; }

void TPlugIn::Notify(TPlugInFlags flags, TDocument* document)
{
    // Opening a document, or the host naming the one it wants previewed,
    // makes the preview usable for a vehicle document (again, after another
    // one was closed); closing any document disables it.
    const bool closed = (flags & plgfDocClosed) && !(flags & plgfDocOpened);
    FDocument = closed ? nullptr : document;
    if (FActPreview && (closed || dynamic_cast<TEngDocument*>(document)))
        FActPreview->setEnabled(!closed);
}

QWidget* TPlugIn::MainForm() const
{
    if (FDocManager)
        if (auto* window = dynamic_cast<QWidget*>(FDocManager->MainWindow()))
            return window;
    for (QObject* owner = FActionList; owner; owner = owner->parent())
        if (owner->isWidgetType())
            return static_cast<QWidget*>(owner);
    return nullptr;
}

std::unique_ptr<TFrmPreview> TPlugIn::CreatePreview() const
{
    auto* document = dynamic_cast<TEngDocument*>(FDocument);
    if (!document)
        return nullptr;
    auto form = std::make_unique<TFrmPreview>(MainForm());
    form->ShowDocument(*document);
    return form;
}

void TPlugIn::ActPreviewExecute()
{
    try {
        if (std::unique_ptr<TFrmPreview> form = CreatePreview())
            form->exec();
    } catch (const std::exception& e) {
        ShowException(e);
    }
}

TPlugInFlags RegisterPreviewPlugIn(TPlugInRecord* record)
{
    Instance.reset();
    if (!record)
        return 0;
    Instance = std::make_unique<TPlugIn>(*record);
    auto* actions = static_cast<void**>(std::malloc(sizeof(void*)));
    if (!actions)
        throw std::bad_alloc();
    actions[0] = Instance->ActPreview();
    record->ActionCount = 1;
    record->Actions = actions;
    return plgfDocOpened | plgfDocClosed | plgfItemChanged;
}

void NotifyPreviewPlugIn(TPlugInFlags flags, TDocument* document, int)
{
    if (Instance)
        Instance->Notify(flags, document);
}

void UnregisterPreviewPlugIn() { Instance.reset(); }

TPlugIn* PreviewPlugIn() { return Instance.get(); }
