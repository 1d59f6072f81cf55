#include "editor/engview/EditHistory.h"

#include "documents/EngDocument.h"
#include "editor/engview/EngViewPages.h"
#include "editor/engview/FrmEngView.h"
#include "model/Engine.h"
#include "model/SimObj.h"
#include "model/Wagon.h"
#include "support/ExceptionDisplay.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QUndoCommand>
#include <QUndoStack>

#include <algorithm>

namespace {

// Typing merges into the step of the field it started in.
constexpr int TypingCommandId = 1;

bool IsTypingField(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}

// A caption as a step's name: without accelerator, colon or trailing dots.
QString StepName(QString text)
{
    text.remove(QLatin1Char('&'));
    text = text.trimmed();
    while (text.endsWith(QLatin1Char(':')) || text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text.trimmed();
}

// Typing goes on in the same parameters: the same values of the same nodes
// (a grid's cell editor moves from cell to cell without leaving the field).
bool SameParameters(const TTreeChanges& a, const TTreeChanges& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const TTreeChange& x, const TTreeChange& y) {
               return !x.Deep && !y.Deep && x.Root == y.Root && x.Path == y.Path && ChangedValues(x) == ChangedValues(y);
           });
}

class TEditCommand : public QUndoCommand {
public:
    TEditCommand(TEditHistory& history, const QString& text, TTreeChanges changes, int page, QWidget* field,
                 unsigned serial)
        : QUndoCommand(text),
          FHistory(history),
          FChanges(std::move(changes)),
          FPage(page),
          FField(field),
          FSerial(serial)
    {
    }

    void undo() override { FHistory.Restore(FChanges, true, FPage); }

    void redo() override
    {
        // Pushed after the edit: the trees already hold it.
        if (FPushed) {
            FPushed = false;
            return;
        }
        FHistory.Restore(FChanges, false, FPage);
    }

    int id() const override { return FField ? TypingCommandId : -1; }

    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = dynamic_cast<const TEditCommand*>(other);
        if (!next || !FField || next->FField != FField || next->FSerial != FSerial || !SameParameters(FChanges, next->FChanges))
            return false;
        for (size_t i = 0; i < FChanges.size(); ++i)
            FChanges[i].After = next->FChanges[i].After.Clone();
        // Typed back to what it was: the step goes, and with it a modified mark it alone made.
        setObsolete(std::all_of(FChanges.begin(), FChanges.end(),
                                [](const TTreeChange& change) { return SameState(change.Before, change.After); }));
        return true;
    }

private:
    TEditHistory& FHistory;
    TTreeChanges FChanges;
    int FPage;
    QPointer<QWidget> FField;
    unsigned FSerial;
    bool FPushed = true;
};

}  // namespace

TEditHistory::TEditHistory(TFrmEngView& view)
    : QObject(&view),
      FView(view),
      FStack(new QUndoStack(this)),
      // A window made while its document is read starts its history once the
      // document is shown: recording the trees now as well would only be undone.
      FState(std::vector<TSimObjBase*>{view.Wagon(), view.Engine()}, !view.DocumentLoading())
{
    connect(qApp, &QApplication::focusChanged, this, [this] { ++FTypingSerial; });
    FollowClean();
}

TEditHistory::~TEditHistory() = default;

void TEditHistory::FollowClean()
{
    // The document's modified state is the history's: back at the saved step it is unmodified.
    connect(FStack, &QUndoStack::cleanChanged, this, [this](bool clean) {
        if (!FView.Document())
            return;
        TEngDocument* document = FView.EngDocument();
        document->SetModified(clean ? 0 : std::max(document->Modified(), 1));
        document->UpdateCaption();
    });
}

void TEditHistory::EditMade()
{
    if (FRestoring)
        return;
    if (FPending)
        return;
    FPending = true;
    QWidget* focus = QApplication::focusWidget();
    FSubject = focus && FView.isAncestorOf(focus) ? focus : nullptr;
    QMetaObject::invokeMethod(this, [this] { Commit(); }, Qt::QueuedConnection);
}

void TEditHistory::Commit()
{
    FPending = false;
    // A document gone before its window holds no trees to compare.
    if (FRestoring || !FView.Document())
        return;
    QWidget* subject = FSubject;
    FSubject = nullptr;
    TTreeChanges changes = FState.TakeChanges();
    if (changes.empty())
        return;
    QWidget* shown = subject && FView.PageOf(subject) >= 0 ? subject : ControlOfChange(changes.front());
    const int page = shown && FView.PageOf(shown) >= 0 ? FView.PageOf(shown) : FView.CurrentPage();
    const QString text = StepText(shown);
    QWidget* field = IsTypingField(subject) ? subject : nullptr;
    FStack->push(new TEditCommand(*this, text, std::move(changes), page, field, FTypingSerial));
}

void TEditHistory::Clear()
{
    FPending = false;
    FSubject = nullptr;
    FStack->clear();
    FState.Reset();
}

void TEditHistory::DocumentStateChanged()
{
    if (FRestoring || !FView.Document() || FView.EngDocument()->Modified() != 0 || FStack->isClean())
        return;
    // What the file now holds includes an edit not yet recorded as a step.
    Commit();
    FStack->setClean();
}

void TEditHistory::Restore(const TTreeChanges& changes, bool before, int page)
{
    if (!FView.Document())
        return;
    FRestoring = true;
    ++FTypingSerial;
    const bool wasEngine = FView.Wagon()->GetType() == wtEngine;
    try {
        {
            TFrmEngView::TUpdateGuard guard(FView);
            FState.Apply(changes, before);
            FState.TakeChanges();
        }
        // Emptying and filling controls runs their change handlers, which may
        // write a value back in the form a control shows it: the restored
        // state wins, before the controls are filled from it and after.
        const auto keepRestored = [this] {
            TFrmEngView::TUpdateGuard guard(FView);
            const TTreeChanges writeBacks = FState.TakeChanges();
            if (!writeBacks.empty()) {
                FState.Apply(writeBacks, true);
                FState.TakeChanges();
            }
        };
        FView.ClearUnassignedControls();
        keepRestored();
        FView.UpdateControls(1);
        keepRestored();
        if ((FView.Wagon()->GetType() == wtEngine) != wasEngine)
            FView.FileNameFollowsType();
    } catch (const std::exception& error) {
        FState.Reset();
        FRestoring = false;
        ShowException(error);
        return;
    }
    if (page >= 0 && page != FView.CurrentPage() && (FView.PageMask() & PageBit(page))) {
        if (TEngViewNavigation* navigation = TFrmEngView::Navigation())
            navigation->SelectPage(FView, page);
        else
            FView.SelectPage(page);
    }
    FRestoring = false;
}

QWidget* TEditHistory::ControlOfChange(const TTreeChange& change) const
{
    // The wagon and engine sections stand for no control of their own.
    for (const TSimObjBase* node = FState.NodeOf(change); node && node->GetParent(); node = node->GetParent())
        if (node->SimId() != 0)
            if (QWidget* control = FView.ControlList().Find(node->SimId()))
                return control;
    return nullptr;
}

QString TEditHistory::StepText(QWidget* subject) const
{
    int page = subject ? FView.PageOf(subject) : -1;
    if (page >= 0) {
        // The control's caption, else the caption of what holds it.
        for (QWidget* widget = subject; widget && widget != FView.Page(page); widget = widget->parentWidget()) {
            QString text = FView.ControlCaption(widget);
            if (text.isEmpty())
                if (auto* group = qobject_cast<QGroupBox*>(widget))
                    text = group->title();
            if (text.isEmpty() && !qobject_cast<QRadioButton*>(widget))
                if (auto* button = qobject_cast<QAbstractButton*>(widget))
                    text = button->text();
            text = StepName(text);
            if (!text.isEmpty())
                return text;
        }
    } else {
        page = FView.CurrentPage();
    }
    return page >= 0 && page < PageCount ? StepName(QCoreApplication::translate("TFrmEngView", PageInfos[page].Title)) : QString();
}
