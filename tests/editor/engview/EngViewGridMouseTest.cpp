// Double clicks on the grids of the editor window, on a cell and on the
// cell's open editor, as a user's mouse sends them.
#include "EngViewTestSupport.h"

#include "components/GridCtrls.h"
#include "editor-controls/FrictionGrid.h"

#include <QApplication>
#include <QMouseEvent>

using namespace engviewtest;

namespace {

// Plays the four events Qt delivers for a real double click: press, release, a double-click event
// in place of the second press, and a last release. sendEvent delivers synchronously and takes no
// ownership, so the events can live on the stack.
void DoubleClick(QWidget* target, QPoint at)
{
    const QPointF local(at);
    const QPointF global(target->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    // On a release the left button is the cause but no longer held, hence LeftButton followed by
    // NoButton.
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
    QMouseEvent twice(QEvent::MouseButtonDblClick, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &twice);
    QMouseEvent last(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &last);
    // Runs what the handlers posted, such as deferred repaints, before the caller looks at the
    // result.
    QApplication::processEvents();
}

class GridMouseTest : public EngViewTest, public ::testing::WithParamInterface<const char*> {};

}  // namespace

TEST_P(GridMouseTest, DoubleClickingACellOrItsEditorKeepsTheWindowWorking)
{
    const std::string fixture = GetParam();
    // Drops the four characters of ".txt": "lights.wag.txt" is opened as "lights.wag".
    TFrmEngView* view = OpenShown(fixture, fixture.substr(0, fixture.size() - 4));
    ASSERT_NE(view, nullptr);
    int tried = 0;
    for (TCustomDataGrid* grid : view->findChildren<TCustomDataGrid*>()) {
        if (qobject_cast<TPopupGrid*>(grid) || !grid->HasData())
            continue;
        const int page = view->PageOf(grid);
        if (page < 0)
            continue;
        view->SelectPage(page);
        QApplication::processEvents();
        // Visibility can be judged only now, after the grid's page was selected and its events
        // ran.
        if (!grid->isVisible() || !grid->isEnabled())
            continue;
        SCOPED_TRACE(grid->objectName().toStdString());
        const int col = grid->FirstDataCol();
        // Row 1 is the first data row, as row 0 holds the headings. The model takes row before
        // column, EditCell below column before row.
        const QRect cell = grid->visualRect(grid->model()->index(1, col));
        DoubleClick(grid->viewport(), cell.center());

        TXInplaceEdit* editor = EditCell(grid, col, 1);
        ASSERT_NE(editor, nullptr);
        // The point is in the editor's own coordinates, two pixels inside its left edge.
        DoubleClick(editor, QPoint(2, editor->height() / 2));
        // Still the same window with the same grid content.
        EXPECT_TRUE(grid->isVisible());
        ++tried;
    }
    // The friction grid is a table of its own kind with Qt's editors.
    for (TFrictionGrid* grid : view->findChildren<TFrictionGrid*>()) {
        view->SelectPage(view->PageOf(grid));
        QApplication::processEvents();
        const QRect cell = grid->visualRect(grid->model()->index(0, 0));
        DoubleClick(grid->viewport(), cell.center());
        // The open editor is found through the focus; the ancestor check keeps the click away from
        // a focused widget outside this grid.
        if (QWidget* editor = QApplication::focusWidget(); editor && grid->isAncestorOf(editor))
            DoubleClick(editor, QPoint(2, editor->height() / 2));
        EXPECT_TRUE(grid->isVisible());
        ++tried;
    }
    // Without this a fixture whose grids were all skipped would pass untested.
    EXPECT_GT(tried, 0) << "no grid with rows in " << fixture;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, GridMouseTest,
                         ::testing::Values("lights.wag.txt", "steam.eng.txt", "diesel.eng.txt",
                                           "friction.wag.txt", "enginepages.eng.txt"),
                         [](const auto& info) {
                             // The test name ends at the first dot, "lights.wag.txt" giving
                             // "lights", because GoogleTest accepts no dots in parameter names.
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });
