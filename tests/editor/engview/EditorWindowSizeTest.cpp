// The size an editor window opens with: every page fits, and a size the user
// gave the last window is the size of the next.
#include "EngViewTestSupport.h"

#include "components/DockListBox.h"
#include "documents/DocManager.h"
#include "editor/engview/EditorWindowSize.h"
#include "editor/engview/EngViewPages.h"
#include "support/Registry.h"
#include "support/Settings.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollArea>
#include <QStackedWidget>
#include <QScrollBar>
#include <QTableView>

#include <memory>

using namespace engviewtest;

namespace {

class EditorWindowSizeTest : public EngViewTest {
protected:
    void SetUp() override
    {
        EngViewTest::SetUp();
        TRegistry::SetRootFile(rrCurrentUser, FDir.File("user.ini"));
        TRegistry::SetRootFile(rrLocalMachine, FDir.File("machine.ini"));
    }
    void TearDown() override
    {
        SetEditorSizeSettings(nullptr);
        EngViewTest::TearDown();
        TRegistry::SetRootFile(rrCurrentUser, {});
        TRegistry::SetRootFile(rrLocalMachine, {});
    }

    static QSize Fitting(TFrmEngView& view)
    {
        // Pages are made when first shown: each is measured with its controls.
        for (int i = 0; i < PageCount; ++i)
            view.EnsurePageBuilt(i);
        const QWidget* pages[PageCount];
        for (int i = 0; i < PageCount; ++i)
            pages[i] = view.Page(i);
        return FittingEditorSize(view, *view.findChild<QStackedWidget*>(), pages, PageCount);
    }
};

// At the fitting size no page scrolls and no grid cuts a column; the window
// opens at that size as far as the screen allows.
TEST_F(EditorWindowSizeTest, EveryPageFitsAtTheOpeningSize)
{
    for (const char* fixture : {"lights.wag.txt", "enginepages.eng.txt", "steam.eng.txt", "diesel.eng.txt"}) {
        SCOPED_TRACE(fixture);
        const std::string name = std::string(fixture).substr(0, std::string(fixture).size() - 4);
        TFrmEngView* view = OpenShown(fixture, name);
        ASSERT_NE(view, nullptr);
        const QSize fitting = Fitting(*view);
        // The test screen is small: the window takes what it leaves, up to the fitting size.
        const QRect available = view->MaximizedGeometry();
        EXPECT_LE(view->width(), fitting.width());
        EXPECT_LE(view->height(), fitting.height());
        EXPECT_GE(view->width(), std::min(fitting.width(), available.right() - view->x() - 20));
        EXPECT_GE(view->height(), std::min(fitting.height(), available.bottom() - view->y() - 40));
        EXPECT_GT(fitting.width(), 737);

        view->resize(fitting);
        for (int page = 0; page < PageCount; ++page) {
            if (!(view->PageMask() & PageBit(page)))
                continue;
            SCOPED_TRACE(page);
            view->SelectPage(page);
            QApplication::processEvents();
            if (auto* box = qobject_cast<QScrollArea*>(view->Page(page))) {
                EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0);
                EXPECT_EQ(box->verticalScrollBar()->maximum(), 0);
            }
            for (QTableView* grid : view->Page(page)->findChildren<QTableView*>()) {
                if (!grid->isVisibleTo(view))
                    continue;
                int columns = 0;
                for (int i = 0; i < grid->horizontalHeader()->count(); ++i)
                    columns += grid->isColumnHidden(i) ? 0 : grid->columnWidth(i);
                EXPECT_LE(columns, grid->viewport()->width()) << grid->objectName().toStdString();
            }
        }
        DocManager()->CloseDocument(FDoc);
        QApplication::processEvents();
    }
}

// The opening size is measured while the warnings list is still hidden; once
// it shows below the pages, the tallest page (the monitoring devices) still
// fits without scrolling.
TEST_F(EditorWindowSizeTest, TheOpeningSizeLeavesRoomForTheWarnings)
{
    std::string text = Fixture("enginepages.eng.txt");
    text.insert(text.find("\tName"), "\tNoSuchToken ( 12 )\n");
    WriteVehicleFile(FDir.File("warned.eng"), text);
    FDoc = dynamic_cast<TEngDocument*>(DocManager()->OpenDocument(FTemplate, FDir.File("warned.eng")));
    ASSERT_NE(FDoc, nullptr);
    auto* view = dynamic_cast<TFrmEngView*>(FDoc->View());
    ASSERT_NE(view, nullptr);
    view->show();
    QApplication::processEvents();
    TDockListBox* warnings = view->WarningsList();
    ASSERT_TRUE(warnings->isVisible());

    const QSize shown = Fitting(*view);
    warnings->hide();
    QApplication::processEvents();
    const QSize hidden = Fitting(*view);
    EXPECT_GE(hidden.height(), shown.height());

    warnings->show();
    view->resize(hidden);
    view->SelectPage(piMonitors);
    QApplication::processEvents();
    ASSERT_EQ(view->size(), hidden);
    auto* box = qobject_cast<QScrollArea*>(view->Page(piMonitors));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0);
}

// A size the user gives a window is kept and the next window opens with it.
TEST_F(EditorWindowSizeTest, TheUsersSizeIsTheSizeOfTheNextWindow)
{
    TSettings settings(FDir.File("Corvane"));
    SetEditorSizeSettings(&settings);
    EXPECT_FALSE(RememberedEditorSize().isValid());

    TFrmEngView* view = OpenShown("freight.wag.txt", "first.wag");
    ASSERT_NE(view, nullptr);
    // Opening is no choice of the user's.
    EXPECT_FALSE(RememberedEditorSize().isValid());
    // Lower than it opened, but no smaller than the window can be.
    const QSize chosen(view->width(), std::max(view->minimumSizeHint().height(), view->height() - 60));
    ASSERT_NE(chosen, view->size());
    view->resize(chosen);
    QApplication::processEvents();
    EXPECT_EQ(RememberedEditorSize(), chosen);
    DocManager()->CloseDocument(FDoc);
    QApplication::processEvents();

    view = OpenShown("freight.wag.txt", "second.wag");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->size(), chosen);
}

}  // namespace
