/*
 * Checks the block of driving controls of an engine. The engine type decides which controllers can
 * be added and which behaviour class each one gets when it is made. Add and a lookup by token both
 * make a control, which then counts as present and no longer as available. A later change of
 * engine type removes controls the new type lacks and leaves the rest as they were made. Writing
 * follows the order of the controller slots, with notch lists nested inside the continuous
 * controls.
 */
#include "model/EngineControllers.h"

#include "WrittenText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using testsupport::Lines;
using testsupport::WrittenText;

TEST(EngineControllers, AvailableControllersPerEngineType)
{
    TEngineControllers controllers(nullptr, etSteam);
    EXPECT_EQ(controllers.GetAvailables().count(), 26u);
    controllers.SetEngineType(etDiesel);
    EXPECT_EQ(controllers.GetAvailables().count(), 22u);
    controllers.SetEngineType(etElectric);
    EXPECT_EQ(controllers.GetAvailables().count(), 21u);

    controllers.SetEngineType(etDiesel);
    ASSERT_NE(controllers.Add(ecThrottle), nullptr);
    // Adding the throttle takes it out of the available set, 22 - 1 = 21, and puts it in the set
    // of present controls.
    EXPECT_EQ(controllers.GetAvailables().count(), 21u);
    EXPECT_FALSE(controllers.GetAvailables()[ecThrottle]);
    EXPECT_TRUE(controllers.GetControls()[ecThrottle]);
    EXPECT_EQ(controllers.GetControls().count(), 1u);
}

TEST(EngineControllers, ContinuousThrottleWithTwoNotches)
{
    TEngineControllers controllers(nullptr, etDiesel);
    auto* throttle = dynamic_cast<TVarControl*>(controllers.Add(ecThrottle));
    ASSERT_NE(throttle, nullptr);
    // Index 2 is the third number on the written line.
    throttle->SetValue(2, 0.5);
    const double notches[] = {0, 1};
    // The second argument is the last index, not the count: 1 takes both entries and gives
    // NumNotches ( 2.
    throttle->AssignNotchValues(notches, 1);

    EXPECT_EQ(WrittenText(&controllers, 0), Lines({
                                                "EngineControllers (",
                                                "\tThrottle ( 0 1 0.5 0",
                                                "\t\tNumNotches ( 2",
                                                "\t\t\tNotch ( 0 0 Dummy )",
                                                "\t\t\tNotch ( 1 0 Dummy )",
                                                "\t\t)",
                                                "\t)",
                                                ")",
                                            }));
}

// The initial values and the written form of each behaviour class; which class
// a controller gets depends on the engine type it is created on.
TEST(EngineControllers, InitialControlsPerClass)
{
    struct Case {
        TEngineType type;
        TEngineController controller;
        TControllerType cls;
        std::vector<std::string> lines;
    };
    // Headlights are two-state on steam and three-state on diesel, and HighLowAcceleration is
    // continuous on electric but two-state on diesel, so the controller alone does not settle the
    // class. The three-state line has one number more and starts at -1. An empty notch list is
    // still written, as NumNotches ( 0 ).
    const Case cases[] = {
        {etSteam, ecHeadlights, ctTwoState, {"Headlights ( 0 1 0 )"}},
        {etDiesel, ecHeadlights, ctTriState, {"Headlights ( -1 0 1 0 )"}},
        {etElectric, ecDirControl, ctTriState, {"DirControl ( -1 0 1 0 )"}},
        {etDiesel, ecCombined_Control, ctCombinedControl, {"Combined_Control ( 0 1 0.5 0 throttle train )"}},
        {etSteam, ecRegulator, ctVarControl, {"Regulator ( 0 1 0 0", "\tNumNotches ( 0 )", ")"}},
        {etElectric, ecHighLowAcceleration, ctVarControl,
         {"HighLowAcceleration ( 0 1 0 0", "\tNumNotches ( 0 )", ")"}},
        {etDiesel, ecHighLowAcceleration, ctTwoState, {"HighLowAcceleration ( 0 1 0 )"}},
    };
    for (const Case& c : cases) {
        // Names the controller in failure messages from the rest of the loop body.
        SCOPED_TRACE(EngineControllerStrings[c.controller]);
        TEngineControllers controllers(nullptr, c.type);
        TEngineControl* control = controllers.Add(c.controller);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->GetControlType(), c.cls);
        EXPECT_EQ(control->GetDefValue(), 0);
        EXPECT_EQ(WrittenText(control), Lines(c.lines));
    }
}

TEST(EngineControllers, UnavailableOrUnknownTokensGiveNone)
{
    TEngineControllers steam(nullptr, etSteam);
    // The token is known, but a steam engine has no throttle; Throttles is no token at all. Both
    // give null and leave no control behind.
    EXPECT_EQ(steam.QueryValueByName("Throttle"), nullptr);
    EXPECT_EQ(steam.Add(ecThrottle), nullptr);
    EXPECT_EQ(steam.QueryValueByName("Throttles"), nullptr);
    EXPECT_EQ(steam.GetControls().count(), 0u);
    // Nothing in the block: not even its name is written.
    EXPECT_EQ(WrittenText(&steam), "");

    TEngineControllers diesel(nullptr, etDiesel);
    // Lookup ignores case and makes the control, which GetItem then finds in its slot.
    TSimObjBase* found = diesel.QueryValueByName("tHrOtTlE");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, diesel.GetItem(ecThrottle));
    EXPECT_EQ(diesel.GetItem(ecThrottle)->GetControlType(), ctVarControl);
}

// Reading the same controller twice fills one control: the later values win
// and the notches of both occurrences end up in its list.
TEST(EngineControllers, ControllerListedTwice)
{
    TEngineControllers controllers(nullptr, etDiesel);
    // Plays the part of the file reader for one Throttle entry: NumNotches gives the list the
    // control already has, while Notch adds a new notch on each call.
    auto readThrottle = [&](double max, double notchValue) {
        auto* control = dynamic_cast<TVarControl*>(controllers.QueryValueByName("Throttle"));
        // ASSERT macros need a function that returns void, and this lambda returns the control.
        EXPECT_NE(control, nullptr);
        control->SetValue(1, max);
        TSimObjBase* notches = control->QueryValueByName("NumNotches");
        EXPECT_EQ(notches, control->GetNotches());
        auto* notch = dynamic_cast<TNotch*>(notches->QueryValueByName("Notch"));
        EXPECT_NE(notch, nullptr);
        notch->SetNotchValue(notchValue);
        return control;
    };
    TVarControl* first = readThrottle(1, 0);
    TVarControl* second = readThrottle(0.8, 0.8);
    EXPECT_EQ(first, second);
    EXPECT_EQ(controllers.GetControls().count(), 1u);
    EXPECT_EQ(second->GetNotches()->GetCount(), 2);
    // The second value went from 1 to 0.8, while the notches 0 and 0.8 of the two entries stand
    // side by side.
    EXPECT_EQ(WrittenText(second), Lines({
                                         "Throttle ( 0 0.8 0 0",
                                         "\tNumNotches ( 2",
                                         "\t\tNotch ( 0 0 Dummy )",
                                         "\t\tNotch ( 0.8 0 Dummy )",
                                         "\t)",
                                         ")",
                                     }));
}

TEST(EngineControllers, EngineTypeChangeRemovesUnavailableControls)
{
    TEngineControllers controllers(nullptr, etDiesel);
    for (TEngineController c : {ecThrottle, ecBrake_Dynamic, ecDirControl, ecHeadlights, ecAWS, ecBrake_Train})
        ASSERT_NE(controllers.Add(c), nullptr);
    controllers.GetItem(ecHeadlights)->SetDefValue(1);

    controllers.SetEngineType(etSteam);
    // Of the six controls added, steam lacks the throttle, the dynamic brake and the direction
    // control.
    TEngineControllerSet expected;
    expected.set(ecHeadlights).set(ecAWS).set(ecBrake_Train);
    EXPECT_EQ(controllers.GetControls(), expected);
    // A remaining control keeps its class and values, although a steam engine
    // would have made it two-state.
    EXPECT_EQ(controllers.GetItem(ecHeadlights)->GetControlType(), ctTriState);
    EXPECT_EQ(controllers.GetItem(ecHeadlights)->GetDefValue(), 1);

    // Going back to diesel does not restore what was removed.
    controllers.SetEngineType(etDiesel);
    EXPECT_EQ(controllers.GetControls(), expected);
    EXPECT_EQ(controllers.GetItem(ecThrottle), nullptr);

    // The other way round: made on steam, the headlights stay two-state after the change, where a
    // diesel block would have made the -1 0 1 0 form.
    TEngineControllers steam(nullptr, etSteam);
    steam.Add(ecHeadlights);
    steam.SetEngineType(etDiesel);
    EXPECT_EQ(WrittenText(steam.GetItem(ecHeadlights)), Lines({"Headlights ( 0 1 0 )"}));
}

// A continuous control whose own values were all taken back is not written,
// and neither is the block around it, although its empty notch list would be.
TEST(EngineControllers, ContinuousControlWithoutValuesIsNotWritten)
{
    TEngineControllers controllers(nullptr, etSteam);
    TEngineControl* blower = controllers.Add(ecBlower);
    // Passing false takes the assigned state back from each value, the initial ones included.
    for (int i = 0; i < blower->GetNumValues(); ++i)
        blower->GetItemValue(i)->ChangeValue(nullptr, false, 0, 0);
    EXPECT_EQ(WrittenText(blower), "");
    EXPECT_EQ(WrittenText(&controllers), "");
    // One assigned value brings back the control, the block around it and the empty notch list.
    blower->SetValue(1, 2);
    EXPECT_EQ(WrittenText(&controllers),
              Lines({"EngineControllers (", "\tBlower ( 0 2 0 0", "\t\tNumNotches ( 0 )", "\t)", ")"}));
}

TEST(EngineControllers, DeleteAndSlotOrderOfTheBlock)
{
    TEngineControllers controllers(nullptr, etElectric);
    controllers.Add(ecWipers);
    controllers.Add(ecPantographToggle1);
    controllers.Add(ecAWS);
    controllers.Delete(ecPantographToggle1);
    // Deleting a control that is already gone, or one that was never added, does nothing.
    controllers.Delete(ecPantographToggle1);
    controllers.Delete(ecHorn);
    EXPECT_EQ(controllers.GetItem(ecPantographToggle1), nullptr);
    // AWS comes before Wipers although it was added later, because writing follows the controller
    // slots and not the order of adding.
    EXPECT_EQ(WrittenText(&controllers, 1), Lines({
                                                "\tEngineControllers (",
                                                "\t\tAWS ( 0 1 0 )",
                                                "\t\tWipers ( 0 1 0 )",
                                                "\t)",
                                            }));
}

TEST(EngineControllers, CombinedControlLinks)
{
    TEngineControllers controllers(nullptr, etElectric);
    auto* combined = dynamic_cast<TCombinedControl*>(controllers.Add(ecCombined_Control));
    ASSERT_NE(combined, nullptr);
    EXPECT_EQ(combined->GetControl(0), lcThrottle);
    EXPECT_EQ(combined->GetControl(1), lcTrain);
    // Links are set by index, 0 or 1, and written after the four numbers; the fourth number is the
    // default value.
    combined->SetControl(1, lcDynamic);
    combined->SetDefValue(0.25);
    EXPECT_EQ(WrittenText(combined), Lines({"Combined_Control ( 0 1 0.5 0.25 throttle dynamic )"}));
}
