/*
 * Checks a whole engine, both as written text and through its lookups. A test makes an engine,
 * assigns values by token or through setters, and usually compares the complete output, in which
 * unassigned parameters are absent but fixed empty lines remain. The engine type runs through the
 * tests: it picks which parameters, effects and engine variables are written and is passed on to
 * the controllers and variables. The last tests reach the same values by sim id and require the
 * ids to be unique across the tree.
 */
#include "model/Engine.h"

#include "model/EngVariables.h"
#include "model/Effects.h"
#include "model/EngineControllers.h"
#include "model/EngineTestSupport.h"
#include "model/Injectors.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <vector>

using enginetest::Lines;
using modeltest::Saved;
using modeltest::TStringCfgFile;

namespace {

std::string Written(const TEngine& engine)
{
    TStringCfgFile file;
    // The same arguments are used throughout, so differences between the expected texts come from
    // the engine alone.
    engine.Save(&file, 3, true);
    return file.Text();
}

// The caller owns the engine. With assignType false the type argument is ignored: the engine keeps
// its default, etSteam, and writes no Type line.
TEngine* NewEngine(TEngineType type, bool assignType = true)
{
    auto* engine = new TEngine;
    engine->SetInternalIdent("Loco");
    if (assignType)
        engine->SetEngineType(type);
    return engine;
}

void SetNumber(TEngine& engine, const char* token, double number, int index = 0)
{
    TSimObjBase* node = engine.QueryValueByName(token);
    ASSERT_NE(node, nullptr) << token;
    node->GetValue(index)->SetDoubleVal(number);
}

// The first word of every written line that has one.
std::vector<std::string> WrittenTokens(const TEngine& engine)
{
    std::vector<std::string> tokens;
    std::istringstream lines(Written(engine));
    std::string word;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        // Blank lines have no word and are skipped, while a closing bracket on its own line counts
        // as a word.
        if (words >> word)
            tokens.push_back(word);
    }
    return tokens;
}

}  // namespace

TEST(Engine, FreshEngineWritesOnlyItsFixedEmptyLines)
{
    std::unique_ptr<TEngine> engine(NewEngine(etSteam, false));
    // The type reads as steam before one is assigned, which is why the empty line of the steam
    // block is there.
    EXPECT_EQ(engine->GetEngineType(), etSteam);
    // After the common block, after the steam block, after the monitoring devices.
    EXPECT_EQ(Written(*engine), Lines({"Engine ( Loco", "", "", "", ")"}));
}

TEST(Engine, ElectricEngineHasNoSteamBlockLine)
{
    std::unique_ptr<TEngine> engine(NewEngine(etElectric));
    // Two empty lines against three for the other types, because the steam block is skipped
    // together with its closing empty line.
    EXPECT_EQ(Written(*engine), Lines({"Engine ( Loco", "\tType ( Electric )", "", "", ")"}));
}

TEST(Engine, TypeExcludedParametersKeepTheirValues)
{
    std::unique_ptr<TEngine> engine(NewEngine(etElectric));
    // The value is stored although an electric engine does not write it; changing the type to
    // steam then brings it out. The type filters what is saved, not what is held.
    SetNumber(*engine, "BoilerVolume", 150);
    EXPECT_EQ(Written(*engine), Lines({"Engine ( Loco", "\tType ( Electric )", "", "", ")"}));

    engine->SetEngineType(etSteam);
    EXPECT_EQ(Written(*engine), Lines({"Engine ( Loco", "\tType ( Steam )", "", "\tBoilerVolume ( \"150*(cu.ft)\" )",
                                       "", "", ")"}));
}

TEST(Engine, MaxCurrentOnlyForDieselAndElectric)
{
    struct Case {
        TEngineType type;
        std::string expected;
    };
    // MaxCurrent is set on each engine and missing from the steam text alone. The values are
    // assigned in another order than the written one, and electric has one empty line less.
    const Case cases[] = {
        {etSteam, Lines({"Engine ( Loco", "\tType ( Steam )", "\tRunUpTimeToMaxForce ( 2 )", "\tWheelRadius ( 0.5in )",
                         "", "", "", ")"})},
        {etDiesel, Lines({"Engine ( Loco", "\tType ( Diesel )", "\tRunUpTimeToMaxForce ( 2 )", "\tMaxCurrent ( 500A )",
                          "\tWheelRadius ( 0.5in )", "", "", "", ")"})},
        {etElectric, Lines({"Engine ( Loco", "\tType ( Electric )", "\tRunUpTimeToMaxForce ( 2 )",
                            "\tMaxCurrent ( 500A )", "\tWheelRadius ( 0.5in )", "", "", ")"})},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TEngine> engine(NewEngine(c.type));
        SetNumber(*engine, "MaxCurrent", 500);
        SetNumber(*engine, "WheelRadius", 0.5);
        SetNumber(*engine, "RunUpTimeToMaxForce", 2);
        EXPECT_EQ(Written(*engine), c.expected) << c.type;
    }
}

TEST(Engine, EngineVariablesFollowTheEngineType)
{
    struct Case {
        TEngineType type;
        std::string expected;
    };
    // Nine variables are set each time: steam writes nine, diesel the first and electric none. The
    // empty line after EngineVariables comes with it and so is missing for electric.
    const Case cases[] = {
        {etSteam, Lines({"Engine ( Loco", "\tType ( Steam )", "", "", "", "\tEngineVariables ( 1 2 3 4 5 6 7 8 9 )", "",
                         ")"})},
        {etDiesel, Lines({"Engine ( Loco", "\tType ( Diesel )", "", "", "", "\tEngineVariables ( 1 )", "", ")"})},
        {etElectric, Lines({"Engine ( Loco", "\tType ( Electric )", "", "", ")"})},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TEngine> engine(NewEngine(c.type));
        for (int i = 0; i < 9; ++i)
            engine->GetEngVariables()->SetVariable(i, i + 1);
        EXPECT_EQ(Written(*engine), c.expected) << c.type;
    }
}

TEST(Engine, TypeReadFromTheFileReachesControllersAndVariables)
{
    std::unique_ptr<TEngine> engine(NewEngine(etSteam, false));
    TSimObjBase* type = engine->QueryValueByName("Type");
    ASSERT_NE(type, nullptr);
    // Assigning the Type value directly, without SetEngineType, must still pass the type on to the
    // variables and the controllers.
    type->GetValue(0)->SetEnumString("Diesel");

    EXPECT_EQ(engine->GetEngineType(), etDiesel);
    EXPECT_EQ(engine->GetEngVariables()->GetVarType(), evtDiesel);
    TEngineControllers* controllers = engine->GetControllers();
    // This lookup makes the throttle, which a steam engine would refuse, so it shows that the
    // controllers know the new type.
    EXPECT_NE(controllers->QueryValueByName("Throttle"), nullptr);

    engine->SetEngineType(etDiesel);
    EXPECT_NE(controllers->GetItem(ecThrottle), nullptr);

    // A real change of type removes the throttle, whereas setting diesel again just above left it
    // in place.
    engine->SetEngineType(etSteam);
    EXPECT_EQ(controllers->GetItem(ecThrottle), nullptr);
    EXPECT_EQ(engine->GetEngVariables()->GetVarType(), evtSteam);
}

TEST(Engine, EffectsAreWrittenForTheEngineType)
{
    std::unique_ptr<TEngine> engine(NewEngine(etDiesel));
    // Both blocks get an assigned effect, so the engine type alone decides that just the diesel
    // one is written.
    engine->GetEffects()->GetSteamEffects()->AddEffect(fxStack)->SetValue(0, 1);
    engine->GetEffects()->GetDieselEffects()->AddEffect(fxExhaust1)->SetValue(0, 2);
    EXPECT_EQ(Written(*engine),
              Lines({"Engine ( Loco", "\tEffects (", "\t\tDieselSpecialEffects (", "\t\t\tExhaust1 ( 2 0 0 0 0 0 0 )",
                     "\t\t)", "\t)", "", "\tType ( Diesel )", "", "", "", ")"}));
}

TEST(Engine, WrittenOrderOfScatteredParameters)
{
    struct Case {
        TEngineType type;
        std::vector<std::string> assigned;  // in an order other than the written one
        std::vector<std::string> written;
    };
    // Each case assigns parameters in a shuffled order and expects the engine's own fixed order.
    // That order is not alphabetical: in the second case EngineBrakesProportionalBrakeLag comes
    // before DynamicBrakesMinUsableSpeed, and BrakeCutsPowerAtBrakeCylinderPressure comes last.
    const Case cases[] = {
        {etSteam,
         {"SteamSmallestCutoff", "SteamPrimingWaterUsageIncreaseProportion", "SteamPrimingInjectorsFailAtLevel",
          "SteamMaxSmokeUnitsReleaseRate", "SteamPrimingReductionWithCylinderCocksOpen",
          "SteamPrimingPowerLossProportion"},
         {"SteamMaxSmokeUnitsReleaseRate", "SteamPrimingInjectorsFailAtLevel", "SteamPrimingPowerLossProportion",
          "SteamPrimingReductionWithCylinderCocksOpen", "SteamPrimingWaterUsageIncreaseProportion",
          "SteamSmallestCutoff"}},
        {etSteam,
         {"BrakeCutsPowerAtBrakeCylinderPressure", "TrainPipeLeakRate", "EngineBrakesProportionalBrakeLag",
          "AirBrakesMainMaxAirPressure", "DynamicBrakesMinUsableSpeed"},
         {"AirBrakesMainMaxAirPressure", "EngineBrakesProportionalBrakeLag", "DynamicBrakesMinUsableSpeed",
          "TrainPipeLeakRate", "BrakeCutsPowerAtBrakeCylinderPressure"}},
        {etDiesel,
         {"GearBoxNumberOfGears", "DieselEngineMaxRPM", "MaxOilPressure", "HeadOut", "DoesHornTriggerBell", "Sanding",
          "CabView"},
         {"Sanding", "MaxOilPressure", "HeadOut", "CabView", "DieselEngineMaxRPM", "GearBoxNumberOfGears",
          "DoesHornTriggerBell"}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TEngine> engine(NewEngine(c.type, false));
        // Going through the parameter marks the type as assigned, which puts a Type line into the
        // output; EngineTypeNames is indexed by the engine type.
        engine->GetParam("Type")->GetValue(0)->SetEnumString(EngineTypeNames[c.type]);
        for (const std::string& token : c.assigned) {
            TSimObjBase* node = engine->QueryValueByName(token);
            ASSERT_NE(node, nullptr) << token;
            for (int i = 0; i < node->ValueCount(); ++i) {
                TSimValue* value = node->GetValue(i);
                if (value->GetValueType() == vttDouble)
                    value->SetDoubleVal(1);
                else if (value->GetValueType() == vttString)
                    value->SetStringVal("cab.cvf");
                else
                    value->SetIntVal(1);
            }
        }
        // Engine and the final bracket come from the block itself, and Type from the assignment
        // above.
        std::vector<std::string> expected = {"Engine", "Type"};
        expected.insert(expected.end(), c.written.begin(), c.written.end());
        expected.push_back(")");
        EXPECT_EQ(WrittenTokens(*engine), expected);
    }
}

TEST(Engine, OneBrakeParameterIsOneLineAtTheEngineIndent)
{
    std::unique_ptr<TEngine> engine(NewEngine(etSteam, false));
    SetNumber(*engine, "AirBrakesMainMaxAirPressure", 90);
    // The brake parameter stands between the first and second empty lines, directly under the
    // engine and without a block of its own.
    EXPECT_EQ(Written(*engine), Lines({"Engine ( Loco", "", "\tAirBrakesMainMaxAirPressure ( 90 )", "", "", ")"}));
}

TEST(Engine, EnumeratedParametersAndAliases)
{
    std::unique_ptr<TEngine> engine(NewEngine(etSteam));
    // An alias is accepted on input and replaced by the listed name on output.
    engine->QueryValueByName("BrakesEngineBrakeType")->GetValue(0)->SetEnumString("Single_pipe_vacuum");
    // The set is a bit mask over the controller names: bits 0 and 2 give 1 + 4 = 5, written as one
    // quoted list, Combined and Independent.
    engine->SetBrakesEngineControllers((1u << 0) | (1u << 2));
    EXPECT_EQ(engine->GetBrakesEngineControllers(), 5u);
    engine->QueryValueByName("RegulatorValveType")->GetValue(0)->SetEnumString("twin_port");
    EXPECT_EQ(Written(*engine),
              Lines({"Engine ( Loco", "\tType ( Steam )", "", "\tBrakesEngineBrakeType ( Vacuum_single_pipe )",
                     "\tBrakesEngineControllers ( \"Combined,Independent\" )", "\tRegulatorValveType ( twin_port )",
                     "", "", ")"}));
}

TEST(Engine, TextParametersAreBlocks)
{
    std::unique_ptr<TEngine> engine(NewEngine(etElectric));
    TStrings lines;
    lines.Add("Fast");
    // Text is written as a block, with the line in quotes one tab deeper than the token.
    engine->QueryValueByName("Description")->GetValue(0)->SetTextVal(&lines);
    EXPECT_EQ(Written(*engine), Lines({"Engine ( Loco", "\tType ( Electric )", "", "", "\tDescription (",
                                       "\t\t\"Fast\"", "\t)", ")"}));
}

TEST(Engine, LookupByToken)
{
    std::unique_ptr<TEngine> engine(NewEngine(etSteam, false));
    struct Case {
        const char* token;
        bool found;
    };
    // Tokens must match in full apart from case: Boiler does not find BoilerVolume, and the single
    // letter between DynamicBrakeHasAutoBailOff and DynamicBrakesHasAutoBailOff matters.
    const Case cases[] = {
        {"Type", true},
        {"maxpower", true},
        {"AirBrakesMainMaxAirPressure", true},
        {"DynamicBrakeHasAutoBailOff", true},
        {"EngineBrakesControllerMaxApplicationRate", true},
        {"TrainBrakesControllerMaxApplicationRate", true},
        {"InjectorTypes", true},
        {"InjectorLimits2", true},
        {"GearBoxMaxSpeedForGears", true},
        {"EngineControllers", true},
        {"Effects", true},
        {"EngineVariables", true},
        {"OverspeedMonitor", true},
        {"MonitoringDeviceMonitorTimeLimit", false},  // only inside a device block
        {"StackFX", false},                           // only inside an effects block
        {"DynamicBrakesHasAutoBailOff", false},
        {"Boiler", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine->QueryValueByName(c.token) != nullptr, c.found) << c.token;
    // Effects is a nested block, yet lookup hands back the very object that GetEffects returns.
    EXPECT_EQ(engine->QueryValueByName("Effects"), engine->GetEffects());
}

TEST(Engine, FeedRateTokenDecidesTheInjectorType)
{
    std::unique_ptr<TEngine> engine(NewEngine(etSteam));
    // Asking for a feed rate token changes state: it sets the node that GetFRM returns for the
    // first injector, and the later request wins.
    TSimObjBase* exhaust = engine->QueryValueByName("Injector1FeedRateMultiplierExhaust");
    ASSERT_NE(exhaust, nullptr);
    EXPECT_EQ(engine->GetInjectors()->GetItem(0)->GetFRM(), exhaust);
    TSimObjBase* live = engine->QueryValueByName("Injector1FeedRateMultiplierLive");
    EXPECT_EQ(engine->GetInjectors()->GetItem(0)->GetFRM(), live);
    // GetInjectorLimits counts from 0 and the tokens from 1, so index 1 is InjectorLimits2, and
    // index 2 gives null.
    EXPECT_EQ(engine->GetInjectorLimits(1), engine->QueryValueByName("InjectorLimits2"));
    EXPECT_EQ(engine->GetInjectorLimits(2), nullptr);
    // Looking up injector tokens does not raise the number of injectors.
    EXPECT_EQ(engine->GetNumInjectors(), 0);
}

TEST(Engine, ValuesBySimId)
{
    std::unique_ptr<TEngine> engine(NewEngine(etSteam));
    SetNumber(*engine, "HeadOut", 1.25, 2);
    // The packed id carries the value index, so 544 with 2 is the third HeadOut number.
    EXPECT_EQ(engine->QueryValue(MakePackedID(544, 2)), engine->GetParam("HeadOut")->GetValue(2));
    EXPECT_EQ(engine->QueryValue(MakePackedID(268, 0)), engine->GetParam("BoilerVolume")->GetValue(0));
    EXPECT_EQ(engine->QueryValue(MakePackedID(9999, 0)), engine->GetParam("Wagon")->GetValue(0));
    EXPECT_EQ(engine->QueryValue(MakePackedID(487, 0)),
              engine->GetParam("EngineBrakesProportionalBrakeLag")->GetValue(0));
    const double volume = 12;
    // Writing by id must reach the same value that the token finds.
    EXPECT_TRUE(engine->ChangeValue(MakePackedID(268, 0), &volume, true, 0));
    EXPECT_DOUBLE_EQ(engine->GetParam("BoilerVolume")->GetValue(0)->GetDoubleVal(), 12);
}

TEST(Engine, SimIdsAreUniqueInAFreshEngine)
{
    std::unique_ptr<TEngine> engine(NewEngine(etSteam));
    std::map<int, std::string> seen;
    // Walks the tree with an explicit stack; the pointers are borrowed from the engine, which
    // outlives them.
    std::vector<const TSimObjBase*> pending = {engine.get()};
    while (!pending.empty()) {
        const TSimObjBase* node = pending.back();
        pending.pop_back();
        // An id of 0 means no id, so it may occur more than once.
        if (node->SimId() != 0) {
            // emplace leaves an existing entry alone, so on a clash it->second is still the name
            // seen first.
            const auto [it, inserted] = seen.emplace(node->SimId(), node->GetName());
            EXPECT_TRUE(inserted) << node->SimId() << ": " << it->second << " and " << node->GetName();
        }
        for (int i = 0; i < node->ChildCount(); ++i)
            pending.push_back(node->GetChild(i));
    }
    // Every parameter of the catalogue answers for its own sim id.
    for (const TCatalogueEntry& entry : engine->Catalogue().Entries()) {
        // Entries without a node or without an id have nothing to look up.
        if (entry.node && entry.simId != 0) {
            EXPECT_EQ(engine->QueryValue(MakePackedID(entry.simId, 0)), entry.node->GetValue(0)) << entry.row->token;
        }
    }
}
