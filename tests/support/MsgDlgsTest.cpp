/*
 * Checks that message boxes receive the formatted text, type and buttons, and that the answer
 * comes back to the caller. The fixture installs a recording implementation as the global dialogs,
 * so no window is needed; the last test runs without one.
 */
#include "support/MsgDlgs.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class RecordingDialogs : public TMessageDialogs {
public:
    struct Box {
        std::string text;
        TMsgDlgType type;
        TMsgDlgButtons buttons;
    };
    int MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext) override
    {
        EXPECT_EQ(helpContext, 0);
        boxes.push_back({text, type, buttons});
        return answer;
    }

    std::vector<Box> boxes;
    // Returned for each box until a test sets another answer.
    int answer = mrNone;
};

class MsgDlgsTest : public ::testing::Test {
protected:
    void SetUp() override { SetMessageDialogs(&dialogs); }
    // The global pointer must be cleared before the member it points to is destroyed. The test
    // without dialogs also relies on finding it null.
    void TearDown() override { SetMessageDialogs(nullptr); }
    RecordingDialogs dialogs;
};

const TResStringRec SValueTooLarge = {"Hodnota %g je větší než maximální %g."};

}  // namespace

TEST_F(MsgDlgsTest, BoxesGetTheFormattedText)
{
    DisplayWarning("Soubor %s chybí (%d)", "a.wav", 3);
    // The same call takes a resource string by address; %g prints 4.0 as "4".
    DisplayWarning(&SValueTooLarge, 5.5, 4.0);
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[0].text, "Soubor a.wav chybí (3)");
    EXPECT_EQ(dialogs.boxes[0].type, mtWarning);
    EXPECT_EQ(dialogs.boxes[0].buttons, TMsgDlgButtons(mbOK));
    EXPECT_EQ(dialogs.boxes[1].text, "Hodnota 5.5 je větší než maximální 4.");

    dialogs.answer = mrRetry;
    EXPECT_EQ(MessageResDlg(mtError, mbRetry | mbCancel, "%s", "x"), mrRetry);
    EXPECT_EQ(dialogs.boxes.back().type, mtError);
    EXPECT_EQ(dialogs.boxes.back().buttons, TMsgDlgButtons(mbRetry | mbCancel));
}

TEST_F(MsgDlgsTest, QuestionIsTrueOnlyForYes)
{
    dialogs.answer = mrYes;
    EXPECT_TRUE(Question("Uložit %s?", "x.eng"));
    EXPECT_EQ(dialogs.boxes.back().type, mtConfirmation);
    EXPECT_EQ(dialogs.boxes.back().buttons, TMsgDlgButtons(mbYes | mbNo));
    dialogs.answer = mrNo;
    EXPECT_FALSE(Question("Uložit?"));
    // Closing with Cancel counts as no, although the box offers only Yes and No.
    dialogs.answer = mrCancel;
    EXPECT_FALSE(Question(&SValueTooLarge, 1.0, 2.0));
}

TEST(MsgDlgs, WithoutDialogsNothingIsAnswered)
{
    ASSERT_EQ(MessageDialogs(), nullptr);
    EXPECT_EQ(MessageResDlg(mtInformation, mbOK, "headless"), mrNone);
    EXPECT_FALSE(Question("headless?"));
}
