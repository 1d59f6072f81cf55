/*
 * Exercises the panel widgets and drawing helpers through their public calls and reads the outcome
 * back from widget state, recorded callbacks or single pixels. Callbacks are lambdas that write to
 * locals of the same test, so those locals have to live as long as the widget can call back.
 * Drawing goes into an in-memory image with a known background, which makes a pixel left alone as
 * telling as a painted one.
 */
#include "common/WidgetTestSupport.h"
#include "components/BareWindow.h"
#include "components/DockListBox.h"
#include "components/Picasso.h"
#include "components/VerticalLabel.h"
#include "components/XPControls.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMainWindow>
#include <QRadioButton>

namespace {

class PanelsTest : public widgettest::WidgetTest {};

TEST_F(PanelsTest, GroupBoxGivesItsControlsItsEnabledState)
{
    TXPGroupBox box("Brzda");
    auto* direct = new QLineEdit(&box);
    auto* inner = new TXPGroupBox("inner", &box);
    auto* nested = new QLineEdit(inner);
    // Switched off on its own before the group is, because plain Qt keeps such a child disabled
    // when its parent is enabled again; the group box is expected to override that.
    direct->setEnabled(false);

    box.setEnabled(false);
    EXPECT_FALSE(direct->isEnabled());
    EXPECT_FALSE(nested->isEnabled());
    box.setEnabled(true);
    // Also the field that had been switched off on its own comes back.
    EXPECT_TRUE(direct->isEnabled());
    EXPECT_TRUE(inner->isEnabled());
    EXPECT_TRUE(nested->isEnabled());
}

TEST_F(PanelsTest, RadioGroupKeepsItsIndexAndReportsClicks)
{
    TXPRadioGroup group("Typ");
    group.SetItems({"Elektrická", "Dieselová", "Parní"});
    group.SetColumns(2);
    EXPECT_EQ(group.ItemIndex(), -1);
    int clicks = 0;
    group.SetOnClick([&](TXPRadioGroup&) { ++clicks; });
    // Going through the real button makes one action update the index and fire the handler once.
    group.Button(2)->click();
    EXPECT_EQ(group.ItemIndex(), 2);
    EXPECT_EQ(clicks, 1);
    group.SetItemIndex(0);
    EXPECT_TRUE(group.Button(0)->isChecked());
    group.SetItemIndex(-1);
    EXPECT_FALSE(group.Button(0)->isChecked());
    // Index 7 is past the three items, and the group then reads -1 rather than being clamped to
    // the last item, 2.
    group.SetItemIndex(7);
    EXPECT_EQ(group.ItemIndex(), -1);
}

TEST_F(PanelsTest, CustomControlBorderFollowsStyleAndSwitches)
{
    TXPCustomControl control;
    EXPECT_TRUE(control.Themed());
    control.SetVisualStyle(false);
    EXPECT_FALSE(control.Themed());
    EXPECT_EQ(control.frameShape(), QFrame::WinPanel);
    control.SetBorderStyle(bsNone);
    EXPECT_EQ(control.frameShape(), QFrame::NoFrame);
    // Without a frame the contents fill the whole widget; a leftover frame width would make
    // contentsRect smaller than rect.
    EXPECT_EQ(control.contentsRect(), control.rect());
}

TEST_F(PanelsTest, DockListBoxDocksAtTheBottomAndTellsBeforeVisibilityChanges)
{
    QMainWindow window;
    auto* list = new TDockListBox("Hlášení", &window);
    list->DockInto(window);
    EXPECT_EQ(window.dockWidgetArea(list), Qt::BottomDockWidgetArea);
    // A child widget counts as visible only when its window is shown, so without this the recorded
    // isVisible values would mean nothing.
    window.show();
    std::vector<std::pair<bool, bool>> calls;  // new state, state at the time of the call
    list->SetOnVisibleChanging([&](TDockListBox& sender, bool visible) { calls.emplace_back(visible, sender.isVisible()); });
    list->AddItem("[Varování] text");
    list->close();
    list->show();
    // The list is already visible here, so this call must not reach the handler: close and the
    // first show account for the two recorded calls.
    list->show();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], std::make_pair(false, true));
    EXPECT_EQ(calls[1], std::make_pair(true, false));
    EXPECT_EQ(list->Item(0), "[Varování] text");
}

TEST_F(PanelsTest, VerticalLabelMeasuresWithSidesSwapped)
{
    TVerticalLabel label("Tažná síla");
    const QSize text = label.fontMetrics().size(Qt::TextSingleLine, "Tažná síla");
    // Text width becomes label height and text height becomes label width, each with 2 pixels
    // added.
    EXPECT_EQ(label.size(), QSize(text.height() + 2, text.width() + 2));
    EXPECT_GT(label.height(), label.width());
}

TEST_F(PanelsTest, BareWindowHoldsPaintingWhileUpdating)
{
    TBareWindow window;
    window.resize(20, 20);
    int erased = 0, painted = 0;
    window.SetOnEraseBkgnd([&](TBareWindow&, QPainter&) { ++erased; });
    window.SetOnPaint([&](TBareWindow&, QPainter&) { ++painted; });
    QImage target(20, 20, QImage::Format_ARGB32);
    window.BeginUpdate();
    // Rendered between BeginUpdate and EndUpdate, this calls neither handler: after the next
    // render both counters stand at 1, not 2.
    window.render(&target);
    EXPECT_EQ(painted, 0);
    window.EndUpdate();
    window.render(&target);
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(erased, 1);
    // A transparent window skips the erase handler but still paints, so only the paint counter
    // moves on.
    window.SetTransparent(true);
    window.render(&target);
    EXPECT_EQ(erased, 1);
    EXPECT_EQ(painted, 2);
}

TEST_F(PanelsTest, RotatedPictureBoundsAndDrawing)
{
    EXPECT_EQ(CalcRotatedBitmapDimensions(QSize(40, 10), 90), QSize(10, 40));
    EXPECT_EQ(CalcRotatedBitmapDimensions(QSize(40, 10), 0), QSize(40, 10));
    // A square of side 10 turned by 45 degrees spans its diagonal, 14.14, which comes out as 14.
    EXPECT_EQ(CalcRotatedBitmapDimensions(QSize(10, 10), 45), QSize(14, 14));

    QImage picture(4, 2, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    TMemoryCanvas canvas(QSize(10, 10), Qt::white);
    // The 4 by 2 picture becomes 2 wide and 4 high with its bounds starting at the given point.
    // Pixel (1, 3) is red only after turning, and (3, 1) would be red without it.
    DrawRotateBitmap(canvas.Canvas(), QPoint(0, 0), picture, 90);
    const QImage& result = canvas.Image();
    EXPECT_EQ(result.pixelColor(0, 1), QColor(Qt::red));
    EXPECT_EQ(result.pixelColor(1, 3), QColor(Qt::red));
    EXPECT_EQ(result.pixelColor(3, 1), QColor(Qt::white));
}

TEST_F(PanelsTest, AlternateLineAndGripDrawTwoTones)
{
    TMemoryCanvas canvas(QSize(12, 12), Qt::white);
    DrawAlternateLine(canvas.Canvas(), QPoint(0, 0), QPoint(9, 0), Qt::black);
    DrawRasterGrip(canvas.Canvas(), QRect(0, 4, 8, 8), Qt::red, Qt::blue, Qt::Vertical);
    const QImage& image = canvas.Image();
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(1, 0), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(2, 0), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(0, 4), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(2, 6), QColor(Qt::blue));
    // Each channel gains 48 and stops at 255: 250 gives 255 instead of 298, 10 gives 58 and 100
    // gives 148.
    EXPECT_EQ(LightenColor(QColor(250, 10, 100), 48), QColor(255, 58, 148));
}

}  // namespace
