// The navigation bar: the page tree of the active editor window, grouped by
// topic, and the wildcard search over the parameter names of its document.
#pragma once

#include "corvaneeditor_export.h"
#include "editor/engview/FrmEngView.h"
#include "editor/navigation/ParamSearch.h"
#include "support/Messages.h"

#include <QPointer>
#include <QWidget>

#include <string>

class QAction;
class QComboBox;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TSettings;

class CORVANEEDITOR_EXPORT TFrmNavBar : public QWidget, public TEngViewNavigation, public TMessageTarget {
    Q_OBJECT
public:
    // Loads the search history from the settings (none: no history kept).
    explicit TFrmNavBar(TSettings* settings, QWidget* parent = nullptr);
    // Writes the search history back.
    ~TFrmNavBar() override;

    // The editor window whose pages are shown, or none.
    void SetView(TFrmEngView* view);
    TFrmEngView* View() const { return FView; }
    void RebuildTree();
    // Selects the first node of the page, which shows it as if chosen.
    void SelectPage(int page);
    // Below the main window.
    void PlaceWindow(int mainWindowHeight);
    // PM_SETNAVVIEW from the main window: WParam is the active document
    // window (an editor window or another kind) or 0.
    LRESULT HandleMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

    // The editor windows' side.
    void SelectPage(TFrmEngView& view, int page) override;
    void BeginUpdate(TFrmEngView& view) override;
    void EndUpdate(TFrmEngView& view) override;
    void PagesChanged(TFrmEngView& view) override;

    // Runs the search for the combo box's text.
    void ActSearchExecute();

    int PageShown() const { return FPageShown; }
    int Updating() const { return FUpdating; }
    QTreeWidget* Tree() const { return FTree; }
    QComboBox* SearchBox() const { return FCbxSearch; }
    QAction* ActSearch() const { return FActSearch; }
    QAction* StayOnTop() const { return FStayOnTop; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void TreeSelectionChanged();
    void ChooseNode(QTreeWidgetItem* item);
    void RememberPattern(const QString& pattern);
    void StayOnTopClick();
    void LoadSearchHistory();
    void SaveSearchHistory();

    TSettings* FSettings;
    QPointer<TFrmEngView> FView;
    QMetaObject::Connection FViewDestroyed;
    QMetaObject::Connection FViewRenamed;
    int FPageShown = -1;
    int FUpdating = 0;
    QTreeWidgetItem* FRoot = nullptr;
    QTreeWidget* FTree;
    QComboBox* FCbxSearch;
    QPushButton* FBtnSearch;
    QAction* FActSearch;
    QMenu* FPopup;
    QAction* FStayOnTop;
};

// The program-wide navigation bar; none before start-up created it.
CORVANEEDITOR_EXPORT TFrmNavBar* FrmNavBar();
CORVANEEDITOR_EXPORT void SetFrmNavBar(TFrmNavBar* bar);
