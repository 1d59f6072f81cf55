#include "editor/engview/FrmEngView.h"

#include "components/DockListBox.h"
#include "documents/EngDocument.h"
#include "documents/PlugInManager.h"
#include "editor/engview/EditHistory.h"
#include "editor/engview/EditorWindowSize.h"
#include "model/Engine.h"
#include "model/Wagon.h"
#include "support/Strings.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QListWidget>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Only stored here and never deleted, so whoever sets it must keep it alive while editor windows
// use it.
TEngViewNavigation* GNavigation = nullptr;
std::string GCopyrightFolder;
TFrmEngView::TShowTextViewHook GShowTextView;

}  // namespace

TEngViewNavigation::~TEngViewNavigation() = default;

TFrmEngView::TFrmEngView(TEngDocument& document, QWidget* owner) : TView(document, owner), FEngDocument(&document)
{
    // Has to come first: Handler throws for a name that is not registered yet.
    RegisterGenericHandlers();
    CreatePages();
    // The overview is shown first; the others are built when needed, while
    // the document says which of them the vehicle offers.
    BuildPageNow(piOverview);
    FollowSecondCoupling();
    FollowBrakeSystem();
    SelectPage(piOverview);
    CreateWarningsList();
    // Every page fits at the opening size, unless the user chose another
    // size for the last window; the screen below the main window bounds both.
    QSize size = RememberedEditorSize();
    // Remembers whether the size was computed or came from the user's earlier choice; resizeEvent
    // drops the flag once the user resizes the window.
    FFittedSize = !size.isValid();
    if (FFittedSize)
        size = OpeningSize();
    resize(BoundedEditorSize(size, MaximizedGeometry(), *this));
    // Set only after the resize above, so that resizeEvent does not store the opening size as the
    // user's choice.
    FSizeChosen = true;
    // Created after the first page is built. Until then FHistory is null, which is why UndoStack
    // and SetViewCaption test it.
    FHistory = new TEditHistory(*this);
    FUpdating = 0;
}

TFrmEngView::~TFrmEngView() { StopCopyrightFlash(); }

void TFrmEngView::resizeEvent(QResizeEvent* event)
{
    TView::resizeEvent(event);
    // Sizes given before the window is shown, or by maximizing and minimizing, say nothing about
    // the size the user wants.
    if (!FSizeChosen || !isVisible() || isMaximized() || isMinimized())
        return;
    // Growing for a page is no choice of the user's.
    if (FGrownSize.isValid() && size() == FGrownSize) {
        // The mark serves for one event only. If the user later drags the window to that same
        // size, it counts as a choice.
        FGrownSize = QSize();
        return;
    }
    FFittedSize = false;
    RememberEditorSize(size());
}

TFrmEngView* TFrmEngView::Create(TDocument& document, QWidget* owner)
{
    // The cast is to a reference, so a document of another class raises std::bad_cast instead of
    // giving a null view.
    return new TFrmEngView(dynamic_cast<TEngDocument&>(document), owner);
}

void TFrmEngView::SetNavigation(TEngViewNavigation* navigation) { GNavigation = navigation; }

TEngViewNavigation* TFrmEngView::Navigation() { return GNavigation; }

void TFrmEngView::SetCopyrightFolder(const std::string& folder) { GCopyrightFolder = folder; }

std::string TFrmEngView::CopyrightFileName()
{
    std::string folder = GCopyrightFolder.empty() ? ProgramFolder() : GCopyrightFolder;
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder + "copyright.txt";
}

void TFrmEngView::SetShowTextViewHook(TShowTextViewHook hook) { GShowTextView = std::move(hook); }

TWagon* TFrmEngView::Wagon() const { return FEngDocument->Wagon(); }

TEngine* TFrmEngView::Engine() const { return FEngDocument->Engine(); }

// A page built later is filled as opening filled it: its controls' echoes of
// the document's values are no edits.
bool TFrmEngView::DocumentLoading() const { return FPageBuilding > 0 || (FEngDocument->GetState() & dsLoading) != 0; }

// ---- Handlers by name --------------------------------------------------------

void TFrmEngView::RegisterHandler(std::string name, TControlHandler handler)
{
    // Registering a name again replaces the earlier handler without complaint.
    FHandlers.insert_or_assign(std::move(name), std::move(handler));
}

// Returns a copy, so a handler fetched earlier stays as it was even if its name is registered
// anew.
TControlHandler TFrmEngView::Handler(std::string_view name) const
{
    const auto found = FHandlers.find(name);
    // A misspelt handler name fails here at once instead of leaving a control that silently does
    // nothing. The length is passed to Format because a string_view need not end in a null
    // character.
    if (found == FHandlers.end())
        throw Exception(Format("No handler %.*s", static_cast<int>(name.size()), name.data()));
    return found->second;
}

// Ties the step to the page under construction, so it belongs in code that runs while
// FBuildingPage is set. Other callers name the page through AddFillStepFor.
void TFrmEngView::AddFillStep(std::function<void()> step) { AddFillStepFor(FBuildingPage, std::move(step)); }

void TFrmEngView::AddFillStepFor(int page, std::function<void()> step)
{
    FFillSteps.push_back({page, std::move(step)});
}

// Type rules are tied to the page under construction in the same way.
void TFrmEngView::AddTypeRule(std::function<void()> rule) { FTypeRules.push_back({FBuildingPage, std::move(rule)}); }

void TFrmEngView::RegisterGenericHandlers()
{
    using THandlerMember = void (TFrmEngView::*)(QObject*);
    // One table of member pointers serves all windows; the loop below binds each entry to this
    // window. A generic handler named in a page's rows needs its entry here.
    static const std::pair<const char*, THandlerMember> handlers[] = {
        {"EngineDoubleValChanged", &TFrmEngView::EngineDoubleValChanged},
        {"EngineIntValChanged", &TFrmEngView::EngineIntValChanged},
        {"EngineBoolValChanged", &TFrmEngView::EngineBoolValChanged},
        {"EngineEnumValChanged", &TFrmEngView::EngineEnumValChanged},
        {"EngineStringValChanged", &TFrmEngView::EngineStringValChanged},
        {"WagonDoubleValChanged", &TFrmEngView::WagonDoubleValChanged},
        {"WagonBoolValChanged", &TFrmEngView::WagonBoolValChanged},
        {"WagonEnumValChanged", &TFrmEngView::WagonEnumValChanged},
        {"WagonStringValChanged", &TFrmEngView::WagonStringValChanged},
        {"RgrpWagonTypeClick", &TFrmEngView::RgrpWagonTypeClick},
        {"RgrpEngineTypeClick", &TFrmEngView::RgrpEngineTypeClick},
        {"EdIDChange", &TFrmEngView::EdIDChange},
        {"EdWagonNameChange", &TFrmEngView::EdWagonNameChange},
        {"EdThumbnailChange", &TFrmEngView::EdThumbnailChange},
        {"MemoCopyrightChange", &TFrmEngView::MemoCopyrightChange},
        {"BtnCopyrightSaveClick", &TFrmEngView::BtnCopyrightSaveClick},
        {"BtnCopyrightStandardClick", &TFrmEngView::BtnCopyrightStandardClick},
        {"BtnCopyrightCancelClick", &TFrmEngView::BtnCopyrightCancelClick},
        {"EdNumWheelsChange", &TFrmEngView::EdNumWheelsChange},
        {"EdAdheasionDividerChange", &TFrmEngView::EdAdheasionDividerChange},
    };
    for (const auto& [name, member] : handlers)
        RegisterHandler(name, [this, member](QObject* sender) { (this->*member)(sender); });
    // The shape edit writes like any wagon text, the cab view like any engine text.
    RegisterHandler("EdWagonShapeChange", Handler("WagonStringValChanged"));
    // Both aliases copy handlers that the loop has just registered, so they must stay behind it.
    RegisterHandler("EdCabViewChange", Handler("EngineStringValChanged"));
}

LRESULT TFrmEngView::HandleMessage(unsigned message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case PM_UPDATEVIEW:
        // The controls are refreshed before the history is cleared, so nothing recorded during
        // that refresh survives as an undo step. The history must exist by now, as it is used
        // without a test.
        UpdateControls(static_cast<int>(wParam));
        // A document read (again) starts a new history.
        if (DocumentLoading())
            FHistory->Clear();
        return 0;
    case PM_GETFOLDER:
        return AnswerFolder(wParam, lParam);
    case PM_NOTIFYMAIN:
        // The guard raises FUpdating while the list changes. WarningsVisibleChanging then stays
        // silent, and the main window is not sent back its own message.
        if (wParam == nmWarningsShown) {
            TUpdateGuard guard(*this);
            FWarnings->setVisible(lParam != 0);
        }
        return 0;
    default:
        return TView::HandleMessage(message, wParam, lParam);
    }
}

// ---- Warnings ----------------------------------------------------------------

void TFrmEngView::CreateWarningsList()
{
    FWarnings = new TDockListBox(QString(), this);
    FWarnings->setObjectName(QStringLiteral("LbxWarnings"));
    FWarnings->DockInto(*this);
    // Hidden before the visibility hook is set below, so this first change is not reported to the
    // main window.
    FWarnings->setVisible(false);
    // The notes only say that a parameter was recognised, so they stay out of
    // the list of real problems unless asked for.
    auto* area = new QWidget(FWarnings);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    FShowNotes = new QCheckBox(tr("Zobrazit poznámky Open Rails"), area);
    FShowNotes->setObjectName(QStringLiteral("CbShowOrtsNotes"));
    // Stays hidden until FillWarnings finds that the document has notes.
    FShowNotes->setVisible(false);
    layout->addWidget(FShowNotes);
    // The list box moves into the area together with the check box, and the area then becomes the
    // dock's content.
    layout->addWidget(FWarnings->ListBox());
    FWarnings->setWidget(area);
    // Toggling refills the whole list, since the notes are appended behind the warnings.
    connect(FShowNotes, &QCheckBox::toggled, this, [this] { FillWarnings(); });
    FWarnings->SetOnVisibleChanging([this](TDockListBox&, bool visible) { WarningsVisibleChanging(visible); });
    connect(FWarnings->ListBox(), &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { WarningsDblClick(FWarnings->ListBox()->row(item)); });
}

void TFrmEngView::FillWarnings()
{
    QListWidget* list = FWarnings->ListBox();
    list->clear();
    const TStrings& warnings = FEngDocument->Warnings();
    for (int i = 0; i < warnings.Count(); ++i) {
        auto* item = new QListWidgetItem(QString::fromStdString(warnings.Strings(i)), list);
        // The line number travels with the item, so a double click needs no lookup by row, and the
        // notes can follow the warnings in the same list.
        item->setData(Qt::UserRole, FEngDocument->WarningLine(i));
    }
    const std::vector<TReadNote>& notes = FEngDocument->Notes();
    FShowNotes->setVisible(!notes.empty());
    if (FShowNotes->isChecked())
        for (const TReadNote& note : notes) {
            // A note from an included file names it; its line is not one of the text view's.
            const bool own = note.FileName.empty();
            const QString text = QString::fromStdString(note.Text);
            auto* item = new QListWidgetItem(
                own ? text : QFileInfo(QString::fromStdString(note.FileName)).fileName() + QStringLiteral(": ") + text,
                list);
            item->setData(Qt::UserRole, own ? note.Line : 0);
        }
    // Notes count even while they are not listed. Otherwise a document with notes but no warnings
    // would hide the whole panel, including the check box that brings them up.
    const bool hasItems = list->count() > 0 || !notes.empty();
    // The two are equal exactly when the state is wrong: hidden with something to show, or shown
    // with nothing. Only then is the visibility touched.
    if (FWarnings->isHidden() == hasItems)
        FWarnings->setVisible(hasItems);
}

void TFrmEngView::WarningsVisibleChanging(bool visible)
{
    // Changes made by the program under a guard are not passed on; only the others reach the main
    // window.
    if (FUpdating > 0)
        return;
    SendMessage(FEngDocument->Manager().MainWindow(), PM_NOTIFYMAIN, nmWarningsShown, visible ? 1 : 0);
}

// Asks for the explicit hidden state, because isVisible would also be false while the editor
// window itself is not shown.
bool TFrmEngView::WarningsVisible() const { return !FWarnings->isHidden(); }

void TFrmEngView::WarningsDblClick(int row)
{
    // The item is null for a row outside the list. Without a text view hook a double click has no
    // effect.
    const QListWidgetItem* item = FWarnings->ListBox()->item(row);
    if (!item || !GShowTextView)
        return;
    GShowTextView(*this, item->data(Qt::UserRole).toInt());
}
