/*
 * Puts undo and redo on the menu bar and tool bar and runs them on whatever history the
 * FActiveView callback leads to at that moment. No stack is stored here, so a change of document
 * window needs no notice beyond the next Update, which sets the enabled state and the texts. An
 * application-wide event filter works beside the actions and decides who gets the undo keys: the
 * focused control or the window.
 */
#include "editor/app/EditActions.h"

#include "editor/app/StyleIcons.h"
#include "editor/app/View.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QUndoStack>

namespace {

const QKeySequence UndoKey(Qt::CTRL | Qt::Key_Z);
const QKeySequence RedoKeys[] = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)};

bool IsHistoryKey(const QKeyEvent* key)
{
    const QKeySequence pressed(key->keyCombination());
    return pressed == UndoKey || pressed == RedoKeys[0] || pressed == RedoKeys[1];
}

// Null covers both no active view and a view without a history; callers treat the two alike.
QUndoStack* StackOf(TView* view) { return view ? view->UndoStack() : nullptr; }

}  // namespace

TEditActions::TEditActions(QObject* owner, QMenuBar* bar, QMenu* before, QToolBar* toolBar, TActiveView activeView)
    : QObject(owner), FActiveView(std::move(activeView))
{
    FMenu = new QMenu(tr("&Úpravy"), bar);
    FMenu->setObjectName(QStringLiteral("MenuEdit"));
    // With no `before`, insertMenu puts the menu at the end of the bar.
    bar->insertMenu(before ? before->menuAction() : nullptr, FMenu);

    FUndo = new QAction(QIcon::fromTheme(QStringLiteral("edit-undo"), StandardIcon(QStyle::SP_ArrowBack)),
                        tr("Zpět"), this);
    FUndo->setObjectName(QStringLiteral("ActEditUndo"));
    FUndo->setShortcut(UndoKey);
    FRedo = new QAction(QIcon::fromTheme(QStringLiteral("edit-redo"), StandardIcon(QStyle::SP_ArrowForward)),
                        tr("Znovu"), this);
    FRedo->setObjectName(QStringLiteral("ActEditRedo"));
    FRedo->setShortcuts({RedoKeys[0], RedoKeys[1]});
    for (QAction* action : {FUndo, FRedo}) {
        // The document windows are windows of their own: the keys work there too.
        action->setShortcutContext(Qt::ApplicationShortcut);
        action->setEnabled(false);
        FMenu->addAction(action);
    }
    connect(FUndo, &QAction::triggered, this, [this] {
        if (QUndoStack* stack = StackOf(FActiveView()))
            stack->undo();
        Update();
    });
    connect(FRedo, &QAction::triggered, this, [this] {
        if (QUndoStack* stack = StackOf(FActiveView()))
            stack->redo();
        Update();
    });
    if (toolBar) {
        toolBar->addSeparator();
        toolBar->addAction(FUndo);
        toolBar->addAction(FRedo);
    }
    qApp->installEventFilter(this);
}

TEditActions::~TEditActions() { qApp->removeEventFilter(this); }

void TEditActions::Update()
{
    QUndoStack* stack = StackOf(FActiveView());
    // canUndo and canRedo can only be true with a stack, which is what makes the calls on it below
    // valid.
    const bool canUndo = stack && stack->canUndo();
    const bool canRedo = stack && stack->canRedo();
    FUndo->setEnabled(canUndo);
    FRedo->setEnabled(canRedo);
    const QString undoText = canUndo ? stack->undoText() : QString();
    const QString redoText = canRedo ? stack->redoText() : QString();
    FUndo->setText(undoText.isEmpty() ? tr("Zpět") : tr("Zpět: %1").arg(undoText));
    FRedo->setText(redoText.isEmpty() ? tr("Znovu") : tr("Znovu: %1").arg(redoText));
}

bool TEditActions::eventFilter(QObject* watched, QEvent* event)
{
    // A text field claims the undo keys for its own typing; in a window
    // with a history the keys undo the window's steps instead.
    if (event->type() == QEvent::ShortcutOverride && IsHistoryKey(static_cast<QKeyEvent*>(event)))
        if (auto* widget = qobject_cast<QWidget*>(watched))
            if (StackOf(qobject_cast<TView*>(widget->window()))) {
                // Ignored means that no control claimed the key, and returning true keeps the text
                // field from seeing the event and claiming it; Qt then goes on to match the key
                // against the shortcuts, where FUndo or FRedo answers.
                event->ignore();
                return true;
            }
    return QObject::eventFilter(watched, event);
}
