// Saving that keeps the file's text: without an edit every real file comes
// back byte for byte; with edits only the edited items change, and the file
// reads back to what the rewrite with the same edits gives.
#include "documents/EngDocument.h"

#include "common/TestSupport.h"
#include "documents/ParameterPath.h"
#include "documents/TreeState.h"
#include "model/Effects.h"
#include "model/Engine.h"
#include "model/Lights.h"
#include "model/SimValObj.h"
#include "model/Wagon.h"
#include "support/ExceptionDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// Gathers the messages of reported exceptions while it lives, so a test can check at its end that
// none came. The handler keeps a pointer to this object, so the collector must stay where it was
// built: a copy or move would leave the handler writing to the first object. The destructor puts
// the earlier handler back before the list is destroyed.
struct TErrorCollector {
    std::vector<std::string> errors;
    TExceptionHandler previous;
    // The list is declared before the saved handler, so it already exists when the new handler
    // goes in and a report arriving at once has somewhere to go.
    TErrorCollector() : previous(SetExceptionHandler([this](const std::exception& e) { errors.push_back(e.what()); })) {}
    ~TErrorCollector()
    {
        SetExceptionHandler(previous);
        // Whatever exit code was set while the collector lived is overwritten with 0, so errors a
        // test provoked leave none behind.
        SetExitCode(0);
    }
};

// Splits decoded text at CR LF. The piece after the last line end is added as well, so
// "a\r\nb\r\n" gives "a", "b" and an empty line, and empty text gives one empty line. A line feed
// alone does not split; it stays inside its line.
std::vector<std::string> Lines(const std::string& utf16)
{
    const std::string text = testsupport::FromUtf16le(utf16);
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

// The lines between the common beginning and the common end of two texts.
struct TLineChange {
    // This is also the number of lines both texts share at the start, so head plus the size of
    // `removed` is the index in the earlier text where the common end begins.
    size_t head;  // index of the first changed line
    std::vector<std::string> removed, added;
};

// Trims the equal lines from both ends and returns what is left of each text. Two separate edits
// therefore come back as one change that includes the untouched lines between them. Equal texts
// give two empty lists and a head equal to the line count.
TLineChange Change(const std::vector<std::string>& before, const std::vector<std::string>& after)
{
    size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    size_t tail = 0;
    // The tail may only use lines the head has not taken. Otherwise repeated lines would be
    // counted twice: for "a b" against "a b b" the head is 2, nothing of the first text is left
    // for the tail, and the change is one added "b".
    while (tail < before.size() - head && tail < after.size() - head
           && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return {head, {before.begin() + static_cast<long>(head), before.end() - static_cast<long>(tail)},
            {after.begin() + static_cast<long>(head), after.end() - static_cast<long>(tail)}};
}

using TEdit = std::function<void(TEngDocument&)>;

// Returns an edit to be run later, possibly on several documents. Path and value are captured by
// copy because the arguments may be temporaries that are gone by then. A failed assertion leaves
// only the edit itself; the test that called it goes on.
TEdit SetTo(const std::string& path, const std::string& value)
{
    return [=](TEngDocument& document) {
        std::string error;
        TSimObjBase* node = FindParameter(document, path, error);
        ASSERT_NE(node, nullptr) << error;
        // SetParameterText returns an error message, and an empty one means the value was
        // accepted. Comparing with "" makes a refusal show its reason.
        ASSERT_EQ(SetParameterText(node, value), "");
    };
}

// Counterpart of SetTo that marks the parameter as not set instead of giving it a value. The cases
// using it expect its text to disappear from the kept file.
TEdit Clear(const std::string& path)
{
    return [=](TEngDocument& document) {
        std::string error;
        TSimObjBase* node = FindParameter(document, path, error);
        ASSERT_NE(node, nullptr) << error;
        node->Unused();
    };
}

// The file the rewrite writes for a document.
std::string Rewritten(TEngDocument& document, const std::string& target)
{
    // The style stays on the document after the call, so a caller that wants to keep text
    // afterwards must set that style again. The returned bytes are the saved file as it is,
    // including its encoding.
    document.SetSaveStyle(ssRewrite);
    document.Save(target);
    return testsupport::ReadFile(target);
}

// Reads a file and gives what the rewrite writes for it.
std::string RewriteOfFile(const std::string& file, const std::string& target)
{
    TDocManager manager;
    auto* document = static_cast<TEngDocument*>(manager.OpenDocument(TEngDocument::HeadlessTemplate(), file));
    // A file that cannot be read gives a text no rewrite produces, so the comparison in the
    // calling test fails with a readable message instead of using a null document.
    return document ? Rewritten(*document, target) : std::string("not readable");
}

// Path below the corpus directory. The expected lines in the test using it quote this very file,
// including its tabs and spaces, so another file cannot simply take its place.
const char* const EngineFile = "amtrak115__ORTS-Activity/TRAINS/TRAINSET/ATSF804/ATSF804.eng";

// The headless template of documents that are only read, as check uses.
TDocTemplate OnlyReadTemplate()
{
    // Works on a copy, so the flag does not reach the documents opened with the plain headless
    // template.
    TDocTemplate onlyRead = TEngDocument::HeadlessTemplate();
    onlyRead.OnlyRead = true;
    return onlyRead;
}

// Opens every corpus vehicle file twice, as the editor does and as a document
// that is only read, and hands both to `visit`. False when there is no corpus.
bool ForEachCorpusFileOpenedBothWays(const std::function<void(TEngDocument* editor, TEngDocument* reading)>& visit)
{
    const auto files = testsupport::CorpusFiles({".eng", ".wag"});
    TErrorCollector collector;
    const TDocTemplate forSaving = TEngDocument::HeadlessTemplate();
    const TDocTemplate onlyRead = OnlyReadTemplate();
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        // Two managers per file keep the two documents of the same path apart, and both go at the
        // end of the round, so `visit` must not keep the pointers it is given.
        TDocManager savingManager, readingManager;
        auto* editor = static_cast<TEngDocument*>(savingManager.OpenDocument(forSaving, file.string()));
        auto* reading = static_cast<TEngDocument*>(readingManager.OpenDocument(onlyRead, file.string()));
        // Both ways must agree on whether a file can be read at all. A file neither can read is
        // passed over without a failure.
        EXPECT_EQ(editor == nullptr, reading == nullptr);
        if (editor && reading)
            visit(editor, reading);
    }
    // This tells that files were found, not that any could be opened. Callers that need proof of
    // work done count inside `visit`.
    return !files.empty();
}

}  // namespace

// One edit of each kind on a real engine with comments, formulas and
// aligned rows: the kept file differs only where expected and reads back to
// the same model as the rewrite with the same edit.
TEST(KeepingSave, EditsChangeOnlyTheirLines)
{
    const fs::path source = testsupport::CorpusDir() / EngineFile;
    if (testsupport::CorpusDir().empty() || !fs::exists(source))
        GTEST_SKIP() << "no corpus";
    struct TCase {
        const char* name;
        TEdit edit;
        // Expected lines in file order. For a whole block only the first entry of each list is
        // used, so those cases give just the block's opening line.
        std::vector<std::string> removed, added;
        // A collection is written whole: only the first lines are compared,
        // and the lines from the sound line on must be the file's own.
        bool wholeBlock = false;
    };
    // The counts expected below follow from the lights the document holds, not from the number in
    // the file: the file says 10, removing one light gives 8 and adding one gives 10, so nine were
    // read.
    const auto removeLight = [](TEngDocument& document) { document.Wagon()->Lights()->Delete(3); };
    const auto addLight = [](TEngDocument& document) {
        TLight* light = document.Wagon()->Lights()->Add();
        ASSERT_EQ(SetParameterText(light->QueryValueByName("Type"), "1"), "");
    };
    // Only this light's own block is expected to be written again. Its header shows it: the tab
    // between "Light" and the parenthesis becomes a space, while the header of the Lights
    // collection is not part of the change.
    const auto renameLight = [](TEngDocument& document) {
        static_cast<TLight*>(document.Wagon()->Lights()->GetChild(0))->SetLightName("Front beam");
    };
    const auto setBothNames = [](TEngDocument& document) {
        SetTo("Wagon.Name", "\"Test 804\"")(document);
        SetTo("Engine.Name", "\"Test 804\"")(document);
    };
    // The expected text separates what the writer spells from what the file spelled. In the
    // stiffness row the changed number comes out as 1.3E6N/m with a capital E, while the equal
    // second number keeps its 4.6e6N/m. New text gets quotes, a boolean that is true is written
    // with empty parentheses, and a clear gives a removed line with nothing added.
    const TCase cases[] = {
        {"number with unit", SetTo("Wagon.Mass", "180t"), {"\tMass ( 178.7t )"}, {"\tMass ( 180t )"}},
        {"several numbers in a nested block", SetTo("Wagon.Coupling.Spring.Stiffness", "1.3e6N/m 4.6e6N/m"),
         {"\t\t\tStiffness ( 1.2e6N/m 4.6e6N/m )"}, {"\t\t\tStiffness ( 1.3E6N/m 4.6e6N/m )"}},
        {"text", SetTo("Wagon.WagonShape", "other.s"), {"\tWagonShape ( ATSF804.s )"}, {"\tWagonShape ( \"other.s\" )"}},
        {"enumeration", SetTo("Wagon.Coupling.Type", "Chain"), {"\t\tType ( Automatic )"}, {"\t\tType ( Chain )"}},
        {"set", SetTo("Wagon.BrakeEquipmentType", "\"Triple_valve,Auxilary_reservoir\""),
         {"\tBrakeEquipmentType( \"Triple_valve, Auxilary_reservoir, Emergency_brake_reservoir\" )"},
         {"\tBrakeEquipmentType( \"Triple_valve, Auxilary_reservoir\" )"}},
        {"engine value after a comment on its line", SetTo("Engine.MaxPower", "3000kW"), {"\tMaxPower ( 2622.4kW )"},
         {"\tMaxPower ( 3000kW )"}},
        {"new boolean", SetTo("Wagon.Coupling.CouplingHasRigidConnection", "1"), {},
         {"\t\tCouplingHasRigidConnection (  )"}},
        {"cleared", Clear("Wagon.MaxBrakeForce"), {"\tMaxBrakeForce( 105.9kN )"}, {}},
        // The editor's name field sets both names; an engine's wagon name is
        // not written, so the kept file must not gain one either.
        {"engine's name, set in both sections", setBothNames, {" \tName ( \"ATSF C40-8W #804\" )"},
         {" \tName ( \"Test 804\" )"}},
        {"removed light", removeLight, {"\tLights\t(\t10"}, {"\tLights ( 8"}, true},
        {"added light", addLight, {"\tLights\t(\t10"}, {"\tLights ( 10"}, true},
        {"renamed light", renameLight, {"\t\tLight\t("}, {"\t\tLight ("}, true},
    };
    TErrorCollector collector;
    testsupport::TempDir dir;
    const std::vector<std::string> original = Lines(testsupport::ReadFile(source));
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        TDocManager manager;
        // Each case opens the file afresh, so edits do not add up and every difference from the
        // file belongs to the case named in the trace.
        auto* kept = static_cast<TEngDocument*>(manager.OpenDocument(TEngDocument::HeadlessTemplate(), source.string()));
        ASSERT_NE(kept, nullptr);
        test.edit(*kept);
        kept->SetSaveStyle(ssKeepText);
        const std::string keptFile = dir.File("kept.eng");
        kept->Save(keptFile);
        const TLineChange change = Change(original, Lines(testsupport::ReadFile(keptFile)));
        if (test.wholeBlock) {
            // Taking the front of an empty list is undefined, so both lists must have a line
            // before the first ones are compared. That is why these checks stop the test and those
            // after them do not.
            ASSERT_FALSE(change.removed.empty());
            ASSERT_FALSE(change.added.empty());
            EXPECT_EQ(change.removed.front(), test.removed.front());
            EXPECT_EQ(change.added.front(), test.added.front());
            const auto sound = std::find(original.begin(), original.end(), "\tSound (\t\"D9Eng.sms\" )");
            // Head plus removed lines is where the unchanged end begins in the file. Requiring it
            // to be no later than the sound line means the sound line and all that follows belong
            // to that unchanged end.
            EXPECT_LE(change.head + change.removed.size(), static_cast<size_t>(sound - original.begin()));
        } else {
            EXPECT_EQ(change.removed, test.removed);
            EXPECT_EQ(change.added, test.added);
        }

        // The same edit is made on a second document that is saved by the rewrite, which gives the
        // model to compare with without passing through the kept text.
        TDocManager otherManager;
        auto* rewritten =
            static_cast<TEngDocument*>(otherManager.OpenDocument(TEngDocument::HeadlessTemplate(), source.string()));
        ASSERT_NE(rewritten, nullptr);
        test.edit(*rewritten);
        // The kept file is read back and rewritten before it is compared. Both sides then have the
        // rewrite's layout, so spacing and comments kept from the file cannot cause a difference,
        // but a lost or misplaced value does.
        EXPECT_EQ(RewriteOfFile(keptFile, dir.File("a.eng")), Rewritten(*rewritten, dir.File("b.eng")));
    }
    // The message is evaluated only when the check fails, so taking the front of the list is valid
    // there.
    EXPECT_TRUE(collector.errors.empty()) << collector.errors.front();
}

TEST(KeepingSave, EveryCorpusFileComesBackByteForByte)
{
    const auto files = testsupport::CorpusFiles({".eng", ".wag"});
    if (files.empty())
        GTEST_SKIP() << "no corpus";
    TErrorCollector collector;
    const TDocTemplate docTemplate = TEngDocument::HeadlessTemplate();
    testsupport::TempDir dir;
    // Files that do not open are skipped, so without this count a reader that refuses everything
    // would let the test pass.
    int opened = 0;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        TDocManager manager;
        auto* document = static_cast<TEngDocument*>(manager.OpenDocument(docTemplate, file.string()));
        if (!document)
            continue;
        ++opened;
        document->SetSaveStyle(ssKeepText);
        const std::string out = dir.File("kept" + file.extension().string());
        document->Save(out);
        // Compares raw bytes, not decoded lines, so the byte order mark, the encoding and odd line
        // ends count too.
        EXPECT_EQ(testsupport::ReadFile(out), testsupport::ReadFile(file));
        manager.Clear();
        // The next file with this extension uses the same output name. Removing it here keeps a
        // save that writes nothing from being compared with an older result.
        fs::remove(out);
    }
    EXPECT_GT(opened, 0);
}

// A document that is only read skips what keeping the text needs, and
// nothing else: it reports exactly what a document for the editor reports.
TEST(KeepingSave, DocumentsOnlyReadReportTheSameAndCannotKeepText)
{
    int kept = 0;
    const bool corpus = ForEachCorpusFileOpenedBothWays([&](TEngDocument* saving, TEngDocument* reading) {
        EXPECT_EQ(reading->Warnings().Text(), saving->Warnings().Text());
        // The sizes must agree before the loop, because it indexes both lists with the positions
        // of one.
        ASSERT_EQ(reading->Notes().size(), saving->Notes().size());
        for (size_t i = 0; i < saving->Notes().size(); ++i)
            EXPECT_EQ(reading->Notes()[i].Text, saving->Notes()[i].Text);
        EXPECT_EQ(reading->IsEngineFile(), saving->IsEngineFile());
        EXPECT_FALSE(reading->CanKeepText());
        // An editor document may be unable to keep its text, and that is no failure here. The
        // count only makes sure that some can, since otherwise the flag would not tell the two
        // kinds of document apart.
        kept += saving->CanKeepText() ? 1 : 0;
    });
    if (!corpus)
        GTEST_SKIP() << "no corpus";
    EXPECT_GT(kept, 0);
}

// A document that is only read builds the parameters its file does not set
// only when something asks for them. To every user it must be the document
// the editor reads: the same rewrite, the same tree when walked, and a
// parameter the file lacks found, set, saved and undone alike.
TEST(KeepingSave, DocumentsOnlyReadHoldTheTreeOfEditorDocuments)
{
    testsupport::TempDir dir;
    // Numbers the output files, so every save in this test has a name of its own and no save
    // overwrites the result of an earlier one.
    int saves = 0;
    // Saves in whatever style the document has at that moment. Comparisons between the two
    // documents therefore need both in the same style.
    const auto saved = [&](TEngDocument* document) {
        const std::string out = dir.File("s" + std::to_string(++saves) + (document->IsEngineFile() ? ".eng" : ".wag"));
        document->Save(out);
        return testsupport::ReadFile(out);
    };
    // Writes one line per node with its path, its id and whether it is used, parents before their
    // children. Asking for each child makes a document that is only read build the parameters it
    // had left out, so walking changes what later checks can show. It is a std::function because
    // it calls itself by name.
    const std::function<void(const TSimObjBase*, std::string&)> walk = [&](const TSimObjBase* node, std::string& text) {
        text += node->GetNamePath() + " #" + std::to_string(node->SimId()) + (node->IsUsed() ? " used" : "") + "\n";
        for (int i = 0; i < node->ChildCount(); ++i)
            walk(node->GetChild(i), text);
    };
    const auto walked = [&](TEngDocument* document) {
        std::string text;
        walk(document->Wagon(), text);
        if (document->IsEngineFile())
            walk(document->Engine(), text);
        return text;
    };
    // Parameters that few files set, each with a value to set.
    const std::pair<const char*, const char*> absentCandidates[] = {
        {"Wagon.PassengerCapacity", "12"},
        {"Wagon.DerailRailHeight", "4cm"},
        {"Wagon.NumberOfHandbrakeLeverSteps", "3"},
        {"Wagon.EmergencyResVolumeMultiplier", "1.5"},
    };
    int edited = 0;
    const bool corpus = ForEachCorpusFileOpenedBothWays([&](TEngDocument* editor, TEngDocument* reading) {
        // This first save comes before any lookup or walk, so it compares the rewrite while the
        // absent parameters of the read document have not been asked for.
        EXPECT_EQ(saved(reading), saved(editor));

        // The parameter is looked for by path, as get and set do, before any walk.
        std::string path, value, error;
        // Takes the first candidate this file leaves unset. The search runs on the editor
        // document, so the other one is not asked for the parameter until the lookup under test. A
        // file that sets all of them skips the edit and is still compared as a tree.
        for (const auto& [candidate, text] : absentCandidates) {
            const TSimObjBase* node = FindParameter(*editor, candidate, error);
            if (node && !node->IsUsed()) {
                path = candidate;
                value = text;
                break;
            }
        }
        if (!path.empty()) {
            TSimObjBase* node = FindParameter(*reading, path, error);
            ASSERT_NE(node, nullptr) << error;
            // Being looked for must not make a parameter count as set; otherwise a mere query
            // would add it to the next save.
            EXPECT_FALSE(node->IsUsed());
            EXPECT_EQ(ParameterText(node), ParameterText(FindParameter(*editor, path, error)));
            const std::string before = saved(reading);
            // The states must be created before the edit and after the lookup. TakeChanges later
            // gives what changed since then, which is just the value set below.
            TTreeState state({reading->Wagon(), reading->Engine()});
            TTreeState editorState({editor->Wagon(), editor->Engine()});
            for (TEngDocument* document : {editor, reading})
                ASSERT_EQ(SetParameterText(FindParameter(*document, path, error), value), "");
            const std::string after = saved(reading);
            EXPECT_NE(after, before);
            EXPECT_EQ(after, saved(editor));
            // Only the editor document can keep text. The parameter was absent from its file, so
            // finding its name in the kept text shows that it was inserted.
            editor->SetSaveStyle(ssKeepText);
            // Drops the section name: "Wagon.PassengerCapacity" becomes "PassengerCapacity", which
            // is how the name stands in the file.
            const std::string token = path.substr(path.find('.') + 1);
            EXPECT_NE(testsupport::FromUtf16le(saved(editor)).find(token), std::string::npos) << token;
            // The last comparison of saves needs both documents in the rewrite style again.
            editor->SetSaveStyle(ssRewrite);

            // Applied with true, the changes are taken back, as the checks below require. The
            // editor document is undone as well, so the trees can be compared afterwards.
            state.Apply(state.TakeChanges(), true);
            editorState.Apply(editorState.TakeChanges(), true);
            EXPECT_EQ(saved(reading), before);
            // Undo must return the parameter to not being set, not merely to its former value; a
            // used parameter with a default value would be a different document.
            EXPECT_FALSE(FindParameter(*reading, path, error)->IsUsed());
            ++edited;
        }
        EXPECT_EQ(walked(reading), walked(editor));
        // Repeated after the walk, when the read document has been asked for its whole tree.
        // Building the absent parameters must leave the saved file as it was.
        EXPECT_EQ(saved(reading), saved(editor));
    });
    if (!corpus)
        GTEST_SKIP() << "no corpus";
    EXPECT_GT(edited, 0);
}

// Setting a value and reading it back works on every real file, and the
// kept file differs from the original by that one line.
TEST(KeepingSave, SetThenGetRoundTripsOnEveryCorpusFile)
{
    const auto files = testsupport::CorpusFiles({".eng", ".wag"});
    if (files.empty())
        GTEST_SKIP() << "no corpus";
    TErrorCollector collector;
    const TDocTemplate docTemplate = TEngDocument::HeadlessTemplate();
    testsupport::TempDir dir;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        TDocManager manager;
        auto* document = static_cast<TEngDocument*>(manager.OpenDocument(docTemplate, file.string()));
        if (!document)
            continue;
        // The values are written in the spelling the program gives back, because the reading check
        // compares text with text. Engine files get a second assignment, which tests two edits in
        // one save.
        std::vector<std::pair<std::string, std::string>> assignments = {{"Wagon.Mass", "12.5t"}};
        if (document->IsEngineFile())
            assignments.emplace_back("Engine.MaxPower", "1000kW");
        for (const auto& [path, value] : assignments) {
            std::string error;
            TSimObjBase* node = FindParameter(*document, path, error);
            ASSERT_NE(node, nullptr) << error;
            ASSERT_EQ(SetParameterText(node, value), "");
        }
        document->SetSaveStyle(ssKeepText);
        const std::string out = dir.File("set" + file.extension().string());
        document->Save(out);

        // Each value changes or adds one line; no other line goes.
        std::vector<std::string> before = Lines(testsupport::ReadFile(file)), after = Lines(testsupport::ReadFile(out));
        // set_difference needs sorted input and counts repeats: a line found twice before and once
        // after counts as gone once. Sorting also drops positions, so this shows which lines
        // vanished and not whether lines moved.
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        std::vector<std::string> gone;
        std::set_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(gone));
        // An assignment replaces one line, or none when the parameter is new or already had that
        // value. An engine file may thus lose at most two lines, and below it may grow by at most
        // two.
        EXPECT_LE(gone.size(), assignments.size());
        EXPECT_LE(after.size(), before.size() + assignments.size());
        // Opens the saved file in a manager of its own, so the values checked come from the file
        // and not from the edited document.
        TDocManager readBack;
        auto* saved = static_cast<TEngDocument*>(readBack.OpenDocument(docTemplate, out));
        ASSERT_NE(saved, nullptr);
        for (const auto& [path, value] : assignments) {
            std::string error;
            const TSimObjBase* node = FindParameter(*saved, path, error);
            ASSERT_NE(node, nullptr) << error;
            EXPECT_EQ(ParameterText(node), value) << path;
        }
        manager.Clear();
        readBack.Clear();
        fs::remove(out);
    }
}

// Small files that show where and how the kept text changes: line ends,
// blocks on one line, shared lines, empty values, the first item of a block.
TEST(KeepingSave, ChangesFitTheLayoutAroundThem)
{
    struct TCase {
        const char* name;
        std::string before;  // the file after its header line
        TEdit edit;
        std::string after;
    };
    // Together the cases fix where text goes. A new item takes its place in the program's order,
    // so Type goes before Velocity although it was added later, and it copies the indent and line
    // end around it. A clear that shares its line removes only its own text: the tab before Mass
    // and the space after it both remain. Of two Mass entries the last one counts.
    const TCase cases[] = {
        {"line feeds alone stay line feeds",
         "Wagon ( W\n  Type ( Freight )\n  Mass ( 20t ) # loaded\n)\n", SetTo("Wagon.WheelRadius", "0.5m"),
         "Wagon ( W\n  Type ( Freight )\n  Mass ( 20t ) # loaded\n  WheelRadius ( 0.5m )\n)\n"},
        {"a value keeps its spacing and what follows on its line",
         "\r\nWagon ( W\r\n\tMass(20t)   comment ( light )\r\n)\r\n", SetTo("Wagon.Mass", "25t"),
         "\r\nWagon ( W\r\n\tMass(25t)   comment ( light )\r\n)\r\n"},
        {"a block on one line takes the new item on that line",
         "\r\nWagon ( W\r\n\tCoupling ( Velocity ( 0.1m/s ) )\r\n)\r\n", SetTo("Wagon.Coupling.Type", "Chain"),
         "\r\nWagon ( W\r\n\tCoupling ( Type ( Chain ) Velocity ( 0.1m/s ) )\r\n)\r\n"},
        {"the first item of a block goes after its opening line, indented like the next",
         "\r\nWagon ( W\r\n\tCoupling (\r\n\t\t  Velocity ( 0.1m/s )\r\n\t)\r\n)\r\n", SetTo("Wagon.Coupling.Type", "Chain"),
         "\r\nWagon ( W\r\n\tCoupling (\r\n\t\t  Type ( Chain )\r\n\t\t  Velocity ( 0.1m/s )\r\n\t)\r\n)\r\n"},
        {"a cleared value sharing its line leaves the rest of the line",
         "\r\nWagon ( W\r\n\tMass ( 20t ) WheelRadius ( 0.5m )\r\n)\r\n", Clear("Wagon.Mass"),
         "\r\nWagon ( W\r\n\t WheelRadius ( 0.5m )\r\n)\r\n"},
        {"a cleared value alone on its line takes the line",
         "\r\nWagon ( W\r\n\tMass ( 20t )\r\n\tWheelRadius ( 0.5m )\r\n)\r\n", Clear("Wagon.Mass"),
         "\r\nWagon ( W\r\n\tWheelRadius ( 0.5m )\r\n)\r\n"},
        {"empty parentheses get the value", "\r\nWagon ( W\r\n\tMass ( )\r\n)\r\n", SetTo("Wagon.Mass", "25t"),
         "\r\nWagon ( W\r\n\tMass ( 25t )\r\n)\r\n"},
        {"of a repeated parameter the one that counts changes",
         "\r\nWagon ( W\r\n\tMass ( 20t )\r\n\tMass ( 21t )\r\n)\r\n", SetTo("Wagon.Mass", "25t"),
         "\r\nWagon ( W\r\n\tMass ( 20t )\r\n\tMass ( 25t )\r\n)\r\n"},
        {"text the reader skipped stays",
         "\r\nWagon ( W\r\n\tORTSUnknown ( 1 2 )\r\n\tMass ( 20t )\r\n)\r\nextra\r\n", SetTo("Wagon.Mass", "25t"),
         "\r\nWagon ( W\r\n\tORTSUnknown ( 1 2 )\r\n\tMass ( 25t )\r\n)\r\nextra\r\n"},
    };
    TErrorCollector collector;
    testsupport::TempDir dir;
    // The two bytes of the byte order mark are put in front by hand, and the header line follows
    // in UTF-16. This line ends in CR LF in every case, so the line feed case also shows that an
    // inserted line follows its neighbours and not the header.
    const std::string header = std::string("\xFF\xFE", 2) + testsupport::Utf16le("SIMISA@@@@@@@@@@JINX0D0t______\r\n");
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string file = dir.File("in.wag"), out = dir.File("out.wag");
        testsupport::WriteFile(file, header + testsupport::Utf16le(test.before));
        TDocManager manager;
        auto* document = static_cast<TEngDocument*>(manager.OpenDocument(TEngDocument::HeadlessTemplate(), file));
        ASSERT_NE(document, nullptr);
        test.edit(*document);
        document->SetSaveStyle(ssKeepText);
        document->Save(out);
        EXPECT_EQ(testsupport::ReadFile(out), header + testsupport::Utf16le(test.after));
        manager.Clear();
    }
}

// Rows of several values: an edit of one value replaces that value's text
// alone; the others keep their spelling, their spacing and the units their
// author wrote or left out, and the file reads back as the rewrite reads.
// A set changed keeps its members' spelling and order the same way.
TEST(KeepingSave, OneValueOfARowChangesAlone)
{
    // Two rows of five values that form one parameter. An edit names all ten values in one text,
    // and those equal to the present ones must keep their spelling.
    const std::string friction = "\t\t100N/m/s\t\t1\t\t-1mph\t\t0\t\t1\r\n\t\t5.1N/rad/s\t\t1\t\t-1rad/s\t\t0\t\t1\r\n";
    struct TCase {
        const char* name;
        std::string before;  // the wagon's items
        TEdit edit;
        std::string after;
    };
    // Whether a value changed is decided by its meaning, not its text. For the position, "0m 2m
    // 0.5m" against "0 1.8m  0.50" differs only in the second number, so "0" and "0.50" stay as
    // written. The formula 2*6e5 equals the 1.2e6 being set and stays too. In sets, EP_Brakes
    // stands for ep_brake and is kept while that member is present, and a removed member takes its
    // comma along.
    const TCase cases[] = {
        {"the first value of a friction block",
         "\tFriction (\r\n" + friction + "\t)\r\n",
         SetTo("Wagon.Friction", "150N/m/s 1 -1mph 0 1 5.1N/rad/s 1 -1rad/s 0 1"),
         "\tFriction (\r\n\t\t150N/m/s\t\t1\t\t-1mph\t\t0\t\t1\r\n\t\t5.1N/rad/s\t\t1\t\t-1rad/s\t\t0\t\t1\r\n\t)\r\n"},
        // Written as a value alone would be: with its unit.
        {"a value written without unit",
         "\tFriction (\r\n" + friction + "\t)\r\n",
         SetTo("Wagon.Friction", "100N/m/s 1 -1mph 0 1 5.1N/rad/s 1 -1rad/s 2 1"),
         "\tFriction (\r\n\t\t100N/m/s\t\t1\t\t-1mph\t\t0\t\t1\r\n\t\t5.1N/rad/s\t\t1\t\t-1rad/s\t\t2N/rad/s\t\t1\r\n\t)\r\n"},
        {"a friction block on one line",
         "\tFriction ( 100N/m/s 1 -1mph 0 1   5.1N/rad/s 1 -1rad/s 0 1 )\r\n",
         SetTo("Wagon.Friction", "100N/m/s 1 -1mph 0 1 5.1N/rad/s 1 -2rad/s 0 1"),
         "\tFriction ( 100N/m/s 1 -1mph 0 1   5.1N/rad/s 1 -2rad/s 0 1 )\r\n"},
        {"the second of two numbers with units",
         "\tCoupling (\r\n\t\tSpring (\r\n\t\t\tStiffness (  1.2e6N/m\t4.6e6 )\r\n\t\t)\r\n\t)\r\n",
         SetTo("Wagon.Coupling.Spring.Stiffness", "1.2e6N/m 5e6N/m"),
         "\tCoupling (\r\n\t\tSpring (\r\n\t\t\tStiffness (  1.2e6N/m\t5E6N/m )\r\n\t\t)\r\n\t)\r\n"},
        {"one number of a position",
         "\tCentreOfGravity ( 0 1.8m  0.50 )\r\n", SetTo("Wagon.CentreOfGravity", "0m 2m 0.5m"),
         "\tCentreOfGravity ( 0 2m  0.50 )\r\n"},
        {"a value given by a formula stays when another changes",
         "\tCoupling (\r\n\t\tSpring (\r\n\t\t\tStiffness ( 2*6e5N/m 4.6e6N/m )\r\n\t\t)\r\n\t)\r\n",
         SetTo("Wagon.Coupling.Spring.Stiffness", "1.2e6N/m 5e6N/m"),
         "\tCoupling (\r\n\t\tSpring (\r\n\t\t\tStiffness ( 2*6e5N/m 5E6N/m )\r\n\t\t)\r\n\t)\r\n"},
        // A light is written whole only when its name changes.
        {"a number inside a light",
         "\tLights ( 1\r\n\t\tLight (\r\n\t\t\tcomment( Head light )\r\n\t\t\tType ( 0 )\r\n\t\t\tStates ( 1\r\n"
         "\t\t\t\tState (\r\n\t\t\t\t\tDuration ( 0.0 )\r\n\t\t\t\t\tPosition ( 0 2  5.50 )\r\n\t\t\t\t)\r\n"
         "\t\t\t)\r\n\t\t)\r\n\t)\r\n",
         [](TEngDocument& document) {
             // Reaches the first state of the first light directly. Of the three numbers only the
             // second differs, so the light's comment, the spacing and "5.50" must all survive.
             TSimObjBase* state = document.Wagon()->Lights()->GetItem(0)->States()->GetItem(0);
             ASSERT_EQ(SetParameterText(state->QueryValueByName("Position"), "0 2.5 5.5"), "");
         },
         "\tLights ( 1\r\n\t\tLight (\r\n\t\t\tcomment( Head light )\r\n\t\t\tType ( 0 )\r\n\t\t\tStates ( 1\r\n"
         "\t\t\t\tState (\r\n\t\t\t\t\tDuration ( 0.0 )\r\n\t\t\t\t\tPosition ( 0 2.5  5.50 )\r\n\t\t\t\t)\r\n"
         "\t\t\t)\r\n\t\t)\r\n\t)\r\n"},
        // The members of a set are kept as their author wrote them.
        {"a member added to a set", "\tBrakeEquipmentType ( \"Handbrake, Triple_valve\" )\r\n",
         SetTo("Wagon.BrakeEquipmentType", "\"handbrake,triple_valve,auxilary_reservoir\""),
         "\tBrakeEquipmentType ( \"Handbrake, Triple_valve, auxilary_reservoir\" )\r\n"},
        {"a member removed from a set", "\tBrakeEquipmentType ( \" Auxilary_reservoir,Handbrake ,Triple_valve \" )\r\n",
         SetTo("Wagon.BrakeEquipmentType", "\"triple_valve,auxilary_reservoir\""),
         "\tBrakeEquipmentType ( \" Auxilary_reservoir,Triple_valve \" )\r\n"},
        // An alias the author wrote stays while its member does.
        {"a member added to a set with an alias", "\tBrakeEquipmentType ( \"Handbrake, EP_Brakes\" )\r\n",
         SetTo("Wagon.BrakeEquipmentType", "\"handbrake,ep_brake,triple_valve\""),
         "\tBrakeEquipmentType ( \"Handbrake, EP_Brakes, triple_valve\" )\r\n"},
        {"a member removed beside an alias", "\tBrakeEquipmentType ( \"EP_Brakes,Handbrake\" )\r\n",
         SetTo("Wagon.BrakeEquipmentType", "\"ep_brake\""), "\tBrakeEquipmentType ( \"EP_Brakes\" )\r\n"},
        {"an alias whose member is removed", "\tBrakeEquipmentType ( \"Handbrake, EP_Brakes\" )\r\n",
         SetTo("Wagon.BrakeEquipmentType", "\"handbrake\""), "\tBrakeEquipmentType ( \"Handbrake\" )\r\n"},
        {"a set written without quotes", "\tBrakeEquipmentType ( Handbrake )\r\n",
         SetTo("Wagon.BrakeEquipmentType", "\"handbrake,triple_valve\""),
         "\tBrakeEquipmentType ( \"Handbrake,triple_valve\" )\r\n"},
        // A row that does not give every value cannot keep the others apart:
        // it is written as the rewrite writes it.
        {"a row missing values is written whole",
         "\tCoupling (\r\n\t\tSpring (\r\n\t\t\tStiffness ( 1.2e6 )\r\n\t\t)\r\n\t)\r\n",
         SetTo("Wagon.Coupling.Spring.Stiffness", "1.2e6N/m 5e6N/m"),
         "\tCoupling (\r\n\t\tSpring (\r\n\t\t\tStiffness ( 1.2E6N/m 5E6N/m )\r\n\t\t)\r\n\t)\r\n"},
    };
    TErrorCollector collector;
    testsupport::TempDir dir;
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string file = dir.File("in.wag"), out = dir.File("out.wag");
        const auto wagon = [](const std::string& items) { return "Wagon ( W\r\n" + items + ")\r\n"; };
        // Input and expected output go through the same builder, so whatever it puts around the
        // wagon is equal on both sides and only the items can differ.
        testsupport::WriteFile(file, testsupport::VehicleFile(wagon(test.before)));
        TDocManager manager, otherManager;
        auto* document = static_cast<TEngDocument*>(manager.OpenDocument(TEngDocument::HeadlessTemplate(), file));
        auto* rewritten = static_cast<TEngDocument*>(otherManager.OpenDocument(TEngDocument::HeadlessTemplate(), file));
        ASSERT_TRUE(document && rewritten);
        test.edit(*document);
        test.edit(*rewritten);
        document->SetSaveStyle(ssKeepText);
        document->Save(out);
        // Both sides are decoded first, so a failure prints legible text instead of UTF-16 bytes.
        EXPECT_EQ(testsupport::FromUtf16le(testsupport::ReadFile(out)),
                  testsupport::FromUtf16le(testsupport::VehicleFile(wagon(test.after))));
        // The layout is right by now; this checks the meaning. Read back and rewritten, the kept
        // file must equal the rewrite of the second document, which had the same edit.
        EXPECT_EQ(RewriteOfFile(out, dir.File("a.wag")), Rewritten(*rewritten, dir.File("b.wag")));
    }
    EXPECT_TRUE(collector.errors.empty()) << collector.errors.front();
}

// Over the corpus: one number changed in any row of several numbers (a
// position's second number, a row's or a controller's second value) changes
// that number's token alone, on its own line.
TEST(KeepingSave, OneNumberOfEveryCorpusRowChangesAlone)
{
    const auto files = testsupport::CorpusFiles({".eng", ".wag"});
    if (files.empty())
        GTEST_SKIP() << "no corpus";
    TErrorCollector collector;
    int rows = 0;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        TDocManager manager;
        auto* document = static_cast<TEngDocument*>(manager.OpenDocument(TEngDocument::HeadlessTemplate(), file.string()));
        // An include file's rows mostly come from the file it includes, where they are not kept.
        if (!document || !document->IncludedFile().empty())
            continue;
        const std::vector<std::string> original = Lines(testsupport::ReadFile(file));
        std::vector<TSimObjBase*> candidates;
        // Gathers the used nodes below the given one that hold several numbers. The given node
        // itself is not tested, and the search goes on below unused nodes as well.
        const std::function<void(TSimObjBase*)> collect = [&](TSimObjBase* node) {
            for (int i = 0; i < node->ChildCount(); ++i) {
                TSimObjBase* child = node->GetChild(i);
                const TSimValue* first = child->ValueCount() > 0 ? child->GetValue(0) : nullptr;
                // Two shapes qualify: a row whose second value is an assigned number, or a single
                // value holding an object, as a position does. The first value must be assigned in
                // both, and the object must exist because its numbers are read below.
                const bool numbers = first && first->Assigned()
                    && ((child->ValueCount() > 1 && child->GetValue(1)->GetValueType() == vttDouble
                         && child->GetValue(1)->Assigned())
                        || (child->ValueCount() == 1 && first->GetValueType() == vttObject && first->GetObjVal()));
                if (child->IsUsed() && numbers)
                    candidates.push_back(child);
                collect(child);
            }
        };
        collect(document->Wagon());
        if (document->IsEngineFile())
            collect(document->Engine());
        for (TSimObjBase* node : candidates) {
            SCOPED_TRACE(node->GetNamePath());
            TSimValue* value = node->ValueCount() > 1 ? node->GetValue(1) : node->GetValue(0);
            // Selects the number to change within the chosen value. In a row the second value is
            // itself the number, so the index is 0; in a position the one value holds several, and
            // index 1 is its second number.
            const int index = node->ValueCount() > 1 ? 0 : 1;
            const double old = value->GetValueType() == vttObject ? value->GetObjVal()->GetValue(1) : value->GetDoubleVal();
            // Adding 1 makes a 0 change too, which doubling alone would not; 1.8 becomes 4.6.
            const double changed = old * 2 + 1;
            // The value's own measure is passed along, so the change concerns the number and not
            // its unit.
            ASSERT_TRUE(value->ChangeValue(&changed, true, index, value->Measure()));
            const TLineChange change = Change(original, Lines(document->KeptText()));
            // The old number goes back before the next candidate, so each comparison with the file
            // sees one change. It must come after the kept text has been taken.
            ASSERT_TRUE(value->ChangeValue(&old, true, index, value->Measure()));
            ++rows;
            ASSERT_EQ(change.removed.size(), 1u);
            ASSERT_EQ(change.added.size(), 1u);
            const std::string& before = change.removed[0];
            const std::string& after = change.added[0];
            // The same trimming as in Change, now by character within the one changed line. For "(
            // 0 1.8m )" becoming "( 0 4.6m )" the part left is "1.8".
            size_t head = 0;
            while (head < before.size() && head < after.size() && before[head] == after[head])
                ++head;
            size_t tail = 0;
            while (tail < before.size() - head && tail < after.size() - head
                   && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
                ++tail;
            const std::string gone = before.substr(head, before.size() - head - tail);
            // A blank or a parenthesis in the replaced part would mean that the change reached
            // beyond one token. An empty part is fine: it means characters were only added.
            EXPECT_EQ(gone.find_first_of(" \t()"), std::string::npos) << before << " -> " << after;
        }
    }
    EXPECT_GT(rows, 0);
}

// Items of a block that is no counted collection: one removed makes the
// block written whole, one added is inserted after its neighbour; either way
// the file reads back as the rewrite with the same edit.
TEST(KeepingSave, EffectsRemovedOrAddedReadBackAsTheRewrite)
{
    // The comment after each effect and the MaxPower line behind the block serve as markers: the
    // first belong to the block that is edited, the last lies outside it.
    const std::string body = "Wagon ( W\r\n\tType ( Engine )\r\n)\r\nEngine ( E\r\n\tType ( Diesel )\r\n\tEffects (\r\n"
                             "\t\tDieselSpecialEffects (\r\n\t\t\tExhaust1 ( 0 1 2 0 1 0 0.1 ) comment ( left )\r\n"
                             "\t\t\tExhaust2 ( 0 1 3 0 1 0 0.2 ) comment ( right )\r\n\t\t)\r\n\t)\r\n\tMaxPower ( 1000kW )\r\n)\r\n";
    const auto diesel = [](TEngDocument& document) { return document.Engine()->GetEffects()->GetDieselEffects(); };
    // The edits refer to `diesel` instead of copying it, so it has to be declared before them and
    // live as long as they are used.
    const std::pair<const char*, TEdit> edits[] = {
        {"removed", [&](TEngDocument& document) { diesel(document)->DelEffect(1); }},
        {"added after removing", [&](TEngDocument& document) {
             // Index 1 is the second effect, Exhaust2. The effect added next therefore follows
             // Exhaust1 in the block.
             diesel(document)->DelEffect(1);
             diesel(document)->AddEffect()->SetValue(2, 4);
         }},
    };
    TErrorCollector collector;
    testsupport::TempDir dir;
    const std::string file = dir.File("in.eng");
    testsupport::WriteFile(file, testsupport::VehicleFile(body));
    for (const auto& [name, edit] : edits) {
        SCOPED_TRACE(name);
        TDocManager manager, otherManager;
        auto* kept = static_cast<TEngDocument*>(manager.OpenDocument(TEngDocument::HeadlessTemplate(), file));
        auto* rewritten = static_cast<TEngDocument*>(otherManager.OpenDocument(TEngDocument::HeadlessTemplate(), file));
        ASSERT_TRUE(kept && rewritten);
        edit(*kept);
        edit(*rewritten);
        kept->SetSaveStyle(ssKeepText);
        kept->Save(dir.File("kept.eng"));
        const std::string text = testsupport::FromUtf16le(testsupport::ReadFile(dir.File("kept.eng")));
        // The text 0.2 occurs in the source only in the removed effect, so its absence shows that
        // the old row is gone from the kept file and not merely from the model.
        EXPECT_EQ(text.find("0.2"), std::string::npos) << text;
        // The line after the block must come through with its tab and line end, which shows that
        // writing the block again stopped at its end.
        EXPECT_NE(text.find("\tMaxPower ( 1000kW )\r\n"), std::string::npos) << text;
        EXPECT_EQ(RewriteOfFile(dir.File("kept.eng"), dir.File("a.eng")), Rewritten(*rewritten, dir.File("b.eng")));
    }
}
