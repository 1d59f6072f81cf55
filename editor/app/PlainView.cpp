/*
 * Shows a document's name in a label above a dockable warnings list and keeps both current through
 * messages. An update message copies text in from the document, a notify message sets the list's
 * visibility, and the list's own visibility changes are reported to the main window.
 */
#include "editor/app/PlainView.h"

#include "components/DockListBox.h"

#include <QCoreApplication>
#include <QLabel>

TPlainView::TPlainView(TDocument& document, QWidget* owner)
    : TView(document, owner), FFileName(new QLabel(this)), FWarnings(new TDockListBox(QCoreApplication::translate("TPlainView", "Hlášení"), this))
{
    FFileName->setAlignment(Qt::AlignCenter);
    FFileName->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FFileName->setMargin(12);
    setCentralWidget(FFileName);
    FWarnings->DockInto(*this);
    FWarnings->SetOnVisibleChanging([this](TDockListBox&, bool visible) {
        SendMessage(MainWindow(), PM_NOTIFYMAIN, nmWarningsShown, visible ? 1 : 0);
    });
    resize(640, 360);
}

TPlainView::~TPlainView()
{
    // The list is a child widget and outlives this destructor's body. Its callback is dropped
    // here, because a later visibility change would call into a view already partly destroyed.
    FWarnings->SetOnVisibleChanging({});
}

QString TPlainView::FileNameText() const { return FFileName->text(); }

// isHidden() reads the list's own state, so the answer holds even before the window itself is
// shown.
bool TPlainView::WarningsVisible() const { return !FWarnings->isHidden(); }

LRESULT TPlainView::HandleMessage(unsigned message, WPARAM wParam, LPARAM lParam)
{
    if (message == PM_UPDATEVIEW && Document()) {
        if (wParam & 1)
            FFileName->setText(QString::fromStdString(Document()->GetFileName()));
        if (wParam & 2) {
            FWarnings->Clear();
            const TStrings& warnings = Document()->Warnings();
            for (int i = 0; i < warnings.Count(); ++i)
                FWarnings->AddItem(warnings.Strings(i));
        }
        return 0;
    }
    if (message == PM_NOTIFYMAIN && wParam == nmWarningsShown) {
        FWarnings->setVisible(lParam != 0);
        return 0;
    }
    return TView::HandleMessage(message, wParam, lParam);
}
