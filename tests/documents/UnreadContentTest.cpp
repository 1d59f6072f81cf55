// Reading that passes over content: which problems count, how many lines they
// cover, the question before a save in the rewrite mode would drop them, and
// UTF-16 files that lost their byte-order mark.
#include "documents/EngDocument.h"

#include "HeadlessDocumentTest.h"
#include "common/TestSupport.h"
#include "support/ExceptionDisplay.h"
#include "support/MsgDlgs.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::Utf16le;
using testsupport::VehicleFile;
using testsupport::WriteFile;

namespace {

// A question that a test does not expect is answered with No, so a save that asks writes nothing
// unless the test first sets another answer.
class UnreadContentTest : public testsupport::THeadlessDocumentTest {
protected:
    UnreadContentTest() { answers.answer = mrNo; }
};

// One file to read and the two counts expected of it. Errors counts only problems that passed over
// content, so a row whose file merely gives an ordinary warning expects 0.
struct TUnreadCase {
    const char* Name;
    const char* FileName;
    std::string Body;  // UTF-16 body after the header and its empty line 1
    int Errors;
    // Can be 0 although Errors is not: an empty body, or an engine file without its engine
    // section, is a problem with no line of text behind it.
    int Lines;
};

}  // namespace

TEST_F(UnreadContentTest, ProblemsThatPassOverContentAreCountedWithTheirLines)
{
    const std::string wagon = "Wagon ( W\r\n\tType ( Freight )\r\n\tMass ( 20t )\r\n)\r\n";
    // In the rows where whole sections are passed over, the count is one more than the lines of
    // text written: three lines of Junk, More and Even more give 4. Where the file ends inside
    // blocks, Wagon and Lights are both still open and two errors are expected. The last row puts
    // half of a surrogate pair on one line and two zero characters on another: one error for the
    // whole file, but two lines.
    const TUnreadCase cases[] = {
        {"clean", "w.wag", Utf16le(wagon), 0, 0},
        {"unknown parameter is an ordinary error", "w.wag", Utf16le("Wagon ( W\r\n\tType ( Freight )\r\n\tNoSuchThing ( 1 )\r\n)\r\n"), 0, 0},
        {"empty body", "w.wag", "", 1, 0},
        {"no wagon section", "w.wag", Utf16le("Junk ( 1 2 )\r\nMore ( 3 )\r\nEven more\r\n"), 1, 4},
        {"end of file inside blocks", "w.wag", Utf16le("Wagon ( W\r\n\tType ( Freight )\r\n\tLights ( 1\r\n"), 2, 1},
        {"section after the last one", "w.wag", Utf16le(wagon + "Engine ( E\r\n\tMaxPower ( 1kW )\r\n)\r\n"), 1, 4},
        {"other text after the last section is an ordinary warning", "w.wag", Utf16le(wagon + "rest ( 1 )\r\n"), 0, 0},
        {"engine file without engine section", "e.eng", Utf16le("Wagon ( E\r\n\tType ( Engine )\r\n)\r\n"), 1, 0},
        {"unreadable characters on two lines", "w.wag",
         Utf16le("Wagon ( W\r\n\tType ( Freight )\r\n\tName ( \"a") + std::string("\x00\xD8", 2) + Utf16le("\" )\r\n\tComment ( ")
             + std::string("\x00\x00\x00\x00", 4) + Utf16le(" )\r\n)\r\n"),
         1, 2},
    };
    for (const TUnreadCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The body is appended as raw bytes behind an empty vehicle file, because the last row
        // holds code units that no valid text could be converted to.
        TEngDocument* doc = OpenFileBytes(c.FileName, VehicleFile("") + c.Body);
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->UnreadErrors(), c.Errors) << testing::PrintToString(testsupport::Texts(doc->Warnings()));
        EXPECT_EQ(doc->UnreadLines(), c.Lines);
        // Most rows reuse the name w.wag, so the manager is emptied before the next row writes and
        // opens it.
        manager.Clear();
    }
}

TEST_F(UnreadContentTest, UnreadableCharactersAreNamedWithTheirFirstLine)
{
    // The four bytes are two lone low surrogates (DC00, low byte first). The length is given
    // explicitly because the bytes contain zeros, at which a plain C string would end.
    TEngDocument* doc = OpenFileBytes("w.wag", VehicleFile("Wagon ( W\r\n\tType ( Freight )\r\n\tName ( \"a") + std::string("\x00\xDC\x00\xDC", 4)
                                               + Utf16le("\" )\r\n)\r\n"));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(testsupport::Texts(doc->Warnings()),
              std::vector<std::string>{"[Chyba] (Řádek 4): Nečitelný text: 2 znaků nelze přečíst."});
}

TEST_F(UnreadContentTest, Utf16WithoutByteOrderMarkReadsAsWithIt)
{
    // The unknown parameter gives the two readings a warning to compare, yet it does not count as
    // unread content.
    const std::string body = "Wagon ( W\r\n\tType ( Freight )\r\n\tMass ( 20t )\r\n\tNoSuch ( 1 )\r\n)\r\n";
    const std::string withMark = VehicleFile(body);
    TEngDocument* marked = OpenFileBytes("marked.wag", withMark);
    // Cuts off the two bytes of the mark and leaves the rest of the file identical.
    TEngDocument* unmarked = OpenFileBytes("unmarked.wag", withMark.substr(2));
    ASSERT_TRUE(marked && unmarked) << testing::PrintToString(shown);
    EXPECT_EQ(testsupport::Texts(unmarked->Warnings()), testsupport::Texts(marked->Warnings()));
    EXPECT_EQ(unmarked->UnreadErrors(), 0);
    marked->Save(dir.File("marked-saved.wag"));
    unmarked->Save(dir.File("unmarked-saved.wag"));
    EXPECT_EQ(ReadFile(dir.File("unmarked-saved.wag")), ReadFile(dir.File("marked-saved.wag")))
        << "saving gives the file its byte-order mark back";
}

TEST_F(UnreadContentTest, SavingWhatCouldNotBeReadAsksFirst)
{
    // There is no wagon section, so this file has one error over 3 lines, the numbers that the
    // question below must quote.
    const std::string original = VehicleFile("Junk ( 1 2 )\r\nMore\r\n");
    TEngDocument* doc = OpenFileBytes("w.wag", original);
    ASSERT_NE(doc, nullptr);
    // Without a change the save would write nothing and so would not ask.
    doc->SetModified(1);

    answers.answer = mrNo;
    manager.SaveDocument(doc, std::string());
    ASSERT_EQ(answers.asked.size(), 1u);
    EXPECT_EQ(answers.asked[0], "Soubor '" + dir.File("w.wag")
                                    + "' se nepodařilo přečíst celý: 3 řádků nebylo možno přečíst (1 chyb). Uložením se "
                                      "tento obsah ztratí. Přesto uložit?");
    EXPECT_EQ(ReadFile(dir.File("w.wag")), original) << "no means not saved";
    EXPECT_EQ(doc->Modified(), 1);

    // The document is still modified after the refusal, so the same call asks again and this time
    // writes.
    answers.answer = mrYes;
    manager.SaveDocument(doc, std::string());
    EXPECT_NE(ReadFile(doc->GetFileName()), original);
    EXPECT_EQ(doc->UnreadErrors(), 0) << "the saved file holds all the document has";
    // Modified again, so that the missing question comes from the cleared error count and not from
    // there being nothing to save. The count of 2 is the refused save and the accepted one.
    doc->SetModified(1);
    manager.SaveDocument(doc, std::string());
    EXPECT_EQ(answers.asked.size(), 2u) << "a second save has nothing more to lose and does not ask";
}

TEST_F(UnreadContentTest, ClosingAskedToSaveAnUnreadFileCanStillDecline)
{
    const std::string original = VehicleFile("Junk ( 1 2 )\r\n");
    TEngDocument* doc = OpenFileBytes("w.wag", original);
    ASSERT_NE(doc, nullptr);
    doc->SetModified(1);
    // "Save the changes?" yes, then "save although content is lost?" no.
    class Sequence : public TMessageDialogs {
    public:
        // The first question gets Yes and each later one No, whatever its text; the test relies on
        // the order in which closing asks them.
        int MessageDlg(const std::string&, TMsgDlgType, TMsgDlgButtons, int) override { return calls++ == 0 ? mrYes : mrNo; }
        int calls = 0;
    } sequence;
    // The fixture's own answers must be put back before this local object goes out of scope. The
    // checks in between are EXPECTs, which do not leave the test early, so the line that does so
    // is reached.
    SetMessageDialogs(&sequence);
    EXPECT_FALSE(doc->CanClose());
    EXPECT_EQ(sequence.calls, 2);
    EXPECT_EQ(ReadFile(dir.File("w.wag")), original);
    SetMessageDialogs(&answers);
}

TEST_F(UnreadContentTest, NoQuestionWhereNothingWouldBeLost)
{
    // An engine section behind the wagon of a .wag file is passed over, which gives a document
    // with one unread error that is otherwise valid.
    TEngDocument* doc = OpenFileBytes("w.wag", VehicleFile("Wagon ( W\r\n\tType ( Freight )\r\n)\r\nEngine ( E\r\n)\r\n"));
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->UnreadErrors(), 1);
    manager.SaveDocument(doc, std::string());
    EXPECT_TRUE(answers.asked.empty()) << "an unchanged document saved under its own name writes nothing";

    // From here the document would be written, so only the save style can account for the missing
    // question.
    doc->SetModified(1);
    doc->SetSaveStyle(ssKeepText);
    ASSERT_TRUE(doc->CanKeepText());
    manager.SaveDocument(doc, std::string());
    EXPECT_TRUE(answers.asked.empty()) << "keeping the text keeps what could not be read";
}
