/*
 * Creates the navigation bar and the text view, registers them and wires them to the main and
 * editor windows, and later takes them down. The callback given to the main window turns the
 * active parser into a file list for the text view.
 */
#include "editor/navigation/NavigationWindows.h"

#include "documents/DocManager.h"
#include "documents/EngDocument.h"
#include "editor/app/MainWindow.h"
#include "editor/engview/FrmEngView.h"
#include "editor/navigation/FrmNavBar.h"
#include "editor/navigation/FrmTextView.h"
#include "format/MSTSParser.h"

void CreateNavigationWindows(TFrmMain& mainWindow, TSettings* settings)
{
    const int mainWindowHeight = mainWindow.frameGeometry().height();
    auto* navBar = new TFrmNavBar(settings);
    navBar->PlaceWindow(mainWindowHeight);
    SetFrmNavBar(navBar);
    TFrmEngView::SetNavigation(navBar);
    mainWindow.SetNavBar(navBar);

    auto* textView = new TFrmTextView;
    textView->PlaceWindow(mainWindowHeight);
    SetFrmTextView(textView);
    TFrmEngView::SetShowTextViewHook(&ShowTextViewAt);
    // followed lives on in the callback between calls. It is only compared, never dereferenced, so
    // it may outlast its document.
    mainWindow.SetTextView(textView, [textView, followed = static_cast<const TEngDocument*>(nullptr)](
                                          TMSTSParser* parser, const QString& caption) mutable {
        textView->setWindowTitle(caption);
        // The active document is the one followed; its included files come along.
        TDocManager* manager = DocManager();
        const auto* document = manager ? dynamic_cast<const TEngDocument*>(manager->GetActiveDocument()) : nullptr;
        // If the active document shows another parser, the given parser is listed alone, without
        // included files.
        if (!document || document->ShownParser() != parser)
            document = nullptr;
        // The same document with new text has been saved: the reader keeps
        // the file and the place they were looking at.
        const bool again = document && document == followed;
        followed = document;
        if (again)
            textView->RefreshFiles(TextViewFiles(*document));
        else if (document)
            textView->SetFiles(TextViewFiles(*document));
        else if (parser)
            textView->SetFiles({{QString(), parser, QString()}});
        else
            textView->SetFiles({});
    });

    navBar->show();
}

void DestroyNavigationWindows(TFrmMain& mainWindow)
{
    // The main window and the hook let go of the windows before these are deleted, so neither
    // calls into a destroyed one.
    mainWindow.SetNavBar(nullptr);
    mainWindow.SetTextView(nullptr, {});
    TFrmEngView::SetShowTextViewHook({});
    delete FrmTextView();
    delete FrmNavBar();
}
