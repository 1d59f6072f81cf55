// Choosing a referenced file: where the dialog starts, and whether the chosen
// file is named as it is, copied into the vehicle's folder or linked.
#include "editor/engview/FileChoice.h"

#include "EngViewTestSupport.h"
#include "support/Settings.h"

#include <filesystem>

namespace fs = std::filesystem;
using engviewtest::TDialogRecorder;

namespace {

// Lays out a small simulator folder for each test: Loco1 holds the vehicle being edited, Loco2 is
// where files are chosen from, and Sound is the common sound folder. No dialog opens, since both
// the file choice and the message boxes are replaced by recorders.
class FileChoiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetMessageDialogs(&FBoxes);
        // The remembered folders outlive a single choice and would carry over from one test to the
        // next, changing the start folder of the dialog.
        for (int kind = 0; kind < FileKindCount; ++kind)
            RememberedFolder(kind).clear();
        // Each file contains its own path, so the content of a copy later tells which file it was
        // made from.
        for (const char* file : {"Sound/common.sms", "Trains/Trainset/Loco1/Loco1.eng", "Trains/Trainset/Loco2/Loco2.s",
                                 "Trains/Trainset/Loco2/Loco2.sd", "Trains/Trainset/Loco2/Sound/x.sms",
                                 "Trains/Trainset/Loco2/CabView/c.cvf", "Trains/Trainset/Loco2/lonely.s"})
            Write(file, file);
    }
    // FBoxes dies with the fixture, so the pointer to it must not stay registered.
    void TearDown() override { SetMessageDialogs(nullptr); }

    void Write(const std::string& file, const std::string& text)
    {
        fs::create_directories((FDir.Path() / file).parent_path());
        testsupport::WriteFile(FDir.Path() / file, text);
    }
    std::string Path(const std::string& relative) const { return (FDir.Path() / relative).string(); }
    bool Exists(const std::string& relative) const { return fs::exists(FDir.Path() / relative); }

    // The document is always Loco1, so a chosen file in Loco2 lies outside the vehicle's folder.
    // Unless a test says otherwise, files are copied without a question.
    TFileChoice Choice(int kind, int title, int copyMode = cmCopyAuto) const
    {
        TFileChoice choice;
        choice.DocumentFile = Path("Trains/Trainset/Loco1/Loco1.eng");
        choice.Kind = kind;
        choice.Title = title;
        choice.GlobalFolder = FDir.Path().string();
        choice.CopyMode = copyMode;
        return choice;
    }
    // A dialog that records its set-up and chooses `file` (empty: cancelled).
    TRunFileDialog Choose(const std::string& file)
    {
        // The file name is captured by value, because the function runs after Choose has returned
        // and its parameter is gone.
        return [this, file](const TFileDialogSetup& setup) {
            FSetup = setup;
            return file;
        };
    }

    testsupport::TempDir FDir;
    TDialogRecorder FBoxes;
    TFileDialogSetup FSetup;
};

TEST_F(FileChoiceTest, DialogIsPresetForTheKind)
{
    TFileChoice choice = Choice(fkCabView, 7);
    choice.ResolvedPath = Path("Trains/Trainset/Loco1/CABVIEW/old.cvf");
    EXPECT_FALSE(ChooseFile(choice, Choose("")).has_value());
    EXPECT_EQ(FSetup.Filter, "CabView-data (*.cvf)|*.cvf|celkem dat (*.*)|*.*");
    EXPECT_EQ(FSetup.DefaultExt, "cvf");
    EXPECT_EQ(FSetup.Title, "Kabina");
    // The start folder is the vehicle's cabview folder, although the current file names CABVIEW
    // and neither folder exists yet. Only the file name is taken over from the current path.
    EXPECT_EQ(FSetup.InitialDir, Path("Trains/Trainset/Loco1/cabview/"));
    EXPECT_EQ(FSetup.FileName, "old.cvf");

    // The next choice of the kind starts where the last one ended.
    ChooseFile(choice, Choose(Path("Trains/Trainset/Loco2/CabView/c.cvf")));
    // The last choice copied the file into Loco1, yet the dialog returns to Loco2, the folder the
    // user picked from.
    ChooseFile(choice, Choose(""));
    EXPECT_EQ(FSetup.InitialDir, Path("Trains/Trainset/Loco2/CabView/"));

    // Sounds start in the folder of the edit's current sound.
    TFileChoice sound = Choice(fkSound, 3);
    sound.ResolvedPath = Path("Sound/common.sms");
    ChooseFile(sound, Choose(""));
    EXPECT_EQ(FSetup.InitialDir, Path("Sound/"));
    EXPECT_EQ(FSetup.Title, "Zvuky pro lokomotivu");
    EXPECT_EQ(FSetup.Filter, "Zvuky (*.sms)|*.sms|celkem dat (*.*)|*.*");
}

TEST_F(FileChoiceTest, FilesInTheVehiclesOwnFoldersAreNamedWithoutCopying)
{
    Write("Trains/Trainset/Loco1/sound/own.sms", "x");
    struct Case {
        int Kind;
        const char* Chosen;
        const char* Name;
    } const cases[] = {
        {fkShape, "Trains/Trainset/Loco1/Loco1.eng", "Loco1.eng"},
        {fkSound, "Trains/Trainset/Loco1/sound/own.sms", "own.sms"},
        // The simulator's common sound folder, whatever the copy mode says.
        {fkSound, "Sound/common.sms", "common.sms"},
    };
    for (const Case& c : cases) {
        // The asking mode is used on purpose: if any of these files were about to be copied, a
        // question would be recorded, and the check after the loop would see it.
        EXPECT_EQ(ChooseFile(Choice(c.Kind, 0, cmAskCopy), Choose(Path(c.Chosen))), std::optional<std::string>(c.Name))
            << c.Chosen;
        // The remembered folder ends with a slash.
        EXPECT_EQ(RememberedFolder(c.Kind), fs::path(Path(c.Chosen)).parent_path().string() + "/");
    }
    EXPECT_TRUE(FBoxes.Texts.empty());
    EXPECT_FALSE(Exists("Trains/Trainset/Loco1/common.sms"));
    EXPECT_FALSE(Exists("Trains/Trainset/Loco1/sound/common.sms"));
}

TEST_F(FileChoiceTest, ShapeIsCopiedWithItsCompanionFile)
{
    EXPECT_EQ(ChooseFile(Choice(fkShape, 0), Choose(Path("Trains/Trainset/Loco2/Loco2.s"))), "Loco2.s");
    // The content is the path of the source, so this proves that the .s file was copied from Loco2
    // and, below, that its companion came from the .sd file.
    EXPECT_EQ(testsupport::ReadFile(Path("Trains/Trainset/Loco1/Loco2.s")), "Trains/Trainset/Loco2/Loco2.s");
    EXPECT_EQ(testsupport::ReadFile(Path("Trains/Trainset/Loco1/Loco2.sd")), "Trains/Trainset/Loco2/Loco2.sd");
    // A shape without one is copied alone.
    EXPECT_EQ(ChooseFile(Choice(fkShape, 0), Choose(Path("Trains/Trainset/Loco2/lonely.s"))), "lonely.s");
    EXPECT_TRUE(Exists("Trains/Trainset/Loco1/lonely.s"));
    EXPECT_TRUE(FBoxes.Texts.empty());
}

TEST_F(FileChoiceTest, CabViewGoesIntoTheCreatedCabviewFolder)
{
    EXPECT_EQ(ChooseFile(Choice(fkCabView, 7), Choose(Path("Trains/Trainset/Loco2/CabView/c.cvf"))), "c.cvf");
    // SetUp creates no cabview folder in Loco1, so the copy succeeds only if the folder is made
    // first.
    EXPECT_TRUE(Exists("Trains/Trainset/Loco1/cabview/c.cvf"));
}

TEST_F(FileChoiceTest, SoundsFollowTheCopyMode)
{
    const std::string chosen = Path("Trains/Trainset/Loco2/Sound/x.sms");
    // The link starts from the vehicle's sound folder: one step up leads to Loco1, the second to
    // Trainset, and from there down into Loco2. It is written with backslashes.
    const std::optional<std::string> link = "..\\..\\Loco2\\Sound\\x.sms";
    struct Case {
        int CopyMode;
        int Answer;
        std::optional<std::string> Text;
        bool Asked, Copied;
    } const cases[] = {
        {cmLink, mrOk, link, false, false},
        {cmCopyAuto, mrOk, "x.sms", false, true},
        {cmAskCopy, mrYes, "x.sms", true, true},
        {cmAskCopy, mrNo, link, true, false},
        {cmAskCopy, mrCancel, std::nullopt, true, false},
        {cmAskCopy, mrNone, std::nullopt, true, false},
    };
    // Only the asking mode looks at the answer. Yes copies, No links, and both Cancel and a box
    // closed without an answer give no name at all.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.CopyMode << " answer " << c.Answer);
        // A copy left by an earlier row would make the file seem copied again and could bring up
        // the question about replacing it.
        fs::remove_all(FDir.Path() / "Trains/Trainset/Loco1/sound");
        RememberedFolder(fkSound).clear();
        FBoxes.Texts.clear();
        FBoxes.Answer = c.Answer;
        EXPECT_EQ(ChooseFile(Choice(fkSound, 2, c.CopyMode), Choose(chosen)), c.Text);
        // Asserted, since the text of the first box is read next.
        ASSERT_EQ(FBoxes.Texts.size(), c.Asked ? 1u : 0u);
        if (c.Asked) {
            EXPECT_EQ(FBoxes.Texts[0].first, mtConfirmation);
            EXPECT_EQ(FBoxes.Texts[0].second, SCopyOrLink);
        }
        EXPECT_EQ(Exists("Trains/Trainset/Loco1/sound/x.sms"), c.Copied);
        // Even a cancelled question leaves the chosen folder remembered.
        EXPECT_EQ(RememberedFolder(fkSound), Path("Trains/Trainset/Loco2/Sound/"));
    }
}

TEST_F(FileChoiceTest, ExistingFilesAreReplacedOnlyWhenTheUserAgrees)
{
    // The existing file differs from the chosen one only in case and must still count as the same
    // file.
    Write("Trains/Trainset/Loco1/LOCO2.S", "mine");
    FBoxes.Answer = mrNo;
    // Refusing to replace the file does not cancel the choice: the name is returned and refers to
    // the file already there.
    EXPECT_EQ(ChooseFile(Choice(fkShape, 0), Choose(Path("Trains/Trainset/Loco2/Loco2.s"))), "Loco2.s");
    ASSERT_EQ(FBoxes.Texts.size(), 1u);
    EXPECT_EQ(FBoxes.Texts[0].second, "Soubor \"Loco2.s\" již existuje. Chcete jej přepsat?");
    EXPECT_EQ(testsupport::ReadFile(Path("Trains/Trainset/Loco1/LOCO2.S")), "mine");
    // On a case-sensitive file system, a copy beside the existing file would show up here under
    // its own spelling.
    EXPECT_FALSE(Exists("Trains/Trainset/Loco1/Loco2.s"));

    FBoxes.Answer = mrYes;
    ChooseFile(Choice(fkShape, 0), Choose(Path("Trains/Trainset/Loco2/Loco2.s")));
    // After a Yes the new content goes into the file under its existing spelling.
    EXPECT_EQ(testsupport::ReadFile(Path("Trains/Trainset/Loco1/LOCO2.S")), "Trains/Trainset/Loco2/Loco2.s");
}

TEST_F(FileChoiceTest, FailedCopyRaisesItsMessage)
{
    try {
        // SetUp never creates gone.s, so the copy has to fail. The exception is caught by hand
        // because its message is checked, not only its type.
        ChooseFile(Choice(fkShape, 0), Choose(Path("Trains/Trainset/Loco2/gone.s")));
        FAIL() << "no exception";
    } catch (const Exception& error) {
        EXPECT_STREQ(error.what(), SCopyFailed);
    }
    // A failed copy must not leave an empty file behind.
    EXPECT_FALSE(Exists("Trains/Trainset/Loco1/gone.s"));
}

}  // namespace
