/*
 * Checks how TGearBox keeps its gear count and per-gear arrays, and the exact text it saves. Each
 * test builds its own Engine, sets values through tokens looked up from the root object, and
 * compares the text from Written with the expected lines. The lookups work from the root because
 * the gear box is constructed on it.
 */
#include "model/GearBox.h"

#include "WrittenText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testsupport::Lines;
using testsupport::WrittenText;

namespace {

// Puts a space before each copy, so the result can directly follow the last real value: two copies
// of "0" give " 0 0", and a count of 0 gives an empty string.
std::string Repeat(const std::string& item, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += " " + item;
    return text;
}

// root has to stay declared before gearBox, which takes its address: members are constructed in
// declaration order and destroyed in reverse.
struct Engine {
    TSimObj root{nullptr, "Engine", 0, false, vttString, 0, 0, smNever};
    TGearBox gearBox{&root};

    TSimValue* Value(const char* token, int index = 0)
    {
        TSimObjBase* param = root.QueryValueByName(token);
        // ASSERT_NE needs a function returning void, so an unknown token is recorded as a failure
        // here and null is returned.
        EXPECT_NE(param, nullptr) << token;
        return param ? param->GetItemValue(index) : nullptr;
    }
    std::string Written()
    {
        return WrittenText([&](TCfgFile* file) { gearBox.Save(file, 1, true); });
    }
};

}  // namespace

TEST(GearBox, GearCountAndArrays)
{
    Engine engine;
    EXPECT_EQ(engine.gearBox.GetNumberOfGears(), 0);
    engine.gearBox.DelGear();
    EXPECT_EQ(engine.gearBox.GetNumberOfGears(), 0);
    EXPECT_EQ(engine.Written(), "");
    EXPECT_EQ(engine.gearBox.GetMaxSpeedForGears(0), nullptr);

    for (int i = 0; i < 3; ++i)
        engine.gearBox.AddGear();
    EXPECT_EQ(engine.gearBox.GetNumberOfGears(), 3);
    EXPECT_NE(engine.gearBox.GetMaxSpeedForGears(2), nullptr);
    // With three gears the valid indexes are 0 to 2; 3 and -1 both give null.
    EXPECT_EQ(engine.gearBox.GetMaxSpeedForGears(3), nullptr);
    EXPECT_EQ(engine.gearBox.GetMaxTractiveForceForGears(-1), nullptr);
    EXPECT_EQ(engine.gearBox.GetMaxTractiveForceForGears(2),
              engine.gearBox.Params().Value("GearBoxMaxTractiveForceForGears", 2));
    engine.gearBox.DelGear();
    EXPECT_EQ(engine.gearBox.GetNumberOfGears(), 2);
}

TEST(GearBox, WrittenInCatalogueOrderWithTwentyValuesPerArray)
{
    Engine engine;
    engine.Value("GearBoxEngineBraking")->SetEnumString("direct_drive");
    engine.Value("GearBoxOperation")->SetEnumString("automatic");
    engine.Value("GearBoxCoastingForce")->SetDoubleVal(500);
    engine.Value("GearBoxBackLoadForce")->SetDoubleVal(800);
    // Changing the measure relabels the number without converting it, so 800 is written as 800kN.
    engine.Value("GearBoxBackLoadForce")->SetMeasure(fuKiloNewton);
    engine.Value("GearBoxOverspeedPercentageForFailure")->SetDoubleVal(150);
    for (int i = 0; i < 3; ++i) {
        engine.gearBox.AddGear();
        engine.Value("GearBoxMaxSpeedForGears", i)->SetDoubleVal(10 * (i + 1));
        // Forces fall as speeds rise: i = 0, 1, 2 gives 3000, 2000, 1000, and 17 zeros then fill
        // the array to 20.
        engine.Value("GearBoxMaxTractiveForceForGears", i)->SetDoubleVal(1000 * (3 - i));
    }
    engine.Value("GearBoxDirectDriveGear")->SetIntVal(3);
    engine.Value("GearBoxDownGearProportion")->SetDoubleVal(0.25);
    engine.Value("GearBoxUpGearProportion")->SetDoubleVal(0.75);

    EXPECT_EQ(engine.Written(),
              Lines({
                  "\tGearBoxNumberOfGears ( 3 )",
                  "\tGearBoxDirectDriveGear ( 3 )",
                  "\tGearBoxMaxSpeedForGears ( 10 20 30" + Repeat("0", 17) + " )",
                  "\tGearBoxMaxTractiveForceForGears ( 3000N 2000N 1000N" + Repeat("0N", 17) + " )",
                  "\tGearBoxOverspeedPercentageForFailure ( 150 )",
                  "\tGearBoxBackLoadForce ( 800kN )",
                  "\tGearBoxCoastingForce ( 500 )",
                  "\tGearBoxUpGearProportion ( 0.75 )",
                  "\tGearBoxDownGearProportion ( 0.25 )",
                  "\tGearBoxOperation ( automatic )",
                  "\tGearBoxEngineBraking ( direct_drive )",
              }));
}

// Speeds kept in another unit are converted to miles per hour on writing.
TEST(GearBox, SpeedsConvertedToTheDefaultUnit)
{
    Engine engine;
    TSimValue* speed = engine.Value("GearBoxMaxSpeedForGears", 0);
    speed->SetMeasure(suKmh);
    speed->SetDoubleVal(80);
    const std::string mph = FormatSimDouble(Convert(80, suKmh, suMilesPerHour));
    EXPECT_EQ(mph.substr(0, 5), "49.70");
    // No gear was added, yet one set speed is enough to write the whole array: the converted value
    // and 19 zeros.
    EXPECT_EQ(engine.Written(), Lines({"\tGearBoxMaxSpeedForGears ( " + mph + Repeat("0", 19) + " )"}));
    EXPECT_EQ(speed->GetDoubleVal(), 80);
    EXPECT_EQ(speed->Measure(), suKmh);
}
