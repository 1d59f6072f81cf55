/*
 * Opens small vehicle files through the headless document manager and checks what reading, saving
 * and closing do with good and faulty input. A test hands a body to Open, which has VehicleFile
 * complete it, writes the bytes to the scratch folder and opens the result. Complaints about the
 * content end up in the document's warnings, while a file that cannot be opened gives null and
 * leaves its message in `shown`. Lines in the expected messages are one higher than in the body,
 * so the third body line is reported as 4. Questions asked on closing are answered with whatever
 * `answers.answer` holds at that moment.
 */
#include "documents/EngDocument.h"

#include "HeadlessDocumentTest.h"
#include "common/TestSupport.h"
#include "format/EngParser.h"
#include "model/Engine.h"
#include "model/Wagon.h"
#include "support/ExceptionDisplay.h"
#include "support/MsgDlgs.h"
#include "support/Units.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::Utf16le;
using testsupport::VehicleFile;
using testsupport::WriteFile;

namespace {

class EngDocumentTest : public testsupport::THeadlessDocumentTest {
protected:
    TEngDocument* Open(const std::string& name, const std::string& body)
    {
        return OpenFileBytes(name, VehicleFile(body));
    }
    std::vector<std::string> Warnings(const TDocument* doc) const { return testsupport::Texts(doc->Warnings()); }
};

// Gives the first value of a wagon parameter, or null when the wagon has no node of that name. The
// lookup by name is not neutral: for a flag it sets the value, as the comment in the flag test
// says, so this helper does not suit a check of whether something was read.
TSimValue* WagonValue(TEngDocument* doc, const char* token)
{
    TSimObjBase* node = doc->Wagon()->QueryValueByName(token);
    return node ? node->GetValue(0) : nullptr;
}

}  // namespace

TEST_F(EngDocumentTest, EmptyBodyOpensWithOneErrorWithoutLine)
{
    TEngDocument* doc = Open("empty.wag", "");
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(Warnings(doc), std::vector<std::string>{"[Chyba] Wagon-Sekce ocekavana. "});
}

// A missing section gives a warning and a document, but a section word without its parenthesis
// gives no document at all; the message then arrives through the exception handler.
TEST_F(EngDocumentTest, MissingParenthesisAfterTheSectionWordIsFatal)
{
    EXPECT_EQ(Open("bad.wag", "Wagon Test\r\n"), nullptr);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "[Chyba]  (Radek 2): «(» ocekavan, ale  «Test» naleyeno.");
}

TEST_F(EngDocumentTest, FileWithoutByteOrderMarkIsRefused)
{
    // Written with WriteFile instead of Open, because Open would pass the text through
    // VehicleFile. Here the header line is present but stored as plain 8-bit text.
    const std::string path = dir.File("ansi.wag");
    WriteFile(path, "SIMISA@@@@@@@@@@JINX0D0t______\r\n\r\nWagon ( x )\r\n");
    EXPECT_EQ(manager.OpenDocument(docTemplate, path), nullptr);
    EXPECT_EQ(shown, std::vector<std::string>{"Ungültiges Dateiformat."});
}

TEST_F(EngDocumentTest, EngineFileWithoutEngineSection)
{
    // The extension decides that this is an engine file, so a body that is complete as a wagon
    // still lacks its Engine section.
    TEngDocument* doc = Open("loco.eng", "Wagon ( Loco\r\n\tType ( Engine )\r\n)\r\n");
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(doc->IsEngineFile());
    EXPECT_EQ(Warnings(doc), std::vector<std::string>{"[Chyba] Engine-Sekce ocekavana. "});
}

TEST_F(EngDocumentTest, MassUnitsAcceptedOrRefused)
{
    TEngDocument* doc = Open("w.wag", "Wagon ( W\r\n\tType ( Freight )\r\n\tMass ( 20t )\r\n)\r\n");
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(Warnings(doc).empty()) << testing::PrintToString(Warnings(doc));
    TSimValue* mass = WagonValue(doc, "Mass");
    ASSERT_NE(mass, nullptr);
    EXPECT_DOUBLE_EQ(mass->GetDoubleVal(), 20);
    EXPECT_EQ(mass->Measure(), muMetricTons);

    // kN is a unit of force and does not fit a mass. The value falls back to its default unit, and
    // the expected text takes that unit's name from ConvShortDescription so that it follows the
    // default.
    TEngDocument* other = Open("k.wag", "Wagon ( W\r\n\tType ( Freight )\r\n\tMass ( 20kN )\r\n)\r\n");
    ASSERT_NE(other, nullptr);
    mass = WagonValue(other, "Mass");
    EXPECT_EQ(mass->Measure(), mass->DefMeasure());
    ASSERT_EQ(Warnings(other).size(), 1u);
    EXPECT_EQ(Warnings(other)[0], "[Varování] (Řádek 4): Mass: Ungültige Maßeinheit «kN». Verwende Standard «"
                                      + ConvShortDescription(mass->DefMeasure()) + "» stattdessen.");
}

TEST_F(EngDocumentTest, OneValueTooManyAndUnknownParameters)
{
    TEngDocument* doc = Open("w.wag",
                             "Wagon ( W\r\n"
                             "\tType ( Freight )\r\n"
                             "\tMass ( 20t 30t )\r\n"
                             "\tNoSuchThing ( 1 ( 2 3 ) Nested ( 4 ) )\r\n"
                             ")\r\n");
    ASSERT_NE(doc, nullptr);
    const auto warnings = Warnings(doc);
    // Two warnings for two faulty lines: the unknown block is skipped up to its matching
    // parenthesis, so neither the inner ( 2 3 ) nor Nested ( 4 ) adds one.
    ASSERT_EQ(warnings.size(), 2u) << testing::PrintToString(warnings);
    EXPECT_EQ(warnings[0], "[Chyba] (Řádek 4): Mass: «)» ocekavan, ale  «30t» nalezen. ");
    EXPECT_EQ(warnings[1], "[Chyba] (Řádek 5): «NoSuchThing» ist nicht zulässig innerhalb von «Wagon».");
    // The surplus 30t does not replace the value read before it.
    EXPECT_DOUBLE_EQ(WagonValue(doc, "Mass")->GetDoubleVal(), 20);
}

TEST_F(EngDocumentTest, FileEndingInsideBlocksWarnsOncePerLevel)
{
    TEngDocument* doc = Open("w.wag", "Wagon ( W\r\n\tType ( Freight )\r\n\tBuffers (\r\n\t\tSpring ( 1 2\r\n");
    ASSERT_NE(doc, nullptr);
    int count = 0;
    for (const auto& w : Warnings(doc))
        count += w == "[Chyba] Unerwartetes Dateiende.";
    // The text breaks off with Wagon, Buffers and Spring still open, and each of these three
    // levels reports the end of the file once.
    EXPECT_EQ(count, 3);
}

TEST_F(EngDocumentTest, TextAfterTheLastSection)
{
    TEngDocument* doc = Open("w.wag", "Wagon ( W\r\n\tType ( Freight )\r\n)\r\nrest ( 1 )\r\n");
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(Warnings(doc), std::vector<std::string>{"[Varování] (Řádek 5): Nalezena prebytecn\u00a0 hodnota.  "});
}

TEST_F(EngDocumentTest, SaveForcesTheExtensionOnlyForTheOwnName)
{
    TEngDocument* doc = Open("Wagon1.eng", "Wagon ( W\r\n\tType ( Freight )\r\n\tMass ( 20t )\r\n)\r\n");
    ASSERT_NE(doc, nullptr);
    doc->IncModified();
    // An empty name means saving under the document's own name. The file holds just a Wagon
    // section, so Wagon1.eng is written as Wagon1.wag and the document takes over the new name.
    doc->Save("");
    EXPECT_TRUE(fs::exists(dir.File("Wagon1.wag")));
    EXPECT_EQ(doc->GetFileName(), dir.File("Wagon1.wag"));
    EXPECT_EQ(doc->Modified(), 0);

    doc->Save(dir.File("Other.eng"));
    EXPECT_TRUE(fs::exists(dir.File("Other.eng"))) << "a given name is kept as it is";
}

TEST_F(EngDocumentTest, FailedSaveLeavesTheDocumentModifiedAndTheFileUntouched)
{
    TEngDocument* doc = Open("w.wag", "Wagon ( W\r\n\tType ( Freight )\r\n)\r\n");
    ASSERT_NE(doc, nullptr);
    doc->IncModified();
    // The folder does not exist, so writing fails. The modified count and the file name must keep
    // their old values, or the user could close the document and lose the edit without being
    // asked.
    EXPECT_ANY_THROW(doc->Save(dir.File("missing-folder/w.wag")));
    EXPECT_NE(doc->Modified(), 0);
    EXPECT_EQ(doc->GetFileName(), dir.File("w.wag"));
}

TEST_F(EngDocumentTest, CloseQuestions)
{
    TEngDocument* doc = Open("w.wag", "Wagon ( W\r\n\tType ( Freight )\r\n)\r\n");
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(doc->CanClose()) << "an unchanged document closes without asking";
    EXPECT_TRUE(answers.asked.empty());

    // The three answers are tried on one modified document in this order because Cancel and No
    // leave it modified; Yes comes last since it saves and sets the count back to 0.
    doc->IncModified();
    answers.answer = mrCancel;
    EXPECT_FALSE(doc->CanClose());
    EXPECT_EQ(answers.asked.back(), "Mají být změny v '" + dir.File("w.wag") + "' uloženy?");
    answers.answer = mrNo;
    EXPECT_TRUE(doc->CanClose());
    answers.answer = mrYes;
    const auto before = fs::last_write_time(dir.File("w.wag"));
    EXPECT_TRUE(doc->CanClose());
    EXPECT_EQ(doc->Modified(), 0);
    EXPECT_TRUE(fs::exists(dir.File("w.wag.org"))) << "Yes saved over the file";
    (void)before;
}

TEST_F(EngDocumentTest, ReadOnlyModifiedDocumentAsksOkOrIgnore)
{
    const std::string path = dir.File("ro.wag");
    // Written and opened in separate steps, because the write permission has to be taken away
    // between the two and OpenFileBytes leaves no room for that.
    WriteFile(path, VehicleFile("Wagon ( W\r\n\tType ( Freight )\r\n)\r\n"));
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write, fs::perm_options::remove);
    auto* doc = static_cast<TEngDocument*>(manager.OpenDocument(docTemplate, path));
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(doc->GetReadOnly());
    doc->IncModified();
    answers.answer = mrOk;
    EXPECT_FALSE(doc->CanClose()) << "OK keeps the document open";
    EXPECT_NE(answers.asked.back().find("pouze pro ctení"), std::string::npos);
    // Ignore gives up the changes and lets the document close, whereas OK above merely
    // acknowledges the message.
    answers.answer = mrIgnore;
    EXPECT_TRUE(doc->CanClose());
}

TEST_F(EngDocumentTest, EngineVariablesSurplusValueIsRepairedOnce)
{
    const std::string head = "Wagon ( S\r\n\tType ( Engine )\r\n)\r\nEngine ( S\r\n\tType ( Steam )\r\n";
    TEngDocument* doc = Open("s.eng", head + "\tEngineVariables ( 1 2 3 4 5 6 7 8 9 10 )\r\n)\r\n");
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(Warnings(doc), std::vector<std::string>{
        "[Varování] (Řádek 7): Je povoleno pouze 9 parametrů. Dodatečné parametry budou odstraněny."});
    doc->Save(dir.File("out.eng"));
    const std::string saved = testsupport::FromUtf16le(ReadFile(dir.File("out.eng")));
    // With ten values where nine are allowed, it is the fifth that goes, not the last: 1 2 3 4 5 6
    // ... 10 is saved as 1 2 3 4 6 ... 10.
    EXPECT_NE(saved.find("EngineVariables ( 1 2 3 4 6 7 8 9 10 )"), std::string::npos) << saved;

    TEngDocument* eleven = Open("s11.eng", head + "\tEngineVariables ( 1 2 3 4 5 6 7 8 9 10 11 )\r\n)\r\n");
    ASSERT_NE(eleven, nullptr);
    const auto warnings = Warnings(eleven);
    // Dropping one value turns eleven into ten, which is still one too many. The repair is not
    // repeated, so an error for the same line follows the warning.
    ASSERT_EQ(warnings.size(), 2u) << testing::PrintToString(warnings);
    EXPECT_EQ(warnings[1].rfind("[Chyba] (Řádek 7): ", 0), 0u) << warnings[1];
}

TEST_F(EngDocumentTest, FlagsReadFromNumbersAndWords)
{
    // `read` tells whether the text is understood as a flag, `value` what the flag must be
    // afterwards. Numbers other than 0 count as true, so 2.5 sets it; "yes" and "1x" are not
    // understood, cost one warning and leave the flag set.
    struct Case {
        const char* text;
        bool read;
        bool value;
    };
    const Case cases[] = {{"0", true, false}, {"1", true, true}, {"2.5", true, true}, {"TRUE", true, true},
                          {"false", true, false}, {"yes", false, true}, {"1x", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TEngDocument* doc = Open(std::string("f") + c.text + ".wag",
                                 std::string("Wagon ( W\r\n\tType ( Freight )\r\n\tCoupling (\r\n\t\tCouplingHasRigidConnection ( ")
                                     + c.text + " )\r\n\t)\r\n)\r\n");
        ASSERT_NE(doc, nullptr);
        ASSERT_NE(doc->Wagon()->GetCoupling(0), nullptr);
        // By id: looking the flag up by name would set it, as reading does.
        TSimValue* flag = doc->Wagon()->GetCoupling(0)->QueryValue(MakePackedID(249, 0));
        ASSERT_NE(flag, nullptr);
        ASSERT_EQ(flag->GetValueType(), vttBool);
        // The flag is set by its mere presence; a readable value then decides.
        ASSERT_TRUE(flag->Assigned());
        EXPECT_EQ(flag->GetBoolVal(), c.value);
        EXPECT_EQ(doc->Warnings().Count(), c.read ? 0 : 1);

        // Rewritten, the flag reads back as it was: a cleared one must not
        // come back set.
        doc->SetSaveStyle(ssRewrite);
        const std::string saved = dir.File(std::string("saved-") + c.text + ".wag");
        doc->Save(saved);
        TEngDocument* again = OpenFileBytes(std::string("again-") + c.text + ".wag", ReadFile(saved));
        ASSERT_NE(again, nullptr);
        TSimValue* reread = again->Wagon()->GetCoupling(0)->QueryValue(MakePackedID(249, 0));
        ASSERT_TRUE(reread->Assigned());
        EXPECT_EQ(reread->GetBoolVal(), c.value);
    }
}
