/*
 * Wraps a plain list widget in a dockable panel. Item calls go straight to the inner list, while
 * docking uses the stored area, so the panel can be given its edge before it has a window.
 */
#include "components/DockListBox.h"

#include <QListWidget>
#include <QMainWindow>

TDockListBox::TDockListBox(const QString& title, QWidget* parent) : QDockWidget(title, parent), FList(new QListWidget(this))
{
    setWidget(FList);
    setAllowedAreas(Qt::AllDockWidgetAreas);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
}

TDockListBox::~TDockListBox() = default;

void TDockListBox::AddItem(const std::string& text) { FList->addItem(QString::fromStdString(text)); }

void TDockListBox::Clear() { FList->clear(); }

int TDockListBox::Count() const { return FList->count(); }

std::string TDockListBox::Item(int index) const
{
    const QListWidgetItem* item = FList->item(index);
    return item ? item->text().toStdString() : std::string();
}

void TDockListBox::SetAlignment(Qt::DockWidgetArea area)
{
    // The area is always stored, but a panel that floats or has no main window as parent moves
    // only at the next DockInto.
    FAlignment = area;
    if (auto* window = qobject_cast<QMainWindow*>(parentWidget()); window && !isFloating())
        window->addDockWidget(FAlignment, this);
}

void TDockListBox::DockInto(QMainWindow& window)
{
    window.addDockWidget(FAlignment, this);
}

void TDockListBox::setVisible(bool visible)
{
    // The handler runs before the base call, so it still sees the old state; a call that changes
    // nothing is not reported.
    if (visible != isVisible() && FOnVisibleChanging)
        FOnVisibleChanging(*this, visible);
    QDockWidget::setVisible(visible);
}
