/*
 * Runs a writer callback against a real TUnicodeCfgFile in a temporary folder, then reads the file
 * back and cuts off two leading bytes and the header.
 */
#include "WrittenText.h"

#include "common/TestSupport.h"
#include "format/CfgFile.h"
#include "model/SimObj.h"

#include <gtest/gtest.h>

namespace testsupport {

std::string WrittenText(const std::function<void(TCfgFile*)>& write)
{
    TempDir dir;
    const std::string target = dir.File("Test.eng");
    {
        TUnicodeCfgFile file(target, 'D', '@', '0');
        file.Open();
        write(&file);
        file.Close();
    }
    const std::string bytes = ReadFile(target);
    const std::string text = FromUtf16le(bytes.substr(2));
    const std::string header = "SIMISA@@@@@@@@@@JINX0D0t______\r\n\r\n";
    // ASSERT needs a void function, so a wrong header is only recorded here; the cut below still
    // goes by length and throws if the text is shorter.
    EXPECT_EQ(text.substr(0, header.size()), header);
    return text.substr(header.size());
}

std::string WrittenText(const TSimObjBase* node, int indent, bool blankLineAfter)
{
    return WrittenText([&](TCfgFile* file) { node->Save(file, indent, blankLineAfter); });
}

std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

}  // namespace testsupport
