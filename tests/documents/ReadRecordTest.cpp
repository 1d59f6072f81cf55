// The record of how a read file's items were written, which saving that
// keeps the file's text compares with the trees, leaves out the parameters
// the file does not set and a wagon file's engine part: a first edit of any
// kind, of such a parameter or of an engine part made only by the edit
// included, is still saved as the edit alone.
#include "documents/EngDocument.h"

#include "documents/HeadlessDocumentTest.h"
#include "documents/ParameterPath.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using testsupport::FromUtf16le;
using testsupport::VehicleFile;

namespace {

const std::string WagonBody = "Wagon ( W\r\n"
                              "\tType ( Freight )\r\n"
                              "\tMass ( 20t )  comment ( kept )\r\n"
                              ")\r\n";

class ReadRecord : public testsupport::THeadlessDocumentTest {};

void Set(TEngDocument& document, const std::string& path, const std::string& value)
{
    std::string error;
    TSimObjBase* node = FindParameter(document, path, error);
    ASSERT_NE(node, nullptr) << error;
    ASSERT_EQ(SetParameterText(node, value), "");
}

}  // namespace

TEST_F(ReadRecord, FirstEditOfEachKindIsSavedAsTheEditAlone)
{
    struct TCase {
        const char* name;
        std::function<void(TEngDocument&)> edit;
        std::string body;  // the kept file's body after the edit
    };
    const TCase cases[] = {
        {"a value the file sets", [](TEngDocument& d) { Set(d, "Wagon.Mass", "30t"); },
         "Wagon ( W\r\n\tType ( Freight )\r\n\tMass ( 30t )  comment ( kept )\r\n)\r\n"},
        {"a parameter the file lacks", [](TEngDocument& d) { Set(d, "Wagon.MaxBrakeForce", "50kN"); },
         "Wagon ( W\r\n\tType ( Freight )\r\n\tMass ( 20t )  comment ( kept )\r\n\tMaxBrakeForce ( 50kN )\r\n)\r\n"},
        // The engine part of a wagon file is made by the edit, after reading:
        // what it holds unset must not count as edited.
        {"a wagon turned into an engine", [](TEngDocument& d) { Set(d, "Wagon.Type", "Engine"); },
         "Wagon ( W\r\n\tType ( Engine )\r\n\tMass ( 20t )  comment ( kept )\r\n)\r\n"},
        {"then a value of its engine part",
         [](TEngDocument& d) {
             Set(d, "Wagon.Type", "Engine");
             Set(d, "Engine.MaxPower", "1000kW");
         },
         "Wagon ( W\r\n\tType ( Engine )\r\n\tMass ( 20t )  comment ( kept )\r\n)\r\n"
         "Engine ( MaxPower ( 1000kW ) )\r\n"},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        TEngDocument* doc = OpenFileBytes("w.wag", VehicleFile(WagonBody));
        ASSERT_NE(doc, nullptr);
        test.edit(*doc);
        EXPECT_EQ(FromUtf16le(doc->KeptText()), FromUtf16le(VehicleFile(test.body)));
        manager.Clear();
    }
    EXPECT_TRUE(shown.empty());
}
