// The undo history of one editor window. Every edit reaches the parameter
// trees through the window's change path, which reports it here; what one
// user action changed becomes one step once the action is over, so an edit
// that changes many parameters (an engine type, a calculator's results, a
// deleted light) is undone as one. Typing in one field stays one step until
// the field is left.
#pragma once

#include "corvaneeditor_export.h"
#include "documents/TreeState.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QUndoStack;
class QWidget;
class TFrmEngView;

class CORVANEEDITOR_EXPORT TEditHistory : public QObject {
    Q_OBJECT
public:
    explicit TEditHistory(TFrmEngView& view);
    ~TEditHistory() override;

    QUndoStack* Stack() const { return FStack; }

    // The window changed the trees; the step is recorded when control
    // returns to the event loop.
    void EditMade();
    // Records what changed since the last step as a step now.
    void Commit();
    // The document was read anew: the history starts over.
    void Clear();
    // The document may have been saved: an unmodified document is the clean state.
    void DocumentStateChanged();
    // True while a step is being undone or redone.
    bool Restoring() const { return FRestoring; }

    // Brings the trees to the state before or after the changes and shows it.
    void Restore(const TTreeChanges& changes, bool before, int page);

private:
    // The name of a step: the caption of the control it was made in, else its page's title.
    QString StepText(QWidget* subject) const;
    QWidget* ControlOfChange(const TTreeChange& change) const;
    void FollowClean();

    TFrmEngView& FView;
    QUndoStack* FStack;
    TTreeState FState;
    bool FPending = false;
    bool FRestoring = false;
    QPointer<QWidget> FSubject;
    // Counts focus changes and restored steps: typing merges only within one count.
    unsigned FTypingSerial = 0;
};
