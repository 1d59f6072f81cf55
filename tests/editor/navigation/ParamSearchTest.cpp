/*
 * Runs SearchParameters over parameter trees and checks the hits it leaves in a TSearchHits. Whole
 * TWagon and TEngine models supply realistic names, while small TSimObj trees fix parent, name and
 * sim id per case. The caller owns the hit list and it grows over successive searches, so a test
 * that needs a fresh result clears it or makes a new one.
 */
#include "editor/navigation/ParamSearch.h"

#include "model/Engine.h"
#include "model/Wagon.h"

#include <QString>
#include <vector>
#include <gtest/gtest.h>

namespace {

TEST(ParamSearch, ExactNameGivesOneHitWithPathAndId)
{
    TWagon wagon;
    TSearchHits hits;
    // The pattern is all lower case while the parameter is MaxBrakeForce, so this also fixes that
    // case is ignored.
    SearchParameters(&wagon, "maxbrakeforce", hits);
    ASSERT_EQ(hits.Count(), 1);
    EXPECT_EQ(hits[0].SimId, 347);
    EXPECT_EQ(hits[0].NamePath, wagon.Param("MaxBrakeForce")->GetNamePath());
    EXPECT_FALSE(HasWildcards("maxbrakeforce"));
}

TEST(ParamSearch, WildcardsOverBothTreesSortedWithoutDuplicates)
{
    TWagon wagon;
    TEngine engine;
    TSearchHits hits;
    SearchParameters(&wagon, "*Brake*", hits);
    const int wagonHits = hits.Count();
    SearchParameters(&engine, "*Brake*", hits);
    ASSERT_GT(wagonHits, 1);
    // The engine must add paths of its own to those already found in the wagon.
    ASSERT_GT(hits.Count(), wagonHits);
    // Strictly less between neighbours proves two things at once: the order ignores case, and no
    // path occurs twice, since equal paths would compare as 0.
    for (int i = 1; i < hits.Count(); ++i)
        EXPECT_LT(QString::fromStdString(hits[i - 1].NamePath).compare(QString::fromStdString(hits[i].NamePath),
                                                                     Qt::CaseInsensitive),
                  0);
    for (const TSearchHit& hit : hits.Items()) {
        EXPECT_NE(hit.SimId, 0) << hit.NamePath;
        // The first letter is left out so that both "Brake" and "brake" pass.
        EXPECT_NE(hit.NamePath.find("rake"), std::string::npos) << hit.NamePath;
    }

    // The same tree again adds nothing: the paths are all known.
    const int before = hits.Count();
    SearchParameters(&wagon, "*Brake*", hits);
    EXPECT_EQ(hits.Count(), before);
    EXPECT_TRUE(HasWildcards("*Brake*"));
    EXPECT_TRUE(HasWildcards("Mas?"));
}

TEST(ParamSearch, MatchingNodeHidesItsChildren)
{
    // A section matched by its own name is one hit; its parameters below are
    // not listed on their own.
    TSimObj root(nullptr, "Root", 0, false, vttDouble, 0, 0, smNever);
    auto* section = new TSimObj(&root, "Section", 5, false, vttDouble, 0, 0, smNever);
    new TSimObj(section, "SectionValue", 6, false, vttDouble, 0, 0, smNever);
    new TSimObj(&root, "SectionLike", 0, false, vttDouble, 0, 0, smNever);  // no sim id: never a hit
    TSearchHits hits;
    // "Sect*" fits all three names below the root, yet only Section is reported: SectionValue lies
    // under a hit and SectionLike has id 0.
    SearchParameters(&root, "Sect*", hits);
    ASSERT_EQ(hits.Count(), 1);
    EXPECT_EQ(hits[0].SimId, 5);
    EXPECT_EQ(hits[0].NamePath, "Root | Section");

    hits.Clear();
    // Section does not contain the word "SectionValue", so the search goes on into its children
    // and finds id 6.
    SearchParameters(&root, "SectionValue", hits);
    ASSERT_EQ(hits.Count(), 1);
    EXPECT_EQ(hits[0].SimId, 6);
}

// A plain word is found anywhere in a name, at its start and end too;
// wildcards keep matching the whole name.
TEST(ParamSearch, AWordMatchesAnywhereWildcardsTheWholeName)
{
    TSimObj root(nullptr, "Root", 0, false, vttDouble, 0, 0, smNever);
    new TSimObj(&root, "MainPressure", 10, false, vttDouble, 0, 0, smNever);
    new TSimObj(&root, "PressureRatio", 11, false, vttDouble, 0, 0, smNever);
    new TSimObj(&root, "BrakePipePressureMax", 12, false, vttDouble, 0, 0, smNever);
    new TSimObj(&root, "Pressure", 13, false, vttDouble, 0, 0, smNever);
    new TSimObj(&root, "Volume", 14, false, vttDouble, 0, 0, smNever);
    struct Case {
        const char* Pattern;
        std::vector<int> Ids;  // in the order of the sorted paths
    };
    // A wildcard stands for at least one character here: "Pressure*" finds PressureRatio (11) but
    // not Pressure (13), and "*Pressure*" finds only BrakePipePressureMax (12), because
    // MainPressure has nothing after the word.
    const Case cases[] = {
        {"pressure", {12, 10, 13, 11}},
        {"PIPEPRESS", {12}},
        {"Pressure", {12, 10, 13, 11}},
        {"Pressure*", {11}},
        {"*Pressure*", {12}},
        {"Pres?ure", {13}},
        {"[M,P]*", {10, 13, 11}},
        {"Speed", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Pattern);
        TSearchHits hits;
        SearchParameters(&root, c.Pattern, hits);
        std::vector<int> ids;
        for (const TSearchHit& hit : hits.Items())
            ids.push_back(hit.SimId);
        EXPECT_EQ(ids, c.Ids);
    }
}

TEST(ParamSearch, NothingFound)
{
    TWagon wagon;
    TSearchHits hits;
    SearchParameters(&wagon, "NoSuchParameter", hits);
    // A null root is accepted and adds nothing, even with a pattern that fits every name.
    SearchParameters(nullptr, "*", hits);
    EXPECT_TRUE(hits.Empty());
}

}  // namespace
