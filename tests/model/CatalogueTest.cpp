/*
 * Checks that a table of rows becomes nodes under a parent and is written back in table order. One
 * shared table, EngineRows, serves the first three tests and mixes plain parameters with a slot,
 * an empty line, arrays, an alias and per-value specs. Build makes the nodes, Attach or AttachLast
 * puts a separately made node into a slot, and Save walks the rows, leaving out parameters without
 * a value or meant for another engine type. The last two tests use small tables of their own for
 * sim ids and for values added to a single node.
 */
#include "model/Catalogue.h"

#include "model/ModelTestSupport.h"
#include "support/Units.h"

#include <gtest/gtest.h>

using modeltest::Saved;
using modeltest::TStringCfgFile;
using modeltest::TTestNode;

namespace {

const char* const TypeNames[] = {"Steam", "Diesel", "Electric"};
const char* const SystemNames[] = {"Vacuum_single_pipe", "Vacuum_twin_pipe", "Air_single_pipe"};
const char* const SystemAlias[] = {"Single_pipe_vacuum"};
// Holds the index into the real names for the alias at the same position, so Single_pipe_vacuum
// stands for index 0, Vacuum_single_pipe. Both alias arrays must keep the same length and order.
const int SystemAliasObjs[] = {0};
const char* const ControllerNames[] = {"Combined", "Train", "Independent"};
const char* const InjectorTypeNames[] = {"0", "1"};
// Specs per value override the type in the row: FreightAnim is declared vttString, yet its value 1
// comes out as vttDouble.
const TValueSpec FreightAnimValues[] = {{vttString}, {vttDouble}, {vttDouble}};
const TValueSpec LimitValues[] = {{vttDouble, cbPressure, puPsi, smConvert}, {vttDouble, 0, 0, smConvert},
                                  {vttDouble, 0, 0, smConvert}};

// Row order is both the order of the child nodes and the order of writing. Tests refer to rows by
// index as well as by token, so a row put in at the front shifts Entry(0) and Entry(1), and a new
// parameter row changes the child count.
const TCatalogueRow EngineRows[] = {
    {"Effects", 0, vttNone, 0, 0, 0, smNever, {}, cfSlot | cfBlankAfter},
    {"Type", 1184, vttEnum, 1, 0, 0, smNever, TypeNames},
    {"MaxPower", 261, vttDouble, 1, cbPower, puWatts, smAlways},
    {"MaxCurrent", 260, vttDouble, 1, cbCurrent, cuAmperes, smAlways, {}, cfDiesel | cfElectric},
    {"Vigilance", 2011, vttInt, 2},
    {"MaxOilPressure", 306, vttDouble, 1, cbPressure, puPsi, smConvert, {}, cfDiesel},
    {"", 0, vttNone, 0, 0, 0, smNever, {}, cfEmptyLine},
    {"HeadOut", 544, vttDouble, 3, cbDistance, duMeters, smAlways, {}, cfBlankAfter},
    {"BrakesTrainBrakeType", 493, vttEnum, 1, 0, 0, smNever, SystemNames, 0, {SystemAlias, SystemAliasObjs}},
    {"BrakesEngineControllers", 497, vttSet, 1, 0, 0, smNever, ControllerNames},
    {"InjectorTypes", 276, vttEnum, 2, 0, 0, smNever, InjectorTypeNames},
    {"Centre", 228, vttObject, 3, cbDistance, duMeters, smAlways, {}, 0, {}, &TVertexObj::NewInstance},
    {"FreightAnim", 559, vttString, 3, 0, 0, smNever, {}, 0, {}, nullptr, FreightAnimValues},
    {"InjectorLimits1", 308, vttDouble, 3, 0, 0, smNever, {}, 0, {}, nullptr, LimitValues},
    {"Description", 849, vttText, 1, 0, 0, smNever, {}, cfBlock},
    {"ID", 9999, vttNone, 1, 0, 0, smNever, {}, cfNotWritten},
};

}  // namespace

TEST(Catalogue, BuildsOneNodePerRowInTableOrder)
{
    TTestNode engine(nullptr, "Engine", 0);
    TCatalogue catalogue;
    catalogue.Build(&engine, EngineRows);
    ASSERT_EQ(catalogue.Count(), static_cast<int>(std::size(EngineRows)));
    EXPECT_EQ(engine.ChildCount(), 14);  // no node for the slot and the empty line
    EXPECT_EQ(catalogue.Entry(0).node, nullptr);
    // The slot in row 0 made no node, so entry indexes run one ahead of child indexes, and two
    // ahead after the empty line.
    EXPECT_EQ(catalogue.Entry(1).node, engine.GetChild(0));

    struct Case {
        const char* token;
        int simId;
        int values;
        TSimValType type;
        bool isInline;
        bool isArray;
    };
    // A row with several values becomes a TSimObjArray, except Centre: its row says 3, but the
    // node holds one vttObject value. Description loses its inline form through cfBlock, and
    // "maxpower" shows that lookup ignores case.
    const Case cases[] = {
        {"Type", 1184, 1, vttEnum, true, false},
        {"maxpower", 261, 1, vttDouble, true, false},
        {"Vigilance", 2011, 2, vttInt, true, true},
        {"HeadOut", 544, 3, vttDouble, true, true},
        {"InjectorTypes", 276, 2, vttEnum, true, true},
        {"Centre", 228, 1, vttObject, true, false},
        {"FreightAnim", 559, 3, vttString, true, true},
        {"Description", 849, 1, vttText, false, false},
        {"ID", 9999, 1, vttNone, true, false},
    };
    for (const Case& c : cases) {
        TSimObjBase* node = catalogue.Find(c.token);
        ASSERT_NE(node, nullptr) << c.token;
        EXPECT_EQ(node->SimId(), c.simId) << c.token;
        EXPECT_EQ(node->ValueCount(), c.values) << c.token;
        EXPECT_EQ(node->GetValue(0)->GetValueType(), c.type) << c.token;
        EXPECT_EQ(node->Inline(), c.isInline) << c.token;
        EXPECT_EQ(dynamic_cast<TSimObjArray*>(node) != nullptr, c.isArray) << c.token;
        // Token, sim id and the parent's own lookup must all end at the same node.
        EXPECT_EQ(catalogue.FindById(c.simId), node) << c.token;
        EXPECT_EQ(engine.QueryValueByName(c.token), node) << c.token;
    }
    EXPECT_EQ(catalogue.Find("Effects"), nullptr);
    EXPECT_EQ(catalogue.Value("MaxPower")->DefMeasure(), puWatts);
    EXPECT_EQ(catalogue.Value("HeadOut", 2)->Family(), cbDistance);
    EXPECT_EQ(catalogue.Value("FreightAnim", 1)->GetValueType(), vttDouble);
    EXPECT_EQ(catalogue.Value("InjectorLimits1", 0)->Family(), cbPressure);
    EXPECT_EQ(catalogue.Value("InjectorLimits1", 1)->Family(), 0);
    EXPECT_EQ(catalogue.Value("InjectorTypes", 1)->Names().Count(), 2);
    EXPECT_NE(catalogue.Get<TSimObjArray>("HeadOut"), nullptr);
    // Get returns null when the node exists but has another type; Type holds one value and so is
    // no array.
    EXPECT_EQ(catalogue.Get<TSimObjArray>("Type"), nullptr);

    catalogue.Value("BrakesTrainBrakeType")->SetEnumString("Single_pipe_vacuum");
    EXPECT_EQ(catalogue.Value("BrakesTrainBrakeType")->GetEnumVal(), 0);
}

// A table built a run at a time up to each of its slots gets each slot's node
// at that slot, the last row built; any other last row refuses a node.
TEST(Catalogue, AttachLastFillsTheSlotJustBuiltOnly)
{
    const std::span<const TCatalogueRow> rows(EngineRows);
    TTestNode engine(nullptr, "Engine", 0);
    TCatalogue catalogue;
    EXPECT_THROW(catalogue.AttachLast(nullptr), Exception) << "no row yet";
    catalogue.Build(&engine, rows.first(1));
    auto* effects = new TTestNode(&engine, "Effects", 594, false);
    catalogue.AttachLast(effects);
    EXPECT_EQ(catalogue.Find("Effects"), effects);
    EXPECT_THROW(catalogue.AttachLast(effects), Exception) << "the slot is filled";
    catalogue.Build(&engine, rows.subspan(1, 2));
    EXPECT_THROW(catalogue.AttachLast(effects), Exception) << "a parameter row";
    // Build appends, so the second call goes on from entry 1: Type is 1 and MaxPower is 2.
    EXPECT_EQ(catalogue.Entry(2).node, catalogue.Find("MaxPower"));
}

TEST(Catalogue, SavesInTableOrderWithEngineTypesEmptyLinesAndSlots)
{
    TTestNode engine(nullptr, "Engine", 0);
    TCatalogue catalogue;
    catalogue.Build(&engine, EngineRows);
    auto* effects = new TTestNode(&engine, "Effects", 594, false);
    // The node has no values of its own; always saving it puts the empty Effects block into the
    // expected texts.
    effects->SetAlwaysSave(true);
    catalogue.Attach("Effects", effects);
    EXPECT_THROW(catalogue.Attach("Effects", effects), Exception);

    catalogue.Value("MaxPower")->SetDoubleVal(1500000);
    catalogue.Value("MaxCurrent")->SetDoubleVal(800);
    // The number is given in bar but written in psi, the measure of the row, because smConvert
    // converts and leaves off the unit: 1 bar is 100000 Pa, and 100000 / 6894.76 is about 14.5.
    catalogue.Value("MaxOilPressure")->SetMeasure(puBar);
    catalogue.Value("MaxOilPressure")->SetDoubleVal(1);
    catalogue.Value("Vigilance", 1)->SetIntVal(1);
    catalogue.Value("InjectorTypes", 0)->SetEnumString("1");
    // Marks the ID value as assigned, so its absence from the texts is due to cfNotWritten and not
    // to a missing value.
    catalogue.Value("ID")->ChangeValue(nullptr, true, 0, 0);
    TStrings lines;
    lines.Add("Line");
    catalogue.Value("Description")->SetTextVal(&lines);

    struct Case {
        int engineType;
        std::string expected;
    };
    const std::string oil = FormatSimDouble(100000 / 6894.76);
    // Steam drops MaxCurrent and MaxOilPressure, whose flags name other engine types, while -1
    // switches the filter off. HeadOut has no value yet, so neither its line nor its cfBlankAfter
    // line appears; the blank line before InjectorTypes comes from the empty row. Vigilance has
    // just value 1 set and still writes both numbers.
    const Case cases[] = {
        {etSteam,
         "\tEffects (\r\n\t)\r\n\r\n\tMaxPower ( 1.5E6W )\r\n\tVigilance ( 0 1 )\r\n\r\n"
         "\tInjectorTypes ( 1 0 )\r\n\tDescription (\r\n\t\t\"Line\"\r\n\t)\r\n"},
        {etDiesel,
         "\tEffects (\r\n\t)\r\n\r\n\tMaxPower ( 1.5E6W )\r\n\tMaxCurrent ( 800A )\r\n\tVigilance ( 0 1 )\r\n"
         "\tMaxOilPressure ( " + oil + " )\r\n\r\n\tInjectorTypes ( 1 0 )\r\n\tDescription (\r\n\t\t\"Line\"\r\n\t)\r\n"},
        {-1,
         "\tEffects (\r\n\t)\r\n\r\n\tMaxPower ( 1.5E6W )\r\n\tMaxCurrent ( 800A )\r\n\tVigilance ( 0 1 )\r\n"
         "\tMaxOilPressure ( " + oil + " )\r\n\r\n\tInjectorTypes ( 1 0 )\r\n\tDescription (\r\n\t\t\"Line\"\r\n\t)\r\n"},
    };
    for (const Case& c : cases) {
        TStringCfgFile file;
        catalogue.Save(&file, 1, {.engineType = c.engineType});
        EXPECT_EQ(file.Text(), c.expected) << "engine type " << c.engineType;
    }

    catalogue.Value("HeadOut", 0)->SetDoubleVal(1);
    TStringCfgFile file;
    int slots = 0;
    // The saveSlot callback takes the place of the slot's own writing: it counts the call and
    // writes nothing, so neither the Effects block nor its blank line appears. The include filter
    // drops Description, and the electric type drops MaxOilPressure.
    catalogue.Save(&file, 0,
                   {.engineType = etElectric,
                    .include = [](const TCatalogueEntry& e) { return e.row->type != vttText; },
                    .saveSlot = [&](const TCatalogueEntry& e, TCfgFile*, int) { slots += e.node == effects; }});
    EXPECT_EQ(slots, 1);
    EXPECT_EQ(file.Text(),
              "MaxPower ( 1.5E6W )\r\nMaxCurrent ( 800A )\r\nVigilance ( 0 1 )\r\n\r\n"
              "HeadOut ( 1m 0m 0m )\r\n\r\nInjectorTypes ( 1 0 )\r\n");
}

TEST(Catalogue, SimIdsFromOffsetOrOwnColumn)
{
    static const TCatalogueRow spring[] = {
        {"Stiffness", 232, vttDouble, 2, cbSurfaceTension, suNewtonPerMeters, smAlways},
        {"Break", 315, vttDouble, 2, cbForce, fuNewton, smAlways},
        {"Group", 0, vttNone},
    };
    TTestNode first(nullptr, "Spring", 243), second(nullptr, "Spring", 10243), buffers(nullptr, "Spring", 2243);
    TCatalogue a, b, c;
    a.Build(&first, spring);
    // The offset is added to the id in the row, 315 + 10000 = 10315, but an id of 0 means none and
    // stays 0.
    b.Build(&second, spring, {.simIdOffset = 10000});
    // A column of ids, one per row in table order, replaces the ids of the rows: Break gets 0
    // here, not its own 315.
    static const int bufferIds[] = {2004, 0, 0};
    c.Build(&buffers, spring, {.simIds = bufferIds});
    EXPECT_EQ(a.Find("Break")->SimId(), 315);
    EXPECT_EQ(b.Find("Break")->SimId(), 10315);
    EXPECT_EQ(b.Find("Group")->SimId(), 0);
    EXPECT_EQ(c.Find("Stiffness")->SimId(), 2004);
    EXPECT_EQ(c.Find("Break")->SimId(), 0);
    // The packed id joins a sim id, offset included, with a value index, here that of the second
    // Stiffness value.
    EXPECT_EQ(second.QueryValue(MakePackedID(10232, 1)), b.Value("Stiffness", 1));
}

TEST(Catalogue, ValuesFromSpecsForNodesMadeLater)
{
    static const char* const freight[] = {"FreightGrain", "FreightCoal"};
    static const TValueSpec intake[] = {{vttDouble, cbDistance, duMeters, smConvert},
                                        {vttDouble, cbDistance, duMeters, smConvert},
                                        {vttEnum, 0, 0, smNever, freight}};
    TTestNode item(nullptr, "IntakePoint", 550, true);
    AddCatalogueValues(&item, intake);
    // Switches the unit to centimetres before the number is set, so 250 means 250 cm and is
    // written as 2.5 in the metres of the spec. Value 1 keeps metres and passes through as 1.5.
    item.GetValue(0)->ChangeValue(nullptr, true, 0, duCentimeters);
    item.GetValue(0)->SetDoubleVal(250);
    item.GetValue(1)->SetDoubleVal(1.5);
    // Names match without regard to case and are written in the spelling of the list.
    item.GetValue(2)->SetEnumString("freightcoal");
    EXPECT_EQ(Saved(item), "IntakePoint ( 2.5 1.5 FreightCoal )\r\n");
}
