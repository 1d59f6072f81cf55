#include "editor/navigation/FrmTextView.h"

#include "documents/EngDocument.h"
#include "editor/engview/FrmEngView.h"
#include "format/MSTSParser.h"

#include <QDir>
#include <QFileInfo>

std::vector<TTextViewFile> TextViewFiles(const TEngDocument& document)
{
    std::vector<TTextViewFile> files;
    if (!document.ShownParser())
        return files;
    const QFileInfo own(QString::fromStdString(document.GetFileName()));
    files.push_back({own.fileName(), document.ShownParser(), QString()});
    // An include file usually has the name of the file it includes, so the
    // folder is what tells them apart.
    const QDir folder = own.absoluteDir();
    for (const auto& included : document.IncludedParsers()) {
        const QString path = QString::fromStdString(included->FileName());
        files.push_back({QDir::toNativeSeparators(folder.relativeFilePath(path)), included.get(), path});
    }
    return files;
}

void ShowTextViewAt(TFrmEngView& view, int line)
{
    TFrmTextView* textView = FrmTextView();
    if (!textView) {
        textView = new TFrmTextView;
        textView->setAttribute(Qt::WA_DeleteOnClose, false);
        SetFrmTextView(textView);
    }
    TEngDocument* document = view.EngDocument();
    textView->SetFiles(document ? TextViewFiles(*document) : std::vector<TTextViewFile>());
    if (!textView->TokenList())
        return;
    textView->setWindowTitle(view.Caption());
    // Shown first, so that the line is centred in the view's real height.
    textView->show();
    textView->GotoLine(line);
    textView->raise();
    textView->activateWindow();
    NotifyTextViewShown(true);
}
