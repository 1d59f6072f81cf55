// The base of document windows: a top-level window below the main window
// that carries its document's caption, keeps an entry in the main window's
// window menu, makes its document the active one when activated and closes
// through the document manager.
#pragma once

#include "corvaneeditor_export.h"
#include "documents/DocManager.h"

#include <QMainWindow>
#include <QPointer>

#include <string>
#include <vector>

class QAction;
class QUndoStack;
class TActionList;

class CORVANEEDITOR_EXPORT TView : public QMainWindow, public TDocView {
    Q_OBJECT
public:
    // Placed at the document manager's next window position; `owner` is the main window.
    TView(TDocument& document, QWidget* owner);
    ~TView() override;

    TDocument* Document() const { return FDocument; }
    QAction* WindowMenuEntry() const { return FMenuEntry; }
    // The window's own commands.
    TActionList* ViewActions() const { return FActions; }

    void SetViewCaption(const std::string& caption) override;
    // The document's caption, without the title's modified marker.
    QString Caption() const { return FCaption; }
    // The title's "*" follows the document's modified flag; run when idle.
    void UpdateModifiedMarker();
    void BringViewToFront() override;
    void DocumentClosing() override;
    LRESULT HandleMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

    // The window became the active one: its document becomes the active
    // document, and when that changed the main window hears of it.
    void Activated();
    // Whether the window's warnings list is showing.
    virtual bool WarningsVisible() const { return false; }
    // The window's undo history, or none for windows without edits.
    virtual QUndoStack* UndoStack() const { return nullptr; }
    // Files dropped onto the window: the main window opens them.
    void OpenDroppedFiles(const std::vector<std::string>& fileNames);
    // A maximised document window fills the screen below the main window.
    QRect MaximizedGeometry() const;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Files dropped onto the window go to the main window to be opened.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    TMessageTarget* MainWindow() const { return FMainWindow; }

private:
    int MainWindowHeight() const;

    TDocument* FDocument;
    TMessageTarget* FMainWindow;
    TActionList* FActions;
    QPointer<QAction> FMenuEntry;
    QString FCaption;
};
