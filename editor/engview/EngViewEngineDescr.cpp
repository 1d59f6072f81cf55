// The description page of the vehicle editor window: the engine's operating
// procedures and description texts. The description has a preview button that
// runs the main window's preview action on this window's document when the
// preview plug-in provides one.
#include "editor/engview/FrmEngView.h"

#include "documents/DocManager.h"
#include "documents/EngDocument.h"
#include "documents/PlugInManager.h"
#include "editor-controls/CRVControls.h"
#include "model/Engine.h"
#include "support/Messages.h"
#include "support/StringList.h"

#include <QAction>
#include <QBoxLayout>
#include <QPushButton>
#include <QSizePolicy>

namespace {

constexpr int EngineOperatingProceduresId = 560;
constexpr int DescriptionId = 849;
// Tag of the preview plug-in's action that shows the description.
constexpr int PreviewDescriptionTag = 1024;

// clang-format off
const TPageRow EngineDescrRows[] = {
    {QT_TRANSLATE_NOOP("TPageRow", "Ovládání"), nullptr, rkMemo, "MemoEngineOperatingProcedures", EngineOperatingProceduresId,
     "MemoEngineOperatingProceduresChange"},
    {QT_TRANSLATE_NOOP("TPageRow", "Popis"), nullptr, rkMemo, "MemoDescription", DescriptionId, "MemoDescriptionChange"},
    {QT_TRANSLATE_NOOP("TPageRow", "Popis"), QT_TRANSLATE_NOOP("TPageRow", "Náhled"), rkButton, "BtnPreviewDescr", 0, nullptr, 0, {.Disabled = true, .Tag = PreviewDescriptionTag}},
};
// clang-format on

}  // namespace

void TFrmEngView::BuildEngineDescrPage()
{
    RegisterHandler("MemoEngineOperatingProceduresChange", [this](QObject* sender) {
        MemoTextChange(sender, Engine()->QueryValue(EngineOperatingProceduresId));
    });
    RegisterHandler("MemoDescriptionChange",
                    [this](QObject* sender) { MemoTextChange(sender, Engine()->QueryValue(DescriptionId)); });
    BuildPage(piEngineDescr, EngineDescrRows);

    // The two panels share the page's height instead of keeping to the top.
    QWidget* page = PageContent(piEngineDescr);
    if (auto* columns = qobject_cast<QBoxLayout*>(page->layout()))
        if (auto* column = qobject_cast<QBoxLayout*>(columns->itemAt(0)->layout()))
            for (int i = 0; i < column->count(); ++i)
                column->setStretch(i, column->itemAt(i)->widget() ? 1 : 0);

    // The preview action belongs to the main window; without the plug-in the
    // button is not shown. The plug-in previews the document it was told of
    // last, so the button first names this window's document; that also
    // brings the action back after another window's document was closed.
    auto* button = ControlAs<QPushButton>("BtnPreviewDescr");
    TMessageTarget* main = FEngDocument->Manager().MainWindow();
    auto* action = main ? reinterpret_cast<QAction*>(SendMessage(main, PM_FINDACTION, PreviewDescriptionTag)) : nullptr;
    if (!button)
        return;
    button->setVisible(action != nullptr);
    if (!action)
        return;
    button->setEnabled(true);
    connect(button, &QPushButton::clicked, action, [this, action] {
        TPlugInManager::Notify(plgfItemChanged, FEngDocument, DescriptionId);
        action->trigger();
    });
}

void TFrmEngView::MemoTextChange(QObject* sender, TSimValue* value)
{
    auto* memo = qobject_cast<TCRVMemo*>(sender);
    if (!memo)
        return;
    TStrings lines;
    lines.SetText(memo->toPlainText().toStdString());
    SetTextValue(value, lines);
}
