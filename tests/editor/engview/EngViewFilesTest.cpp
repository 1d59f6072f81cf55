// The vehicle window's path edits: their folders and dialogs, a chosen file
// reaching the document, and the thumbnail picture with its size.
#include "EngViewTestSupport.h"

#include "components/ACEImage.h"
#include "editor-controls/CRVPathEdit.h"
#include "model/Engine.h"
#include "model/Wagon.h"
#include "support/ACE.h"
#include "support/Bitmap.h"
#include "documents/DocManager.h"

#include <QFileDialog>
#include <QLabel>

#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;
using namespace engviewtest;

namespace {

// The simulator's folder as the main window names it.
class TGlobalFolder : public TMessageTarget {
public:
    std::string Folder;
    // The folder is returned through lParam, which is the address of the caller's character
    // buffer. The copy includes the closing zero, so the buffer needs Folder.size() + 1 bytes,
    // while the result is the length without it: "a/" copies three bytes and returns 2.
    LRESULT HandleMessage(unsigned message, WPARAM, LPARAM lParam) override
    {
        if (message != PM_GETFOLDER)
            return 0;
        std::memcpy(reinterpret_cast<char*>(lParam), Folder.c_str(), Folder.size() + 1);
        return static_cast<LRESULT>(Folder.size());
    }
};

// Gives the path edits a simulator folder inside the test's own directory, so names are looked up
// and files copied without a real installation.
class EngViewFilesTest : public EngViewTest {
protected:
    void SetUp() override
    {
        EngViewTest::SetUp();
        // The closing slash is part of the folder name, and "SOUND/testfreight.sms" is then found
        // beneath it.
        FGlobal.Folder = (FDir.Path() / "msts").string() + "/";
        TCRVPathEdit::SetFolderSource(&FGlobal);
    }
    void TearDown() override
    {
        // Both settings are static and would outlast the test. The dialog hooks capture locals of
        // the test by reference and the folder source points to FGlobal, so they are dropped
        // before either can be used again.
        TFrmEngView::SetFileDialogHook({});
        TCRVPathEdit::SetFolderSource(nullptr);
        EngViewTest::TearDown();
    }
    // Creates the missing parent folders first, so a test can name a nested path such as
    // "msts/SOUND/testfreight.sms" directly.
    void Write(const std::string& relative, const std::string& text)
    {
        fs::create_directories((FDir.Path() / relative).parent_path());
        testsupport::WriteFile(FDir.Path() / relative, text);
    }

    TGlobalFolder FGlobal;
};

TEST_F(EngViewFilesTest, PathEditsCarryTheirDialogAndFolder)
{
    TFrmEngView* view = Open("freight.wag.txt", "freight.wag");
    ASSERT_NE(view, nullptr);
    struct Case {
        const char* Name;
        // Two numbers packed into one. The part above bit 16 is different for each edit in the
        // table, the lower part is shared by edits of one kind, such as 1 for the three sounds.
        // EdCabView has 7 and 3, which gives 7 * 65536 + 3 = 458755.
        int Tag;
        TDefaultFolder Folder;
    } const cases[] = {
        {"EdWagonShape", 0, dfTrainSet},          {"EdWagonSound", (2 << 16) | 1, dfSound},
        {"EdEngineSound", (3 << 16) | 1, dfSound}, {"EdCabView", (7 << 16) | 3, dfCabView},
        {"EdThumbnail", (1 << 16) | 2, dfTrainSet}, {"EdFreightAnim", 4 << 16, dfTrainSet},
        {"EdPassengerCabinFile", 5 << 16, dfTrainSet}, {"EdInsideSound", (6 << 16) | 1, dfSound},
    };
    for (const Case& c : cases) {
        auto* edit = view->ControlAs<TCRVPathEdit>(c.Name);
        ASSERT_NE(edit, nullptr) << c.Name;
        EXPECT_EQ(edit->property("Tag").toInt(), c.Tag) << c.Name;
        EXPECT_EQ(edit->DefaultFolder(), c.Folder) << c.Name;
        EXPECT_EQ(edit->ButtonText(), ">>") << c.Name;
        EXPECT_TRUE(static_cast<bool>(edit->OnButtonClick)) << c.Name;
    }
    EXPECT_EQ(view->ControlAs<TCRVPathEdit>("EdPassengerCabinFile")->text(), "cabin.s");
    EXPECT_EQ(view->ControlAs<TCRVPathEdit>("EdInsideSound")->text(), "inside.sms");
}

TEST_F(EngViewFilesTest, NamesResolveAgainstTheDocumentAndTheSimulatorSoundFolder)
{
    // Both files are in place before the vehicle is opened. The shape has to be found beside the
    // document and the sound in the simulator's SOUND folder, so a lookup in the wrong place fails
    // one of the checks.
    Write("testfreight.s", "x");
    Write("msts/SOUND/testfreight.sms", "x");
    TFrmEngView* view = Open("freight.wag.txt", "freight.wag");
    ASSERT_NE(view, nullptr);
    auto* shape = view->ControlAs<TCRVPathEdit>("EdWagonShape");
    EXPECT_TRUE(shape->FileFound());
    EXPECT_EQ(shape->FullPath(), FDir.File("testfreight.s"));
    auto* sound = view->ControlAs<TCRVPathEdit>("EdWagonSound");
    EXPECT_TRUE(sound->FileFound());
    EXPECT_EQ(sound->FullPath(), FDir.File("msts/SOUND/testfreight.sms"));
    // No cabin.s was written, so the name from the file stays in the edit but is shown in red.
    auto* cabin = view->ControlAs<TCRVPathEdit>("EdPassengerCabinFile");
    EXPECT_FALSE(cabin->FileFound());
    EXPECT_EQ(cabin->palette().color(QPalette::Text), QColor(255, 0, 0));
}

TEST_F(EngViewFilesTest, ChosenShapeIsCopiedAndWrittenIntoTheDocument)
{
    // The shape and its .sd companion have different contents, so the later check can tell that
    // the companion itself was copied.
    Write("other/new.s", "shape");
    Write("other/new.sd", "sd");
    TFrmEngView* view = Open("freight.wag.txt", "freight.wag");
    ASSERT_NE(view, nullptr);
    QString title, dialogName;
    // Takes the place of the user: the hook sees the prepared dialog and returns the path that
    // counts as chosen.
    TFrmEngView::SetFileDialogHook([&](QFileDialog& dialog) {
        title = dialog.windowTitle();
        dialogName = dialog.objectName();
        return FDir.File("other/new.s");
    });
    auto* edit = view->ControlAs<TCRVPathEdit>("EdWagonShape");
    EXPECT_EQ(view->findChild<QFileDialog*>(), nullptr) << "file dialogs are made on first use";
    // One click runs the whole chain: new.s is copied from other/ to the vehicle's folder, the
    // edit receives the bare name without a folder, and the edit's change stores it in the wagon.
    edit->OnButtonClick(edit);
    EXPECT_EQ(title, "Model");
    EXPECT_EQ(dialogName, "OpenDialog1");
    EXPECT_EQ(edit->text(), "new.s");
    EXPECT_TRUE(edit->FileFound());
    EXPECT_EQ(view->Wagon()->QueryValue(257)->GetStringVal(), "new.s");
    EXPECT_GT(FDoc->Modified(), 0);
    EXPECT_EQ(testsupport::ReadFile(FDir.File("new.sd")), "sd");

    // A cancelled dialog changes nothing; the next choice reuses the dialog.
    QFileDialog* used = nullptr;
    TFrmEngView::SetFileDialogHook([&](QFileDialog& dialog) {
        used = &dialog;
        // An empty path stands for Cancel.
        return std::string();
    });
    edit->OnButtonClick(edit);
    EXPECT_EQ(edit->text(), "new.s");
    EXPECT_EQ(used, view->findChild<QFileDialog*>("OpenDialog1"));
    // A dialog made anew for each click would leave a second child of the view here.
    EXPECT_EQ(view->findChildren<QFileDialog*>().size(), 1);
}

TEST_F(EngViewFilesTest, FailedCopyIsShownAndKeepsTheEdit)
{
    TFrmEngView* view = Open("freight.wag.txt", "freight.wag");
    ASSERT_NE(view, nullptr);
    // The chosen file was never written, so the copy has to fail. The edit may take the new name
    // only after a successful copy, or the document would refer to a file it does not have.
    TFrmEngView::SetFileDialogHook([this](QFileDialog&) { return FDir.File("other/gone.s"); });
    auto* edit = view->ControlAs<TCRVPathEdit>("EdFreightAnim");
    const QString before = edit->text();
    edit->OnButtonClick(edit);
    EXPECT_EQ(edit->text(), before);
    ASSERT_EQ(FErrors.size(), 1u);
    EXPECT_EQ(FErrors[0], "Kopírování souboru(ů) se nezdařilo.");
    FErrors.clear();
}

TEST_F(EngViewFilesTest, ThumbnailShowsThePictureAndItsSize)
{
    TBitmap bitmap(64, 32, 24);
    // The picture is written straight into the vehicle's folder. Choosing it later means that
    // source and target are the same file, which must not end in an error.
    ASSERT_FALSE(ACEFailed(BitmapToACE(bitmap, FDir.File("Thumb.ace"), false)));
    TFrmEngView* view = Open("freight.wag.txt", "freight.wag");
    ASSERT_NE(view, nullptr);
    auto* edit = view->ControlAs<TCRVPathEdit>("EdThumbnail");
    auto* label = view->findChild<QLabel*>("LblThumbnail");
    auto* image = view->findChild<TACEImage*>("ImgThumbnail");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(image, nullptr);

    QString dialogName;
    TFrmEngView::SetFileDialogHook([&](QFileDialog& dialog) {
        dialogName = dialog.objectName();
        return FDir.File("Thumb.ace");
    });
    // The thumbnail edit opens OpenACEDialog1, while the shape edit in the test above used
    // OpenDialog1.
    edit->OnButtonClick(edit);
    EXPECT_EQ(dialogName, "OpenACEDialog1");
    EXPECT_EQ(edit->text(), "Thumb.ace");
    EXPECT_EQ(label->text(), "64x32");
    EXPECT_FALSE(image->Picture().Empty());
    EXPECT_EQ(view->Wagon()->QueryValue(543)->GetStringVal(), "Thumb.ace");

    // Written in another case, the file is found all the same.
    edit->setText("THUMB.ACE");
    EXPECT_FALSE(image->Picture().Empty());

    // An unreadable picture shows nothing and no message; the size stays.
    edit->setText("missing.ace");
    EXPECT_TRUE(image->Picture().Empty());
    EXPECT_EQ(label->text(), "64x32");
    EXPECT_TRUE(FErrors.empty());
}

TEST_F(EngViewFilesTest, OpeningAVehicleShowsItsThumbnail)
{
    TBitmap bitmap(16, 8, 32);
    ASSERT_FALSE(ACEFailed(BitmapToACE(bitmap, FDir.File("small.ace"), true)));
    std::string text = Fixture("freight.wag.txt");
    const std::string shape = "\tWagonShape ( testfreight.s )\n";
    ASSERT_NE(text.find(shape), std::string::npos);
    // Inserting at the position found plus the length of the line puts the new parameter at the
    // start of the next line. The name is spelled Small.ace while the file is small.ace, so
    // opening also has to look past the case.
    text.insert(text.find(shape) + shape.size(), "\tThumbnail ( Small.ace )\n");
    WriteVehicleFile(FDir.File("thumb.wag"), text);
    // The document is opened by hand because its text was changed first. It goes into FDoc, where
    // the tests look for the current document.
    FDoc = dynamic_cast<TEngDocument*>(DocManager()->OpenDocument(FTemplate, FDir.File("thumb.wag")));
    ASSERT_NE(FDoc, nullptr);
    auto* view = dynamic_cast<TFrmEngView*>(FDoc->View());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ControlAs<TCRVPathEdit>("EdThumbnail")->text(), "Small.ace");
    EXPECT_EQ(view->findChild<QLabel*>("LblThumbnail")->text(), "16x8");
    EXPECT_FALSE(view->findChild<TACEImage*>("ImgThumbnail")->Picture().Empty());
    // Showing the picture and its size on opening must not mark the document as changed.
    EXPECT_EQ(FDoc->Modified(), 0);
}

}  // namespace
