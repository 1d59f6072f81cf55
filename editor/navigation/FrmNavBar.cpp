/*
 * Shows the pages of one editor window as a tree and turns a selected node into a page switch; a
 * search box below looks up parameters in that window's document. SetView stores the window and
 * RebuildTree fills the tree; a selection change then runs through TreeSelectionChanged to
 * ChooseNode, which switches the page. These paths share FUpdating: while it is above zero,
 * neither rebuilds nor selection changes are acted on, so BeginUpdate and EndUpdate must come in
 * pairs. The search history lives in the combo box and is saved when its order or spelling changes
 * and on destruction.
 */
#include "editor/navigation/FrmNavBar.h"

#include "documents/EngDocument.h"
#include "editor/navigation/FrmSearchResult.h"
#include "editor/navigation/PageHierarchy.h"
#include "model/Engine.h"
#include "model/Wagon.h"
#include "support/ExceptionDisplay.h"
#include "support/MsgDlgs.h"
#include "support/Settings.h"

#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <filesystem>
#include <vector>

namespace {

const TResStringRec SNavBarCaption = {QT_TRANSLATE_NOOP("ResString", "   Navigační lišta")};
const TResStringRec SSearchGroup = {QT_TRANSLATE_NOOP("ResString", " Hledat ")};
const TResStringRec SActSearch = {QT_TRANSLATE_NOOP("ResString", "&Hledej")};
const TResStringRec SStayOnTop = {QT_TRANSLATE_NOOP("ResString", "Jenom na popředí")};
const TResStringRec SNoParameterFound = {QT_TRANSLATE_NOOP("ResString", "Nebyl nalezen žádný parametr.")};

// Both roles have the same value without clashing: one is used on tree items, the other on combo
// box entries.
constexpr int NodePageRole = Qt::UserRole;
constexpr int HistoryLetterRole = Qt::UserRole;

TFrmNavBar* GlobalNavBar = nullptr;

QString Res(const TResStringRec& resource) { return QString::fromStdString(LoadResString(&resource)); }

int NodePage(const QTreeWidgetItem* item)
{
    // A null item and a group node, which carries no page data, both give -1.
    const QVariant page = item ? item->data(0, NodePageRole) : QVariant();
    return page.isValid() ? page.toInt() : -1;
}

// The first node of the tree that shows the page, or none.
QTreeWidgetItem* NodeOfPage(QTreeWidget* tree, int page)
{
    // The iterator walks parents before children, so the topmost node wins when several show the
    // same page.
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (NodePage(*it) == page)
            return *it;
    return nullptr;
}

// Adds the nodes below `parent`; `remember` gets the node of `currentPage`.
void AddNodes(QTreeWidgetItem* parent, const TNavNode& node, int currentPage, QTreeWidgetItem*& remember)
{
    for (const TNavNode& child : node.Children) {
        auto* item = new QTreeWidgetItem(parent, QStringList(QString::fromStdString(child.Title)));
        if (child.Page >= 0) {
            item->setData(0, NodePageRole, child.Page);
            // The first match is kept, which is the same node NodeOfPage would find.
            if (child.Page == currentPage && !remember)
                remember = item;
        }
        AddNodes(item, child, currentPage, remember);
    }
}

// Holds the update count up for a scope, also across early returns and exceptions. It lowers the
// count directly, so unlike EndUpdate it starts no rebuild on reaching zero. A copy would lower
// the count twice for one increment, hence no copying.
class TUpdateCounter {
public:
    explicit TUpdateCounter(int& counter) : FCounter(counter) { ++FCounter; }
    ~TUpdateCounter() { --FCounter; }
    TUpdateCounter(const TUpdateCounter&) = delete;
    TUpdateCounter& operator=(const TUpdateCounter&) = delete;

private:
    int& FCounter;
};

}  // namespace

TFrmNavBar* FrmNavBar() { return GlobalNavBar; }
void SetFrmNavBar(TFrmNavBar* bar) { GlobalNavBar = bar; }

// The settings are kept as a plain pointer and used again in the destructor, so they must outlive
// the bar.
TFrmNavBar::TFrmNavBar(TSettings* settings, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), FSettings(settings)
{
    setObjectName("FrmNavBar");
    setWindowTitle(Res(SNavBarCaption));
    resize(222, 480);

    FTree = new QTreeWidget(this);
    FTree->setObjectName("TreeView1");
    FTree->setHeaderHidden(true);
    FTree->setColumnCount(1);
    FTree->setIndentation(19);
    FTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTree->setSelectionMode(QAbstractItemView::SingleSelection);
    FTree->setMouseTracking(true);
    FTree->viewport()->setAttribute(Qt::WA_Hover);

    auto* group = new QGroupBox(Res(SSearchGroup), this);
    FCbxSearch = new QComboBox(group);
    FCbxSearch->setObjectName("CbxSearch");
    // Must come before the completer and line edit are used below, as a combo box has them only
    // while editable.
    FCbxSearch->setEditable(true);
    // RememberPattern orders the entries itself; the combo box must not add the text on Return as
    // well.
    FCbxSearch->setInsertPolicy(QComboBox::NoInsert);
    FCbxSearch->setEnabled(false);
    // The list drops down with the entries that fit what is typed.
    FCbxSearch->completer()->setCompletionMode(QCompleter::PopupCompletion);
    FCbxSearch->completer()->setCaseSensitivity(Qt::CaseInsensitive);

    FActSearch = new QAction(Res(SActSearch), this);
    FActSearch->setObjectName("ActSearch");
    FActSearch->setShortcut(QKeySequence(Qt::Key_F3));
    FActSearch->setShortcutContext(Qt::WindowShortcut);
    FActSearch->setEnabled(false);
    // The F3 shortcut works only once the action belongs to a widget of the window.
    addAction(FActSearch);
    connect(FActSearch, &QAction::triggered, this, [this] { ActSearchExecute(); });

    FBtnSearch = new QPushButton(FActSearch->text(), group);
    FBtnSearch->setDefault(true);
    FBtnSearch->setEnabled(false);
    connect(FBtnSearch, &QPushButton::clicked, FActSearch, &QAction::trigger);
    // The button copies the action's state, so RebuildTree only has to switch the action.
    connect(FActSearch, &QAction::changed, FBtnSearch, [this] { FBtnSearch->setEnabled(FActSearch->isEnabled()); });
    // Return in the combo box searches, as the default button would.
    connect(FCbxSearch->lineEdit(), &QLineEdit::returnPressed, FActSearch, &QAction::trigger);

    auto* groupLayout = new QHBoxLayout(group);
    groupLayout->addWidget(FCbxSearch, 1);
    groupLayout->addWidget(FBtnSearch);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FTree, 1);
    layout->addWidget(group);

    FPopup = new QMenu(this);
    FStayOnTop = FPopup->addAction(Res(SStayOnTop));
    FStayOnTop->setCheckable(true);
    connect(FStayOnTop, &QAction::triggered, this, [this] { StayOnTopClick(); });

    connect(FTree, &QTreeWidget::itemSelectionChanged, this, [this] { TreeSelectionChanged(); });

    LoadSearchHistory();
}

TFrmNavBar::~TFrmNavBar()
{
    // The combo box still exists here; child widgets are deleted later, by the base class
    // destructor.
    SaveSearchHistory();
    // Both registrations are cleared only if they still name this bar, so a successor stays
    // registered.
    if (GlobalNavBar == this)
        GlobalNavBar = nullptr;
    if (TFrmEngView::Navigation() == this)
        TFrmEngView::SetNavigation(nullptr);
}

void TFrmNavBar::PlaceWindow(int mainWindowHeight) { move(0, mainWindowHeight + 4); }

LRESULT TFrmNavBar::HandleMessage(unsigned message, WPARAM wParam, LPARAM)
{
    // The parameter must hold a QWidget pointer, since the cast back adjusts nothing. A window of
    // another kind, or 0, becomes null and empties the tree.
    if (message == PM_SETNAVVIEW)
        SetView(qobject_cast<TFrmEngView*>(reinterpret_cast<QWidget*>(wParam)));
    return 0;
}

void TFrmNavBar::SetView(TFrmEngView* view)
{
    // Otherwise the previous window, when renamed or destroyed, would still act on the tree of the
    // new one.
    disconnect(FViewDestroyed);
    disconnect(FViewRenamed);
    FView = view;
    // A window destroyed while shown leaves an empty tree, not a stale one.
    if (view) {
        FViewDestroyed = connect(view, &QObject::destroyed, this, [this] { RebuildTree(); });
        // Saved under another name, the window's caption changes: the root follows.
        FViewRenamed = connect(view, &QWidget::windowTitleChanged, this, [this] {
            // Only the root's text changes, so selection and expanded nodes stay as they are.
            if (FRoot && FView)
                FRoot->setText(0, QString::fromStdString(
                                      std::filesystem::path(FView->EngDocument()->GetFileName()).filename().string()));
        });
    }
    RebuildTree();
}

void TFrmNavBar::RebuildTree()
{
    // A rebuild asked for between BeginUpdate and EndUpdate is put off until EndUpdate brings the
    // count back to zero.
    if (FUpdating > 0)
        return;
    // Another window may use the same page number, so the old one must not make ChooseNode skip
    // the next choice.
    FPageShown = -1;
    FActSearch->setEnabled(false);
    FCbxSearch->setEnabled(false);
    {
        // Clearing changes the selection, which TreeSelectionChanged would otherwise take for a
        // user's choice.
        TUpdateCounter updating(FUpdating);
        FTree->clear();
    }
    // The root was deleted by clear(), so the pointer is dropped before the early return below.
    FRoot = nullptr;
    TFrmEngView* view = FView;
    if (!view || !view->EngDocument())
        return;

    const std::string fileName = std::filesystem::path(view->EngDocument()->GetFileName()).filename().string();
    const TNavNode tree = BuildPageTree(fileName, view->PageMask());
    QTreeWidgetItem* remember = nullptr;
    // Selecting the current page's node below only marks it; the window already shows that page.
    // FPageShown stays at -1.
    TUpdateCounter updating(FUpdating);
    FRoot = new QTreeWidgetItem(FTree, QStringList(QString::fromStdString(tree.Title)));
    AddNodes(FRoot, tree, view->CurrentPage(), remember);
    FTree->expandAll();
    if (remember)
        FTree->setCurrentItem(remember);
    FActSearch->setEnabled(FTree->topLevelItemCount() > 0);
    FCbxSearch->setEnabled(FActSearch->isEnabled());
}

void TFrmNavBar::TreeSelectionChanged()
{
    if (FUpdating > 0)
        return;
    const QList<QTreeWidgetItem*> selected = FTree->selectedItems();
    if (!selected.isEmpty())
        ChooseNode(selected.first());
}

void TFrmNavBar::ChooseNode(QTreeWidgetItem* item)
{
    TFrmEngView* view = FView;
    // A group shows its first page, so that the page and its title never
    // belong to a node the user has left.
    while (item && NodePage(item) < 0 && item->childCount() > 0)
        item = item->child(0);
    // Still -1 if the chain of first children ends without a page; nothing is switched then.
    const int page = item ? NodePage(item) : -1;
    // Choosing a group whose first page is already shown ends here too.
    if (!view || page < 0 || page == FPageShown)
        return;
    // A page built on its first display fills itself, which may rebuild this
    // tree and delete the chosen node: build it first and find the node again.
    if (!view->PageBuilt(page)) {
        view->EnsurePageBuilt(page);
        // If several nodes show the page, selection and title move to the first of them.
        item = NodeOfPage(FTree, page);
        if (!item)
            return;
        // Without the counter this selection would start a second ChooseNode for the same page.
        TUpdateCounter updating(FUpdating);
        FTree->setCurrentItem(item);
    }
    view->SelectPage(page);
    // Set only now, because a rebuild while the page was being built resets it to -1.
    FPageShown = page;
    std::vector<std::string> titles;
    // Climbs from the page to just below the root, putting parents in front: a node B under A
    // gives A, B. The file name in the root stays out of the title.
    for (const QTreeWidgetItem* node = item; node && node != FRoot; node = node->parent())
        titles.insert(titles.begin(), node->text(0).toStdString());
    view->SetPageLabel(QString::fromStdString(JoinPageTitle(titles)));
}

void TFrmNavBar::SelectPage(int page)
{
    QTreeWidgetItem* node = NodeOfPage(FTree, page);
    if (!node)
        return;
    // Selecting a node that is already current sends no signal, so ChooseNode is called directly.
    // This happens after a rebuild, which marks the node without showing its page.
    if (FTree->currentItem() == node && node->isSelected())
        ChooseNode(node);
    else
        FTree->setCurrentItem(node);
}

void TFrmNavBar::SelectPage(TFrmEngView& view, int page)
{
    // The tree holds the nodes of FView only; another window is switched directly and the tree
    // stays as it is.
    if (&view == FView)
        SelectPage(page);
    else
        view.SelectPage(page);
}

// One count serves all windows, so an update in a background window also holds back the tree.
void TFrmNavBar::BeginUpdate(TFrmEngView&) { ++FUpdating; }

void TFrmNavBar::EndUpdate(TFrmEngView&)
{
    // An extra call at zero is ignored. With two nested updates the count goes 2, 1, 0 and the
    // tree is rebuilt once, at 0.
    if (FUpdating > 0 && --FUpdating == 0)
        RebuildTree();
}

void TFrmNavBar::PagesChanged(TFrmEngView& view)
{
    // A window not shown here needs no rebuild, as SetView does one when it becomes active.
    if (&view == FView)
        RebuildTree();
}

void TFrmNavBar::ActSearchExecute()
{
    // Errors are shown here, since an exception must not leave a slot and pass through Qt's event
    // loop.
    try {
        const QString pattern = FCbxSearch->currentText();
        if (pattern.isEmpty())
            return;
        // Done before searching, so a pattern that finds nothing is remembered too.
        RememberPattern(pattern);
        TFrmEngView* view = FView;
        if (!view)
            return;

        const std::string text = pattern.toStdString();
        TSearchHits hits;
        SearchParameters(view->Wagon(), text, hits);
        SearchParameters(view->Engine(), text, hits);
        if (hits.Empty()) {
            MessageResDlg(mtInformation, mbOK, &SNoParameterFound);
            return;
        }
        // 0 means nothing was chosen, as when the result window is cancelled.
        int simId = 0;
        // A single hit is opened at once, but a pattern with wildcards lists even one hit for
        // confirmation.
        if (hits.Count() > 1 || HasWildcards(text)) {
            TFrmSearchResult result(text, hits, this);
            if (result.exec() == QDialog::Accepted)
                simId = result.ChosenSimId();
        } else {
            simId = hits[0].SimId;
        }
        // The result window may have outlived the editor window.
        view = FView;
        if (simId != 0 && view)
            view->ShowParameter(static_cast<TPackedID>(simId));
    } catch (const std::exception& error) {
        ShowException(error);
    }
}

void TFrmNavBar::RememberPattern(const QString& pattern)
{
    // Patterns differing only in case are one entry, which takes the new text.
    QVariant letter;
    const int known = FCbxSearch->findText(pattern, Qt::MatchFixedString);
    // Already on top in the same spelling: neither reordering nor saving is needed.
    if (known == 0 && FCbxSearch->itemText(0) == pattern)
        return;
    // With "brake" and "mass" listed, searching "MASS" finds index 1, removes it and leaves
    // "MASS", "brake". The letter is read first because removal discards it.
    if (known >= 0) {
        letter = FCbxSearch->itemData(known, HistoryLetterRole);
        FCbxSearch->removeItem(known);
    }
    FCbxSearch->insertItem(0, pattern, letter);
    // Removing the old entry may have changed the edit field; this puts the pattern back.
    FCbxSearch->setCurrentIndex(0);
    SaveSearchHistory();
}

void TFrmNavBar::LoadSearchHistory()
{
    if (!FSettings)
        return;
    TStrings history;
    FSettings->LoadSearchHistory(history);
    // addItem files the letter under Qt::UserRole, which is HistoryLetterRole, where the other
    // methods look for it.
    for (int i = 0; i < history.Count(); ++i)
        FCbxSearch->addItem(QString::fromStdString(history.Strings(i)),
                            QVariant(int(TSettings::SearchLetterOf(history.Objects(i)))));
    // Adding to an empty combo box selects the first entry, so the selection and text are cleared
    // to start blank.
    FCbxSearch->setCurrentIndex(-1);
    FCbxSearch->clearEditText();
}

void TFrmNavBar::SaveSearchHistory()
{
    if (!FSettings)
        return;
    TStrings history;
    for (int i = 0; i < FCbxSearch->count(); ++i) {
        const QVariant letter = FCbxSearch->itemData(i, HistoryLetterRole);
        // An entry without a letter, such as a new pattern, is passed with a null object.
        void* object = letter.isValid() ? TSettings::SearchLetterObject(static_cast<char>(letter.toInt())) : nullptr;
        history.Add(FCbxSearch->itemText(i).toStdString(), object);
    }
    FSettings->SaveSearchHistory(history);
    // Takes over the letters the list holds after saving, so the next save passes them on; the
    // second bound keeps the loop inside the list.
    for (int i = 0; i < FCbxSearch->count() && i < history.Count(); ++i)
        FCbxSearch->setItemData(i, QVariant(int(TSettings::SearchLetterOf(history.Objects(i)))), HistoryLetterRole);
}

void TFrmNavBar::contextMenuEvent(QContextMenuEvent* event) { FPopup->popup(event->globalPos()); }

void TFrmNavBar::StayOnTopClick()
{
    // Changing a window flag hides the window, so visibility is read first and restored
    // afterwards.
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, FStayOnTop->isChecked());
    if (visible)
        show();
}
