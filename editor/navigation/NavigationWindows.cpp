#include "editor/navigation/NavigationWindows.h"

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
    mainWindow.SetTextView(textView, [textView](TMSTSParser* parser, const QString& caption) {
        textView->setWindowTitle(caption);
        textView->SetTokenList(parser);
    });

    navBar->show();
}

void DestroyNavigationWindows(TFrmMain& mainWindow)
{
    mainWindow.SetNavBar(nullptr);
    mainWindow.SetTextView(nullptr, {});
    TFrmEngView::SetShowTextViewHook({});
    delete FrmTextView();
    delete FrmNavBar();
}
