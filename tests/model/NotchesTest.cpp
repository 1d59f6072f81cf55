/*
 * Checks the notch lists of engine controls: how tokens are written and read, which tokens may
 * stand at a position, and how the list changes size. The tests go from a TEngineControllers to a
 * TVarControl and on to its TNotches, whose items hold a value, a smooth flag and a token in that
 * order. The control decides the prefix of a token, so the same notch token has different texts
 * under the train and the engine brake.
 */
#include "model/EngineControllers.h"
#include "model/Notches.h"

#include "WrittenText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testsupport::Lines;
using testsupport::WrittenText;

namespace {

// Both ends belong to the set, and a first above last gives an empty set, since the loop does not
// run.
TNotchTokens Range(int first, int last)
{
    TNotchTokens tokens;
    for (int t = first; t <= last; ++t)
        tokens.set(t);
    return tokens;
}

// The controller must be one that Add creates as a TVarControl, because the cast result is used at
// once. SetCount comes before the tokens are set, as GetItem gives null past the end of the list.
TVarControl* BrakeWithTokens(TEngineControllers& controllers, TEngineController controller,
                             std::vector<TNotchToken> tokens)
{
    auto* control = dynamic_cast<TVarControl*>(controllers.Add(controller));
    control->GetNotches()->SetCount(static_cast<int>(tokens.size()));
    for (size_t i = 0; i < tokens.size(); ++i)
        control->GetNotches()->GetItem(static_cast<int>(i))->SetToken(tokens[i]);
    return control;
}

}  // namespace

TEST(Notches, BrakeNotchTokensCarryTheControllerPrefix)
{
    TEngineControllers controllers(nullptr, etSteam);
    TVarControl* train = BrakeWithTokens(controllers, ecBrake_Train, {ntDummy, ntReleaseStart});
    train->GetNotches()->GetItem(1)->SetSmooth(true);
    TVarControl* engine = BrakeWithTokens(controllers, ecBrake_Engine, {ntEmergencyStart});
    engine->GetNotches()->GetItem(0)->SetNotchValue(1);

    // Brake_Engine is written first although it was added second. Dummy goes out bare, while the
    // other tokens carry the prefix of their own controller.
    EXPECT_EQ(WrittenText(&controllers), Lines({
                                             "EngineControllers (",
                                             "\tBrake_Engine ( 0 1 0 0",
                                             "\t\tNumNotches ( 1",
                                             "\t\t\tNotch ( 1 0 EngineBrakesControllerEmergencyStart )",
                                             "\t\t)",
                                             "\t)",
                                             "\tBrake_Train ( 0 1 0 0",
                                             "\t\tNumNotches ( 2",
                                             "\t\t\tNotch ( 0 0 Dummy )",
                                             "\t\t\tNotch ( 0 1 TrainBrakesControllerReleaseStart )",
                                             "\t\t)",
                                             "\t)",
                                             ")",
                                         }));
}

TEST(Notches, ReadingABrakeNotchTokenNeedsThePrefix)
{
    TEngineControllers controllers(nullptr, etDiesel);
    auto* train = dynamic_cast<TVarControl*>(controllers.Add(ecBrake_Train));
    // Looking up the notch token adds a notch and returns it, in any letter case.
    auto* notch = dynamic_cast<TNotch*>(train->GetNotches()->QueryValueByName("notch"));
    ASSERT_NE(notch, nullptr);
    // Value 2 is the token, after the notch value and the smooth flag.
    notch->GetItemValue(2)->SetEnumString("TrainBrakesControllerHoldStart");
    EXPECT_EQ(notch->GetToken(), ntHoldStart);
    EXPECT_THROW(notch->GetItemValue(2)->SetEnumString("HoldStart"), Exception);

    auto* throttle = dynamic_cast<TVarControl*>(controllers.Add(ecThrottle));
    auto* dummy = dynamic_cast<TNotch*>(throttle->GetNotches()->QueryValueByName("Notch"));
    ASSERT_NE(dummy, nullptr);
    dummy->GetItemValue(2)->SetEnumString("Dummy");
    EXPECT_EQ(dummy->GetToken(), ntDummy);
    // A token with a brake prefix is refused under the throttle, which does accept Dummy.
    EXPECT_THROW(dummy->GetItemValue(2)->SetEnumString("TrainBrakesControllerHoldStart"), Exception);

    // The token must match whole. The plural form adds nothing, so the count stays at the one
    // notch made above.
    EXPECT_EQ(train->GetNotches()->QueryValueByName("Notches"), nullptr);
    EXPECT_EQ(train->GetNotches()->GetCount(), 1);
}

TEST(Notches, PossibleNotchTokens)
{
    TEngineControllers controllers(nullptr, etDiesel);
    TVarControl* train = BrakeWithTokens(controllers, ecBrake_Train, {ntReleaseStart, ntHoldStart});
    const TNotchTokens allButDummy = Range(ntDirectControlExponent, ntEmergencyStart);

    // No notch stands before position 0, so nothing narrows the choice, and Dummy is left out for
    // a brake.
    EXPECT_EQ(train->PossibleNotchTokens(0), allButDummy);
    // The notch before the position decides. Position 1 follows ntReleaseStart, so the choice
    // starts one token later; position 2 follows ntHoldStart in the same way.
    EXPECT_EQ(train->PossibleNotchTokens(1), Range(ntReleaseStart + 1, ntEmergencyStart));
    EXPECT_EQ(train->PossibleNotchTokens(2), Range(ntHoldStart + 1, ntEmergencyStart));
    // Past the end the last notch decides.
    EXPECT_EQ(train->PossibleNotchTokens(7), Range(ntHoldStart + 1, ntEmergencyStart));
    EXPECT_EQ(train->PossibleNotchTokens(-1), allButDummy);

    // A Dummy notch lets every real token follow; the last token lets none follow.
    TVarControl* engine = BrakeWithTokens(controllers, ecBrake_Engine, {ntDummy, ntEmergencyStart});
    EXPECT_EQ(engine->PossibleNotchTokens(1), allButDummy);
    EXPECT_TRUE(engine->PossibleNotchTokens(2).none());

    auto* throttle = dynamic_cast<TVarControl*>(controllers.Add(ecThrottle));
    throttle->GetNotches()->SetCount(3);
    TNotchTokens dummy;
    dummy.set(ntDummy);
    // Positions at the start, inside, just past the three notches and far beyond give the same
    // answer: a throttle notch can hold Dummy alone.
    for (int index : {0, 1, 3, 10})
        EXPECT_EQ(throttle->PossibleNotchTokens(index), dummy) << index;
}

TEST(Notches, SetCountKeepsExistingNotches)
{
    TEngineControllers controllers(nullptr, etSteam);
    auto* regulator = dynamic_cast<TVarControl*>(controllers.Add(ecRegulator));
    TNotches* notches = regulator->GetNotches();
    const double values[] = {0.1, 0.2, 0.3};
    // The 2 is the index of the last value, not the number of values, so three notches result.
    regulator->AssignNotchValues(values, 2);
    ASSERT_EQ(notches->GetCount(), 3);

    // Growing keeps the first three notches and adds two whose values are unassigned.
    notches->SetCount(5);
    EXPECT_EQ(notches->GetCount(), 5);
    EXPECT_EQ(notches->GetItem(2)->GetNotchValue(), 0.3);
    EXPECT_FALSE(notches->GetItem(4)->GetItemValue(0)->Assigned());
    EXPECT_EQ(notches->GetItem(5), nullptr);

    // Shrinking drops notches from the end, so 0.1 and 0.2 remain.
    notches->SetCount(2);
    EXPECT_EQ(notches->GetCount(), 2);
    EXPECT_EQ(notches->GetItem(1)->GetNotchValue(), 0.2);

    notches->SetCount(0);
    EXPECT_EQ(notches->GetCount(), 0);
    // A list whose count was set to zero still counts as used, and is therefore written as a zero
    // count.
    EXPECT_TRUE(notches->IsUsed());
    EXPECT_EQ(WrittenText(notches), Lines({"NumNotches ( 0 )"}));
}

TEST(Notches, ControlWithNotchValuesFromTheConstructor)
{
    // A plain node serves as parent here. It owns the brake created below and frees it when the
    // test ends.
    TSimObj root(nullptr, "EngineControllers", 496, false, vttNone, 0, 0, smNever);
    // The first number, 0.2, is the default value. It is written last of the four, after 0, 1 and
    // 0.1.
    auto* brake = new TVarControl(&root, ecBrake_Train, 0.2, 0, 1, 0.1, {0, 0.5, 1});
    EXPECT_EQ(brake->GetDefValue(), 0.2);
    EXPECT_EQ(brake->GetNotches()->GetCount(), 3);
    EXPECT_EQ(WrittenText(brake), Lines({
                                       "Brake_Train ( 0 1 0.1 0.2",
                                       "\tNumNotches ( 3",
                                       "\t\tNotch ( 0 0 Dummy )",
                                       "\t\tNotch ( 0.5 0 Dummy )",
                                       "\t\tNotch ( 1 0 Dummy )",
                                       "\t)",
                                       ")",
                                   }));
}
