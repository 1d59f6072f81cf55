// Catalogue rows are built when first asked for. A tree in which rows were
// asked for in any order must look, to every walk, like a tree built whole:
// same children in the same places, same values, same written text.
#include "model/Catalogue.h"

#include "model/Engine.h"
#include "model/ModelTestSupport.h"
#include "model/Wagon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using modeltest::Saved;
using modeltest::TTestNode;

namespace {

// Every node from the root down, one line each: its place, name, sim id and
// what its values write.
void Walk(const TSimObjBase* node, const std::string& place, std::vector<std::string>& lines)
{
    std::string line = place + " " + node->GetName() + " #" + std::to_string(node->SimId());
    for (int i = 0; i < node->ValueCount(); ++i)
        line += " [" + Saved(*node->GetValue(i)) + (node->GetValue(i)->Assigned() ? "*" : "") + "]";
    lines.push_back(line);
    for (int i = 0; i < node->ChildCount(); ++i) {
        EXPECT_EQ(node->IndexOfChild(node->GetChild(i)), i);
        EXPECT_EQ(node->GetChild(i)->GetParent(), node);
        Walk(node->GetChild(i), place + "." + std::to_string(i), lines);
    }
}

// The walk as one text, a line per node, so that a difference shows as lines.
std::string Walked(const TSimObjBase& root)
{
    std::vector<std::string> lines;
    Walk(&root, "", lines);
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Asks for rows by name as a reader does, from the last row of the table to
// the first, so that every row is built after the rows behind it. (Asking a
// wagon for a coupling counts it, asking for AntiSlip sets it.)
void AskBackwards(TSimObjBase& root, std::span<const TCatalogueRow> rows)
{
    for (size_t i = rows.size(); i-- > 0;) {
        const std::string_view token = rows[i].token;
        if (!(rows[i].flags & (cfSlot | cfEmptyLine)) && token != "Coupling" && token != "AntiSlip") {
            ASSERT_NE(root.QueryValueByName(token), nullptr) << token;
        }
    }
}

// A tree whose rows were asked for backwards walks like one built whole; and
// a value set in rows built late shows in the walk and the text as it does
// in a tree walked (so built whole) before the same change.
template <class TTree, class TChange>
void ExpectLateRowsMatchATreeBuiltWhole(std::span<const TCatalogueRow> rows, const TChange& change)
{
    TTree whole;
    const std::string reference = Walked(whole);
    TTree asked;
    AskBackwards(asked, rows);
    EXPECT_EQ(Walked(asked), reference);

    TTree setLate, setWhole;
    Walked(setWhole);
    change(setLate);
    change(setWhole);
    EXPECT_EQ(Saved(setLate), Saved(setWhole));
    EXPECT_EQ(Walked(setLate), Walked(setWhole));
}

// Builds a two-row table in place (on the stack, where the next call puts
// its own) and tells whether the second row is found by name.
bool FindsSecondRowOfATableInPlace(const char* first, const char* second)
{
    const TCatalogueRow rows[] = {{.token = first, .simId = 1, .type = vttDouble},
                                  {.token = second, .simId = 2, .type = vttDouble}};
    TTestNode parent(nullptr, "Section");
    TCatalogue catalogue;
    catalogue.Build(&parent, rows);
    const TSimObjBase* found = parent.QueryValueByName(second);
    return found && found->SimId() == 2;
}

}  // namespace

TEST(LateRows, RowsAskedForInAnyOrderTakeThePlacesOfATreeBuiltWhole)
{
    const double mass = 12.5;
    {
        SCOPED_TRACE("wagon");
        ExpectLateRowsMatchATreeBuiltWhole<TWagon>(WagonRows(), [&](TWagon& wagon) {
            wagon.Param("Mass")->GetValue(0)->ChangeValue(&mass, true, 0, 0);
        });
    }
    {
        SCOPED_TRACE("engine");
        ExpectLateRowsMatchATreeBuiltWhole<TEngine>(EngineCatalogue(), [&](TEngine& engine) {
            engine.SetEngineType(etDiesel);
            engine.GetParam("MaxPower")->GetValue(0)->ChangeValue(&mass, true, 0, 0);
        });
    }
}

// Rows nobody asked for write nothing, as unset nodes write nothing, and are
// no children until a walk asks for the children.
TEST(LateRows, RowsNotAskedForWriteWhatTheirUnsetNodesWrite)
{
    TWagon untouched, walked;
    Walked(walked);
    EXPECT_EQ(Saved(untouched), Saved(walked));
    EXPECT_FALSE(untouched.IsUsed());
    EXPECT_LT(untouched.BuiltChildren().size(), walked.BuiltChildren().size());
    EXPECT_EQ(untouched.ChildCount(), walked.ChildCount());
}

TEST(LateRows, FindByTokenOrIdBuildsOneRowAndEntriesBuildThemAll)
{
    const TCatalogueRow rows[] = {
        {.token = "First", .simId = 1, .type = vttDouble},
        {.token = "Second", .simId = 2, .type = vttDouble},
        {.token = "Third", .simId = 3, .type = vttInt, .count = 2},
    };
    TTestNode parent(nullptr, "Section");
    TTestNode before(&parent, "Before");
    TCatalogue catalogue;
    catalogue.Build(&parent, rows);
    TTestNode after(&parent, "After");
    EXPECT_EQ(parent.BuiltChildren().size(), 2u);

    TSimObjBase* third = catalogue.FindById(3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->ValueCount(), 2);
    EXPECT_EQ(catalogue.Find("third"), third);
    ASSERT_EQ(parent.BuiltChildren().size(), 3u);
    EXPECT_EQ(parent.BuiltChildren()[1], third) << "between the children made before and after the table";

    EXPECT_EQ(parent.QueryValueByName("SECOND"), parent.BuiltChildren()[1]);
    EXPECT_EQ(catalogue.FindById(99), nullptr);
    EXPECT_EQ(catalogue.Find("Fourth"), nullptr);

    ASSERT_EQ(catalogue.Entries().size(), 3u);
    ASSERT_EQ(parent.BuiltChildren().size(), 5u);
    const std::vector<std::string> names = {"Before", "First", "Second", "Third", "After"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(parent.GetChild(i)->Name(), names[static_cast<size_t>(i)]);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(catalogue.Entry(i).node, parent.GetChild(i + 1));
}

// A row of a parent with a prefix answers to the prefixed token only.
TEST(LateRows, RowsAnswerToTheirParentsPrefix)
{
    const TCatalogueRow rows[] = {{.token = "Rate", .simId = 7, .type = vttDouble}};
    TTestNode parent(nullptr, "Brake");
    parent.SetPrefix("Brake");
    TCatalogue catalogue;
    catalogue.Build(&parent, rows);
    EXPECT_EQ(parent.QueryValueByName("Rate"), nullptr);
    TSimObjBase* rate = parent.QueryValueByName("brakerate");
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->GetName(), "BrakeRate");
    EXPECT_EQ(catalogue.Find("Rate"), rate);
}

// The parent may go first: the catalogue then builds nothing below it.
TEST(LateRows, ACatalogueOutlivingItsParentBuildsNothing)
{
    const TCatalogueRow rows[] = {{.token = "Rate", .simId = 7, .type = vttDouble}};
    TCatalogue catalogue;
    {
        TTestNode parent(nullptr, "Section");
        catalogue.Build(&parent, rows);
    }
    EXPECT_EQ(catalogue.Find("Rate"), nullptr);
}

// Tables met at the same place are told apart by their tokens.
TEST(LateRows, AnotherTableAtTheSamePlaceIsLookedUpByItsOwnNames)
{
    EXPECT_TRUE(FindsSecondRowOfATableInPlace("Alpha", "Beta"));
    EXPECT_TRUE(FindsSecondRowOfATableInPlace("Gamma", "Delta"));
    EXPECT_TRUE(FindsSecondRowOfATableInPlace("Alpha", "Epsilon"));
}

// A table built in runs (up to each of its sub-sections) is looked up as one:
// a name asked for between two runs must not hide the rows of the later run.
TEST(LateRows, ANameAskedBetweenTwoRunsOfATableLeavesTheLaterRowsFindable)
{
    const TCatalogueRow rows[] = {
        {.token = "First", .simId = 1, .type = vttDouble},
        {.token = "Second", .simId = 2, .type = vttDouble},
        {.token = "Third", .simId = 3, .type = vttDouble},
        {.token = "Fourth", .simId = 4, .type = vttDouble},
    };
    const std::span<const TCatalogueRow> table(rows);
    TTestNode parent(nullptr, "Section");
    TCatalogue catalogue;
    catalogue.Build(&parent, table.first(2));
    ASSERT_NE(parent.QueryValueByName("Second"), nullptr);
    EXPECT_EQ(parent.QueryValueByName("Fourth"), nullptr) << "not in the table yet";
    catalogue.Build(&parent, table.subspan(2));
    TSimObjBase* fourth = parent.QueryValueByName("Fourth");
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(fourth->SimId(), 4);
    ASSERT_NE(parent.QueryValueByName("First"), nullptr);
    ASSERT_EQ(parent.ChildCount(), 4);
    EXPECT_EQ(parent.GetChild(1)->Name(), "Second");
    EXPECT_EQ(parent.GetChild(3), fourth);
}
