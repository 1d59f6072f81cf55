// A list box that docks at an edge of its main window (the bottom unless
// told otherwise) and tells before it is shown or hidden.
#pragma once

#include "panelkit_export.h"

#include <QDockWidget>

#include <functional>
#include <string>

class QListWidget;
class QMainWindow;

class PANELKIT_EXPORT TDockListBox : public QDockWidget {
    Q_OBJECT
public:
    using TVisibleChangingEvent = std::function<void(TDockListBox& sender, bool visible)>;

    explicit TDockListBox(const QString& title = QString(), QWidget* parent = nullptr);
    ~TDockListBox() override;

    QListWidget* ListBox() const { return FList; }
    void AddItem(const std::string& text);
    void Clear();
    int Count() const;
    std::string Item(int index) const;

    // The edge the list asks its dock site for.
    Qt::DockWidgetArea Alignment() const { return FAlignment; }
    void SetAlignment(Qt::DockWidgetArea area);
    // Docks the list into the window at its alignment.
    void DockInto(QMainWindow& window);

    // Called before the visibility changes, with the new state.
    void SetOnVisibleChanging(TVisibleChangingEvent handler) { FOnVisibleChanging = std::move(handler); }
    void setVisible(bool visible) override;

private:
    QListWidget* FList;
    Qt::DockWidgetArea FAlignment = Qt::BottomDockWidgetArea;
    TVisibleChangingEvent FOnVisibleChanging;
};
