// The edit menu's undo and redo commands with their tool-bar buttons. They
// act on the history of the active document window, name the step they
// would undo or redo, and keep their shortcuts in that window even while a
// text field has the focus (which would otherwise undo only its own typing).
#pragma once

#include "corvaneeditor_export.h"

#include <QObject>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
class TView;

class CORVANEEDITOR_EXPORT TEditActions : public QObject {
    Q_OBJECT
public:
    using TActiveView = std::function<TView*()>;

    // The menu goes into the bar before `before`; the buttons at the tool bar's end.
    TEditActions(QObject* owner, QMenuBar* bar, QMenu* before, QToolBar* toolBar, TActiveView activeView);
    ~TEditActions() override;

    // Follows the active window's history: enabled, and the step's name in the text.
    void Update();

    QMenu* Menu() const { return FMenu; }
    QAction* Undo() const { return FUndo; }
    QAction* Redo() const { return FRedo; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TActiveView FActiveView;
    QMenu* FMenu;
    QAction* FUndo;
    QAction* FRedo;
};
