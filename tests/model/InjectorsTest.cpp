/*
 * Checks which injectors count as in use, which steam type each one has and in what order their
 * parameters are saved. Each test sets values on a fresh Engine, mostly through SetDouble, and
 * compares the saved lines. Sizes and types are arrays shared by both injectors and reached
 * through their own getters, while the other parameters carry the injector's number in their token
 * and are found by name.
 */
#include "model/Injectors.h"

#include "WrittenText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testsupport::Lines;
using testsupport::WrittenText;

namespace {

// root comes before injectors because injectors is constructed with its address and has to be
// destroyed first.
struct Engine {
    TSimObj root{nullptr, "Engine", 0, false, vttString, 0, 0, smNever};
    TInjectors injectors{&root};

    void SetDouble(const char* token, double value, int index = 0)
    {
        TSimObjBase* param = injectors.QueryValueByName(token);
        // A failed ASSERT_NE leaves only this helper, not the calling test, but it does prevent
        // the null pointer from being used on the next line.
        ASSERT_NE(param, nullptr) << token;
        param->GetItemValue(index)->SetDoubleVal(value);
    }
    std::string Written(bool blankLineAfter = false)
    {
        return WrittenText([&](TCfgFile* file) { injectors.Save(file, 1, blankLineAfter); });
    }
};

}  // namespace

TEST(Injectors, NothingWrittenWithoutAnInjectorInUse)
{
    Engine engine;
    // A size alone does not put an injector in use: the count stays 0, and neither the size nor
    // the requested blank line is written.
    engine.injectors.GetSizes()->GetItemValue(0)->SetIntVal(10);
    EXPECT_EQ(engine.injectors.GetCount(), 0);
    EXPECT_EQ(engine.Written(true), "");
}

TEST(Injectors, SecondInjectorInUseMakesTheCountTwo)
{
    Engine engine;
    engine.SetDouble("Injector2FeedRateMultiplierLive", 1.5);
    // The count reaches up to the highest injector in use, so setting only the second gives 2,
    // although nothing is written for the first.
    EXPECT_EQ(engine.injectors.GetCount(), 2);
    EXPECT_EQ(engine.Written(true), Lines({"\tInjector2FeedRateMultiplierLive ( 1.5 )", ""}));
}

TEST(Injectors, WrittenOrderOfTwoInjectors)
{
    Engine engine;
    TSimObjArray* sizes = engine.injectors.GetSizes();
    // Values are set out of written order on purpose. The text is grouped by parameter, with
    // injector 1 before injector 2 in each group, and not by injector.
    sizes->GetItemValue(0)->SetIntVal(9);
    sizes->GetItemValue(1)->SetIntVal(11);
    // Only the second type is set; the first is still written, as 0, because the array is saved as
    // a whole.
    engine.injectors.GetTypes()->GetItemValue(1)->SetEnumString("1");
    engine.SetDouble("InjectorLimits2", 180);
    engine.SetDouble("InjectorLimits1", 200);
    engine.SetDouble("Injector2WaterValveVariance", 0.3);
    engine.SetDouble("Injector1WaterValveVariance", 0.2);
    engine.SetDouble("Injector2FeedRateMultiplierExhaust", 1.1);
    engine.SetDouble("Injector1FeedRateMultiplierLive", 0.9);

    EXPECT_EQ(engine.injectors.GetItem(0)->GetType(), itLiveSteam);
    EXPECT_EQ(engine.injectors.GetItem(1)->GetType(), itExhaustSteam);
    EXPECT_EQ(engine.Written(), Lines({
                                    "\tInjectorSizes ( 9mm 11mm )",
                                    "\tInjectorTypes ( 0 1 )",
                                    "\tInjector1FeedRateMultiplierLive ( 0.9 )",
                                    "\tInjector2FeedRateMultiplierExhaust ( 1.1 )",
                                    "\tInjector1WaterValveVariance ( 0.2 )",
                                    "\tInjector2WaterValveVariance ( 0.3 )",
                                    "\tInjectorLimits1 ( 200 0 0 )",
                                    "\tInjectorLimits2 ( 180 0 0 )",
                                }));
}

// The feed rate token read last decides the injector's type; the stored
// InjectorTypes stay as they were read.
TEST(Injectors, FeedRateTokenDecidesTheType)
{
    Engine engine;
    TSimObjArray* types = engine.injectors.GetTypes();
    types->GetItemValue(0)->SetEnumString("1");
    types->GetItemValue(1)->SetEnumString("0");
    EXPECT_EQ(engine.injectors.GetItem(0)->GetType(), itExhaustSteam);
    // Setting the live rate turns injector 1 from exhaust to live steam, although its stored type
    // is still 1. GetFRM follows the type in force, and so does the feed rate line that is saved.
    engine.SetDouble("Injector1FeedRateMultiplierLive", 1.2);
    EXPECT_EQ(engine.injectors.GetItem(0)->GetType(), itLiveSteam);
    EXPECT_EQ(engine.injectors.GetItem(0)->GetFRM()->GetName(), "Injector1FeedRateMultiplierLive");
    EXPECT_EQ(engine.Written(), Lines({
                                    "\tInjectorTypes ( 1 0 )",
                                    "\tInjector1FeedRateMultiplierLive ( 1.2 )",
                                }));

    // The feed rate not in use is kept but not written.
    engine.SetDouble("Injector1FeedRateMultiplierExhaust", 2);
    EXPECT_EQ(engine.injectors.GetItem(0)->GetFRM()->GetName(), "Injector1FeedRateMultiplierExhaust");
    EXPECT_EQ(engine.Written(), Lines({
                                    "\tInjectorTypes ( 1 0 )",
                                    "\tInjector1FeedRateMultiplierExhaust ( 2 )",
                                }));
}

TEST(Injectors, ParametersAreChildrenOfTheEngine)
{
    Engine engine;
    EXPECT_EQ(engine.injectors.GetSizes()->GetParent(), &engine.root);
    EXPECT_EQ(engine.injectors.QueryValueByName("injectorlimits2"), engine.injectors.GetItem(1)->GetLimits());
    // The shared arrays are not found through this lookup, unlike the numbered parameters, whose
    // names match regardless of case.
    EXPECT_EQ(engine.injectors.QueryValueByName("InjectorSizes"), nullptr);
    EXPECT_EQ(engine.injectors.QueryValueByName("Injector3WaterValveVariance"), nullptr);
    EXPECT_EQ(engine.injectors.GetItem(2), nullptr);
    // These ids pair up by position with params below, so both lists must keep the same order:
    // exhaust rate, live rate, limits, water valve variance, first for injector 1 and then for
    // injector 2. The ids of one injector are not consecutive.
    const int ids[] = {277, 278, 308, 281, 279, 280, 309, 282};
    const TInjector* i1 = engine.injectors.GetItem(0);
    const TInjector* i2 = engine.injectors.GetItem(1);
    const TSimObjBase* params[] = {i1->GetFeedRateExhaust(), i1->GetFeedRateLive(), i1->GetLimits(),
                                   i1->GetWaterValveVariance(), i2->GetFeedRateExhaust(), i2->GetFeedRateLive(),
                                   i2->GetLimits(), i2->GetWaterValveVariance()};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(params[i]->SimId(), ids[i]) << params[i]->GetName();
}
