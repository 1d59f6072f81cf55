/*
 * Checks the list of lights on a vehicle: generated names, saved text, creation of items by token,
 * numbering, comparison and copying. Each test starts from a Fixture with an empty TLights under a
 * root node, adds lights and states, and sets their values through the small helpers. A light
 * holds its own parameters, one set of conditions and a list of states. The position of a state
 * matters beyond the saved text, because comparison uses it to pair the states of two lights.
 */
#include "model/Lights.h"

#include "model/ModelTestSupport.h"
#include "model/VehicleSaveSupport.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <utility>

using modeltest::Saved;
using modeltest::TTestNode;

namespace {

// The value is handed over by address, so the variable's type has to suit the parameter: a 32-bit
// integer here, a double in SetDouble.
void SetInt(TSimValue* value, int32_t number) { value->ChangeValue(&number, true, 0, 0); }
void SetDouble(TSimValue* value, double number) { value->ChangeValue(&number, true, 0, 0); }
void SetCondition(TLight* light, const char* token, int32_t number) { SetInt(light->Conditions()->Condition(token), number); }

// Appends a state and sets the three parts of its position one at a time; the third argument of
// ChangeValue selects the part, 0 for x, 1 for y and 2 for z. Other parameters of the state stay
// unset.
TLightState* AddState(TLight* light, double x, double y = 0, double z = 0)
{
    TLightState* state = light->States()->Add();
    const double xyz[3] = {x, y, z};
    for (int i = 0; i < 3; ++i)
        state->Position()->ChangeValue(&xyz[i], true, i, 0);
    return state;
}

// root is declared first because lights is constructed with its address.
struct Fixture {
    TTestNode root{nullptr, "Wagon", 0};
    TLights* lights = new TLights(&root);
};

}  // namespace

// A light of type 1 gets the cone name whatever its other settings are. Otherwise the name is put
// together from an AI prefix when Control is 1, a word for the unit, a word for the side taken
// from x, and a word for the headlight setting. When a needed part is missing, the name falls back
// to Svetlo# and the number.
TEST(Lights, GeneratedNames)
{
    struct Case {
        const char* what;
        int number;
        int type;  // -1: unassigned
        int control, unit, headlight;
        bool hasState;
        double x;
        const char* name;
    };
    // The side comes from x: -0.2 gives prave, 0.3 gives leve, and both 0.05 and -0.05 still give
    // stred, so the limits belong to the middle. Headlight 0 has no word, which is accepted with
    // the AI prefix but leads to the fallback name without it. Spaces inside and at the end of the
    // names are part of the comparison.
    const Case cases[] = {
        {"cone light", 3, 1, 1, 2, 3, true, -0.2, "Svet.kuzel #3"},
        {"AI front right bright", 1, -1, 1, 2, 3, true, -0.2, "AI pred prave  jasne       "},
        {"type 0 is no cone", 1, 0, 0, 3, 2, true, 0.3, "zadni  leve  tlumene    "},
        {"no state, no side word", 7, -1, 0, 1, 2, false, 0, "Svetlo#7"},
        {"x = 0.05 is the middle", 4, -1, 0, 1, 1, true, 0.05, "stred stred vyp"},
        {"x = -0.05 is the middle", 4, -1, 1, 1, 0, true, -0.05, "AI stred stred "},
        {"no unit word", 5, -1, 1, 0, 3, true, 1, "Svetlo#5"},
        {"neither headlight nor AI word", 6, -1, 0, 2, 0, true, 1, "Svetlo#6"},
        {"unit out of the word table", 8, -1, 1, 4, 2, true, 1, "Svetlo#8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        TLight* light = nullptr;
        // Numbers are handed out in order of creation, so adding c.number lights leaves the last
        // one with the wanted number.
        for (int i = 0; i < c.number; ++i)
            light = f.lights->Add();
        ASSERT_EQ(light->Number(), c.number);
        // Type -1 skips the call, which leaves the parameter unassigned; that differs from setting
        // it to 0.
        if (c.type >= 0)
            SetInt(light->Param("Type"), c.type);
        SetCondition(light, "Control", c.control);
        SetCondition(light, "Unit", c.unit);
        SetCondition(light, "Headlight", c.headlight);
        if (c.hasState)
            AddState(light, c.x);
        EXPECT_EQ(light->GetLightName(), c.name);
        EXPECT_EQ(light->IsAILight(), c.control == 1);
    }
}

TEST(Lights, UserNameWinsAndEmptyNameClearsIt)
{
    Fixture f;
    TLight* light = f.lights->Add();
    // Type 1 makes the generated name a cone name, so the last check shows that clearing the user
    // name brings back the generated one and not an empty string.
    SetInt(light->Param("Type"), 1);
    light->SetLightName("Reflektor");
    EXPECT_EQ(light->GetLightName(), "Reflektor");
    light->SetLightName("");
    EXPECT_EQ(light->GetLightName(), "Svet.kuzel #1");
}

// The comment line in the saved text holds the light's name, not the two comments added here. With
// no Unit set, that name is the fallback Svetlo#1. Zeros that were set explicitly, as in Type,
// Cycle and Duration, are written, while parameters never set are left out.
TEST(Lights, LightIsWrittenWithItsNameAndWithoutItsComments)
{
    Fixture f;
    TLight* light = f.lights->Add();
    light->AddComment("Front light");
    TStrings more;
    more.Add("second");
    light->AddComments(more);
    EXPECT_EQ(light->Comments().Count(), 2);
    // Set in an order other than the written one.
    SetInt(light->Param("Cycle"), 0);
    SetDouble(light->Param("FadeOut"), 0.5);
    SetCondition(light, "Coupling", 1);
    SetCondition(light, "Headlight", 3);
    SetInt(light->Param("Type"), 0);
    TLightState* state = AddState(light, 0, 3.5, 2.25);
    // The colour is written as eight hexadecimal digits without a prefix: 0xff00ff80 becomes
    // ff00ff80.
    state->Param("LightColour")->SetCardinalVal(0xff00ff80);
    SetDouble(state->Param("Radius"), 0.4);
    SetDouble(state->Param("Duration"), 0);

    EXPECT_EQ(vehicletest::SavedToFile(*f.lights, 1),
              "\tLights ( 1\r\n"
              "\t\tLight (\r\n"
              "\t\t\tcomment ( Svetlo#1 )\r\n"
              "\t\t\tType ( 0 )\r\n"
              "\t\t\tConditions (\r\n"
              "\t\t\t\tHeadlight ( 3 )\r\n"
              "\t\t\t\tCoupling ( 1 )\r\n"
              "\t\t\t)\r\n"
              "\t\t\tFadeOut ( 0.5 )\r\n"
              "\t\t\tCycle ( 0 )\r\n"
              "\t\t\tStates ( 1\r\n"
              "\t\t\t\tState (\r\n"
              "\t\t\t\t\tDuration ( 0 )\r\n"
              "\t\t\t\t\tLightColour ( ff00ff80 )\r\n"
              "\t\t\t\t\tPosition ( 0 3.5 2.25 )\r\n"
              "\t\t\t\t\tRadius ( 0.4 )\r\n"
              "\t\t\t\t)\r\n"
              "\t\t\t)\r\n"
              "\t\t)\r\n"
              "\t)\r\n");
}

// An empty list writes nothing at all, but a light or state that exists is written and counted
// even when nothing in it is set. The first light has no States block because its state list is
// empty.
TEST(Lights, EveryLightAndStateCountsInTheWrittenNumber)
{
    Fixture f;
    EXPECT_EQ(Saved(*f.lights), "");
    f.lights->Add();
    f.lights->Add()->States()->Add();
    EXPECT_EQ(Saved(*f.lights),
              "Lights ( 2\r\n"
              "\tLight (\r\n"
              "\t\tcomment ( Svetlo#1 )\r\n"
              "\t)\r\n"
              "\tLight (\r\n"
              "\t\tcomment ( Svetlo#2 )\r\n"
              "\t\tStates ( 1\r\n"
              "\t\t\tState (\r\n"
              "\t\t\t)\r\n"
              "\t\t)\r\n"
              "\t)\r\n"
              ")\r\n");
}

TEST(Lights, ItemTokensCreateItems)
{
    Fixture f;
    EXPECT_EQ(f.root.QueryValueByName("Lights"), f.lights);
    // Looking up the item token, in either case, is not a plain search: it adds a new light and
    // returns it. That is how a reader gets an object for each block it meets.
    TSimObjBase* found = f.lights->QueryValueByName("light");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, f.lights->GetItem(0));
    EXPECT_EQ(f.lights->QueryValueByName("State"), nullptr);
    EXPECT_EQ(f.lights->QueryValueByName("Lights"), nullptr);
    // Still one light: the lookups of State and Lights returned null and added nothing.
    EXPECT_EQ(f.lights->GetCount(), 1);
    EXPECT_EQ(f.lights->GetItem(1), nullptr);
    EXPECT_EQ(f.lights->GetItem(-1), nullptr);

    TLight* light = f.lights->GetItem(0);
    EXPECT_EQ(light->QueryValueByName("FadeIn"), light->Params().Find("FadeIn"));
    EXPECT_EQ(light->QueryValueByName("Conditions"), light->Conditions());
    EXPECT_EQ(light->Conditions()->QueryValueByName("TimeOfDay")->SimId(), 1103);
    TLightStates* states = light->States();
    EXPECT_EQ(light->QueryValueByName("States"), states);
    // This lookup adds the state that the count below and the later GetItem(0) calls on states
    // rely on.
    EXPECT_NE(states->QueryValueByName("STATE"), nullptr);
    EXPECT_EQ(states->QueryValueByName("Light"), nullptr);
    EXPECT_EQ(states->GetCount(), 1);
    EXPECT_EQ(states->GetItem(0)->QueryValueByName("Elevation")->SimId(), 134);

    // Each section is paired with its own table, so every token in a table must lead to the
    // parameter with the sim id given in the same row.
    const std::pair<TSimObjBase*, std::span<const TCatalogueRow>> sections[] = {
        {light, LightRows()}, {light->Conditions(), LightConditionRows()}, {states->GetItem(0), LightStateRows()}};
    for (const auto& [section, rows] : sections)
        for (const TCatalogueRow& row : rows) {
            const TSimObjBase* found = section->QueryValueByName(row.token);
            ASSERT_NE(found, nullptr) << row.token;
            EXPECT_EQ(found->SimId(), row.simId) << row.token;
        }
}

// A number is not reused after its light is deleted: with light 2 gone, the next one gets 3
// although only one light is left. Number and position in the list can therefore differ.
TEST(Lights, NumbersOnlyGrow)
{
    Fixture f;
    f.lights->Add();
    TLight* second = f.lights->Add();
    f.lights->Delete(second);
    EXPECT_EQ(f.lights->GetCount(), 1);
    EXPECT_EQ(f.lights->Add()->Number(), 3);
    EXPECT_EQ(f.lights->NextNumber(), 4);
}

// Each case starts with two identical lights and changes only b. Headlight and Control do not
// affect the result; Unit, Type and state positions make the lights different; the other changes
// listed make them similar. The strongest outcome wins, as the case with both FadeIn and Unit
// changed shows.
TEST(Lights, Comparison)
{
    struct Case {
        const char* what;
        void (*change)(TLight*);
        TLightComparisonType result;
    };
    const Case cases[] = {
        {"nothing", [](TLight*) {}, lctEqual},
        {"Headlight", [](TLight* l) { SetCondition(l, "Headlight", 2); }, lctEqual},
        {"Control", [](TLight* l) { SetCondition(l, "Control", 1); }, lctEqual},
        {"Unit", [](TLight* l) { SetCondition(l, "Unit", 3); }, lctDifferent},
        {"Penalty", [](TLight* l) { SetCondition(l, "Penalty", 1); }, lctSimilar},
        {"Weather", [](TLight* l) { SetCondition(l, "Weather", 2); }, lctSimilar},
        {"Type", [](TLight* l) { SetInt(l->Param("Type"), 1); }, lctDifferent},
        {"FadeIn", [](TLight* l) { SetDouble(l->Param("FadeIn"), 0.7); }, lctSimilar},
        {"Cycle", [](TLight* l) { SetInt(l->Param("Cycle"), 1); }, lctSimilar},
        {"state position", [](TLight* l) { SetDouble(l->States()->GetItem(0)->Position(), 9); }, lctDifferent},
        {"state angle", [](TLight* l) { SetDouble(l->States()->GetItem(0)->Param("Angle"), 30); }, lctSimilar},
        {"state colour", [](TLight* l) { l->States()->GetItem(0)->Param("LightColour")->SetCardinalVal(1); },
         lctSimilar},
        {"state azimuth", [](TLight* l) { SetDouble(l->States()->GetItem(0)->Param("Azimuth"), 5); }, lctSimilar},
        {"a further state of its own", [](TLight* l) { AddState(l, 7); }, lctDifferent},
        {"similar and different", [](TLight* l) {
             SetDouble(l->Param("FadeIn"), 0.7);
             SetCondition(l, "Unit", 3);
         }, lctDifferent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        TLight* a = f.lights->Add();
        TLight* b = f.lights->Add();
        // Both lights get the same starting values, so a result other than lctEqual can come only
        // from the case's change.
        for (TLight* light : {a, b}) {
            SetCondition(light, "Unit", 2);
            SetDouble(light->Param("FadeIn"), 0.2);
            AddState(light, -0.5, 1, 2);
        }
        c.change(b);
        EXPECT_EQ(b->Compare(a), c.result);
    }
}

// Compare goes through the states of the light it is called on and looks for a partner at the same
// position, so the result depends on the direction. The one state of a has a partner in b, but b's
// state at x = 2 has none in a. Swapping the two lights in a call can therefore change the
// outcome.
TEST(Lights, StatesOfTheOtherLightWithoutPartnerAreNotLookedAt)
{
    Fixture f;
    TLight* a = f.lights->Add();
    TLight* b = f.lights->Add();
    AddState(a, 1);
    AddState(b, 1);
    AddState(b, 2);
    EXPECT_EQ(a->Compare(b), lctEqual);
    EXPECT_EQ(b->Compare(a), lctDifferent);
    EXPECT_EQ(a->States()->FindByPos(b->States()->GetItem(1)->Position()), nullptr);
    EXPECT_EQ(b->States()->FindByPos(a->States()->GetItem(0)->Position()), b->States()->GetItem(0));
}

TEST(Lights, AssignCopiesSettingsButNotCommentsNumberOrName)
{
    Fixture f;
    TLight* source = f.lights->Add();
    source->AddComment("from the file");
    source->SetLightName("Front");
    SetInt(source->Param("Type"), 0);
    SetDouble(source->Param("FadeOut"), 0.25);
    SetCondition(source, "Unit", 2);
    SetCondition(source, "Control", 1);
    AddState(source, 0.5, 1, 2);
    AddState(source, -0.5, 1, 2);

    TLight* copy = f.lights->Add();
    // Gives the copy a state of its own, to show that Assign appends and does not replace: 1 state
    // before and 2 copied make 3.
    AddState(copy, 3);
    copy->Assign(source);
    EXPECT_EQ(copy->Number(), 2);
    EXPECT_EQ(copy->UserLightName(), "");
    EXPECT_EQ(copy->Comments().Count(), 0);
    EXPECT_TRUE(copy->IsAILight());
    EXPECT_TRUE(copy->Param("FadeOut")->Assigned());
    EXPECT_EQ(copy->Param("FadeOut")->GetDoubleVal(), 0.25);
    // A parameter unset in the source stays unset in the copy, so it is not saved with a default
    // value.
    EXPECT_FALSE(copy->Param("FadeIn")->Assigned());
    // The copied states follow the state the light had.
    ASSERT_EQ(copy->States()->GetCount(), 3);
    EXPECT_EQ(copy->States()->GetItem(1)->Position()->GetObjVal()->GetValue(0), 0.5);
    EXPECT_EQ(copy->States()->GetItem(2)->Position()->GetObjVal()->GetValue(0), -0.5);
    EXPECT_EQ(copy->GetName(), "Light");
    EXPECT_EQ(copy->SimId(), 1096);

    // The copy is independent of its source.
    SetCondition(copy, "Unit", 3);
    EXPECT_EQ(source->Conditions()->Get("Unit"), 2);
    EXPECT_EQ(source->States()->GetCount(), 2);
}

// The result is the stronger of the two outcomes, in the order equal, similar, different. Once a
// difference is found, a later equal part cannot weaken it.
TEST(Lights, CombiningOutcomes)
{
    EXPECT_EQ(CombineComparison(lctEqual, lctEqual), lctEqual);
    EXPECT_EQ(CombineComparison(lctEqual, lctSimilar), lctSimilar);
    EXPECT_EQ(CombineComparison(lctSimilar, lctDifferent), lctDifferent);
    EXPECT_EQ(CombineComparison(lctDifferent, lctEqual), lctDifferent);
}
