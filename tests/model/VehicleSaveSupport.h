// Saves vehicle sections through the real Unicode writer into a scratch
// folder and gives back the body of the file as UTF-8 text.
#pragma once

#include "common/TestSupport.h"
#include "format/CfgFile.h"
#include "format/SimFormat.h"
#include "model/SimObj.h"

#include <gtest/gtest.h>

#include <string>

namespace vehicletest {

inline std::string SavedToFile(const TSimObjBase& node, int indent = 0, bool blankLineAfter = false)
{
    testsupport::TempDir dir;
    const std::string target = dir.File("Test.wag");
    {
        TUnicodeCfgFile file(target, SimFormat::VehicleKindFirst, SimFormat::PlainStorageMark,
                             SimFormat::VehicleKindSecond);
        file.Open();
        node.Save(&file, indent, blankLineAfter);
        file.Close();
    }
    const std::string bytes = testsupport::ReadFile(target);
    EXPECT_GE(bytes.size(), SimFormat::BodyOffset);
    // The header line is followed by one empty line.
    const std::string body = testsupport::FromUtf16le(bytes.substr(SimFormat::BodyOffset));
    EXPECT_EQ(body.substr(0, 2), "\r\n");
    return body.substr(2);
}

}  // namespace vehicletest
