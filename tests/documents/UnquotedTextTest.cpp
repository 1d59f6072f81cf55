// Texts written without quotes: a file name whose first folder begins with a
// digit (2006/x.s) is divided by the tokenizer at the "/", and must still be
// read, kept and rewritten whole.
#include "documents/EngDocument.h"

#include "common/TestSupport.h"
#include "documents/ParameterPath.h"
#include "format/TextCfgFiles.h"
#include "model/SimValue.h"
#include "model/Wagon.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Text(const TSimObjBase* node)
{
    TStringCfgFile file;
    node->Save(&file, 0, false);
    return file.Text();
}

std::string Wagon(const std::string& items, const char* mass = "20t")
{
    return "Wagon ( W\r\n\tType ( Freight )\r\n\tMass ( " + std::string(mass) + " )\r\n" + items + ")\r\n";
}

}  // namespace

TEST(UnquotedText, PathsAfterAFolderNamedWithDigitsAreOneText)
{
    struct TCase {
        const char* item;      // as the file has it
        const char* token;     // the parameter
        const char* value;     // its first value as read
        const char* rewritten; // what the rewrite writes of it
    };
    const TCase cases[] = {
        {"\tWagonShape ( 2006/x.s )\r\n", "WagonShape", "2006/x.s", "WagonShape ( \"2006/x.s\" )\r\n"},
        {"\tFreightAnim ( 3D/load.s 0 1 )\r\n", "FreightAnim", "3D/load.s", "FreightAnim ( \"3D/load.s\" 0 1 )\r\n"},
        {"\tSound ( 2006/sound.sms )\r\n", "Sound", "2006/sound.sms", "Sound ( \"2006/sound.sms\" )\r\n"},
        // Up to the parenthesis when no blank comes before it.
        {"\tWagonShape (2006/x.s)\r\n", "WagonShape", "2006/x.s", "WagonShape ( \"2006/x.s\" )\r\n"},
        // Every adjoining piece, whatever symbol divided it, and nothing after a blank.
        {"\tWagonShape ( ../2006/10+2*x.s )\r\n", "WagonShape", "../2006/10+2*x.s",
         "WagonShape ( \"../2006/10+2*x.s\" )\r\n"},
        {"\tFreightAnim ( 3D/load.s 1/2 1 )\r\n", "FreightAnim", "3D/load.s", "FreightAnim ( \"3D/load.s\" 0.5 1 )\r\n"},
        // A number with a unit and a formula stay numbers.
        {"\tWagonShape ( 2006/x.s )\r\n\tMaxBrakeForce ( 100kN/2 )\r\n", "MaxBrakeForce", nullptr,
         "MaxBrakeForce ( 50kN )\r\n"},
    };
    testsupport::TempDir dir;
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.item);
        const std::string file = dir.File("in.wag");
        const std::string source = testsupport::VehicleFile(Wagon(test.item));
        testsupport::WriteFile(file, source);
        TDocManager manager;
        auto* document = static_cast<TEngDocument*>(manager.OpenDocument(TEngDocument::HeadlessTemplate(), file));
        ASSERT_NE(document, nullptr);
        const auto warnings = testsupport::Texts(document->Warnings());
        EXPECT_TRUE(warnings.empty()) << warnings.front();
        const TSimObjBase* param = document->Wagon()->Param(test.token);
        ASSERT_NE(param, nullptr);
        if (test.value) {
            EXPECT_EQ(param->GetValue(0)->GetStringVal(), test.value);
        }
        EXPECT_EQ(Text(param), test.rewritten);

        // Keeping the text after an edit elsewhere leaves the path as written.
        ASSERT_EQ(SetParameterText(document->Wagon()->Param("Mass"), "25t"), "");
        document->IncModified();
        document->SetSaveStyle(ssKeepText);
        document->Save(dir.File("kept.wag"));
        EXPECT_EQ(testsupport::FromUtf16le(testsupport::ReadFile(dir.File("kept.wag"))),
                  testsupport::FromUtf16le(testsupport::VehicleFile(Wagon(test.item, "25t"))));
    }
}

// A path edited in the editor's text box reads whole as well, and a keeping
// save replaces the whole path as written before.
TEST(UnquotedText, AnEditedPathReplacesTheWholeWrittenPath)
{
    testsupport::TempDir dir;
    const std::string file = dir.File("in.wag");
    testsupport::WriteFile(file, testsupport::VehicleFile(Wagon("\tWagonShape ( 2006/x.s )\r\n")));
    TDocManager manager;
    auto* document = static_cast<TEngDocument*>(manager.OpenDocument(TEngDocument::HeadlessTemplate(), file));
    ASSERT_NE(document, nullptr);
    TSimObjBase* shape = document->Wagon()->Param("WagonShape");
    ASSERT_EQ(SetParameterText(shape, "3D/y.s"), "");
    EXPECT_EQ(shape->GetValue(0)->GetStringVal(), "3D/y.s");
    document->IncModified();
    document->SetSaveStyle(ssKeepText);
    document->Save(dir.File("kept.wag"));
    EXPECT_EQ(testsupport::FromUtf16le(testsupport::ReadFile(dir.File("kept.wag"))),
              testsupport::FromUtf16le(
                  testsupport::VehicleFile(Wagon("\tWagonShape ( \"3D/y.s\" )\r\n"))));
}

// A number edited in the same row as such a path changes alone.
TEST(UnquotedText, ANumberBesideThePathChangesAlone)
{
    testsupport::TempDir dir;
    const std::string file = dir.File("in.wag");
    testsupport::WriteFile(file, testsupport::VehicleFile(Wagon("\tFreightAnim ( 2006/load.s   0 1 )\r\n")));
    TDocManager manager;
    auto* document = static_cast<TEngDocument*>(manager.OpenDocument(TEngDocument::HeadlessTemplate(), file));
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(SetParameterText(document->Wagon()->Param("FreightAnim"), "2006/load.s 2 1"), "");
    document->IncModified();
    document->SetSaveStyle(ssKeepText);
    document->Save(dir.File("kept.wag"));
    EXPECT_EQ(testsupport::FromUtf16le(testsupport::ReadFile(dir.File("kept.wag"))),
              testsupport::FromUtf16le(testsupport::VehicleFile(Wagon("\tFreightAnim ( 2006/load.s   2 1 )\r\n"))));
}
