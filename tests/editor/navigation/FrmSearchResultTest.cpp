/*
 * Drives the search result dialog with made-up hits and checks what it shows and returns. The
 * dialog cuts the hits into ranges of ten, and the two buttons move between ranges, each enabled
 * only while there is a range on its side. A click on a listed hit accepts the dialog and leaves
 * that hit's id in ChosenSimId, while rejecting leaves it 0.
 */
#include "editor/navigation/FrmSearchResult.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <string>

namespace {

// Hit i gets the path number i and the id 100 + i, so a row can be traced to its id: hit 13 is
// "Wagon | Param13" with id 113. No id is 0, the value that means nothing was chosen.
TSearchHits Hits(int count)
{
    TSearchHits hits;
    for (int i = 1; i <= count; ++i) {
        char path[32];
        std::snprintf(path, sizeof path, "Wagon | Param%02d", i);
        hits.Add(path, 100 + i);
    }
    return hits;
}

void Click(QWidget* widget, QPoint pos)
{
    const QPointF local(pos);
    const QPointF global(widget->mapToGlobal(pos));
    // The button state is the one after the event: left is held after the press, and nothing is
    // held after the release.
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

std::string Text(const QLabel* label) { return label->text().toStdString(); }

TEST(FrmSearchResult, TwentyFiveHitsInRangesOfTen)
{
    TFrmSearchResult window("Param*", Hits(25));
    EXPECT_EQ(window.windowTitle().toStdString(), "Výsledky hledání");
    EXPECT_EQ(Text(window.Heading()), "Vyhledávání <Param*> zjistilo 25 výskyt(ů)");
    EXPECT_EQ(Text(window.RangeLabel()), "Výsledky 1 až 10");
    ASSERT_EQ(window.List()->count(), 10);
    EXPECT_EQ(window.List()->item(0)->text().toStdString(), "Wagon | Param01");
    EXPECT_TRUE(window.BtnForward()->isEnabled());
    EXPECT_FALSE(window.BtnBack()->isEnabled());

    window.BtnForward()->click();
    EXPECT_EQ(Text(window.RangeLabel()), "Výsledky 11 až 20");
    EXPECT_EQ(window.List()->item(0)->text().toStdString(), "Wagon | Param11");
    EXPECT_TRUE(window.BtnForward()->isEnabled());
    EXPECT_TRUE(window.BtnBack()->isEnabled());

    window.BtnForward()->click();
    // The last range is cut at the hit count: it starts at 21 and would run to 30, but ends at 25,
    // leaving five rows.
    EXPECT_EQ(window.First(), 21);
    EXPECT_EQ(window.Last(), 25);
    EXPECT_EQ(Text(window.RangeLabel()), "Výsledky 21 až 25");
    ASSERT_EQ(window.List()->count(), 5);
    EXPECT_EQ(window.List()->item(4)->text().toStdString(), "Wagon | Param25");
    EXPECT_FALSE(window.BtnForward()->isEnabled());
    EXPECT_TRUE(window.BtnBack()->isEnabled());

    window.BtnBack()->click();
    window.BtnBack()->click();
    EXPECT_EQ(window.First(), 1);
    EXPECT_EQ(window.Last(), 10);
    EXPECT_FALSE(window.BtnBack()->isEnabled());
}

TEST(FrmSearchResult, FewHitsOneRange)
{
    TFrmSearchResult window("Mass", Hits(1));
    EXPECT_EQ(Text(window.Heading()), "Vyhledávání <Mass> zjistilo 1 výskyt(ů)");
    EXPECT_EQ(Text(window.RangeLabel()), "Výsledky 1 až 1");
    EXPECT_FALSE(window.BtnForward()->isEnabled());
    EXPECT_FALSE(window.BtnBack()->isEnabled());

    // Exactly ten hits fill one range, so forward must stay disabled instead of leading to an
    // empty second range.
    TFrmSearchResult ten("x", Hits(10));
    EXPECT_EQ(Text(ten.RangeLabel()), "Výsledky 1 až 10");
    EXPECT_FALSE(ten.BtnForward()->isEnabled());
}

TEST(FrmSearchResult, ClickingAHitChoosesItsSimId)
{
    TFrmSearchResult window("Param*", Hits(25));
    window.show();
    window.BtnForward()->click();
    QListWidget* list = window.List();
    // Row 2 of the second range is hit 10 + 3 = 13, so its id is 113. An id taken from the row
    // alone would give 103.
    const QRect third = list->visualItemRect(list->item(2));
    Click(list->viewport(), third.center());
    EXPECT_EQ(window.ChosenSimId(), 113);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_FALSE(window.isVisible());
}

TEST(FrmSearchResult, ClosingOtherwiseChoosesNothing)
{
    TFrmSearchResult window("Param*", Hits(3));
    window.show();
    window.reject();
    EXPECT_EQ(window.ChosenSimId(), 0);
    EXPECT_EQ(window.result(), QDialog::Rejected);
}

}  // namespace
