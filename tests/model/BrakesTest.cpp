/*
 * Checks the five groups of brake parameters below one engine node: how their parameters are found
 * and how they are written. A parameter is reached through the root by full name or by id, or
 * through its group by short name, and each way has to lead to the same object. The helpers assign
 * values and then compare the saved text, in which a parameter without a value does not appear.
 * Tokens, their order and the ids are spelled out in full, so a change to a group's catalogue has
 * to be followed here.
 */
#include "model/Brakes.h"

#include "model/ModelTestSupport.h"
#include "model/VehicleSaveSupport.h"
#include "support/Units.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using modeltest::Saved;
using modeltest::TTestNode;

namespace {

// Stands for the engine section: the groups are its direct children.
struct Engine {
    // Has to stay the first member: members are initialised in the order of declaration, and each
    // group below is built with the address of this node.
    TTestNode root{nullptr, "Engine", 0};
    TAirBrakes* air = new TAirBrakes(&root);
    TVacuumBrakes* vacuum = new TVacuumBrakes(&root);
    TEngineBrakesController* engineController = new TEngineBrakesController(&root);
    TTrainBrakesController* trainController = new TTrainBrakesController(&root);
    TDynamicBrakes* dynamic = new TDynamicBrakes(&root);

    std::vector<TBrakesBase*> Groups() const { return {air, vacuum, engineController, trainController, dynamic}; }
};

// Returns nothing because a fatal assertion needs a void function. If the node is null, only this
// helper is left and the calling test goes on.
void SetDouble(TSimObjBase* node, double number, TConvType unit = 0)
{
    ASSERT_NE(node, nullptr);
    node->GetValue(0)->ChangeValue(&number, true, 0, unit);
}

// Assigns every parameter of the group (integers 1, enums member 1, doubles 1.5).
void AssignAll(const TBrakesBase& group)
{
    for (const TCatalogueEntry& entry : group.Params().Entries()) {
        TSimValue* value = entry.node->GetValue(0);
        const int32_t one = 1;
        const double number = 1.5;
        // The number passed has to match the type the value holds: a double for doubles, a 32-bit
        // integer for integers and enums.
        if (value->GetValueType() == vttDouble)
            value->ChangeValue(&number, true, 0, 0);
        else
            value->ChangeValue(&one, true, 0, 0);
    }
}

// The tokens of the written lines, in order.
std::vector<std::string> WrittenTokens(const std::string& text)
{
    // Drops the tabs in front and cuts at the first blank, so "\t\tName ( 1 )" gives "Name". Each
    // line has to end in CR LF and contain something other than tabs.
    std::vector<std::string> tokens;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t end = text.find("\r\n", pos);
        const std::string line = text.substr(pos, end - pos);
        const size_t start = line.find_first_not_of('\t');
        tokens.push_back(line.substr(start, line.find(' ', start) - start));
        pos = end + 2;
    }
    return tokens;
}

}  // namespace

TEST(Brakes, OneAssignedParameterWritesOneLineWithoutGroupLines)
{
    Engine engine;
    SetDouble(engine.root.QueryValueByName("AirBrakesMainMaxAirPressure"), 130);
    std::string all;
    // Joins the output of all five groups, so a heading or an unassigned parameter written by any
    // of them would show up as extra text.
    for (TBrakesBase* group : engine.Groups())
        all += Saved(*group, 1, true);
    EXPECT_EQ(all, "\tAirBrakesMainMaxAirPressure ( 130 )\r\n");
    EXPECT_EQ(vehicletest::SavedToFile(*engine.air, 1), "\tAirBrakesMainMaxAirPressure ( 130 )\r\n");
}

TEST(Brakes, GroupsWriteTheirParametersInTheirOrder)
{
    Engine engine;
    // The order is that of the catalogue and not alphabetical, as the dynamic brakes show.
    // AirBrakeMaxMainResPipePressure and DynamicBrakeHasAutoBailOff lack the s that the other
    // tokens of their groups have.
    const std::map<const TBrakesBase*, std::vector<std::string>> expected = {
        {engine.air,
         {"AirBrakesAirCompressorPowerRating", "AirBrakesAirCompressorWattage",
          "AirBrakesAirUsedPerPoundsOfBrakePipePressure", "AirBrakesCompressorRestartPressure",
          "AirBrakesHasLowPressureTest", "AirBrakesIsCompressorElectricOrMechanical", "AirBrakesMainMaxAirPressure",
          "AirBrakesMainMinResAirPressure", "AirBrakesMainResVolume", "AirBrakeMaxMainResPipePressure",
          "AirBrakesSteamUsageRate"}},
        {engine.dynamic,
         {"DynamicBrakesMinUsableSpeed", "DynamicBrakesMaximumEffectiveSpeed", "DynamicBrakesMaximumForce",
          "DynamicBrakesResistorCurrentLimit", "DynamicBrakesCutInSpeed", "DynamicBrakesMaxAirBrakePressure",
          "DynamicBrakesFadingSpeed", "DynamicBrakesDelayTimeBeforeEngaging", "DynamicBrakesMaximumSpeedForFadeOut",
          "DynamicBrakesEffectAtMaximumFadeOut", "DynamicBrakesHigherSpeedCurveExponent",
          "DynamicBrakesLowerSpeedCurveExponent", "DynamicBrakesNumberOfControllerNotches",
          "DynamicBrakeHasAutoBailOff"}},
        {engine.vacuum,
         {"VacuumBrakesSmallEjectorPowerRating", "VacuumBrakesSmallEjectorUsageRate",
          "VacuumBrakesMinBoilerPressureMaxVacuum", "VacuumBrakesLargeEjectorUsageRate",
          "VacuumBrakesHasVacuumPump"}},
        {engine.trainController,
         {"TrainBrakesControllerMinPressureReduction", "TrainBrakesControllerMaxApplicationRate",
          "TrainBrakesControllerMaxReleaseRate", "TrainBrakesControllerMaxQuickReleaseRate",
          "TrainBrakesControllerEmergencyApplicationRate", "TrainBrakesControllerMinSystemPressure",
          "TrainBrakesControllerMaxSystemPressure", "TrainBrakesControllerMaxPressureDropInNormalApplication",
          "TrainBrakesControllerEmergencyBrakeTimePenalty", "TrainBrakesControllerFullServicePressureDrop",
          "TrainBrakesControllerDirectControlExponent"}},
        {engine.engineController,
         {"EngineBrakesControllerMinPressureReduction", "EngineBrakesControllerMaxApplicationRate",
          "EngineBrakesControllerMaxReleaseRate", "EngineBrakesControllerMaxQuickReleaseRate",
          "EngineBrakesControllerEmergencyApplicationRate", "EngineBrakesControllerMinSystemPressure",
          "EngineBrakesControllerMaxSystemPressure", "EngineBrakesControllerMaxPressureDropInNormalApplication",
          "EngineBrakesControllerEmergencyBrakeTimePenalty", "EngineBrakesControllerFullServicePressureDrop",
          "EngineBrakesControllerDirectControlExponent", "EngineBrakesControllerHasProportionalBrake"}},
    };
    for (const auto& [group, tokens] : expected) {
        SCOPED_TRACE(group->Prefix());
        // Unassigned parameters are not written, so each one needs a value before the full order
        // can be seen.
        AssignAll(*group);
        EXPECT_EQ(WrittenTokens(Saved(*group, 2)), tokens);
        for (const std::string& token : tokens)
            EXPECT_NE(engine.root.QueryValueByName(token), nullptr) << token;
    }
}

TEST(Brakes, SingularTokensAreTheOnlySpelling)
{
    Engine engine;
    EXPECT_EQ(engine.root.QueryValueByName("DynamicBrakeHasAutoBailOff"), engine.dynamic->Param("HasAutoBailOff"));
    // The lookup by name ignores the case of letters, but it does not forgive a missing or an
    // added s, as the lines below show.
    EXPECT_EQ(engine.root.QueryValueByName("airbrakemaxmainrespipepressure"),
              engine.air->Param("MaxMainResPipePressure"));
    EXPECT_EQ(engine.root.QueryValueByName("DynamicBrakesHasAutoBailOff"), nullptr);
    EXPECT_EQ(engine.root.QueryValueByName("AirBrakesMaxMainResPipePressure"), nullptr);
    EXPECT_EQ(engine.root.QueryValueByName("AirBrakeMainMaxAirPressure"), nullptr);
}

// Both controllers share a class and most short names, so only prefix and id keep them apart:
// MaxApplicationRate is 443 for the train and 476 for the engine.
TEST(Brakes, ControllersHaveTheirOwnIdsAndPrefixes)
{
    Engine engine;
    const struct {
        TBrakesController* controller;
        int maxApplicationRate;
        int directControlExponent;
        const char* token;
    } cases[] = {
        {engine.trainController, 443, 420, "TrainBrakesControllerMaxApplicationRate"},
        {engine.engineController, 476, 455, "EngineBrakesControllerMaxApplicationRate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        EXPECT_EQ(c.controller->Param("MaxApplicationRate")->SimId(), c.maxApplicationRate);
        EXPECT_EQ(c.controller->Param("DirectControlExponent")->SimId(), c.directControlExponent);
        EXPECT_EQ(c.controller->Param("MaxApplicationRate")->GetName(), c.token);
        EXPECT_EQ(engine.root.QueryValue(c.maxApplicationRate), c.controller->Param("MaxApplicationRate")->GetValue(0));
    }
    EXPECT_EQ(engine.engineController->Param("HasProportionalBrake")->SimId(), 486);
    // Only the engine controller has this parameter; asking a group for a name it lacks gives
    // null.
    EXPECT_EQ(engine.trainController->Param("HasProportionalBrake"), nullptr);
}

TEST(Brakes, SimIdsDifferAcrossAllGroups)
{
    Engine engine;
    std::set<int> ids;
    int count = 0;
    for (TBrakesBase* group : engine.Groups()) {
        // The groups share id 0, so an id lookup cannot tell them apart; a parameter must
        // therefore never have 0.
        EXPECT_EQ(group->SimId(), 0);
        for (const TCatalogueEntry& entry : group->Params().Entries()) {
            EXPECT_NE(entry.node->SimId(), 0) << entry.node->GetName();
            // Inserting an id that is already in the set reports false, which names the second
            // parameter using it.
            EXPECT_TRUE(ids.insert(entry.node->SimId()).second) << entry.node->GetName();
            EXPECT_EQ(engine.root.QueryValue(entry.node->SimId()), entry.node->GetValue(0)) << entry.node->GetName();
            ++count;
        }
    }
    // The sizes of the air, dynamic, vacuum, train and engine groups, 53 in all. Without this sum,
    // a parameter missing from a catalogue would go unnoticed in the loop.
    EXPECT_EQ(count, 11 + 14 + 5 + 11 + 12);
}

TEST(Brakes, UnitRules)
{
    Engine engine;
    // The short name is accepted with a leading s as well as without it, as in the tests above.
    TSimObjBase* wattage = engine.air->Param("sAirCompressorWattage");
    SetDouble(wattage, 1500, puWatts);
    // Watts are written as a bare number, while kilowatts below keep their suffix and are not
    // converted to 1500.
    EXPECT_EQ(Saved(*wattage), "AirBrakesAirCompressorWattage ( 1500 )\r\n");
    SetDouble(wattage, 1.5, puKiloWatts);
    EXPECT_EQ(Saved(*wattage), "AirBrakesAirCompressorWattage ( 1.5kW )\r\n");

    TSimObjBase* pressure = engine.air->Param("sMainMaxAirPressure");
    SetDouble(pressure, 1, puBar);
    // Bar is converted on writing: 100000 pascals divided by 6894.76 pascals per psi is about
    // 14.5, written without a unit.
    EXPECT_EQ(Saved(*pressure), "AirBrakesMainMaxAirPressure ( " + FormatSimDouble(100000 / 6894.76) + " )\r\n");
    // Only the written text is converted; the value in memory is still 1, as it was entered.
    EXPECT_EQ(pressure->GetValue(0)->GetDoubleVal(), 1);

    TSimObjBase* force = engine.dynamic->Param("sMaximumForce");
    SetDouble(force, 200, fuKiloNewton);
    EXPECT_EQ(Saved(*force), "DynamicBrakesMaximumForce ( 200kN )\r\n");

    TSimObjBase* compressor = engine.air->Param("sIsCompressorElectricOrMechanical");
    // An enum given as a digit is written back as that digit and not as a name.
    compressor->GetValue(0)->SetEnumString("1");
    EXPECT_EQ(Saved(*compressor), "AirBrakesIsCompressorElectricOrMechanical ( 1 )\r\n");
}

TEST(Brakes, EngineControllerVocabulary)
{
    // The position in the list is what counts: becHand is 6, the index of "Hand" as the last of
    // seven names, so a name inserted earlier would shift those after it away from their enum
    // values.
    const std::vector<std::string> names(std::begin(BrakesEngineControllerNames), std::end(BrakesEngineControllerNames));
    EXPECT_EQ(names, (std::vector<std::string>{"Combined", "Train", "Independent", "Dynamic", "Steam", "Blended", "Hand"}));
    EXPECT_EQ(becHand, 6);
}
