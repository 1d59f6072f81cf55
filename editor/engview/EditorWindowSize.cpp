#include "editor/engview/EditorWindowSize.h"

#include "editor/app/Application.h"
#include "support/Registry.h"
#include "support/Settings.h"

#include <QRect>
#include <QDockWidget>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace {

TSettings* SizeSettingsOverride = nullptr;

TSettings* SizeSettings() { return SizeSettingsOverride ? SizeSettingsOverride : Settings(); }

constexpr const char* WidthValue = "EditorWidth";
constexpr const char* HeightValue = "EditorHeight";
constexpr const char* FitKeyValue = "EditorFitKey";
constexpr const char* FitWidthValue = "EditorFitWidth";
constexpr const char* FitHeightValue = "EditorFitHeight";

QString GFitKey;
QSize GFitSize;

QString FullFitKey(const QWidget& window, const QString& key)
{
    const QScreen* screen = window.screen();
    // The first field names the way pages are measured: a size kept by a
    // build that measured otherwise is measured again.
    return QStringLiteral("2|%1|%2|%3|%4|%5|%6")
        .arg(QString::fromLatin1(qVersion()), window.style()->name(), window.font().toString(),
             QString::number(screen ? screen->logicalDotsPerInch() : 0), QString::number(window.devicePixelRatioF()),
             key);
}

// How much wider than its hint a grid must be to show all its columns.
int GridShortfall(const QTableView& grid)
{
    int columns = 0;
    for (int i = 0; i < grid.horizontalHeader()->count(); ++i)
        if (!grid.isColumnHidden(i))
            columns += grid.columnWidth(i);
    const int rowHeader = grid.verticalHeader()->isVisible() ? grid.verticalHeader()->width() : 0;
    const int needed = columns + rowHeader + 2 * grid.frameWidth() + grid.verticalScrollBar()->sizeHint().width();
    return std::max(0, needed - grid.sizeHint().width());
}

// What a page needs: a scrolling page its whole content, any other its own
// hint; grids that would cut their columns widen it.
QSize PageNeeds(const QWidget& page)
{
    const QWidget* content = &page;
    int frame = 0;
    if (const auto* box = qobject_cast<const QScrollArea*>(&page); box && box->widget()) {
        content = box->widget();
        frame = 2 * box->frameWidth();
    }
    QSize needed = content->sizeHint().expandedTo(content->minimumSizeHint()) + QSize(frame, frame);
    int shortfall = 0;
    for (const QTableView* grid : content->findChildren<const QTableView*>())
        shortfall = std::max(shortfall, GridShortfall(*grid));
    return needed + QSize(shortfall, 0);
}

}  // namespace

void SetEditorSizeSettings(TSettings* settings) { SizeSettingsOverride = settings; }

QSize RememberedEditorSize()
{
    TSettings* settings = SizeSettings();
    if (!settings)
        return {};
    TRegistry registry;
    if (!registry.OpenKeyReadOnly(settings->AppKey()) || !registry.ValueExists(WidthValue) || !registry.ValueExists(HeightValue))
        return {};
    try {
        const QSize size(registry.ReadInteger(WidthValue), registry.ReadInteger(HeightValue));
        return size.width() > 0 && size.height() > 0 ? size : QSize();
    } catch (const std::exception&) {
        // An unreadable value is as good as none: the window takes its fitting size.
        return {};
    }
}

void RememberEditorSize(const QSize& size)
{
    TSettings* settings = SizeSettings();
    if (!settings || !size.isValid())
        return;
    TRegistry registry;
    if (!registry.OpenKey(settings->AppKey(), true))
        return;
    registry.WriteInteger(WidthValue, size.width());
    registry.WriteInteger(HeightValue, size.height());
}

QSize KnownFittingEditorSize(const QWidget& window, const QString& key)
{
    // Without settings every window measures its own pages.
    TSettings* settings = SizeSettings();
    if (!settings)
        return {};
    const QString full = FullFitKey(window, key);
    if (GFitSize.isValid() && GFitKey == full)
        return GFitSize;
    TRegistry registry;
    if (!registry.OpenKeyReadOnly(settings->AppKey()) || !registry.ValueExists(FitKeyValue) ||
        !registry.ValueExists(FitWidthValue) || !registry.ValueExists(FitHeightValue))
        return {};
    try {
        if (QString::fromStdString(registry.ReadString(FitKeyValue)) != full)
            return {};
        const QSize size(registry.ReadInteger(FitWidthValue), registry.ReadInteger(FitHeightValue));
        if (size.width() <= 0 || size.height() <= 0)
            return {};
        GFitKey = full;
        GFitSize = size;
        return size;
    } catch (const std::exception&) {
        return {};
    }
}

void KeepFittingEditorSize(const QWidget& window, const QString& key, const QSize& size)
{
    TSettings* settings = SizeSettings();
    if (!settings || !size.isValid())
        return;
    GFitKey = FullFitKey(window, key);
    GFitSize = size;
    TRegistry registry;
    if (!registry.OpenKey(settings->AppKey(), true))
        return;
    registry.WriteString(FitKeyValue, GFitKey.toStdString());
    registry.WriteInteger(FitWidthValue, size.width());
    registry.WriteInteger(FitHeightValue, size.height());
}

void ForgetFittingEditorSize()
{
    GFitKey.clear();
    GFitSize = QSize();
}

QSize FittingEditorSize(const QWidget& window, const QWidget& pageArea, const QWidget* const* pages, int count)
{
    QSize needed;
    for (int i = 0; i < count; ++i)
        if (pages[i])
            needed = needed.expandedTo(PageNeeds(*pages[i]));
    // Whatever the window shows around the page area (page title, warnings,
    // frames) comes on top of the largest page.
    QSize around = (window.sizeHint() - pageArea.sizeHint()).expandedTo(QSize(0, 0));
    // A docked list that is still hidden (the warnings, shown once a file
    // has any) takes its room below the page when it comes, together with
    // the handle that parts it from the page.
    const int handle = window.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, &window);
    for (const QDockWidget* dock : window.findChildren<const QDockWidget*>())
        if (dock->isHidden() && !dock->isFloating())
            around.rheight() += dock->sizeHint().height() + handle;
    return needed + around;
}

QSize BoundedEditorSize(const QSize& wanted, const QRect& available, const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QSize decoration = frame.size() - window.size();
    const int left = std::max(frame.left(), available.left());
    const int top = std::max(frame.top(), available.top());
    const int width = available.right() + 1 - left - decoration.width();
    const int height = available.bottom() + 1 - top - decoration.height();
    return wanted.boundedTo(QSize(std::max(width, 200), std::max(height, 150)));
}
