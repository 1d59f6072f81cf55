/*
 * Checks the node tree of the parameter model: ids, names, lookup, value lists, ownership and the
 * written form. Nodes join their parent on construction and are freed with it, so most tests keep
 * a root on the stack and create the children with new. A node's values are reached directly, by
 * item index or by a packed id that carries the sim id and the value index. Whether a node is
 * written depends on assigned values below it or on its always-save flag, and the tests compare
 * that text exactly, line ends and tabs included.
 */
#include "model/SimObj.h"

#include "model/ModelTestSupport.h"
#include "support/Units.h"

#include <gtest/gtest.h>

#include <typeinfo>

using modeltest::Saved;
using modeltest::TStringCfgFile;
using modeltest::TTestNode;

namespace {

// One element is enough for lists of several values, because GrowTo falls back to the first
// element when the array is shorter than the list.
const TSimValType Doubles[] = {vttDouble};

// A collection whose items are created by their token, as the model's collections do.
class TItems : public TSimObjCollection {
public:
    TItems(TSimObjBase* parent, const std::string& name = "Items") : TSimObjCollection(parent, name, 70, "Item") {}
    TSimObjBase* QueryValueByName(std::string_view name) override
    {
        // A matching lookup has a side effect: it creates a new item. The comparison here is
        // exact, letter case included.
        return name == "Item" ? Add() : nullptr;
    }
    // The parent passed to the constructor takes the item in, so the caller must not delete it as
    // well.
    TSimObj* Add() { return new TSimObj(this, "Item", 71, true, vttInt, 0, 0, smNever); }
};

// Counts its destruction and answers for indexes past its values.
class TProbe : public TSimObj {
public:
    // The counter belongs to the test and must outlive the probe, since the destructor writes to
    // it.
    TProbe(TSimObjBase* parent, int* destroyed)
        : TSimObj(parent, "Probe", 90, true, vttInt, 0, 0, smNever), FDestroyed(destroyed), FSpare(vttInt, 0, 0, smNever)
    {
    }
    ~TProbe() override { ++*FDestroyed; }
    TSimValue* SecondChance(int index) override
    {
        // Requests are counted even when the answer is null, so a test can tell whether the
        // fallback was asked at all.
        ++asked;
        return index == 5 ? &FSpare : nullptr;
    }
    int asked = 0;

private:
    int* FDestroyed;
    TSimValue FSpare;
};

// Setting the number marks the value as assigned, so the node counts as used and is written. The
// parent owns the returned node.
TSimObj* IntNode(TSimObjBase* parent, const std::string& name, int id, int value)
{
    auto* node = new TSimObj(parent, name, id, true, vttInt, 0, 0, smNever);
    node->Value()->SetIntVal(value);
    return node;
}

}  // namespace

TEST(SimObj, PackedIdsSplitIntoSimIdAndIndex)
{
    // The low 16 bits hold the sim id and the high 16 bits the index: 2 * 65536 + 10243 is 141315,
    // which splits back into 10243 and 2.
    EXPECT_EQ(LOINT(MakePackedID(10243, 2)), 10243);
    EXPECT_EQ(HIINT(MakePackedID(10243, 2)), 2);
    EXPECT_EQ(HIINT(241 + 2 * 65536), 2);
    // Both halves are signed, so a half with all 16 bits set reads as -1 and not as 65535.
    EXPECT_EQ(LOINT(0x0000FFFF), -1);
    EXPECT_EQ(HIINT(-65536), -1);
}

TEST(SimObj, InlineAndBlockForms)
{
    const TSaveMeasure rules[] = {smNever};
    TSimObjArray three(nullptr, "Name", 5, true, 3, {.types = Doubles, .rules = rules});
    for (int i = 0; i < 3; ++i)
        three.GetValue(i)->SetDoubleVal(i + 1);
    EXPECT_EQ(Saved(three, 1), "\tName ( 1 2 3 )\r\n");

    // The separator stands between the values. Value 0 was not assigned but is still written, as
    // 0, because one assigned value makes the whole node go out.
    TSimObjArray tabs(nullptr, "Row", 6, true, 2, {.types = Doubles}, '\t');
    tabs.GetValue(1)->SetDoubleVal(0.5);
    EXPECT_EQ(Saved(tabs), "Row ( 0\t0.5 )\r\n");

    // A block node whose content is its children. The indent that DoSave receives is already that
    // of the content, so the children are saved with it unchanged: a block at indent 1 has
    // children at indent 2.
    struct TBlock : TTestNode {
        using TTestNode::TTestNode;
        void DoSave(TCfgFile* file, int indent) const override
        {
            for (int i = 0; i < ChildCount(); ++i)
                GetChild(i)->Save(file, indent, false);
        }
    };
    TBlock block(nullptr, "Block", 10);
    IntNode(&block, "A", 8, 1);
    // This child has no assigned value and must be missing from the text below.
    new TSimObj(&block, "Unset", 9, true, vttInt, 0, 0, smNever);
    EXPECT_EQ(Saved(block, 1, true), "\tBlock (\r\n\t\tA ( 1 )\r\n\t)\r\n\r\n");
}

TEST(SimObj, NothingIsWrittenUnlessUsedOrAlwaysSaved)
{
    TTestNode section(nullptr, "Section", 7);
    auto* child = new TTestNode(&section, "Child", 8, true);
    // The value exists but is unassigned, so neither the child nor the section above it counts as
    // used.
    child->GrowTo(1, {.types = Doubles});
    EXPECT_FALSE(section.IsUsed());
    EXPECT_EQ(Saved(section), "");
    // The flag writes the empty frame of the section, while the unused child inside it stays out.
    section.SetAlwaysSave(true);
    EXPECT_EQ(Saved(section), "Section (\r\n)\r\n");
    section.SetAlwaysSave(false);
    // One assigned value in a child makes the parent used as well.
    child->GetValue(0)->SetDoubleVal(1);
    EXPECT_TRUE(section.IsUsed());
    // Unused works downwards: it also takes the assigned mark from the child's value.
    section.Unused();
    EXPECT_FALSE(section.IsUsed());
    EXPECT_FALSE(child->GetValue(0)->Assigned());
}

TEST(SimObj, NamesTakeThePrefixOfTheGroup)
{
    TTestNode engine(nullptr, "Engine", 0);
    // The group has an empty name, so its prefix alone becomes its name, and the children put that
    // prefix before their own names.
    auto* group = new TSimObj(&engine, "", 0, false, vttNone, 0, 0, smNever);
    group->SetPrefix("AirBrake");
    auto* pressure = IntNode(group, "sMainMaxAirPressure", 384, 1);
    auto* own = IntNode(group, "Own", 385, 1);
    // A node's own prefix replaces the one from the group: the name is XOwn and not AirBrakeXOwn.
    own->SetPrefix("X");
    EXPECT_EQ(pressure->GetName(), "AirBrakesMainMaxAirPressure");
    EXPECT_EQ(own->GetName(), "XOwn");
    EXPECT_EQ(pressure->GetNamePath(), "Engine | AirBrake | AirBrakesMainMaxAirPressure");
    EXPECT_EQ(Saved(*pressure, 1), "\tAirBrakesMainMaxAirPressure ( 1 )\r\n");

    // The token compares whole, prefix included, letters in any case.
    struct Case {
        const TSimObjBase* node;
        const char* text;
        bool matches;
    };
    const Case cases[] = {
        {pressure, "airbrakesmainmaxairpressure", true},
        {pressure, "sMainMaxAirPressure", false},
        {pressure, "AirBrakesMainMaxAirPressur", false},
        {pressure, "AirBrakesMainMaxAirPressureX", false},
        {pressure, "AirBrakeXMainMaxAirPressure", false},
        {own, "xown", true},
        {own, "AirBrakeOwn", false},
        {group, "airbrake", true},
        {group, "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.node->HasName(c.text), c.matches) << c.text;
}

TEST(SimObj, NameLookupLooksThroughContainersOnly)
{
    // Coupling has a name and an id, so the lookup from the wagon stops there and does not find
    // Velocity. The list has neither, so the lookup goes through it and finds IntakePoint. A node
    // also answers to its own name.
    TTestNode wagon(nullptr, "Wagon", 0);
    auto* coupling = new TTestNode(&wagon, "Coupling", 244);
    IntNode(coupling, "Velocity", 137, 1);
    auto* list = new TTestNode(&wagon, "", 0);
    auto* intake = IntNode(list, "IntakePoint", 550, 1);
    auto* mass = IntNode(&wagon, "Mass", 242, 1);

    struct Case {
        const char* token;
        TSimObjBase* expected;
    };
    const Case cases[] = {
        {"Wagon", &wagon}, {"MASS", mass}, {"coupling", coupling},
        {"IntakePoint", intake}, {"Velocity", nullptr}, {"Unknown", nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wagon.QueryValueByName(c.token), c.expected) << c.token;
    EXPECT_EQ(coupling->QueryValueByName("Velocity"), coupling->GetChild(0));
}

TEST(SimObj, ValuesByPackedId)
{
    TTestNode root(nullptr, "Root", 0);
    auto* size = new TSimObjArray(&root, "Size", 240, true, 3, {.types = Doubles});
    auto* centre = new TSimObj(&root, "Centre", &TVertexObj::NewInstance, 228, true, cbDistance, duMeters, smAlways);
    auto* mass = new TSimObj(&root, "Mass", 242, true, vttDouble, cbMass, muKilograms, smAlways);

    // The high half picks the value, so index 2 is the last of the three sizes and index 3 gives
    // null.
    EXPECT_EQ(root.QueryValue(240 + 2 * 65536), size->GetValue(2));
    EXPECT_EQ(root.QueryValue(240 + 3 * 65536), nullptr);
    // A compound value is one object with three components. The index stays within it, so
    // component 2 leads to the same value as component 0 would.
    EXPECT_EQ(root.QueryValue(228 + 2 * 65536), centre->Value());
    EXPECT_EQ(root.QueryValue(242), mass->Value());
    EXPECT_EQ(root.QueryValue(243), nullptr);

    const double y = 1.25;
    EXPECT_TRUE(root.ChangeValue(228 + 1 * 65536, &y, true, 0));
    EXPECT_EQ(centre->Value()->GetObjVal()->GetValue(1), 1.25);
    const double t = 2;
    // Number and unit change together: 2 is taken as metric tons and written as such, without
    // conversion to the default kilograms.
    EXPECT_TRUE(root.ChangeValue(242, &t, true, muMetricTons));
    EXPECT_EQ(Saved(*mass), "Mass ( 2t )\r\n");

    // ChangeValue raises for an unknown id, while QueryValue answers with null. Id 0 raises too,
    // although the root itself has that id.
    try {
        root.ChangeValue(777, &y, true, 0);
        ADD_FAILURE() << "nothing raised";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "No value for id #777 found.");
    }
    EXPECT_THROW(root.ChangeValue(0, &y, true, 0), Exception);
}

TEST(SimObj, GrowToUsesTheFirstElementOfShortArrays)
{
    TTestNode list(nullptr, "List", 1);
    // With a single type given, all five values take it, and the omitted arrays leave family 0 and
    // the rule smNever.
    list.GrowTo(5, {.types = Doubles});
    ASSERT_EQ(list.GetNumValues(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(list.GetValue(i)->GetValueType(), vttDouble);
        EXPECT_EQ(list.GetValue(i)->Family(), 0);
        EXPECT_EQ(list.GetValue(i)->SaveMeasure(), smNever);
    }
    const TSimValType types[] = {vttString, vttInt};
    const TConvFamily families[] = {cbMass, 0};
    const TConvType units[] = {muKilograms};
    // Shrinking to two first means that the next call adds values 2, 3 and 4. Value 2 takes
    // element 0 of the arrays, value 3 element 1, and value 4, beyond their end, element 0 again.
    list.GrowTo(2, {});
    list.GrowTo(5, {.types = types, .families = families, .units = units});
    EXPECT_EQ(list.GetValue(2)->GetValueType(), vttString);
    EXPECT_EQ(list.GetValue(2)->Family(), cbMass);
    EXPECT_EQ(list.GetValue(3)->GetValueType(), vttInt);
    EXPECT_EQ(list.GetValue(3)->Family(), 0);
    EXPECT_EQ(list.GetValue(4)->GetValueType(), vttString);
    EXPECT_EQ(list.GetValue(4)->DefMeasure(), muKilograms);
    list.GrowTo(0, {});
    EXPECT_EQ(list.GetNumValues(), 0);
    // With no types at all, a new value has the type vttNone.
    list.GrowTo(1, {});
    EXPECT_EQ(list.GetValue(0)->GetValueType(), vttNone);
}

TEST(SimObj, CountedListFollowsItsCount)
{
    TTestNode root(nullptr, "Root", 0);
    auto* list = new TSimObjArrayEx(&root, "Counted", 0, vttDouble);
    EXPECT_TRUE(list->Inline());
    const double four = 4, two = 2, zero = 0, half = 0.5;
    // Index 0 is the count, and writing it resizes the list: a count of 4 gives five values, the
    // count itself and four doubles.
    EXPECT_TRUE(list->ChangeValue(MakePackedID(0, 0), &four, true, 0));
    ASSERT_EQ(list->GetNumValues(), 5);
    EXPECT_EQ(list->GetValue(4)->GetValueType(), vttDouble);
    list->ChangeValue(MakePackedID(0, 3), &half, true, 0);
    EXPECT_EQ(list->GetValue(3)->GetDoubleVal(), 0.5);
    // Lowering the count to 2 drops value 3 with its 0.5, so the text shows two unassigned numbers
    // as 0.
    list->ChangeValue(MakePackedID(0, 0), &two, true, 0);
    EXPECT_EQ(list->GetNumValues(), 3);
    EXPECT_EQ(Saved(*list), "Counted ( 2 0 0 )\r\n");
    list->ChangeValue(MakePackedID(0, 0), &zero, true, 0);
    EXPECT_EQ(list->GetNumValues(), 1);
    EXPECT_EQ(list->GetValue(0)->GetIntVal(), 0);
    // The count is rounded to an integer: 2.6 becomes 3, which makes four values in total.
    const double rounded = 2.6;
    list->ChangeValue(MakePackedID(0, 0), &rounded, true, 0);
    EXPECT_EQ(list->GetValue(0)->GetIntVal(), 3);
    EXPECT_EQ(list->GetNumValues(), 4);
    EXPECT_THROW(list->ChangeValue(MakePackedID(0, 9), &half, true, 0), Exception);
}

TEST(SimObj, ItemValuesFallBackToSecondChance)
{
    int destroyed = 0;
    TProbe probe(nullptr, &destroyed);
    EXPECT_EQ(probe.GetItemValue(0), probe.Value());
    // Index 0 was answered by the node itself. Index 1 is past its values, so SecondChance is
    // asked for the first time.
    EXPECT_EQ(probe.GetItemValue(1), nullptr);
    EXPECT_EQ(probe.asked, 1);
    EXPECT_NE(probe.GetItemValue(5), nullptr);
    // A compound value answers for its three component indexes; from index 3 on there is nothing.
    TSimObj centre(nullptr, "Centre", &TVertexObj::NewInstance, 228, true, 0, 0, smNever);
    EXPECT_EQ(centre.GetItemValue(2), centre.Value());
    EXPECT_EQ(centre.GetItemValue(3), nullptr);
}

TEST(SimObj, TreeOwnsAndUnlinksItsNodes)
{
    // Declared outside the block so that the count can be read after the trees are gone.
    int destroyed = 0;
    {
        TTestNode root(nullptr, "Root", 0);
        auto* a = new TProbe(&root, &destroyed);
        auto* b = new TProbe(&root, &destroyed);
        auto* c = new TProbe(&root, &destroyed);
        EXPECT_EQ(root.ChildCount(), 3);
        // Deleting a child takes it out of its parent, and the later children move up: c goes from
        // position 2 to position 1.
        delete b;
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(root.ChildCount(), 2);
        EXPECT_EQ(root.GetChild(1), c);
        EXPECT_EQ(root.GetChild(2), nullptr);
        EXPECT_EQ(root.GetChild(-1), nullptr);

        // Locals are destroyed in reverse order, so this tree goes first and frees a, then root
        // frees c. With b deleted above, that makes three.
        TTestNode other(nullptr, "Other", 0);
        a->SetParent(&other);
        EXPECT_EQ(root.ChildCount(), 1);
        EXPECT_EQ(other.GetChild(0), a);
        EXPECT_EQ(a->GetParent(), &other);
        // Setting the same parent again must not enter the node twice, or it would be freed twice.
        a->SetParent(&other);
        EXPECT_EQ(other.ChildCount(), 1);
        // The node is no longer a child of root, so this call must leave its real parent in place.
        root.RemoveChild(a);
        EXPECT_EQ(a->GetParent(), &other);
    }
    EXPECT_EQ(destroyed, 3);
}

TEST(SimObj, AssignCopiesOwnSettingsAndValuesNotChildren)
{
    TSimObj source(nullptr, "Mass", 242, true, vttDouble, cbMass, muKilograms, smAlways);
    source.SetPrefix("P");
    source.SetSeparator('\t');
    source.Value()->SetDoubleVal(12);
    IntNode(&source, "Child", 1, 1);
    TTestNode target(nullptr, "Other", 5, false);
    target.GrowTo(3, {.types = Doubles});
    // The three doubles give way to the single mass value, and name, prefix, id, inline form and
    // separator come along. The child of the source does not.
    target.Assign(&source);
    EXPECT_EQ(target.GetName(), "PMass");
    EXPECT_EQ(target.SimId(), 242);
    EXPECT_TRUE(target.Inline());
    EXPECT_EQ(target.Separator(), '\t');
    ASSERT_EQ(target.ValueCount(), 1);
    EXPECT_TRUE(target.GetValue(0)->Compare(source.Value()));
    EXPECT_EQ(target.ChildCount(), 0);

    TItems items(nullptr);
    // A collection accepts another collection as source; a plain node raises std::bad_cast.
    EXPECT_THROW(items.Assign(&source), std::bad_cast);
    TItems other(nullptr, "Others");
    items.Assign(&other);
    EXPECT_EQ(items.GetName(), "Others");
}

// A one-value node holds its first value itself; once its values are
// replaced or cleared the list answers with what was put in, and each value is
// freed once (the sanitizer build sees any other outcome).
TEST(SimObj, TheNodesOwnValueGivesWayToValuesPutInLater)
{
    TSimObj node(nullptr, "Mass", 242, true, vttDouble, cbMass, muKilograms, smAlways);
    // Kept as an address to compare with. After Assign it is not dereferenced again.
    const TSimValue* own = node.Value();
    ASSERT_NE(own, nullptr);
    TSimObj source(nullptr, "Count", 297, true, vttInt, 0, 0, smNever);
    source.Value()->SetIntVal(7);
    node.Assign(&source);
    ASSERT_EQ(node.ValueCount(), 1);
    EXPECT_NE(node.Value(), own);
    EXPECT_EQ(node.Value()->GetIntVal(), 7);

    node.ClearValues();
    EXPECT_EQ(node.ValueCount(), 0);
    EXPECT_EQ(node.Value(), nullptr);
    // AddValue takes ownership and returns the plain pointer, which stays usable after a second
    // value is added.
    TSimValue* first = node.AddValue(std::make_unique<TSimValue>(vttInt, 0, 0, smNever));
    node.AddValue(std::make_unique<TSimValue>(vttInt, 0, 0, smNever))->SetIntVal(2);
    first->SetIntVal(1);
    ASSERT_EQ(node.ValueCount(), 2);
    EXPECT_EQ(node.Value(), first);
    EXPECT_EQ(Saved(node), "Count ( 1 2 )\r\n");
}

TEST(SimObj, CollectionSaveForms)
{
    TItems items(nullptr);
    EXPECT_EQ(Saved(items), "");
    items.SetAlwaysSave(true);
    EXPECT_EQ(Saved(items, 1), "\tItems ( 0 )\r\n");

    // This number is the expected count, which is kept apart from the real one: 3 are expected, 2
    // exist, and the text gives 2.
    items.Value()->SetIntVal(3);
    items.QueryValueByName("Item")->GetValue(0)->SetIntVal(5);
    items.QueryValueByName("Item")->GetValue(0)->SetIntVal(6);
    EXPECT_EQ(items.GetExpectedCount(), 3);
    EXPECT_EQ(items.GetCount(), 2);
    // For a collection the requested blank line follows the items, not the closing bracket.
    EXPECT_EQ(Saved(items, 1, true), "\tItems ( 2\r\n\t\tItem ( 5 )\r\n\r\n\t\tItem ( 6 )\r\n\r\n\t)\r\n");

    items.Delete(0);
    EXPECT_EQ(items.GetCount(), 1);
    // An index past the end, null and a node of another owner leave the collection as it is. The
    // stranger lives on the stack, so freeing it here would be an error.
    items.Delete(7);
    items.Delete(nullptr);
    TSimObj stranger(nullptr, "Item", 71, true, vttInt, 0, 0, smNever);
    items.Delete(&stranger);
    EXPECT_EQ(items.GetCount(), 1);
    EXPECT_EQ(Saved(items), "Items ( 1\r\n\tItem ( 6 )\r\n)\r\n");
}
