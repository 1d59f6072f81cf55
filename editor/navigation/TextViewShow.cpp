#include "editor/navigation/FrmTextView.h"

#include "documents/EngDocument.h"
#include "editor/engview/FrmEngView.h"
#include "format/MSTSParser.h"

void ShowTextViewAt(TFrmEngView& view, int line)
{
    TFrmTextView* textView = FrmTextView();
    if (!textView) {
        textView = new TFrmTextView;
        textView->setAttribute(Qt::WA_DeleteOnClose, false);
        SetFrmTextView(textView);
    }
    TEngDocument* document = view.EngDocument();
    textView->SetTokenList(document ? document->Parser() : nullptr);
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
