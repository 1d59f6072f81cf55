/*
 * Tests the text view on its own, feeding it parsers over generated text in place of documents. A
 * token list sets the scroll range from its line count, and the tests then read back scroll
 * positions, marked lines and painted pixels. The file box chooses which parser is shown, and
 * refreshing its entries must keep that choice where it can. One test also needs the document
 * manager, through which closing the view reports to the main window.
 */
#include "editor/navigation/FrmTextView.h"

#include "editor/engview/EngViewTestSupport.h"

#include "components/ViewCtrl.h"
#include "documents/DocManager.h"
#include "ParensParser.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using navtest::TParens;

namespace {

// Each line ends in its own break, so the text also ends in one. The number in each line makes the
// lines distinct.
std::string Lines(int count)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "\tMass ( " + std::to_string(i) + "t )\r\n";
    return text;
}

class FrmTextViewTest : public ::testing::Test {
protected:
    // The size is fixed and the pending events are handled before each test, because centring and
    // painting depend on the real height of the viewport.
    void SetUp() override
    {
        FView.resize(600, 400);
        FView.show();
        QApplication::processEvents();
    }
    int ScrollY() const { return FView.ViewCtrl()->GetScrollPos().y(); }

    TFrmTextView FView;
};

TEST_F(FrmTextViewTest, TokenListSetsRangeAndScrollsHome)
{
    TParens parser(Lines(200));
    // Moves away from the top first; otherwise the later check for position 0 would pass even if a
    // new list did not scroll home.
    FView.ViewCtrl()->SetScrollPos(QPoint(0, 50));
    FView.SetTokenList(&parser);
    const int height = FView.LineHeight();
    ASSERT_GT(height, 0);
    EXPECT_EQ(height, QFontMetrics(FView.ViewCtrl()->font()).height());
    EXPECT_EQ(FView.ViewCtrl()->VertScrollRange(), height * parser.LineCount());
    EXPECT_EQ(FView.ViewCtrl()->Increment(), std::max(height, 8));
    EXPECT_EQ(ScrollY(), 0);

    // The same list again changes nothing, not even the scroll position.
    FView.ViewCtrl()->SetScrollPos(QPoint(0, 3 * height));
    FView.SetTokenList(&parser);
    EXPECT_EQ(ScrollY(), 3 * height);

    // No list: nothing to scroll, and the window hides.
    FView.SetTokenList(nullptr);
    EXPECT_EQ(FView.ViewCtrl()->VertScrollRange(), 0);
    EXPECT_EQ(ScrollY(), 0);
    EXPECT_FALSE(FView.isVisible());
}

TEST_F(FrmTextViewTest, ATabMovesTheTextOnToTheNextTabColumn)
{
    // The same word stands with and without a tab, so the glyph's own left margin cancels out when
    // the two ink columns are subtracted.
    TParens parser("\tMass\r\nMass\r\n");
    FView.SetTokenList(&parser);
    QWidget* canvas = FView.ViewCtrl()->viewport();
    QImage shot(canvas->size(), QImage::Format_RGB32);
    canvas->render(&shot);
    const int height = FView.LineHeight();
    // The far right of the first line lies beyond its short text, so this pixel gives the plain
    // background to compare with.
    const QRgb background = shot.pixel(shot.width() - 1, height / 2);
    // The first column right of the gutter (32 pixels) with ink in the band of a line.
    const auto firstInk = [&](int line) {
        // Goes column by column and tries the full height of the line in each, so the first hit is
        // the leftmost ink. Returns -1 for a line without ink.
        for (int x = 32; x < shot.width(); ++x)
            for (int y = line * height; y < (line + 1) * height; ++y)
                if (shot.pixel(x, y) != background)
                    return x;
        return -1;
    };
    const int tabbed = firstInk(0);
    const int plain = firstInk(1);
    ASSERT_GE(plain, 0);
    // Four columns of the view's font.
    EXPECT_EQ(tabbed - plain, 4 * QFontMetrics(FView.ViewCtrl()->font()).horizontalAdvance(QLatin1Char('W')));
}

TEST_F(FrmTextViewTest, GotoLineMarksAndCentres)
{
    TParens parser(Lines(400));
    FView.SetTokenList(&parser);
    FView.GotoLine(120);
    EXPECT_EQ(FView.MarkedLine(), 120);
    const int client = FView.ViewCtrl()->viewport()->height();
    EXPECT_EQ(ScrollY(), 120 * FView.LineHeight() - client / 2);

    // The marked line is drawn with the red bar right of the gutter.
    QImage image(FView.ViewCtrl()->viewport()->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter canvas(&image);
        const QPoint scroll = FView.ViewCtrl()->GetScrollPos();
        // PaintLines works in text coordinates. Shifting the painter by the scroll position brings
        // the visible part to the image's origin.
        canvas.translate(-scroll);
        FView.PaintLines(canvas, QRect(scroll, image.size()));
    }
    const int barY = 119 * FView.LineHeight() - ScrollY() + FView.LineHeight() / 2;
    EXPECT_EQ(image.pixel(image.width() - 3, barY), qRgb(255, 0, 0));
    EXPECT_NE(image.pixel(image.width() - 3, barY + 2 * FView.LineHeight()), qRgb(255, 0, 0));
    EXPECT_NE(image.pixel(10, barY), qRgb(255, 0, 0));  // the gutter
}

TEST_F(FrmTextViewTest, CloseHidesAndTellsTheMainWindow)
{
    engviewtest::TMainWindowRecorder main;
    TDocManager& manager = InitDocManager();
    manager.SetMainWindow(&main);
    FView.close();
    EXPECT_FALSE(FView.isVisible());
    ASSERT_EQ(main.Messages.size(), 1u);
    EXPECT_EQ(main.Messages[0].Message, unsigned(PM_NOTIFYMAIN));
    EXPECT_EQ(main.Messages[0].WParam, nmTextViewShown);
    EXPECT_EQ(main.Messages[0].LParam, 0);
    // The recorder is a local object, so the manager must let go of it before it is destroyed.
    manager.SetMainWindow(nullptr);
    DoneDocManager();
}

TEST_F(FrmTextViewTest, StayOnTopKeepsTheMarkedLineInView)
{
    TParens parser(Lines(400));
    FView.SetTokenList(&parser);
    FView.GotoLine(200);
    const int marked = ScrollY();
    // Scrolls away from the marked line, so that finding the old position again proves the view
    // went back to it.
    FView.ViewCtrl()->SetScrollPos(QPoint(0, 0));

    // The popup menu of the drawing surface holds the item.
    QWidget* surface = FView.ViewCtrl()->viewport();
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(50, 50), surface->mapToGlobal(QPoint(50, 50)));
    QApplication::sendEvent(surface, &click);
    auto* popup = qobject_cast<QMenu*>(FView.StayOnTop()->parent());
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(FView.StayOnTop()->text().toStdString(), "Na popředí");
    popup->hide();

    // Qt hides a window when setWindowFlags changes its flags, so the view has to be visible again
    // afterwards with its scroll position restored.
    FView.StayOnTop()->trigger();
    EXPECT_TRUE(FView.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(FView.isVisible());
    EXPECT_EQ(ScrollY(), marked);
    FView.StayOnTop()->trigger();
    EXPECT_FALSE(FView.windowFlags() & Qt::WindowStaysOnTopHint);
}

// Made again for the same document, the list keeps the chosen included file
// by its full name; one no longer included leaves the document's own text.
TEST_F(FrmTextViewTest, RefreshedFilesKeepTheChoiceWhileItIsIncluded)
{
    TParens own(Lines(300));
    TParens saved(Lines(310));
    TParens first(Lines(400));
    TParens second(Lines(500));
    // Each entry holds the name to show, the parser and the full file name. The document's own
    // text comes first and has no full name.
    FView.SetFiles({{"Own.eng", &own, QString()}, {"../A.eng", &first, "/v/A.eng"}, {"../B.eng", &second, "/v/B.eng"}});
    FView.FileBox()->setCurrentIndex(2);
    FView.GotoLine(250);
    const int scroll = ScrollY();
    ASSERT_GT(scroll, 0);

    // B.eng moves from index 2 to 1 and is shown under another name, so neither index nor label
    // can identify it; only "/v/B.eng" still matches. The scroll position stays because its parser
    // is the same.
    FView.RefreshFiles({{"Own.eng", &saved, QString()}, {"../../v/B.eng", &second, "/v/B.eng"}});
    EXPECT_EQ(FView.FileBox()->currentIndex(), 1);
    EXPECT_EQ(FView.TokenList(), &second);
    EXPECT_EQ(ScrollY(), scroll);

    // With B.eng gone the choice falls back to index 0, and the changed token list starts at the
    // top.
    FView.RefreshFiles({{"Own.eng", &saved, QString()}, {"../A.eng", &first, "/v/A.eng"}});
    EXPECT_EQ(FView.FileBox()->currentIndex(), 0);
    EXPECT_EQ(FView.TokenList(), &saved);
    EXPECT_EQ(ScrollY(), 0);
}

}  // namespace
