// Saving into memory and reading from bytes: the same writers and the same
// reader as with files, without the disk.
#include "documents/EngDocument.h"

#include "documents/HeadlessDocumentTest.h"
#include "documents/ParameterPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::Texts;
using testsupport::VehicleFile;

namespace {

// Adds a look into the temporary folder to the headless document fixture, so that a test can prove
// that a save into memory left no file behind.
class MemorySave : public testsupport::THeadlessDocumentTest {
protected:
    std::vector<std::string> FolderNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.Path()))
            names.push_back(entry.path().filename().string());
        // directory_iterator gives entries in no fixed order, so they are sorted to compare with a
        // plain list.
        std::sort(names.begin(), names.end());
        return names;
    }
};

// Holds what tells the two save styles apart, a comment after a value and a parameter with an
// unknown name. It is also the first case of the second test, which needs it to open with
// warnings.
const std::string Engine = VehicleFile("Wagon ( Loco\r\n"
                                       "\tType ( Engine )\r\n"
                                       "\tMass ( 80t )   comment ( kept only by the kept text )\r\n"
                                       "\tNoSuchParameter ( 1 )\r\n"
                                       ")\r\n"
                                       "Engine ( Loco\r\n"
                                       "\tType ( Electric )\r\n"
                                       "\tMaxPower ( 3000kW )\r\n"
                                       ")\r\n");

}  // namespace

TEST_F(MemorySave, GivesTheBytesOfASaveInEitherStyleAndLeavesTheDocumentAsItIs)
{
    TEngDocument* doc = OpenFileBytes("Loco.eng", Engine);
    ASSERT_NE(doc, nullptr);
    std::string error;
    ASSERT_EQ(SetParameterText(FindParameter(*doc, "Wagon.Mass", error), "12.5t"), "");
    // Marks the document as edited by hand; the count of 1 must still stand after both saves into
    // memory.
    doc->IncModified();
    const std::string name = doc->GetFileName();

    std::vector<std::string> saved;
    // The order matters below: saved[0] is the kept text and saved[1] the rewritten one.
    for (const TSaveStyle style : {ssKeepText, ssRewrite}) {
        doc->SetSaveStyle(style);
        saved.push_back(doc->SaveToMemory());
    }
    // These checks come before the calls of Save, which put further files into the folder.
    EXPECT_EQ(doc->GetFileName(), name);
    EXPECT_EQ(doc->Modified(), 1);
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"Loco.eng"}) << "nothing is written to disk";
    EXPECT_EQ(ReadFile(name), Engine);

    // The loop left the style at ssRewrite, so it is set again before each save to disk.
    doc->SetSaveStyle(ssKeepText);
    doc->Save(dir.File("kept.eng"));
    EXPECT_EQ(saved[0], ReadFile(dir.File("kept.eng")));
    doc->SetSaveStyle(ssRewrite);
    doc->Save(dir.File("rewritten.eng"));
    EXPECT_EQ(saved[1], ReadFile(dir.File("rewritten.eng")));
    EXPECT_NE(saved[0], saved[1]) << "the two styles must really differ for this to show anything";
    // The file's text is UTF-16LE, so the edited value is searched for in that encoding.
    EXPECT_NE(saved[0].find(testsupport::Utf16le("12.5t")), std::string::npos);
}

// The bytes of a file open as the file itself did, even with the file gone:
// the same warnings, the same kept text, the same trees; a file that does not
// open fails alike.
TEST_F(MemorySave, BytesOpenAsTheirFileWithoutTheDisk)
{
    const std::vector<std::string> files = {
        Engine,
        VehicleFile("Wagon ( Car\r\n\tMass ( 20t\r\n"),  // ends inside its blocks
        std::string("\xFF\xFE", 2) + testsupport::Utf16le("SIMISA@@@@@@@@@@JINX0x0t______\r\n\r\nWagon ( A )"),
        std::string("not a vehicle file at all"),
    };
    for (size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(i);
        TEngDocument* fromDisk = OpenFileBytes("Car.wag", files[i]);
        // Copied because the same list collects the messages of the second opening.
        const std::vector<std::string> shownFromDisk = shown;
        // kept holds one text or none, so that a document that cannot keep its text differs from
        // one whose kept text is empty.
        std::vector<std::string> warnings, kept;
        std::string rewritten;
        if (fromDisk) {
            warnings = Texts(fromDisk->Warnings());
            if (fromDisk->CanKeepText())
                kept.push_back(fromDisk->KeptText());
            rewritten = fromDisk->SaveToMemory();
        }
        if (i < 2) {
            EXPECT_FALSE(warnings.empty()) << "the case needs warnings to compare";
        }
        // Everything to compare has been copied by now. After this the pointer fromDisk is only
        // tested for null, never followed.
        manager.Clear();
        shown.clear();
        fs::remove(dir.File("Car.wag"));

        // The path is that of the file just removed, so whatever depends on the name comes out
        // equal while the content can only come from the bytes.
        auto* fromBytes = static_cast<TEngDocument*>(manager.OpenDocumentFromBytes(docTemplate, dir.File("Car.wag"), files[i]));
        ASSERT_EQ(fromBytes != nullptr, fromDisk != nullptr);
        EXPECT_EQ(shown, shownFromDisk);
        if (fromBytes) {
            EXPECT_EQ(Texts(fromBytes->Warnings()), warnings);
            ASSERT_EQ(fromBytes->CanKeepText(), !kept.empty());
            if (!kept.empty()) {
                EXPECT_EQ(fromBytes->KeptText(), kept[0]);
            }
            EXPECT_EQ(fromBytes->SaveToMemory(), rewritten);
        }
        manager.Clear();
        shown.clear();
    }
}
