/*
 * Checks a colour dialog that adds an alpha value to the colour and shows it in both a slider and
 * an edit. The packed colour holds alpha in the top byte, then blue, green and red. Setting the
 * colour, moving the slider or typing must leave slider, edit and packed value in agreement.
 */
#include "editor-controls/AlphaClrDlg.h"

#include "common/WidgetTestSupport.h"

#include <QLineEdit>
#include <QSlider>
#include <QTimer>

#include <gtest/gtest.h>

TEST(AlphaColorDialog, ColourWithAlphaInTheTopByteSetsSliderEditAndReadsBack)
{
    TAlphaColorDialog dialog;
    // 0x80 is alpha 128; the rest splits into blue 0x12, green 0x34 and red 0x56.
    dialog.SetColor(0x80123456);
    EXPECT_EQ(dialog.GetSliderPos(), 128);
    EXPECT_EQ(dialog.AlphaEdit()->text(), "128");
    EXPECT_EQ(dialog.Color(), 0x80123456u);
    // Red in the lowest byte, as the system's colour order has it.
    EXPECT_EQ(dialog.currentColor(), QColor(0x56, 0x34, 0x12));

    dialog.AlphaSlider()->setValue(200);
    EXPECT_EQ(dialog.AlphaEdit()->text(), "200");
    // 200 is 0xC8, and the three colour bytes stay as they were.
    EXPECT_EQ(dialog.Color(), 0xC8123456u);
}

TEST(AlphaColorDialog, TypedAlphaIsClampedByTheSliderAndLettersAreDropped)
{
    TAlphaColorDialog dialog;
    QLineEdit* edit = dialog.AlphaEdit();
    edit->selectAll();
    widgettest::Type(edit, "300");
    EXPECT_EQ(dialog.GetSliderPos(), 255);
    EXPECT_EQ(edit->text(), "255");
    EXPECT_EQ(dialog.Color() >> 24, 255u);

    edit->selectAll();
    widgettest::Type(edit, "4");
    EXPECT_EQ(dialog.GetSliderPos(), 4);
    // The letters leave the 4 in place, so the 2 typed next is appended to it and gives 42.
    widgettest::Type(edit, "ab");
    EXPECT_EQ(edit->text(), "4");
    EXPECT_EQ(dialog.GetSliderPos(), 4);
    widgettest::Type(edit, "2");
    EXPECT_EQ(edit->text(), "42");
    EXPECT_EQ(dialog.Color() >> 24, 42u);
}

TEST(AlphaColorDialog, ExecuteTellsConfirmationFromCancelling)
{
    TAlphaColorDialog dialog;
    dialog.SetColor(0x10FF0000);
    // Execute blocks until the dialog closes, so the answer is queued beforehand and runs once the
    // dialog's event loop has started.
    QTimer::singleShot(0, &dialog, [&] { dialog.accept(); });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Color(), 0x10FF0000u);
    QTimer::singleShot(0, &dialog, [&] { dialog.reject(); });
    EXPECT_FALSE(dialog.Execute());
}
