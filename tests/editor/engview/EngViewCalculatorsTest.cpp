/*
 * Drives the calculators behind the buttons of the force edits and checks what comes back to the
 * edit and the wagon. The calculators are modal, so a test first queues its action with OnModal
 * and then presses the button through ClickButton. The action runs while the calculator is open
 * and has to accept or reject it, or the press would not return. After that the test reads the
 * results.
 */
#include "EngViewTestSupport.h"
#include "components/MeasuredEdit.h"
#include "editor/calc/FrmBrakeForceCalculator.h"
#include "editor/calc/FrmCalc1.h"
#include "model/Wagon.h"

#include <QApplication>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <functional>

using namespace engviewtest;

namespace {

// Runs `act` on the modal window of type T once it is shown.
template <class T>
void OnModal(std::function<void(T&)> act)
{
    // The timer fires on the next pass of an event loop, which is the calculator's own once it is
    // open, so this must be called before the button is pressed. With no modal window, or one of
    // another type, the action is dropped.
    QTimer::singleShot(0, [act] {
        if (auto* window = qobject_cast<T*>(QApplication::activeModalWidget()))
            act(*window);
    });
}

// A failed ASSERT leaves only this helper; the calling test goes on.
void ClickButton(TMeasuredEdit* edit)
{
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->OnButtonClick);
    edit->OnButtonClick(edit);
}

TEST_F(EngViewTest, MaxBrakeForceIsRefusedWhileTheMassIsZero)
{
    TFrmEngView* view = Open("friction.wag.txt", "friction.wag");
    ASSERT_NE(view, nullptr);
    view->ControlAs<TMeasuredEdit>("EdMass")->setText(QString());
    bool opened = false;
    // Should the calculator open after all, it is closed at once, so the test fails instead of
    // hanging.
    OnModal<TFrmBrakeForceCalculator>([&opened](TFrmBrakeForceCalculator& window) {
        opened = true;
        window.reject();
    });
    ClickButton(view->ControlAs<TMeasuredEdit>("EdMaxBrakeForce"));
    // Lets the queued timer fire now, while the local flag it refers to still exists.
    QApplication::processEvents();
    EXPECT_FALSE(opened);
    ASSERT_EQ(FDialogs.Texts.size(), 1u);
    EXPECT_EQ(FDialogs.Texts[0].second, "Hmotnost vozidla nebyla ještě dostatečně určena.");
}

TEST_F(EngViewTest, MaxBrakeForceTakesTheCalculatorsForceInTheEditsUnit)
{
    TFrmEngView* view = Open("friction.wag.txt", "friction.wag");
    ASSERT_NE(view, nullptr);
    OnModal<TFrmBrakeForceCalculator>([](TFrmBrakeForceCalculator& window) {
        // A wagon has no top speed: the user types 20 m/s.
        window.SpeedLabel()->SetMeasure(suMeterPerSec);
        window.SpeedEdit()->SetValue(20);
        window.ForceLabel()->SetMeasure(fuNewton);
        window.TrackBar()->setValue(9);  // 100 m
        window.AcceptButton()->click();
    });
    // The expected force follows from v²/2s = 400/200 = 2 m/s², times 22000 kg = 44000 N.
    ClickButton(view->ControlAs<TMeasuredEdit>("EdMaxBrakeForce"));
    // 22 t from 20 m/s within 100 m: 44 kN, handed back as 44000 N and shown in kN.
    EXPECT_NEAR(view->ControlAs<TMeasuredEdit>("EdMaxBrakeForce")->Value(), 44, 1e-9);
    const TSimValue* value = view->Wagon()->QueryValue(347);
    EXPECT_NEAR(value->GetDoubleVal(), 44, 1e-9);
    EXPECT_NE(FDoc->Modified(), 0);
}

TEST_F(EngViewTest, ForceCalculatorStartsFromTheEditsAccelerationAndSetsTheResultsUnit)
{
    TFrmEngView* view = Open("friction.wag.txt", "friction.wag");
    ASSERT_NE(view, nullptr);
    double opening = 0;
    QString caption;
    OnModal<TFrmCalc1>([&](TFrmCalc1& window) {
        opening = window.AccelEdit()->Value();
        caption = window.windowTitle();
        window.AccelEdit()->SetValue(0.01);  // 220 N
        window.AcceptButton()->click();
    });
    auto* edit = view->ControlAs<TMeasuredEdit>("EdMaxHandbrakeForce");
    ClickButton(edit);
    EXPECT_EQ(caption, " MaxHandbrakeForce");
    // 20000 N over 22000 kg is about 0.909 m/s²; the tolerance allows for the rounding of the
    // shown text.
    EXPECT_NEAR(opening, 20000.0 / 22000.0, 1e-6);  // as the edit shows it
    EXPECT_EQ(edit->GetMeasure(), fuNewton);
    EXPECT_NEAR(edit->Value(), 220, 1e-9);
    EXPECT_NEAR(view->Wagon()->QueryValue(348)->GetDoubleVal(), 220, 1e-9);
    EXPECT_EQ(view->Wagon()->QueryValue(348)->Measure(), fuNewton);

    // The derailment force is empty in the file: 2.5 m/s² to start with.
    OnModal<TFrmCalc1>([&](TFrmCalc1& window) {
        opening = window.AccelEdit()->Value();
        caption = window.windowTitle();
        window.reject();
    });
    ClickButton(view->ControlAs<TMeasuredEdit>("EdDerailRailForce"));
    EXPECT_EQ(caption, " DerailRailForce");
    EXPECT_DOUBLE_EQ(opening, 2.5);
    // Rejecting the window must leave the empty edit empty, not fill in the force for 2.5 m/s².
    EXPECT_TRUE(view->ControlAs<TMeasuredEdit>("EdDerailRailForce")->text().isEmpty());
}

}  // namespace
