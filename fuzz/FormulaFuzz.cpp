// The value of one number token: arbitrary text evaluated by the formula
// tokenizer on its own and read as the value of a parameter in a vehicle file.
// The first byte picks the value type and the unit family.
#include "format/EngParser.h"
#include "format/FormulaParser.h"
#include "fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

constexpr TConvFamily kFamilies = 22;  // 0 (none) and the standard families

const std::string& ScratchFile()
{
    static const fuzzsupport::ScratchDir dir("formula");
    static const std::string path = dir.File("value.eng");
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static const TSimValType types[] = {vttInt, vttDouble, vttObject};
    const TSimValType type = types[data[0] % 3];
    const TConvFamily family = static_cast<TConvFamily>(data[0] / 3 % kFamilies);
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    {
        TFormulaParser formula(text, family);
        formula.Parse();
        TConvType unit = 0;
        formula.Evaluate(unit);
    }

    fuzzsupport::WriteBytes(ScratchFile(),
                            fuzzsupport::Utf16File("SIMISA@@@@@@@@@@JINX0D0t______\r\n\r\nX ( " + text + " )\r\n"));
    TEngParser parser(ScratchFile());
    parser.Open();
    parser.Parse();
    parser.GetNextNode();  // X
    parser.GetNextNode();  // (
    if (TTextNode* node = parser.GetNextNode()) {
        TTextNode* errorNode = nullptr;
        TConvType unit = 0;
        double value = 0;
        parser.QueryNumericValue(node, type, errorNode, unit, value, family);
    }
    return 0;
}
