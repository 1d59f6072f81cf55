/*
 * Pins down the exact text a wagon section is written as, and the names, ids and kind flags of its
 * node tree. Tests fill a TWagon in memory, reaching nodes through QueryValueByName or accessors,
 * then compare the written text character by character; Body strips the frame so that a case
 * spells out just its own lines. Looking up by name can change the wagon: it hands out the next
 * coupling, makes an intake point or sets a bare flag, so the order of calls matters. The later
 * tests check the tree itself against the catalogue rows, the id scheme and the C++ types.
 */
#include "model/Wagon.h"

#include "CorvaneVersion.h"
#include "model/Engine.h"
#include "model/EngineControllers.h"
#include "model/Lights.h"
#include "model/ModelTestSupport.h"
#include "model/OrtsParams.h"
#include "model/VehicleSaveSupport.h"
#include "model/WagonParts.h"
#include "support/Units.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

using modeltest::Saved;

namespace {

const std::string Watermark = std::string("\tComment (\r\n\t\tCreated with ") + CORVANE_PRODUCT_NAME + " V" +
                              CORVANE_VERSION + "\r\n\t)\r\n";

// The section's lines between the watermark and the closing parenthesis.
std::string Body(const TWagon& wagon)
{
    const std::string text = Saved(wagon);
    const size_t start = text.find(Watermark);
    EXPECT_NE(start, std::string::npos);
    const std::string tail = ")\r\n";
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    const size_t from = start + Watermark.size();
    // For a wagon with nothing to write, from already points at the closing tail and the length
    // comes to 0. That is why tests expect "" for an empty wagon.
    return text.substr(from, text.size() - tail.size() - from);
}

// Serves two node layouts. If the node has a value object at index, the number goes into element 0
// of that object; otherwise value 0 holds several numbers and index picks the element within it.
void SetDouble(TSimObjBase* node, double number, int index = 0, TConvType unit = 0)
{
    // A failed ASSERT returns from this helper, not from the calling test, which goes on with its
    // next line.
    ASSERT_NE(node, nullptr);
    TSimValue* value = node->GetValue(index) ? node->GetValue(index) : node->GetValue(0);
    // ChangeValue gets the data through a pointer, so the pointed-to type has to suit the node: a
    // double here, a std::string in SetText, an int32_t for NumWheels.
    value->ChangeValue(&number, true, node->GetValue(index) ? 0 : index, unit);
}

void SetText(TSimObjBase* node, const std::string& text)
{
    ASSERT_NE(node, nullptr);
    node->GetValue(0)->ChangeValue(&text, true, 0, 0);
}

// Every node below (and including) node, depth first.
void Walk(TSimObjBase* node, const std::function<void(TSimObjBase*)>& visit)
{
    visit(node);
    for (int i = 0; i < node->ChildCount(); ++i)
        Walk(node->GetChild(i), visit);
}

// Strict ancestry: the search starts at the parent, so a node is not below itself. The id test
// therefore still counts the Lights node while leaving out what hangs under it.
bool Below(const TSimObjBase* node, const TSimObjBase* ancestor)
{
    for (const TSimObjBase* p = node->GetParent(); p; p = p->GetParent())
        if (p == ancestor)
            return true;
    return false;
}

}  // namespace

TEST(Wagon, FreshWagonWritesOnlyItsFrame)
{
    TWagon wagon;
    wagon.SetInternalIdent("Test");
    EXPECT_EQ(vehicletest::SavedToFile(wagon), "Wagon ( Test\r\n" + Watermark + ")\r\n");
    // Indent 3 leaves no trace in a wagon section, which starts at the left edge either way; the
    // flag adds one empty line at the end. The friction test shows a node that does follow its
    // indent.
    EXPECT_EQ(vehicletest::SavedToFile(wagon, 3, true), "Wagon ( Test\r\n" + Watermark + ")\r\n\r\n");
}

TEST(Wagon, CopyrightLinesFollowTheWatermark)
{
    TWagon wagon;
    wagon.SetInternalIdent("Test");
    TStrings lines;
    lines.Add("(c) A. Author");
    lines.Add("Jan Novák");
    wagon.SetCopyright(lines);
    // Emptied before saving to show that the wagon keeps its own copy of the lines; had it kept a
    // reference, both would be missing from the text.
    lines.Clear();
    EXPECT_EQ(Saved(wagon),
              std::string("Wagon ( Test\r\n\tComment (\r\n\t\tCreated with ") + CORVANE_PRODUCT_NAME + " V" +
                  CORVANE_VERSION + "\r\n\t\t(c) A. Author\r\n\t\tJan Novák\r\n\t)\r\n)\r\n");
}

TEST(Wagon, NameOnlyForTypesOtherThanEngine)
{
    // With no type assigned, neither Type nor Name is written even though Name was set. The
    // lower-case "tender" shows that type tokens are read without regard to case and written in
    // their catalogue spelling.
    const struct {
        const char* type;  // empty: unassigned
        const char* body;
    } cases[] = {
        {"", "\tWagonShape ( \"car.s\" )\r\n"},
        {"Engine", "\tType ( Engine )\r\n\tWagonShape ( \"car.s\" )\r\n"},
        {"Freight", "\tType ( Freight )\r\n\tName ( \"Box car\" )\r\n\tWagonShape ( \"car.s\" )\r\n"},
        {"tender", "\tType ( Tender )\r\n\tName ( \"Box car\" )\r\n\tWagonShape ( \"car.s\" )\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        TWagon wagon;
        SetText(wagon.QueryValueByName("WagonShape"), "car.s");
        SetText(wagon.QueryValueByName("Name"), "Box car");
        if (*c.type)
            wagon.QueryValueByName("Type")->GetValue(0)->SetEnumString(c.type);
        EXPECT_EQ(Body(wagon), c.body);
    }
    TWagon wagon;
    // An unassigned type reads as wtEngine, so GetType alone cannot tell a wagon without a type
    // from an engine. It also agrees with the first case above, where the name is left out.
    EXPECT_EQ(wagon.GetType(), wtEngine);
    wagon.SetType(wtCarriage);
    EXPECT_EQ(wagon.GetType(), wtCarriage);
}

TEST(Wagon, CouplingsComeBackAsRead)
{
    // Each lookup of "coupling" hands out the next one: the first call gives coupling 0, the
    // second coupling 1. A reader that meets two Coupling blocks thus fills two objects rather
    // than overwriting one.
    const auto readCouplings = [](TWagon& wagon, int count) {
        for (int i = 0; i < count; ++i) {
            TSimObjBase* coupling = wagon.QueryValueByName("coupling");
            ASSERT_NE(coupling, nullptr);
            EXPECT_EQ(coupling, wagon.GetCoupling(i));
            coupling->QueryValueByName("Type")->GetValue(0)->SetEnumString(i == 0 ? "Chain" : "Bar");
        }
    };
    const std::string first = "\tCoupling (\r\n\t\tType ( Chain )\r\n\t)\r\n";
    const std::string second = "\tCoupling (\r\n\t\tType ( Bar )\r\n\t)\r\n";

    TWagon one;
    readCouplings(one, 1);
    EXPECT_EQ(Body(one), first);
    EXPECT_FALSE(one.GetSecondCoupling());
    // Filling the second coupling through the accessor does not switch it on. The object exists
    // from the start, but its block is written only while the second-coupling flag is set.
    one.GetCoupling(1)->QueryValueByName("Type")->GetValue(0)->SetEnumString("Bar");
    EXPECT_EQ(Body(one), first);
    one.SetSecondCoupling(true);
    EXPECT_EQ(Body(one), first + second);
    one.SetSecondCoupling(false);
    EXPECT_EQ(Body(one), first);

    TWagon two;
    readCouplings(two, 2);
    // Here the flag was never set by hand: asking for the second coupling by name turned it on.
    EXPECT_TRUE(two.GetSecondCoupling());
    EXPECT_EQ(Body(two), first + second);
    // Both couplings are handed out by now, so a third request yields null and the count stays at
    // 2.
    EXPECT_EQ(two.QueryValueByName("Coupling"), nullptr);
    EXPECT_EQ(two.CouplingCount(), 2);
    EXPECT_EQ(two.GetCoupling(2), nullptr);
    EXPECT_EQ(two.GetCoupling(-1), nullptr);
}

TEST(Wagon, CouplingAndBuffersLayout)
{
    TWagon wagon;
    // The cast relies on the wagon's lookup returning the coupling object itself. The nodes below
    // are filled in an order unlike the written one, so the expected text also proves that the
    // output order is fixed.
    TCoupling* coupling = static_cast<TCoupling*>(wagon.QueryValueByName("Coupling"));
    // The flag is set by its mere presence in the file.
    EXPECT_EQ(coupling->QueryValueByName("CouplingHasRigidConnection")->GetValue(0)->GetBoolVal(), true);
    SetDouble(coupling->QueryValueByName("Velocity"), 0.1);
    SetText(coupling->QueryValueByName("CouplingUniqueType"), "Chain");
    TSpring* spring = coupling->Spring();
    EXPECT_EQ(coupling->QueryValueByName("Spring"), spring);
    // Only the second number is set; the first is still written, as 0 with its default unit,
    // giving "0m 0.2m".
    SetDouble(spring->QueryValueByName("r0"), 0.2, 1);
    SetDouble(spring->QueryValueByName("Stiffness"), 1e6, 0);
    // The unit belongs to the single number and nothing is converted: 1e7 given in kilonewtons
    // comes out as 1E7kN, while its untouched neighbour stays 0N.
    SetDouble(spring->QueryValueByName("Break"), 1e7, 0, fuKiloNewton);
    SetDouble(wagon.Buffers()->QueryValueByName("Angle"), 0.5);
    SetDouble(wagon.Buffers()->Spring()->QueryValueByName("Damping"), 2, 1);
    EXPECT_EQ(Body(wagon),
              "\tCoupling (\r\n"
              "\t\tSpring (\r\n"
              "\t\t\tStiffness ( 1E6N/m 0N/m )\r\n"
              "\t\t\tBreak ( 1E7kN 0N )\r\n"
              "\t\t\tr0 ( 0m 0.2m )\r\n"
              "\t\t)\r\n"
              "\t\tCouplingUniqueType ( \"Chain\" )\r\n"
              "\t\tCouplingHasRigidConnection (  )\r\n"
              "\t\tVelocity ( 0.1m/s )\r\n"
              "\t)\r\n"
              "\tBuffers (\r\n"
              "\t\tSpring (\r\n"
              "\t\t\tDamping ( 0N/m/s 2N/m/s )\r\n"
              "\t\t)\r\n"
              "\t\tAngle ( 0.5deg )\r\n"
              "\t)\r\n");
}

TEST(Wagon, BrakeVocabulariesWriteTheirOwnTokens)
{
    TWagon wagon;
    // Reading accepts other spellings than writing uses: Single_pipe_vacuum is written back as
    // Vacuum_single_pipe, and ep_brakes in the set below as ep_brake. The space after the comma in
    // the set is tolerated too.
    wagon.QueryValueByName("BrakeSystemType")->GetValue(0)->SetEnumString("Single_pipe_vacuum");
    EXPECT_EQ(wagon.GetBrakeSystem(), bsVacuumSinglePipe);
    wagon.QueryValueByName("BrakeEquipmentType")->GetValue(0)->SetSetString("handbrake, ep_brakes");
    EXPECT_EQ(wagon.GetBrakeEquipmentType(), BrakeEquipmentBit(beHandbrake) | BrakeEquipmentBit(beEPBrake));
    EXPECT_EQ(Body(wagon),
              "\tBrakeEquipmentType ( \"handbrake,ep_brake\" )\r\n"
              "\tBrakeSystemType ( Vacuum_single_pipe )\r\n");

    // The same word occurs in both vocabularies; on BrakeSystemType it selects a brake system and
    // leaves the equipment bits alone.
    wagon.QueryValueByName("BrakeSystemType")->GetValue(0)->SetEnumString("ep_brake");
    EXPECT_EQ(wagon.GetBrakeSystem(), bsEP);
    wagon.SetBrakeSystem(bsAirTwinPipe);
    // The setter replaces the whole mask, so the handbrake and ep_brake bits set earlier are gone
    // from the text below.
    wagon.SetBrakeEquipmentType(BrakeEquipmentBit(beTripleValve) | BrakeEquipmentBit(beAuxiliaryReservoir));
    EXPECT_EQ(Body(wagon),
              "\tBrakeEquipmentType ( \"triple_valve,auxilary_reservoir\" )\r\n"
              "\tBrakeSystemType ( Air_twin_pipe )\r\n");
}

TEST(Wagon, AntiSlipIsABareFlag)
{
    TWagon wagon;
    // The lookup alone sets the flag, since such a node has no value to read. Case is ignored in
    // the search, yet the written name keeps its catalogue form, AntiSlip.
    TSimObjBase* antiSlip = wagon.QueryValueByName("ANTISLIP");
    ASSERT_NE(antiSlip, nullptr);
    EXPECT_TRUE(antiSlip->GetValue(0)->GetBoolVal());
    EXPECT_EQ(Body(wagon), "\tAntiSlip (  )\r\n");
}

TEST(Wagon, FrictionIsTwoRowsOfFive)
{
    TWagon wagon;
    TSimObjBase* friction = wagon.QueryValueByName("Friction");
    ASSERT_EQ(friction, wagon.Friction());
    // Each number reveals its place: index 7 is written as 7.5, third in the second row. Units go
    // by position, so the third column is mph in the first row and rad/s in the second.
    for (int i = 0; i < 10; ++i)
        SetDouble(friction, i + 0.5, i);
    EXPECT_EQ(vehicletest::SavedToFile(*friction, 1),
              "\tFriction (\r\n"
              "\t\t0.5N/m/s\t1.5\t2.5mph\t3.5N/m/s\t4.5\r\n"
              "\t\t5.5N/rad/s\t6.5\t7.5rad/s\t8.5N/rad/s\t9.5\r\n"
              "\t)\r\n");
}

TEST(Wagon, IntakePointsKeepTheirOrder)
{
    TWagon wagon;
    const TFreightType types[] = {ftFuelWater, ftFuelCoal, ftFuelDiesel};
    for (int i = 0; i < 3; ++i) {
        // Every lookup of this name appends a new item, so three lookups give three items in call
        // order.
        auto* item = dynamic_cast<TIntakePointItem*>(wagon.QueryValueByName("IntakePoint"));
        ASSERT_NE(item, nullptr);
        item->SetValue(0, i + 1);
        item->SetValue(1, 0.5);
        item->SetType(types[i]);
    }
    TIntakePoint* points = wagon.IntakePoints();
    ASSERT_EQ(points->Count(), 3);
    EXPECT_EQ(points->GetItem(2)->GetType(), ftFuelDiesel);
    EXPECT_EQ(points->GetItem(0)->GetValue(0), 1);
    EXPECT_EQ(Body(wagon),
              "\tIntakePoint ( 1 0.5 FuelWater )\r\n"
              "\tIntakePoint ( 2 0.5 FuelCoal )\r\n"
              "\tIntakePoint ( 3 0.5 FuelDiesel )\r\n");

    // Kept across the deletion on purpose: Delete takes the item out of the list but neither
    // destroys it nor detaches it from its parent, so the pointer can still be used below.
    TIntakePointItem* middle = points->GetItem(1);
    points->Delete(1);
    // Indexes outside the list are ignored, so the count drops by one in total.
    points->Delete(5);
    points->Delete(-1);
    EXPECT_EQ(points->Count(), 2);
    EXPECT_EQ(points->GetItem(2), nullptr);
    EXPECT_EQ(middle->GetParent(), points);
    EXPECT_EQ(Body(wagon),
              "\tIntakePoint ( 1 0.5 FuelWater )\r\n"
              "\tIntakePoint ( 3 0.5 FuelDiesel )\r\n");

    // An item with nothing assigned is left out; Clear destroys the items.
    points->Add();
    EXPECT_EQ(Body(wagon),
              "\tIntakePoint ( 1 0.5 FuelWater )\r\n"
              "\tIntakePoint ( 3 0.5 FuelDiesel )\r\n");
    // Clear works on the listed items. The one removed earlier is no longer listed, so it remains
    // as the sole child although Count is 0.
    points->Clear();
    EXPECT_EQ(points->Count(), 0);
    EXPECT_EQ(points->ChildCount(), 1);  // the deleted item stays in the tree
    EXPECT_EQ(Body(wagon), "");
    EXPECT_EQ(points->QueryValueByName("Friction"), nullptr);
}

TEST(Wagon, IntakeDistanceIsConvertedToMetres)
{
    TWagon wagon;
    TIntakePointItem* item = wagon.IntakePoints()->Add();
    const double feet = 10;
    // The qualified call is needed because the item has a GetValue of its own that returns the
    // plain number and hides the base version returning the value object.
    item->TSimObjBase::GetValue(0)->ChangeValue(&feet, true, 0, duFeet);
    // 10 ft times 0.3048 is 3.048 m, written without a unit. The untouched second number comes out
    // as 0 and the type as its default, FreightGrain.
    EXPECT_EQ(Body(wagon), "\tIntakePoint ( " + FormatSimDouble(3.048) + " 0 FreightGrain )\r\n");
}

TEST(Wagon, IdIsKnownButNeverWritten)
{
    TWagon wagon;
    TSimObjBase* id = wagon.QueryValueByName("ID");
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->SimId(), 9999);
    // Even after a change call the ID leaves nothing in the written text.
    id->GetValue(0)->ChangeValue(nullptr, true, 0, 0);
    EXPECT_EQ(Body(wagon), "");
}

TEST(Wagon, WholeSectionInWrittenOrder)
{
    TWagon wagon;
    wagon.SetInternalIdent("Loco1");
    // Set in an order other than the written one, in units other than the defaults.
    SetText(wagon.QueryValueByName("Sound"), "loco.sms");
    TLight* light = wagon.Lights()->Add();
    light->SetLightName("Front");
    SetText(wagon.Inside()->QueryValueByName("PassengerCabinFile"), "cab.s");
    SetDouble(wagon.Inside()->QueryValueByName("RotationLimit"), 30, 2);
    // The number at index 1 is set before the file name at index 0, to show that neither disturbs
    // the other; the unset last number is written as 0.
    SetDouble(wagon.QueryValueByName("FreightAnim"), 2, 1);
    SetText(wagon.QueryValueByName("FreightAnim"), "coal.s");
    // This pressure and the capacity below are written without a unit, so they are converted to
    // psi and cubic feet on the way out. Mass and MaxBrakeForce carry their unit in the text and
    // keep the number as given: 80t, 20kN.
    SetDouble(wagon.QueryValueByName("EmergencyBrakeResMaxPressure"), 5, 0, puBar);
    SetDouble(wagon.QueryValueByName("EmergencyResCapacity"), 0.5, 0, vuCubicMeters);
    SetDouble(wagon.QueryValueByName("MaxBrakeForce"), 20, 0, fuKiloNewton);
    SetDouble(wagon.QueryValueByName("Adheasion"), 0.2, 3);
    SetDouble(wagon.InertiaTensor()->Box(), 3, 0);
    SetDouble(wagon.InertiaTensor()->Box(), 4, 2);
    SetDouble(wagon.QueryValueByName("Mass"), 80, 0, muMetricTons);
    SetDouble(wagon.QueryValueByName("CentreOfGravity"), 1.8, 1);
    SetDouble(wagon.QueryValueByName("Size"), 3, 0);
    SetDouble(wagon.QueryValueByName("Size"), 4, 1);
    SetDouble(wagon.QueryValueByName("Size"), 20, 2);
    SetDouble(wagon.QueryValueByName("WheelRadius"), 0.5, 0, duMeters);
    SetText(wagon.QueryValueByName("WagonShape"), "loco.s");
    wagon.SetType(wtEngine);
    // A 32-bit integer, because ChangeValue receives its address and the node reads a whole number
    // from it.
    int32_t count = 12;
    wagon.QueryValueByName("NumWheels")->GetValue(0)->ChangeValue(&count, true, 0, 0);

    EXPECT_EQ(vehicletest::SavedToFile(wagon, 0, true),
              "Wagon ( Loco1\r\n" + Watermark +
                  "\tType ( Engine )\r\n"
                  "\tWagonShape ( \"loco.s\" )\r\n"
                  "\tSize ( 3m 4m 20m )\r\n"
                  "\tCentreOfGravity ( 0m 1.8m 0m )\r\n"
                  "\tMass ( 80t )\r\n"
                  "\tWheelRadius ( 0.5m )\r\n"
                  "\tInertiaTensor ( Box ( 3m 0m 4m ) )\r\n"
                  "\tAdheasion ( 0 0 0 0.2 )\r\n"
                  "\tNumWheels ( 12 )\r\n"
                  "\tMaxBrakeForce ( 20kN )\r\n"
                  "\tEmergencyBrakeResMaxPressure ( " +
                  FormatSimDouble(Convert(5, puBar, puPsi)) +
                  " )\r\n"
                  "\tEmergencyResCapacity ( " +
                  FormatSimDouble(Convert(0.5, vuCubicMeters, vuCubicFeet)) +
                  " )\r\n"
                  "\tFreightAnim ( \"coal.s\" 2 0 )\r\n"
                  "\tInside (\r\n"
                  "\t\tPassengerCabinFile ( \"cab.s\" )\r\n"
                  "\t\tRotationLimit ( 0 0 30 )\r\n"
                  "\t)\r\n"
                  "\tLights ( 1\r\n"
                  "\t\tLight (\r\n"
                  "\t\t\tcomment ( Front )\r\n"
                  "\t\t)\r\n"
                  "\t)\r\n"
                  "\tSound ( \"loco.sms\" )\r\n"
                  ")\r\n\r\n");
}

TEST(Wagon, EveryCatalogueTokenIsFoundByName)
{
    TWagon wagon;
    // Pairs each section with the catalogue rows it is expected to know. The couplings are fetched
    // by accessor here, which does not use up the by-name hand-out that the loop relies on.
    std::vector<std::pair<TSimObjBase*, std::span<const TCatalogueRow>>> sections = {
        {&wagon, WagonRows()},
        {wagon.GetCoupling(0), CouplingRows()},
        {wagon.GetCoupling(1), CouplingRows()},
        {wagon.GetCoupling(0)->Spring(), SpringRows()},
        {wagon.Buffers(), BuffersRows()},
        {wagon.Buffers()->Spring(), SpringRows()},
        {wagon.Inside(), InsideRows()},
    };
    for (const auto& [section, rows] : sections) {
        SCOPED_TRACE(section->GetNamePath());
        for (const TCatalogueRow& row : rows) {
            SCOPED_TRACE(row.token);
            const std::string token = row.token;
            TSimObjBase* found = section->QueryValueByName(token);
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->GetName(), token == "IntakePoint" ? "IntakePoint" : token);
        }
    }
    // The wagon's own lookup handed out both couplings and made an intake point.
    EXPECT_EQ(wagon.CouplingCount(), 2);
    EXPECT_EQ(wagon.IntakePoints()->Count(), 1);
    EXPECT_EQ(wagon.QueryValueByName("Box"), nullptr);  // only inside the tensor
    EXPECT_EQ(wagon.InertiaTensor()->QueryValueByName("Box"), wagon.InertiaTensor()->Box());
    EXPECT_EQ(wagon.QueryValueByName("Engine"), nullptr);
    // A wagon's lookup covers its own rows and does not reach into nested sections, although the
    // springs of its couplings and buffers do have a Stiffness.
    EXPECT_EQ(wagon.QueryValueByName("Stiffness"), nullptr);
}

TEST(Wagon, SimIdsAreUniqueExceptWhereTheyRepeatByDesign)
{
    TWagon wagon;
    // Lights repeat their ids per light and state; two of each show it.
    for (int i = 0; i < 2; ++i)
        wagon.Lights()->Add()->States()->Add();
    wagon.IntakePoints()->Add();

    std::map<int, std::vector<TSimObjBase*>> byId;
    Walk(&wagon, [&](TSimObjBase* node) {
        // Id 0 is shared by nodes without an id of their own, such as Break in the buffer spring,
        // so it is kept out of the uniqueness check.
        if (node->SimId() != 0 && !Below(node, wagon.Lights()))
            byId[node->SimId()].push_back(node);
    });
    for (const auto& [id, nodes] : byId) {
        // Both coupling nodes carry 244 themselves, the one repeat allowed outside the lights. The
        // vector holds them in walk order, first coupling first.
        if (id == 244) {
            EXPECT_EQ(nodes, (std::vector<TSimObjBase*>{wagon.GetCoupling(0), wagon.GetCoupling(1)}));
            continue;
        }
        EXPECT_EQ(nodes.size(), 1u) << "sim id " << id << " " << nodes[0]->GetNamePath();
        // Since the id is unique, looking it up from the wagon must lead to the first value of
        // that very node, however deep it sits.
        EXPECT_EQ(wagon.QueryValue(id), nodes[0]->GetValue(0)) << id;
    }

    // The second coupling's ids are those of the first plus 10000.
    std::vector<int> first, second;
    // Walk visits parents before children in child order, so equal positions in the two lists
    // stand for the same node of each coupling.
    Walk(wagon.GetCoupling(0), [&](TSimObjBase* node) { first.push_back(node->SimId()); });
    Walk(wagon.GetCoupling(1), [&](TSimObjBase* node) { second.push_back(node->SimId()); });
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(first.size(), 10u);
    // Starts at 1 because position 0 is the coupling itself, whose id is 244 in both. For
    // Velocity, 137 in the first becomes 10137 in the second.
    for (size_t i = 1; i < first.size(); ++i)
        EXPECT_EQ(second[i], first[i] + 10000);
    EXPECT_EQ(wagon.GetCoupling(1)->QueryValueByName("Type")->SimId(), 11196);
    EXPECT_EQ(wagon.GetCoupling(1)->QueryValueByName("Velocity")->SimId(), 10137);
    EXPECT_EQ(wagon.Buffers()->Spring()->SimId(), 2243);
    EXPECT_EQ(wagon.Buffers()->Spring()->QueryValueByName("Break")->SimId(), 0);

    // Light ids repeat inside each light.
    int lightNodes = 0;
    // Adds 1 for each node with this id. One per light gives 2 for the two lights, so an id under
    // Lights does not identify a single node.
    Walk(wagon.Lights(), [&](TSimObjBase* node) { lightNodes += node->SimId() == 1109; });
    EXPECT_EQ(lightNodes, 2);
}

TEST(Wagon, FreightTypeDisplayNames)
{
    const std::vector<std::string> names(std::begin(FreightTypesAlias), std::end(FreightTypesAlias));
    // The table is indexed by TFreightType, so its order must follow the enum or types would show
    // a wrong name. Coal as freight and coal as fuel share one name, so a name cannot be turned
    // back into a type.
    EXPECT_EQ(names, (std::vector<std::string>{"Zrní", "Uhlí", "Štěrk", "Písek", "Voda", "Uhlí", "Nafta", "Pošta"}));
    EXPECT_EQ(FreightTypesAlias[ftFuelCoal], FreightTypesAlias[ftFreightCoal]);
}

// The reader and the tree's own look-ups tell node types apart by their kind
// flag: every node of a whole wagon and engine carries exactly the flags of its type.
TEST(Wagon, KindFlagsMatchTheNodeTypes)
{
    TWagon wagon;
    TLight* light = wagon.Lights()->Add();
    light->States()->Add();
    wagon.IntakePoints()->Add();
    // Passing the wagon as parent is enough to hang the node in its tree; the walk below reaches
    // it there and counts one.
    new TOrtsParam(&wagon, "ORTSMaxTractiveForceCurves", "( 0 0 )");
    TEngine engine;
    engine.SetEngineType(etDiesel);
    ASSERT_TRUE(engine.GetControllers()->Add(ecThrottle));
    ASSERT_TRUE(engine.GetControllers()->Add(ecBrake_Train));
    std::map<TNodeKind, int> counts;
    // A std::function rather than auto, since the lambda calls itself by name.
    const std::function<void(const TSimObjBase*)> walk = [&](const TSimObjBase* node) {
        SCOPED_TRACE(node->GetNamePath());
        // The flags are not exclusive: the light list counts as nkLights and as nkCollection.
        // dynamic_cast gives the true type, and comparing for equality catches a missing flag as
        // well as a surplus one.
        const std::pair<TNodeKind, bool> kinds[] = {
            {nkLight, dynamic_cast<const TLight*>(node) != nullptr},
            {nkLights, dynamic_cast<const TLights*>(node) != nullptr},
            {nkCollection, dynamic_cast<const TSimObjCollection*>(node) != nullptr},
            {nkOrtsParam, dynamic_cast<const TOrtsParam*>(node) != nullptr},
            {nkEngineControl, dynamic_cast<const TEngineControl*>(node) != nullptr},
            {nkIntakePoint, dynamic_cast<const TIntakePoint*>(node) != nullptr},
            {nkLightState, dynamic_cast<const TLightState*>(node) != nullptr},
        };
        for (const auto& [kind, isKind] : kinds) {
            EXPECT_EQ(node->IsKind(kind), isKind) << "kind " << int(kind);
            counts[kind] += isKind;
        }
        for (int i = 0; i < node->ChildCount(); ++i)
            walk(node->GetChild(i));
    };
    walk(&wagon);
    walk(&engine);
    // Without these counts the walk would also pass if a kind never turned up. The last two are
    // lower bounds, leaving room for further nodes of those kinds in the engine.
    EXPECT_EQ(counts[nkLight], 1);
    EXPECT_EQ(counts[nkLights], 1);
    EXPECT_EQ(counts[nkOrtsParam], 1);
    EXPECT_EQ(counts[nkIntakePoint], 1);
    EXPECT_EQ(counts[nkLightState], 1);
    EXPECT_GE(counts[nkEngineControl], 2);
    EXPECT_GE(counts[nkCollection], 4);  // the light list, the light's states and two notch lists
}
