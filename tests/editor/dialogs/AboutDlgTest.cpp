/*
 * Checks the About dialog and the licence window it belongs with, using licence files written to
 * the test's own folder. Both windows take the path of the licence text and report a problem with
 * it as a message, which the tests read from Shown. A problem must leave the program usable: the
 * dialog still opens with its licence button disabled, and the licence window is not shown at all.
 */
#include "DialogTestSupport.h"

#include "CorvaneVersion.h"
#include "editor/dialogs/AboutDlg.h"
#include "editor/dialogs/FrmGPL.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

namespace dialogtest {
namespace {

class AboutDlgTest : public DialogTest {
protected:
    // Writes the text to the file GPL in the test's folder and returns its path, ready for a
    // window's constructor. The name is the same for each call, so a test has one such file at a
    // time.
    std::string LicenceFile(const std::string& text)
    {
        const std::string file = Folder("GPL");
        testsupport::WriteFile(file, text);
        return file;
    }
};

TEST_F(AboutDlgTest, ShowsTheProgramsOwnNameVersionAndRights)
{
    TAboutDlg dialog(nullptr, LicenceFile("GNU GENERAL PUBLIC LICENSE\n"));
    EXPECT_EQ(dialog.windowTitle(), "Info");
    EXPECT_EQ(dialog.LblName->text().toStdString(), std::string(CORVANE_PRODUCT_NAME) + " V" + CORVANE_VERSION);
    EXPECT_EQ(dialog.LblBuild->text().toStdString(), std::string("Build ") + CORVANE_VERSION);
    // Only the start is compared, which leaves the rest of the line free to change.
    EXPECT_TRUE(dialog.LblRights->text().startsWith("Copyright "));
    EXPECT_TRUE(dialog.LblName->font().bold());
    EXPECT_TRUE(dialog.LblName->font().italic());
    EXPECT_FALSE(dialog.ImgIcon->pixmap().isNull());
    EXPECT_EQ(dialog.BtnClose->text(), "Zavřít");
    EXPECT_TRUE(dialog.BtnClose->isDefault());
    EXPECT_EQ(dialog.BtnGPL->text(), "Číst GPL");
    EXPECT_TRUE(dialog.BtnGPL->isEnabled());
    EXPECT_TRUE(Shown.empty());
}

TEST_F(AboutDlgTest, MissingLicenceTextDisablesItsButtonAfterTheErrorBox)
{
    TAboutDlg dialog(nullptr, Folder("no-such-licence"));
    EXPECT_FALSE(dialog.BtnGPL->isEnabled());
    // Must end the test on failure, because the next line reads the first message.
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_NE(Shown[0].find("no-such-licence"), std::string::npos);
}

TEST_F(AboutDlgTest, LinkLabelIsUnderlinedWhileHot)
{
    TAboutDlg dialog(nullptr, LicenceFile("x"));
    EXPECT_FALSE(dialog.LblThanks->toolTip().isEmpty());
    // Sets the state directly, so the test needs no mouse movement.
    dialog.LblThanks->SetHot(true);
    EXPECT_TRUE(dialog.LblThanks->font().underline());
    EXPECT_EQ(dialog.LblThanks->palette().color(QPalette::WindowText), QColor(Qt::blue));
    dialog.LblThanks->SetHot(false);
    EXPECT_FALSE(dialog.LblThanks->font().underline());
    // Both the underline and the colour have to go back, or the label would keep looking hot.
    EXPECT_NE(dialog.LblThanks->palette().color(QPalette::WindowText), QColor(Qt::blue));
}

TEST_F(AboutDlgTest, LicenceWindowShowsTheTextReadOnly)
{
    TFrmGPL window(nullptr, LicenceFile("GNU GENERAL PUBLIC LICENSE\nVersion 2, June 1991\n"));
    EXPECT_TRUE(window.Loaded());
    EXPECT_EQ(window.windowTitle(), "GNU General Public License");
    EXPECT_TRUE(window.RedGPL->isReadOnly());
    EXPECT_TRUE(window.RedGPL->toPlainText().startsWith("GNU GENERAL PUBLIC LICENSE\nVersion 2"));
    EXPECT_TRUE(Shown.empty());

    // Not full-screen, and with a button that closes it.
    window.show();
    EXPECT_FALSE(window.isMaximized());
    // A platform may have no primary screen; the width is then not compared.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        EXPECT_LT(window.width(), screen->availableGeometry().width());
    }
    // Must end the test on failure, because the button is used right after it.
    ASSERT_NE(window.BtnClose, nullptr);
    EXPECT_EQ(window.BtnClose->text(), "Zavřít");
    window.BtnClose->click();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(AboutDlgTest, LicenceWindowWithoutItsTextReportsAndStaysClosed)
{
    // A missing file and an empty one must behave alike: an empty text counts as not loaded.
    for (const std::string& file : {Folder("missing"), LicenceFile("")}) {
        SCOPED_TRACE(file);
        // Messages add up across the loop, so each case starts again from none.
        Shown.clear();
        TFrmGPL window(nullptr, file);
        EXPECT_FALSE(window.Loaded());
        EXPECT_EQ(Shown.size(), 1u);
        // Returns at once instead of showing an empty window.
        ShowLicenceWindow(nullptr, file);
        // ShowLicenceWindow tries to load the file itself, so it adds a second message to the one
        // from the window above.
        EXPECT_EQ(Shown.size(), 2u);
    }
}

}  // namespace
}  // namespace dialogtest
