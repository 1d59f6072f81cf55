// Include files (no header, "include" first, then blocks that add to or
// replace the included file's values) and the Open Rails parameters that the
// reader keeps as text and both saving modes write back.
#include "documents/EngDocument.h"

#include "common/TestSupport.h"
#include "documents/ParameterPath.h"
#include "format/TextCfgFiles.h"
#include "model/Engine.h"
#include "model/OrtsParams.h"
#include "model/Wagon.h"
#include "support/ExceptionDisplay.h"
#include "support/MsgDlgs.h"
#include "support/Strings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::Utf16le;
using testsupport::VehicleFile;
using testsupport::WriteFile;

namespace {

// An include file as authors write them: byte-order mark, no header line.
std::string IncludeFile(const std::string& body) { return std::string("\xFF\xFE", 2) + Utf16le(body); }

// A complete vehicle that several tests include. Its values differ from those of the including
// files, so a result such as 20t or 10kN shows that it came from here.
const char* const BaseWagon =
    "Wagon ( Base\r\n"
    "\tType ( Freight )\r\n"
    "\tMass ( 20t )\r\n"
    "\tMaxBrakeForce ( 10kN )\r\n"
    "\tNumWheels ( 4 )\r\n"
    ")\r\n";

// Opens scratch files through its own document manager and records exception messages in `shown`.
// Message boxes are not replaced here, so a test that expects one has to install its own dialogs
// around the call. Document pointers come from `manager`, and the tests do not use one any more
// once manager.Clear() has run.
class IncludeFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        docTemplate = TEngDocument::HeadlessTemplate();
        // The handler captures the fixture, so it has to be replaced again before the fixture is
        // destroyed; TearDown does that.
        previous = SetExceptionHandler([this](const std::exception& e) { shown.push_back(e.what()); });
    }
    void TearDown() override
    {
        // Documents are closed while the recording handler is still in place, so an exception
        // shown during closing lands in `shown` as well.
        manager.Clear();
        SetExceptionHandler(previous);
        SetExitCode(0);
    }
    TEngDocument* OpenPath(const fs::path& path)
    {
        return static_cast<TEngDocument*>(manager.OpenDocument(docTemplate, path.string()));
    }
    std::vector<std::string> Warnings(const TDocument* doc) const { return testsupport::Texts(doc->Warnings()); }
    // The file at `path` opened, saved as `saved` in that style and opened
    // again from there; none when either does not open.
    TEngDocument* SavedAndOpenedAgain(const fs::path& path, TSaveStyle style, const std::string& saved)
    {
        // Opens, marks, saves and opens again in that order. The source document stays open in the
        // manager beside the new one, so `saved` should be a different path from `path`.
        TEngDocument* source = OpenPath(path);
        if (!source)
            return nullptr;
        source->SetSaveStyle(style);
        // Nothing was edited, so the document is marked as modified by hand before it is saved.
        source->IncModified();
        source->Save(saved);
        return OpenPath(saved);
    }
    // The rewrite's text of a node as it stands in the tree.
    static std::string Text(const TSimObjBase* node)
    {
        // The node is written to a file held in memory. A one-line parameter comes out without
        // indentation but with its line end, as in "Mass ( 20t )\r\n", which is why the expected
        // texts close with \r\n.
        TStringCfgFile file;
        node->Save(&file, 0, false);
        return file.Text();
    }

    TempDir dir;
    TDocManager manager;
    TDocTemplate docTemplate;
    TExceptionHandler previous;
    std::vector<std::string> shown;
};

}  // namespace

TEST_F(IncludeFileTest, OwnBlocksReplaceAndAddToTheIncludedValues)
{
    WriteFile(dir.File("k4.wag"), VehicleFile(BaseWagon));
    // The include file has the same name as the vehicle file and lies one folder below it. The
    // path must be resolved from the folder of the including file; taken as a bare name it would
    // lead back to the include file itself.
    fs::create_directory(dir.Path() / "OpenRails");
    // Windows separators, an escaped backslash and another case of the name.
    const fs::path include = dir.Path() / "OpenRails" / "k4.wag";
    // The four backslashes in the source are two in the file, which the reader takes as one inside
    // quotes. The blank line ahead of the word "include" must not disturb the reading either.
    WriteFile(include, IncludeFile("\r\ninclude ( \"..\\\\K4.WAG\" )\r\n"
                                   "Wagon (\r\n\tMaxBrakeForce ( 38kN )\r\n\tMaxHandbrakeForce ( 5kN )\r\n)\r\n"));
    TEngDocument* doc = OpenPath(include);
    ASSERT_NE(doc, nullptr) << (shown.empty() ? "" : shown.front());
    // The text after << is evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(Warnings(doc).empty()) << Warnings(doc).front();
    // The path found on disk is reported, k4.wag, and not the spelling K4.WAG from the include
    // line.
    EXPECT_EQ(fs::path(doc->IncludedFile()), dir.Path() / "k4.wag");
    TWagon* wagon = doc->Wagon();
    // The own block is opened as "Wagon (" without a name, so the name of the included wagon
    // stays.
    EXPECT_EQ(wagon->GetInternalIdent(), "Base");
    EXPECT_EQ(wagon->GetType(), wtFreight);
    EXPECT_EQ(Text(wagon->Param("Mass")), "Mass ( 20t )\r\n");
    // Four parameters cover the cases: Mass and NumWheels appear in the included file alone and
    // stay, MaxBrakeForce goes from 10kN to 38kN, and MaxHandbrakeForce is new.
    EXPECT_EQ(Text(wagon->Param("MaxBrakeForce")), "MaxBrakeForce ( 38kN )\r\n");
    EXPECT_EQ(Text(wagon->Param("MaxHandbrakeForce")), "MaxHandbrakeForce ( 5kN )\r\n");
    EXPECT_EQ(Text(wagon->Param("NumWheels")), "NumWheels ( 4 )\r\n");
}

TEST_F(IncludeFileTest, CouplingsAndCollectionsOfTheIncludingFileReplaceTheIncludedOnes)
{
    // Two couplings that can be told apart by the sign of their velocity, and a Lights block with
    // two lights, so that replacing one entry and replacing a whole collection give different
    // counts.
    WriteFile(dir.File("base.wag"),
              VehicleFile("Wagon ( Base\r\n\tType ( Freight )\r\n"
                          "\tCoupling ( Type ( Automatic ) Velocity ( 0.1m/s ) )\r\n"
                          "\tCoupling ( Type ( Automatic ) Velocity ( -0.1m/s ) )\r\n"
                          "\tLights ( 2\r\n\t\tLight ( Type ( 0 ) States ( 1 State ( Duration ( 0 ) ) ) )\r\n"
                          "\t\tLight ( Type ( 1 ) States ( 1 State ( Duration ( 0 ) ) ) )\r\n\t)\r\n)\r\n"));
    const fs::path include = dir.Path() / "inc.wag";
    WriteFile(include, IncludeFile("include ( base.wag )\r\nWagon (\r\n\tCoupling ( Velocity ( 0.2m/s ) )\r\n"
                                   "\tLights ( 1\r\n\t\tLight ( Type ( 1 ) States ( 1 State ( Duration ( 0 ) ) ) )\r\n\t)\r\n)\r\n"));
    TEngDocument* doc = OpenPath(include);
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(Warnings(doc).empty()) << Warnings(doc).front();
    TWagon* wagon = doc->Wagon();
    // Couplings are matched by position: the single one of the including file takes the place of
    // the first, 0.1 becoming 0.2, and the second keeps -0.1. Appending it instead would leave 0.1
    // in first place.
    EXPECT_EQ(wagon->CouplingCount(), 2);
    EXPECT_NE(Text(wagon->GetCoupling(0)).find("Velocity ( 0.2m/s )"), std::string::npos) << Text(wagon->GetCoupling(0));
    EXPECT_NE(Text(wagon->GetCoupling(1)).find("Velocity ( -0.1m/s )"), std::string::npos) << Text(wagon->GetCoupling(1));
    // Lights are replaced as a whole. Merging by position would leave two lights and appending
    // would give three.
    EXPECT_EQ(wagon->Lights()->GetCount(), 1);
}

TEST_F(IncludeFileTest, BrokenChainsAreErrorsNamingThePathAndTheOwnBlocksStillCount)
{
    // a.wag includes b.wag, which includes a.wag again.
    WriteFile(dir.File("a.wag"), IncludeFile("include ( b.wag )\r\nWagon ( Mass ( 7t ) )\r\n"));
    WriteFile(dir.File("b.wag"), IncludeFile("include ( a.wag )\r\nWagon ( NumWheels ( 6 ) )\r\n"));
    WriteFile(dir.File("lost.wag"), IncludeFile("include ( \"gone.wag\" )\r\nWagon ( Mass ( 7t ) )\r\n"));
    // A file that includes a hard link of itself: the same file by another name.
    WriteFile(dir.File("self.wag"), IncludeFile("include ( other-name.wag )\r\nWagon ( Mass ( 7t ) )\r\n"));
    // The link can be made once self.wag exists. Both names lead to one file, so comparing paths
    // would not notice the loop.
    fs::create_hard_link(dir.File("self.wag"), dir.File("other-name.wag"));
    // A missing file named from a subfolder is shown relative to the including file.
    fs::create_directories(dir.Path() / "OpenRails");
    WriteFile(dir.File("OpenRails/up.wag"), IncludeFile("include ( \"../gone.wag\" )\r\nWagon ( Mass ( 7t ) )\r\n"));
    // A chain of ten files: deeper than include files may nest.
    WriteFile(dir.File("deep0.wag"), VehicleFile(BaseWagon));
    // Builds deep1.wag to deep9.wag, each including the file numbered one lower, down to the
    // complete vehicle deep0.wag. These files have no block of their own.
    for (int i = 1; i < 10; ++i)
        WriteFile(dir.File("deep" + std::to_string(i) + ".wag"),
                  IncludeFile("include ( deep" + std::to_string(i - 1) + ".wag )\r\n"));

    // A message names a file in front when the faulty include line stands in an included file. For
    // a.wag the line that closes the loop is in b.wag, hence "b.wag:"; self.wag contains the line
    // itself and gets no such prefix. Opening deep9.wag reaches deep1.wag at the eighth level, so
    // the include line there, for deep0.wag, is the one refused.
    const struct {
        const char* file;
        const char* message;
    } cases[] = {
        {"a.wag", "[Chyba] (Řádek 1): b.wag: Soubor «a.wag» vkládá sám sebe (vkládání se zacyklilo)."},
        {"lost.wag", "[Chyba] (Řádek 1): Vložený soubor «gone.wag» nebyl nalezen."},
        {"self.wag", "[Chyba] (Řádek 1): Soubor «other-name.wag» vkládá sám sebe (vkládání se zacyklilo)."},
        {"OpenRails/up.wag", "[Chyba] (Řádek 1): Vložený soubor «../gone.wag» nebyl nalezen."},
        {"deep9.wag", "[Chyba] (Řádek 1): deep1.wag: Vložené soubory jsou vnořeny hlouběji než 8 úrovní: «deep0.wag»."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        TEngDocument* doc = OpenPath(dir.Path() / c.file);
        ASSERT_NE(doc, nullptr);
        // A broken chain gives exactly one warning, however many files took part in it, and the
        // document still opens.
        EXPECT_EQ(Warnings(doc), std::vector<std::string>{c.message});
        // deep9.wag consists of its include line alone, so there is no mass of its own to look
        // for.
        if (std::string(c.file) != "deep9.wag") {
            EXPECT_EQ(Text(doc->Wagon()->Param("Mass")), "Mass ( 7t )\r\n");
        }
        // Closes the document of this case before the next one is opened.
        manager.Clear();
    }
    // Eight levels still read.
    TEngDocument* doc = OpenPath(dir.Path() / "deep8.wag");
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(Warnings(doc).empty());
    // The name stands in deep0.wag alone, so it proves that the chain was read down to its last
    // file.
    EXPECT_EQ(doc->Wagon()->GetInternalIdent(), "Base");
}

// Paths written without quotes are read whole, up to a blank or a
// parenthesis, and a keeping save leaves them as the author wrote them.
TEST_F(IncludeFileTest, UnquotedPathsWithSlashesAreReadWhole)
{
    fs::create_directories(dir.Path() / "Common");
    fs::create_directories(dir.Path() / "2006");
    fs::create_directories(dir.Path() / "Cars" / "OpenRails");
    // The parameters cover a path with a folder, one that starts with dots and is followed by
    // numbers, and one that mixes both separators. A reader that split words at a slash or a dot
    // would get the 0 and 1 after load.s wrong.
    const std::string base = "Wagon ( Base\r\n\tType ( Freight )\r\n\tWagonShape ( Shapes/car.s )\r\n"
                             "\tFreightAnim ( ../Anim/load.s 0 1 )\r\n\tSound ( ..\\Sound/car.sms )\r\n"
                             "\tMass ( 20t )\r\n)\r\n";
    WriteFile(dir.File("Common/base.wag"), VehicleFile(base));
    WriteFile(dir.File("2006/base.wag"), VehicleFile(base));
    // The second path has a folder made of digits, which must not be taken for a number in the
    // middle of the path. The third mixes separators; outside quotes its backslashes stand single
    // in the file.
    const char* const paths[] = {"../../Common/base.wag", "../../2006/base.wag", "..\\..\\Common/base.wag"};
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        const std::string text = std::string("include ( ") + path + " )\r\nWagon (\r\n\tNumWheels ( 8 )\r\n)\r\n";
        const fs::path include = dir.Path() / "Cars" / "OpenRails" / "car.wag";
        // The same file is overwritten for each path, which is why the document is closed at the
        // end of the round.
        WriteFile(include, IncludeFile(text));
        TEngDocument* doc = OpenPath(include);
        ASSERT_NE(doc, nullptr);
        EXPECT_TRUE(Warnings(doc).empty()) << Warnings(doc).front();
        EXPECT_EQ(fs::path(doc->IncludedFile()).filename(), "base.wag");
        // The rewrite's form puts quotes around a path and doubles a backslash inside them:
        // ..\Sound/car.sms becomes "..\\Sound/car.sms". Forward slashes stay as they are.
        EXPECT_EQ(Text(doc->Wagon()->Param("WagonShape")), "WagonShape ( \"Shapes/car.s\" )\r\n");
        EXPECT_EQ(Text(doc->Wagon()->Param("FreightAnim")), "FreightAnim ( \"../Anim/load.s\" 0 1 )\r\n");
        EXPECT_EQ(Text(doc->Wagon()->Param("Sound")), "Sound ( \"..\\\\Sound/car.sms\" )\r\n");
        EXPECT_EQ(Text(doc->Wagon()->Param("Mass")), "Mass ( 20t )\r\n");

        // SetParameterText answers with an empty text when the value was accepted.
        ASSERT_EQ(SetParameterText(doc->Wagon()->Param("NumWheels"), "6"), "");
        doc->IncModified();
        // No style is chosen here, yet an include file keeps its text: just the 8 turns into 6,
        // and the path on the include line stays without quotes.
        doc->Save(std::string());
        // The first two bytes are the byte-order mark and have to go before the text is decoded.
        EXPECT_EQ(testsupport::FromUtf16le(ReadFile(include).substr(2)),
                  std::string("include ( ") + path + " )\r\nWagon (\r\n\tNumWheels ( 6 )\r\n)\r\n");
        manager.Clear();
    }

    // The vehicle file itself: nothing to warn about, and an edit elsewhere
    // leaves the unquoted paths as they are.
    TEngDocument* doc = OpenPath(dir.Path() / "Common" / "base.wag");
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(Warnings(doc).empty()) << Warnings(doc).front();
    ASSERT_EQ(SetParameterText(doc->Wagon()->Param("Mass"), "25t"), "");
    doc->SetSaveStyle(ssKeepText);
    doc->IncModified();
    doc->Save(dir.File("kept.wag"));
    std::string expected = base;
    // "20t" occurs once in the body, so this exchanges the edited mass and nothing else; the whole
    // file is then compared byte for byte.
    expected.replace(expected.find("20t"), 3, "25t");
    EXPECT_EQ(ReadFile(dir.File("kept.wag")), VehicleFile(expected));
}

TEST_F(IncludeFileTest, WarningsNameTheFileAndLineTheyComeFrom)
{
    WriteFile(dir.File("base.wag"), VehicleFile("Wagon ( Base\r\n\tType ( Freight )\r\n\tBogus ( 1 )\r\n)\r\n"));
    WriteFile(dir.File("inc.wag"), IncludeFile("include ( base.wag )\r\nWagon (\r\n\tAlsoBogus ( 1 )\r\n)\r\n"));
    TEngDocument* doc = OpenPath(dir.Path() / "inc.wag");
    ASSERT_NE(doc, nullptr);
    // The included file is read first, so its warning comes first. The extra parentheses keep the
    // commas in the braces from being taken as separators of the macro's arguments.
    EXPECT_EQ(Warnings(doc), (std::vector<std::string>{
                                 "[Chyba] (Řádek 4): base.wag: «Bogus» ist nicht zulässig innerhalb von «Wagon».",
                                 "[Chyba] (Řádek 3): «AlsoBogus» ist nicht zulässig innerhalb von «Wagon».",
                             }));
    // The place is also available in parts: the full path for opening the file, and the short name
    // used in the message.
    EXPECT_EQ(fs::path(doc->WarningFile(0)), dir.Path() / "base.wag");
    EXPECT_EQ(doc->WarningFileShown(0), "base.wag");
    EXPECT_EQ(doc->WarningLine(0), 4);
    // An empty name stands for the opened file itself.
    EXPECT_EQ(doc->WarningFile(1), "");
}

TEST_F(IncludeFileTest, OpenRailsParametersAreKeptInBothSavingModes)
{
    // Open Rails parameters are scattered among ordinary ones, in the wagon and in the engine,
    // with a nested block in one and numbered rows in another. The value 809.40 has a closing zero
    // that would be lost if it were stored as a number.
    const std::string body = "Wagon ( W\r\n"
                             "\tType ( Engine )\r\n"
                             "\tORTSDavis_A ( 809.40 )\r\n"
                             "\tMass ( 20t )\r\n"
                             "\tORTSAdhesion ( ORTSCurtius_Kniffler ( 7.5 44 0.161 0.7 ) )\r\n"
                             "\tORTSUnknownThing ( 1 )\r\n"
                             ")\r\n"
                             "Engine ( E\r\n"
                             "\tORTSMaxTractiveForceCurves (\r\n"
                             "\t\t0 ( 0 0 )\r\n"
                             "\t\t1 ( 0 100kN 10 50kN )\r\n"
                             "\t)\r\n"
                             "\tMaxPower ( 1000kW )\r\n"
                             ")\r\n";
    const std::string path = dir.File("loco.eng");
    WriteFile(path, VehicleFile(body));
    TEngDocument* doc = OpenPath(path);
    ASSERT_NE(doc, nullptr);
    // Recognised parameters are notes; an unknown word stays an error.
    EXPECT_EQ(Warnings(doc), std::vector<std::string>{"[Chyba] (Řádek 7): «ORTSUnknownThing» ist nicht zulässig innerhalb von «Wagon»."});
    // Three notes: ORTSDavis_A, ORTSAdhesion and ORTSMaxTractiveForceCurves. The
    // ORTSCurtius_Kniffler block belongs to the text of ORTSAdhesion and gets no note of its own.
    ASSERT_EQ(doc->Notes().size(), 3u);
    EXPECT_EQ(doc->Notes()[0].Line, 4);
    EXPECT_EQ(doc->Notes()[0].Text, "«ORTSDavis_A» je parametr Open Rails.");

    // The rewrite puts them at the end of their block, in the order read.
    const std::string rewritten = dir.File("rewritten.eng");
    doc->Save(rewritten);
    const std::string text = testsupport::FromUtf16le(ReadFile(rewritten));
    // The pattern ends with the parenthesis that closes the wagon, so finding it proves that both
    // parameters stand together at the end, although Mass stood between them in the source.
    const size_t davis = text.find("\tORTSDavis_A ( 809.40 )\r\n\tORTSAdhesion ( ORTSCurtius_Kniffler ( 7.5 44 0.161 0.7 ) )\r\n)");
    EXPECT_NE(davis, std::string::npos) << text;
    EXPECT_GT(davis, text.find("Mass ( 20t )"));
    EXPECT_NE(text.find("\tORTSMaxTractiveForceCurves (\r\n\t\t0 ( 0 0 )\r\n\t\t1 ( 0 100kN 10 50kN )\r\n\t)\r\n)"), std::string::npos)
        << text;

    // Read back, the parameters are the same.
    manager.Clear();
    TEngDocument* again = OpenPath(rewritten);
    ASSERT_NE(again, nullptr);
    // The unknown word caused the one warning on first reading. Its absence now shows that the
    // rewrite did not carry it over.
    EXPECT_TRUE(Warnings(again).empty());
    ASSERT_EQ(OrtsParamsOf(again->Wagon()).size(), 2u);
    // Text() gives what stands between the outer parentheses, without the parameter's own name.
    EXPECT_EQ(OrtsParamsOf(again->Wagon())[1]->Text(), "ORTSCurtius_Kniffler ( 7.5 44 0.161 0.7 )");
    ASSERT_EQ(OrtsParamsOf(again->Engine()).size(), 1u);

    // Keeping the text writes an unchanged file byte for byte, and an edited
    // parameter changes only its own values.
    again->SetSaveStyle(ssKeepText);
    // The text is set directly on the parameter, so the document has to be told of the change by
    // the IncModified call that follows.
    OrtsParamsOf(again->Wagon())[0]->SetText("900");
    again->IncModified();
    const std::string kept = dir.File("kept.eng");
    again->Save(kept);
    std::string expected = ReadFile(rewritten);
    // The pattern is turned into UTF-16 because it is searched for in the raw bytes of the file.
    // The expectation starts from the rewritten file, as that is the one opened here.
    const std::string from = Utf16le("ORTSDavis_A ( 809.40 )");
    expected.replace(expected.find(from), from.size(), Utf16le("ORTSDavis_A ( 900 )"));
    EXPECT_EQ(ReadFile(kept), expected);
}

TEST_F(IncludeFileTest, CorpusIncludeFilesReadTheIncludedFileAndThenTheirOwnBlocks)
{
    const fs::path corpus = testsupport::CorpusDir();
    if (corpus.empty())
        GTEST_SKIP() << "no corpus";
    int compared = 0;
    int seen = 0;
    for (const fs::path& file : testsupport::CorpusFiles({".eng", ".wag"})) {
        // Include files are recognised by the folder they lie in, compared without regard to case;
        // other vehicle files of the corpus are passed over.
        if (!SameText(file.parent_path().filename().string(), "OpenRails"))
            continue;
        SCOPED_TRACE(file.string());
        ++seen;
        TEngDocument* doc = OpenPath(file);
        ASSERT_NE(doc, nullptr) << (shown.empty() ? "" : shown.back());
        const fs::path base = doc->IncludedFile();
        ASSERT_FALSE(base.empty());
        // Without the included file the one warning is about that file, and at least one Open
        // Rails parameter must have been read from the own blocks, in the engine or in the wagon.
        if (!fs::exists(base)) {
            // Only the include file was published: its own blocks still count.
            EXPECT_EQ(Warnings(doc).size(), 1u);
            EXPECT_FALSE(OrtsParamsOf(doc->Engine()).empty() && OrtsParamsOf(doc->Wagon()).empty());
            manager.Clear();
            continue;
        }
        EXPECT_TRUE(Warnings(doc).empty()) << Warnings(doc).front();
        // The own blocks alone, as a file of their own, and the included file alone.
        std::string own = testsupport::FromUtf16le(ReadFile(file).substr(2));
        // Cuts off everything up to the first closing parenthesis after the word "include", which
        // leaves the own blocks. This relies on a path without a closing parenthesis.
        own = own.substr(own.find(')', own.find("include")) + 1);
        // The own block has no name, so one is added to make it look like the wagon of an ordinary
        // vehicle file.
        own.replace(own.find("Wagon ("), 7, "Wagon ( Own");
        // The extension is kept because it decides whether the file is read as an engine or as a
        // wagon.
        const fs::path ownPath = dir.Path() / ("own" + file.extension().string());
        WriteFile(ownPath, VehicleFile(own));
        // The two files to compare with get a manager of their own, apart from the one that holds
        // the document under test.
        TDocManager others;
        auto* included = static_cast<TEngDocument*>(others.OpenDocument(docTemplate, base.string()));
        auto* ownDoc = static_cast<TEngDocument*>(others.OpenDocument(docTemplate, ownPath.string()));
        ASSERT_NE(included, nullptr);
        ASSERT_NE(ownDoc, nullptr);
        // Every parameter of the wagon: the own file's value where it gives
        // one, the included file's otherwise.
        for (const TCatalogueEntry& entry : doc->Wagon()->Params().Entries()) {
            if (!entry.node)
                continue;
            const std::string token = entry.row->token;
            // Couplings are merged by position and lights as a whole, so the rule of one value per
            // parameter does not describe them; the couplings are compared further down.
            if (token == "Coupling" || token == "Lights")
                continue;
            const TSimObjBase* mine = ownDoc->Wagon()->Param(token);
            // A parameter node can exist in the own file without having been given there, so
            // IsUsed decides whose value is expected.
            const TSimObjBase* expected = mine && mine->IsUsed() ? mine : included->Wagon()->Param(token);
            EXPECT_EQ(Text(entry.node), Text(expected)) << token;
            ++compared;
        }
        // Both couplings are expected to come from the own file, which holds where the include
        // file gives two of them.
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(Text(doc->Wagon()->GetCoupling(i)), Text(ownDoc->Wagon()->GetCoupling(i)));
        std::vector<std::string> kept;
        for (const TOrtsParam* param : OrtsParamsOf(doc->Wagon()))
            kept.push_back(std::string(param->Name()) + " ( " + param->Text() + " )");
        std::vector<std::string> ownKept;
        for (const TOrtsParam* param : OrtsParamsOf(ownDoc->Wagon()))
            ownKept.push_back(std::string(param->Name()) + " ( " + param->Text() + " )");
        // Open Rails parameters of the wagon must be those of the own file, with the same text and
        // in the same order.
        EXPECT_EQ(kept, ownKept);
        EXPECT_FALSE(kept.empty());
        others.Clear();
        manager.Clear();
    }
    if (seen == 0)
        GTEST_SKIP() << "no include files in the corpus";
    // Guards against a run in which the loops went through without comparing a single parameter.
    EXPECT_GT(compared, 0);
}

namespace {

// Answers any message box with OK and notes its text, so that a test can check which boxes a save
// would have shown.
class RecordedBoxes : public TMessageDialogs {
public:
    int MessageDlg(const std::string& text, TMsgDlgType, TMsgDlgButtons, int) override
    {
        texts.push_back(text);
        return mrOk;
    }
    std::vector<std::string> texts;
};

}  // namespace

TEST_F(IncludeFileTest, SavingWritesOnlyTheIncludingFileAndKeepsItAnIncludeFile)
{
    const std::string baseBytes = VehicleFile(BaseWagon);
    WriteFile(dir.File("base.wag"), baseBytes);
    const fs::path include = dir.Path() / "inc.wag";
    // The closing parenthesis is the last character, without a line end, and must still be the
    // last one after saving.
    WriteFile(include, IncludeFile("include ( base.wag )\r\nWagon (\r\n\tNumWheels ( 8 )\r\n)"));
    TEngDocument* doc = OpenPath(include);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->CaptionName(), "inc.wag (doplňuje base.wag)");

    // Even when the user saves by rewriting: a changed value of the included
    // file goes into the including file's block; clearing one that only the
    // included file sets is refused with a message.
    doc->SetSaveStyle(ssRewrite);
    const double mass = 30;
    // The third argument tells whether the value is to be set: true stores 30 as the mass, false
    // below clears the brake force. Both values come from base.wag and are missing from the own
    // block.
    ASSERT_TRUE(doc->Wagon()->Param("Mass")->ChangeValue(doc->Wagon()->Param("Mass")->SimId(), &mass, true, 0));
    const double none = 0;
    doc->Wagon()->Param("MaxBrakeForce")->ChangeValue(doc->Wagon()->Param("MaxBrakeForce")->SimId(), &none, false, 0);
    doc->IncModified();
    RecordedBoxes boxes;
    // `boxes` is a local object, so the dialogs are taken back right after the save and no pointer
    // to it outlives the test.
    SetMessageDialogs(&boxes);
    doc->Save(std::string());
    SetMessageDialogs(nullptr);
    // Just the clearing is reported. The changed mass needs no question, since the own block can
    // override it.
    EXPECT_EQ(boxes.texts, std::vector<std::string>{
                               "«MaxBrakeForce» nastavuje jen vložený soubor «base.wag»; vkládající soubor ho nemůže vymazat, a tak zůstává."});
    EXPECT_EQ(ReadFile(dir.File("base.wag")), baseBytes);
    // The new Mass line is put ahead of NumWheels, with the indentation of the block, and the
    // include line stays unchanged.
    EXPECT_EQ(testsupport::FromUtf16le(ReadFile(include).substr(2)),
              "include ( base.wag )\r\nWagon (\r\n\tMass ( 30t )\r\n\tNumWheels ( 8 )\r\n)");

    manager.Clear();
    TEngDocument* again = OpenPath(include);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Text(again->Wagon()->Param("Mass")), "Mass ( 30t )\r\n");
    // Leaving a parameter out of the own block means that the included value applies, so the
    // cleared brake force is back at 10kN after reading.
    EXPECT_EQ(Text(again->Wagon()->Param("MaxBrakeForce")), "MaxBrakeForce ( 10kN )\r\n");
}

// Saved over itself under another name of the same file, an include file
// stays one; saved as a new file elsewhere it becomes a complete file.
TEST_F(IncludeFileTest, AnotherNameOfTheSameFileIsSavingOverItself)
{
    WriteFile(dir.File("base.wag"), VehicleFile(BaseWagon));
    const std::string includeText = "include ( base.wag )\r\nWagon (\r\n\tNumWheels ( 8 )\r\n)";
    const fs::path include = dir.Path() / "inc.wag";
    // The folder has to exist for the path "sub/../inc.wag" to be resolved, and it also takes the
    // new file of the last case.
    fs::create_directories(dir.Path() / "sub");
    // `make` creates the link, where one is needed, and returns the path to save to. It is a
    // function so that a link comes into being during its own case and not while the table is
    // built.
    struct Case {
        const char* name;
        std::function<fs::path()> make;
        bool overItself;
    };
    const Case cases[] = {
        {"a path through another folder", [&] { return dir.Path() / "sub" / ".." / "inc.wag"; }, true},
        {"a symbolic link", [&] { fs::create_symlink(include, dir.Path() / "link.wag"); return dir.Path() / "link.wag"; }, true},
        {"a hard link", [&] { fs::create_hard_link(include, dir.Path() / "hard.wag"); return dir.Path() / "hard.wag"; }, true},
        {"a new file", [&] { return dir.Path() / "sub" / "copy.wag"; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier rounds save over this file, so its starting text is written again for each case.
        WriteFile(include, IncludeFile(includeText));
        manager.Clear();
        TEngDocument* doc = OpenPath(include);
        ASSERT_NE(doc, nullptr);
        const fs::path target = c.make();
        // Rewriting is chosen on purpose: a target that is the same file must stay an include file
        // even then.
        doc->SetSaveStyle(ssRewrite);
        doc->Save(target.string());
        const std::string saved = testsupport::FromUtf16le(ReadFile(target).substr(2));
        // rfind with position 0 tests whether the text starts with the include line. A complete
        // file does not start that way, so the result must equal `overItself`.
        EXPECT_EQ(saved.rfind("include ( base.wag )", 0) == 0, c.overItself) << saved;
        std::error_code ignored;
        // The call with an error code does not throw, and a link that this case never made is no
        // error. Removing a link leaves inc.wag in place.
        fs::remove(dir.Path() / "link.wag", ignored);
        fs::remove(dir.Path() / "hard.wag", ignored);
    }
}

namespace {

// Every kept Open Rails parameter under the node, as "Parent/Token ( text )".
void CollectOrtsParams(const TSimObjBase* node, std::vector<std::string>& found)
{
    // Walks the tree depth first, so the parameters come in the order of the tree. A null node
    // gives an empty result.
    for (int i = 0; node && i < node->ChildCount(); ++i) {
        const TSimObjBase* child = node->GetChild(i);
        // A kept parameter holds its content as text, so the walk does not go further into it;
        // other nodes are searched in turn.
        if (const auto* param = dynamic_cast<const TOrtsParam*>(child)) {
            // Parameters marked as removed are left out. The label starts with the names of the
            // surrounding block and of that block's parent, as in "Coupling/Spring/ORTSBreak ( ...
            // )", so the block must have a parent.
            if (!param->Removed())
                found.push_back(node->GetParent()->GetName() + "/" + node->GetName() + "/" + std::string(param->Name()) + " ( " +
                                param->Text() + " )");
        } else {
            CollectOrtsParams(child, found);
        }
    }
}

// Searches the whole wagon and not just the springs, so a parameter that ended up in the wrong
// block would appear with a different path and fail the comparison.
std::vector<std::string> SpringParams(const TEngDocument* doc)
{
    std::vector<std::string> found;
    CollectOrtsParams(doc->Wagon(), found);
    return found;
}

}  // namespace

// The advanced coupler of Open Rails: its parameters stand in the coupling's
// spring, not in the wagon itself, and are kept there by both saving modes.
TEST_F(IncludeFileTest, OpenRailsParametersOfACouplingSpringAreKeptInTheirBlock)
{
    // The spring has eight Open Rails words. Seven are known, and the last, ORTSCompressionlack,
    // is misspelt, so the list of expected parameters has seven entries.
    const std::string body = "Wagon ( W\r\n"
                             "\tType ( Freight )\r\n"
                             "\tMass ( 20t )\r\n"
                             "\tCoupling (\r\n"
                             "\t\tType ( Automatic )\r\n"
                             "\t\tSpring (\r\n"
                             "\t\t\tORTSTensionStiffness ( 50000lbf 511000lbf )\r\n"
                             "\t\t\tORTSTensionR0 ( 0in 1.0in )\r\n"
                             "\t\t\tORTSTensionSlack ( 2.75in 0.4in )\r\n"
                             "\t\t\tORTSCompressionStiffness ( 50000lbf 511000lbf )\r\n"
                             "\t\t\tORTSCompressionR0 ( 0in 1.0in )\r\n"
                             "\t\t\tORTSCompressionSlack ( 2.75in 0.4in )\r\n"
                             "\t\t\tORTSBreak ( 350000lbf 511000lbf )\r\n"
                             "\t\t\tORTSCompressionlack ( 2.75in 0.4in )\r\n"
                             "\t\t)\r\n"
                             "\t\tCouplingHasRigidConnection ( 0 )\r\n"
                             "\t)\r\n"
                             ")\r\n";
    const std::vector<std::string> expected = {
        "Coupling/Spring/ORTSTensionStiffness ( 50000lbf 511000lbf )",
        "Coupling/Spring/ORTSTensionR0 ( 0in 1.0in )",
        "Coupling/Spring/ORTSTensionSlack ( 2.75in 0.4in )",
        "Coupling/Spring/ORTSCompressionStiffness ( 50000lbf 511000lbf )",
        "Coupling/Spring/ORTSCompressionR0 ( 0in 1.0in )",
        "Coupling/Spring/ORTSCompressionSlack ( 2.75in 0.4in )",
        "Coupling/Spring/ORTSBreak ( 350000lbf 511000lbf )",
    };
    const std::string path = dir.File("car.wag");
    WriteFile(path, VehicleFile(body));
    TEngDocument* doc = OpenPath(path);
    ASSERT_NE(doc, nullptr);
    // A misspelt token stays an error, in the block it stands in.
    EXPECT_EQ(Warnings(doc),
              std::vector<std::string>{"[Chyba] (Řádek 15): «ORTSCompressionlack» ist nicht zulässig innerhalb von «Spring»."});
    // One note for each known parameter. The first stands on the seventh line of the body,
    // reported as 8, and index 6 is the last of the seven.
    ASSERT_EQ(doc->Notes().size(), expected.size());
    EXPECT_EQ(doc->Notes()[0].Line, 8);
    EXPECT_EQ(doc->Notes()[6].Text, "«ORTSBreak» je parametr Open Rails.");
    EXPECT_EQ(SpringParams(doc), expected);

    // Both styles start from the original file, so neither test run depends on what the other has
    // written.
    for (const TSaveStyle style : {ssRewrite, ssKeepText}) {
        SCOPED_TRACE(style == ssRewrite ? "rewrite" : "keep text");
        TEngDocument* again =
            SavedAndOpenedAgain(path, style, dir.File(style == ssRewrite ? "rewritten.wag" : "kept.wag"));
        ASSERT_NE(again, nullptr);
        // Comparing the list with its paths and texts shows that the values stayed in the spring,
        // in the same order and with their units as written.
        EXPECT_EQ(SpringParams(again), expected);
        // Whatever the saved file says about the misspelt token, the catalogued ones are no error.
        for (const std::string& warning : Warnings(again))
            EXPECT_EQ(warning.find("Stiffness"), std::string::npos) << warning;
        EXPECT_EQ(again->Notes().size(), expected.size());
    }
}

// Controllers that only Open Rails has stand among the engine's others and
// come back from both saving modes in that block.
TEST_F(IncludeFileTest, OpenRailsControllersAreKeptInTheEngineControllers)
{
    // Blower is an ordinary controller and gets no note; the three with ORTS in their names do.
    // Two of them contain a nested NumNotches block and one has four plain numbers, so both forms
    // are covered.
    const std::string body = "Wagon ( W\r\n"
                             "\tType ( Engine )\r\n"
                             "\tMass ( 80t )\r\n"
                             ")\r\n"
                             "Engine ( E\r\n"
                             "\tType ( Steam )\r\n"
                             "\tEngineControllers (\r\n"
                             "\t\tBlower ( 0 1 0.025 0.2 NumNotches ( 0 ) )\r\n"
                             "\t\tORTSLargeEjector ( 0 1 0.25 0.0 NumNotches ( 0 ) )\r\n"
                             "\t\tORTSSmallEjector ( 0 1 0.1 0.0 NumNotches ( 0 ) )\r\n"
                             "\t\tORTSSteamHeat ( 0 1 0.05 0 )\r\n"
                             "\t)\r\n"
                             ")\r\n";
    const std::vector<std::string> expected = {
        "Engine/EngineControllers/ORTSLargeEjector ( 0 1 0.25 0.0 NumNotches ( 0 ) )",
        "Engine/EngineControllers/ORTSSmallEjector ( 0 1 0.1 0.0 NumNotches ( 0 ) )",
        "Engine/EngineControllers/ORTSSteamHeat ( 0 1 0.05 0 )",
    };
    // Starts at the engine, which is where the controllers block stands; the wagon is not
    // searched.
    auto controllers = [](const TEngDocument& doc) {
        std::vector<std::string> found;
        CollectOrtsParams(doc.Engine(), found);
        return found;
    };
    const std::string path = dir.File("steam.eng");
    WriteFile(path, VehicleFile(body));
    TEngDocument* doc = OpenPath(path);
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(Warnings(doc).empty()) << testing::PrintToString(Warnings(doc));
    EXPECT_EQ(doc->Notes().size(), expected.size());
    EXPECT_EQ(controllers(*doc), expected);
    for (const TSaveStyle style : {ssRewrite, ssKeepText}) {
        SCOPED_TRACE(style == ssRewrite ? "rewrite" : "keep text");
        TEngDocument* again =
            SavedAndOpenedAgain(path, style, dir.File(style == ssRewrite ? "rewritten.eng" : "kept.eng"));
        ASSERT_NE(again, nullptr);
        // Unlike the coupling test, this file has no misspelt word, so a saved copy must read
        // without a single warning.
        EXPECT_TRUE(Warnings(again).empty()) << testing::PrintToString(Warnings(again));
        // The values must come back as text, with 0.0 still written as 0.0 and the nested
        // NumNotches block in place.
        EXPECT_EQ(controllers(*again), expected);
    }
}
