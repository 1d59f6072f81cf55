/*
 * Checks an edit for file names that resolves its text against folders it asks for by message. The
 * fixture builds a small tree of vehicle and sound folders and registers itself as the source of
 * those folders before an edit is made. Setting a text then decides whether the file is found,
 * what its full path is and which colour the text has. Moving the mouse over the edit can show
 * that path as a hint.
 */
#include "editor-controls/CRVPathEdit.h"

#include "support/Messages.h"

#include "common/WidgetTestSupport.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Answers PM_GETFOLDER as the main window does: folders with a trailing "/".
class TFolders : public TMessageTarget {
public:
    std::string Document, Global;
    LRESULT HandleMessage(unsigned message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != PM_GETFOLDER)
            return 0;
        // Only the request for the global folder is told apart; other values of wParam get the
        // document's folder.
        const std::string& folder = wParam == qfGlobalDir ? Global : Document;
        // The copy includes the terminating zero, while the length returned leaves it out.
        std::memcpy(reinterpret_cast<char*>(lParam), folder.c_str(), folder.size() + 1);
        return static_cast<LRESULT>(folder.size());
    }
};

class CRVPathEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs running at the same time out of each other's tree.
        // What an earlier process with the same id may have left is removed first.
        FRoot = fs::temp_directory_path() / ("crvpathedit" + std::to_string(::getpid()));
        fs::remove_all(FRoot);
        fs::create_directories(FRoot / "Sound");
        fs::create_directories(FRoot / "Trains" / "Trainset" / "Loco1" / "Sound");
        // Lower case here, unlike the Sound folder of Loco1, so the expected paths show which
        // spelling was used.
        fs::create_directories(FRoot / "Trains" / "Trainset" / "Other" / "sound");
        std::ofstream(FRoot / "Sound" / "common.sms") << "x";
        std::ofstream(FRoot / "Trains" / "Trainset" / "Loco1" / "Loco1.s") << "x";
        std::ofstream(FRoot / "Trains" / "Trainset" / "Other" / "sound" / "x.sms") << "x";
        FFolders.Document = (FRoot / "Trains" / "Trainset" / "Loco1").string() + "/";
        FFolders.Global = FRoot.string() + "/";
        // The source is shared by all edits of the class and held as a pointer, hence the reset in
        // TearDown before FFolders is destroyed.
        TCRVPathEdit::SetFolderSource(&FFolders);
    }
    void TearDown() override
    {
        TCRVPathEdit::SetFolderSource(nullptr);
        fs::remove_all(FRoot);
    }
    static QColor TextColour(const TCRVPathEdit& edit) { return edit.palette().color(QPalette::Text); }

    fs::path FRoot;
    TFolders FFolders;
};

TEST_F(CRVPathEditTest, DefaultsAreTheButtonAndTheHint)
{
    TCRVPathEdit edit;
    EXPECT_EQ(edit.ButtonStyle(), xbsText);
    EXPECT_EQ(edit.ButtonText(), ">>");
    EXPECT_EQ(edit.ButtonWidth(), 33);
    EXPECT_EQ(edit.DefaultFolder(), dfTrainSet);
    EXPECT_TRUE(edit.ShowPathHint());
}

TEST_F(CRVPathEditTest, ResolvesByDefaultFolderAndColoursMissingFiles)
{
    // The first row differs from the file on disk in case only: it is found, and the full path has
    // the spelling of the disk. The dot groups of the sound row start in Loco1/Sound, so two steps
    // up lead to Trainset and on to Other/sound/x.sms. A sound found nowhere is reported in the
    // common sound folder, a missing cab view directly below the root.
    struct Case {
        TDefaultFolder Folder;
        const char* Text;
        bool Found;
        fs::path Expected;  // relative to the root
    } const cases[] = {
        {dfTrainSet, "LOCO1.S", true, "Trains/Trainset/Loco1/Loco1.s"},
        {dfTrainSet, "missing.s", false, "Trains/Trainset/Loco1/missing.s"},
        // Only in the simulator's common sound folder: found there.
        {dfSound, "common.sms", true, "Sound/common.sms"},
        {dfSound, "..\\..\\Other\\sound\\x.sms", true, "Trains/Trainset/Other/sound/x.sms"},
        {dfSound, "nowhere.sms", false, "Sound/nowhere.sms"},
        {dfCabView, "loco1.cvf", false, "loco1.cvf"},
    };
    for (const Case& c : cases) {
        TCRVPathEdit edit;
        edit.SetDefaultFolder(c.Folder);
        edit.setText(c.Text);
        EXPECT_EQ(edit.FileFound(), c.Found) << c.Text;
        EXPECT_EQ(edit.FullPath(), (FRoot / c.Expected).string()) << c.Text;
        // A found file has the application's ordinary text colour, a missing one pure red.
        EXPECT_EQ(TextColour(edit), c.Found ? QApplication::palette().color(QPalette::Text) : QColor(255, 0, 0))
            << c.Text;
    }
}

TEST_F(CRVPathEditTest, UnpackableDotGroupsCountAsMissing)
{
    TCRVPathEdit edit;
    // One folder deep, while the text climbs three levels. The climb cannot be resolved, so the
    // path falls back to the bare file name.
    FFolders.Document = "/a/";
    edit.setText("..\\..\\..\\x.s");
    EXPECT_FALSE(edit.FileFound());
    EXPECT_EQ(edit.FullPath(), "x.s");
}

TEST_F(CRVPathEditTest, HintShowsThePackedPathOnlyForDotGroups)
{
    TCRVPathEdit edit;
    edit.SetDefaultFolder(dfSound);
    edit.resize(200, 24);
    edit.show();
    // Sends the event directly to the edit, so the test does not depend on where the real pointer
    // is.
    auto move = [&edit] {
        QMouseEvent event(QEvent::MouseMove, QPointF(10, 10), QPointF(10, 10), edit.mapToGlobal(QPointF(10, 10)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&edit, &event);
    };

    edit.setText("common.sms");
    move();
    EXPECT_FALSE(edit.HintShown());

    edit.setText("..\\..\\Other\\sound\\x.sms");
    move();
    ASSERT_TRUE(edit.HintShown());
    EXPECT_EQ(edit.Hint()->text().toStdString(), (FRoot / "Trains/Trainset/Other/sound/x.sms").string());
    // The hint is a window of its own, so its position is compared in screen coordinates: just
    // below the edit, at its left border.
    EXPECT_EQ(edit.Hint()->geometry().topLeft(), edit.mapToGlobal(QPoint(0, edit.height())));

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&edit, &leave);
    EXPECT_FALSE(edit.HintShown());

    // A press on the hint closes it as well.
    move();
    ASSERT_TRUE(edit.HintShown());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), edit.Hint()->mapToGlobal(QPointF(2, 2)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit.Hint(), &press);
    EXPECT_FALSE(edit.HintShown());

    // The text still has its dot groups, so only the switched-off property can keep the hint away.
    edit.SetShowPathHint(false);
    move();
    EXPECT_FALSE(edit.HintShown());
}

}  // namespace
